#!/usr/bin/env bash
# Loads the shell completions in each shell that is installed (bash with
# bash-completion, zsh, fish) and asks them what a user's Tab would offer:
# options, the user's cities after --to (a name with a blank kept whole), the
# catalogue's after two letters, and day words after --date. The program is a
# copy beside the shipped data, found on PATH as an installed one would be.
#
# Usage: completion_test.sh PROGRAM SOURCE_DIR
set -uo pipefail
program=$1
src=$2
scripts=$src/desktop/completions

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/home"
cp "$program" "$work/bin/horavia"
cp "$src"/shipped/{country.dat,zones.dat,city.dat,zones.tz,cities.cat} "$work/bin/"
export PATH=$work/bin:/usr/bin:/bin HOME=$work/home LC_ALL=C.UTF-8 XDG_DATA_HOME=$work/home/data \
    XDG_CONFIG_HOME=$work/home/config

passed=0
failed=0
check() { # name, what came, what must be among it (one line)
    if grep -qxF -- "$3" <<<"$2"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        printf 'FAIL %s: no line "%s" in:\n%s\n' "$1" "$3" "$(head -20 <<<"$2")"
    fi
}

if [[ -r /usr/share/bash-completion/bash_completion ]]; then
    bash_offers() { # the words typed so far, the last being completed
        bash -c 'source /usr/share/bash-completion/bash_completion; source "$0"
                 COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _horavia; printf "%s\n" "${COMPREPLY[@]}"' \
            "$scripts/horavia.bash" horavia "$@"
    }
    check bash_option "$(bash_offers --js)" --json
    check bash_user_city "$(bash_offers --plan --from London --to Tok)" Tokyo
    check bash_city_with_blank "$(bash_offers --convert 9 --from New)" 'New\ York'
    check bash_every_user_city "$(bash_offers --to '')" London
    check bash_catalogue_city "$(bash_offers --to Kyo)" Kyoto
    check bash_day_word "$(bash_offers --date ne)" next
fi

if command -v zsh >/dev/null; then
    zsh -n "$scripts/_horavia" && passed=$((passed + 1)) || { failed=$((failed + 1)); echo "FAIL zsh_syntax"; }
    # The city list as the completion hands it to compadd, with the completion system itself stubbed.
    zsh_cities=$(zsh -fc 'compadd() { print -rl -- "${@[4,-1]}" }; PREFIX=$1
                         eval "$(grep -v "^_horavia \"\$@\"$" "$0")"; _horavia_cities' "$scripts/_horavia" New)
    check zsh_city_with_blank "$zsh_cities" 'New\ York'
    zsh_loaded=$(zsh -fc 'fpath=("$0" $fpath); autoload -Uz compinit; compinit -u -d "$1/zcompdump"
                         print -r -- "${_comps[horavia]}"' "$scripts" "$work")
    check zsh_registered "$zsh_loaded" _horavia
fi

if command -v fish >/dev/null; then
    fish_offers() { fish --no-config -c 'source $argv[1]; complete -C $argv[2]' "$scripts/horavia.fish" "$1" | cut -f1; }
    check fish_option "$(fish_offers 'horavia --js')" --json
    check fish_user_city "$(fish_offers 'horavia --plan --from London --to Tok')" Tokyo
    check fish_city_with_blank "$(fish_offers 'horavia --from New')" 'New York'
    check fish_catalogue_city "$(fish_offers 'horavia --to Kyo')" Kyoto
    check fish_day_word "$(fish_offers 'horavia --date tom')" tomorrow
fi

echo "$passed passed, $failed failed"
[[ $failed == 0 ]]

# bash completion for horavia: its options, the cities of the user's list
# (and of the catalogue once two letters are typed), and day words.

_horavia_cities() {
    local IFS=$'\n'
    COMPREPLY=($(horavia --complete-cities "$1" 2>/dev/null))
}

_horavia() {
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    # A city may have blanks in its name: take the whole quoted word as typed so far.
    cur=${cur#[\"\']}
    case $prev in
        --from | --to)
            _horavia_cities "$cur"
            local i
            for i in "${!COMPREPLY[@]}"; do
                COMPREPLY[i]=$(printf '%q' "${COMPREPLY[i]}")
            done
            return
            ;;
        --date)
            COMPREPLY=($(compgen -W "today tomorrow yesterday monday tuesday wednesday thursday friday saturday sunday next last" -- "$cur"))
            return
            ;;
        --convert | --at | --clocks)
            COMPREPLY=($(compgen -W "now noon midnight today tomorrow yesterday in next" -- "$cur"))
            return
            ;;
        --hours)
            COMPREPLY=($(compgen -W "9-17 8-18 8:30-17:30" -- "$cur"))
            return
            ;;
        --for)
            COMPREPLY=($(compgen -W "30m 1h 1h30m 2h" -- "$cur"))
            return
            ;;
        --ics)
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --data)
            COMPREPLY=($(compgen -d -- "$cur"))
            return
            ;;
    esac
    COMPREPLY=($(compgen -W "--help --version --convert --plan --clocks --from --to --all --date --hours --at --for --ics --json --12 --24 --exact-dst --fixed-dst --data" -- "$cur"))
}

complete -F _horavia horavia

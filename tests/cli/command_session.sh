# shellcheck shell=bash disable=SC2154 # program, src and before are the sourcing test's
# What the command-line tests share, sourced once `program` and `src` are
# set: a work folder with an empty home and a scratch folder, both removed at
# exit; copies of the shipped data and of the program beside it; the
# snapshot of the work folder that tells whether a run wrote anything; the
# counts of the checks; and the end of a test, which checks that nothing was
# written since `before` and says the counts.

work=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$work" "$scratch"' EXIT
mkdir -p "$work/home"

# The shipped files a run reads, copied into FOLDER.
copy_shipped_data() {  # folder
    mkdir -p "$1"
    cp "$src"/shipped/{country.dat,zones.dat,city.dat,zones.tz} "$1/"
}

# The program beside its data, as in the build tree and a portable copy: prog
# is the folder, $prog/horavia the program.
copy_beside() {
    prog=$work/beside
    copy_shipped_data "$prog"
    cp "$program" "$prog/horavia"
}

passed=0
failed=0
pass() { passed=$((passed + 1)); }

snapshot() { (cd "$work" && find . -type f -print0 | sort -z | xargs -0 md5sum 2>/dev/null; find . | sort); }

# The last check, whose status is the test's.
finish() {
    if [[ $(snapshot) == "$before" ]]; then
        pass
    else
        failed=$((failed + 1))
        echo "FAIL writes_no_file: the files changed:"
        diff <(echo "$before") <(snapshot) | head -20
    fi
    echo "$passed passed, $failed failed"
    [[ $failed == 0 ]]
}

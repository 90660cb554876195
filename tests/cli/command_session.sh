# shellcheck shell=bash
# What the command-line tests share, sourced once `program` and `src` are
# set: a work folder with an empty home and a scratch folder, both removed at
# exit; the snapshot of the work folder that tells whether a run wrote
# anything; the counts of the checks; and the end of a test, which checks
# that nothing was written since `before` and says the counts.

work=$(mktemp -d)
scratch=$(mktemp -d)
trap 'rm -rf "$work" "$scratch"' EXIT
mkdir -p "$work/home"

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

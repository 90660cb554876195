#!/usr/bin/env bash
# Checks that every C++ file under src/, tests/, bench/ and fuzz/ matches .clang-format,
# lists the files that do not and fails when there is any.
# Usage: scripts/check_format.sh [--fix]   (--fix formats them in place instead)
# CLANG_FORMAT names the program when it is not the clang-format on PATH.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
fix=0
case "${1:-}" in
    "") ;;
    --fix) fix=1 ;;
    *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
if ! command -v "$clang_format" >/dev/null 2>&1; then
    echo "$clang_format not found (Debian package clang-format)" >&2
    exit 2
fi

mapfile -t files < <(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)

if [ "$fix" = 1 ]; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi

offenders=0
for f in "${files[@]}"; do
    if ! report=$("$clang_format" --dry-run -Werror "$f" 2>&1); then
        # Any other failure (an option this clang-format does not know, an
        # unreadable file) would otherwise pass for a badly formatted file.
        if ! grep -q 'clang-format-violations' <<<"$report"; then
            echo "$report" >&2
            exit 2
        fi
        echo "$f"
        offenders=$((offenders + 1))
    fi
done
if [ "$offenders" -gt 0 ]; then
    echo "$offenders of ${#files[@]} files differ from .clang-format;" \
        "'cmake --build --preset dev --target format' formats them" >&2
    exit 1
fi
echo "all ${#files[@]} files match .clang-format"

#!/bin/sh
# Formats the C and C++ sources, or with --check only tells whether they are formatted.
set -eu
cd "$(dirname "$0")/.."
if [ "${1:-}" = --check ]; then mode="--dry-run --Werror"; else mode=-i; fi
# shellcheck disable=SC2086
find bench examples include platform src tests -name '*.[ch]' -o -name '*.cpp' |
    xargs -n 32 -P 4 clang-format $mode

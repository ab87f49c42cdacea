#!/bin/bash
# Checks a built libqzmel.so or qzmel-7.1.dll: it exports the header's functions and nothing else,
# imports nothing but what is listed here, and holds no instruction beyond SSE3.
set -euo pipefail
export LC_ALL=C

library=$1
header=$(dirname "$0")/../include/qzmel.h

fail() {
    printf '%s: %s\n%s\n' "$library" "$1" "$2" >&2
    exit 1
}

case $library in
*.dll)
    objdump=x86_64-w64-mingw32-objdump
    headers=$($objdump -p "$library")
    exported=$(sed -n '/Ordinal\/Name Pointer/,/^$/s/^\t\[.*\] //p' <<<"$headers")
    imported=$(sed -n -e 's/^\tDLL Name: //p' \
        -e '/Member-Name/,/^$/s/^\t[0-9a-f]\+\t *[0-9]\+ \+\([^ ]*\).*/\1/p' <<<"$headers")
    allowed='qzmcore-7\.1\.dll|qzmGetEnabledCpuFeatures|msvcrt\.dll|memcpy|memset'
    grep -qx qzmGetEnabledCpuFeatures <<<"$imported" || fail "does not query the core library" ""
    ;;
*)
    objdump=objdump
    exported=$(nm -D --defined-only --format=just-symbols "$library")
    # Weak references are the linker's own start-up hooks.
    imported=$(
        nm -D --undefined-only --without-symbol-versions "$library" | awk '$1 == "U" { print $2 }'
        objdump -p "$library" | awk '$1 == "NEEDED" { print $2 }'
    )
    allowed='libc\.so\.6|memcpy|memset'
    ;;
esac

declared=$(sed -n 's/^QZMEL_API .* \(qzm[A-Za-z0-9_]*\)(.*/\1/p' "$header")
difference=$(diff <(sort <<<"$declared") <(sort <<<"$exported")) ||
    fail "exports (>) differ from the header (<)" "$difference"

if extra=$(grep -vxE "$allowed|" <<<"$imported"); then fail "imports too much" "$extra"; fi

# The assembler, told that the processor ends at SSE3, must accept every instruction. Left out are
# branches and padding, whose listing is not valid input, and the linker's lists in a DLL's code.
rejected=$($objdump -d --no-show-raw-insn --no-addresses -j .text "$library" |
    sed -n '/^<_*[CD]TOR_LIST__>/,/^$/d; s/^\t//p' | sed 's/ *#.*//' |
    grep -vE '^(j[a-z]+|call|notrack|endbr64|\.\.\.)( |$)|nop|^rex.* jmp' | sort -u |
    as --64 -march=nocona -o /dev/null 2>&1) || fail "goes beyond SSE3" "$rejected"

echo "$library: $(wc -l <<<"$exported") exports, imports and instructions as promised"

#!/bin/bash
# Checks a built libqzmel.so, qzmel-7.1.dll or qzmcore-7.1.dll: it exports the header's functions and
# nothing else, imports nothing but what is listed here, keeps no constant of its own in writable
# data, and holds no instruction beyond SSE3.
set -euo pipefail
export LC_ALL=C

library=$1
source=$(dirname "$0")/..
declared=$(sed -n 's/^QZMEL_API .* \(qzm[A-Za-z0-9_]*\)(.*/\1/p' "$source/include/qzmel.h")

fail() {
    printf '%s: %s\n%s\n' "$library" "$1" "$2" >&2
    exit 1
}

case $library in
*.dll)
    objdump=x86_64-w64-mingw32-objdump
    headers=$($objdump -p "$library")
    writable=$(x86_64-w64-mingw32-nm "$library" | awk '$2 ~ /^[bBdD]$/ { print $3 }')
    exported=$(sed -n '/Ordinal\/Name Pointer/,/^$/s/^\t\[.*\] //p' <<<"$headers")
    # Each imported DLL, and each function as "DLL function".
    imported=$(awk '/^\tDLL Name: / { dll = tolower($3); print dll }
        dll != "" && /^\t[0-9a-f]+\t/ { print dll, $3 }
        /^$/ { dll = "" }' <<<"$headers")
    ;;&
*qzmcore-*.dll)
    declared=$(sed -n 's/^extern "C" QZMCORE_API .* \(qzm[A-Za-z0-9_]*\)(.*/\1/p' \
        "$source/platform/qzmcore.h")
    # Windows' own libraries at most; above all, no C run-time DLL.
    allowed='(kernel32|ntdll)\.dll( .*)?'
    ;;
*.dll)
    # Not even memcpy: what the DLL imports, a program that ships it must ship too.
    allowed='qzmcore-7\.1\.dll( qzmGetEnabledCpuFeatures)?'
    grep -qx 'qzmcore-7\.1\.dll qzmGetEnabledCpuFeatures' <<<"$imported" ||
        fail "does not query the core library" ""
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
    writable=$(objdump -t "$library" |
        awk '{ for (i = 2; i < NF; ++i) if ($i == ".data" || $i == ".bss") print $NF }')
    ;;
esac

difference=$(diff <(sort <<<"$declared") <(sort <<<"$exported")) ||
    fail "exports (>) differ from the header (<)" "$difference"

if extra=$(grep -vxE "$allowed|" <<<"$imported"); then fail "imports too much" "$extra"; fi

# The library's one variable is the variant chosen at load. A constant in writable data is one that
# the compiler took for a variable; and of two such copies of one constant, one writable and one not,
# a DLL does not link.
if own=$(grep -E '^_ZN3qzm' <<<"$writable" | grep -vx '_ZN3qzm10cpuVariantE'); then
    fail "keeps constants in writable data" "$own"
fi

# The assembler, told that the processor ends at SSE3, must accept every instruction. Left out are
# branches and padding, whose listing is not valid input, and the linker's lists in a DLL's code.
rejected=$($objdump -d --no-show-raw-insn --no-addresses -j .text "$library" |
    sed -n '/^<_*[CD]TOR_LIST__>/,/^$/d; s/^\t//p' | sed 's/ *#.*//' |
    grep -vE '^(j[a-z]+|call|notrack|endbr64|\.\.\.)( |$)|nop|^rex.* jmp' | sort -u |
    as --64 -march=nocona -o /dev/null 2>&1) || fail "goes beyond SSE3" "$rejected"

echo "$library: $(wc -l <<<"$exported") exports, imports and instructions as promised"

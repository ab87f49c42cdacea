#!/bin/bash
# Installs the Linux and the Windows build, and runs the C99 example against each installed copy in
# every way of finding it: the CMake package, pkg-config, and on Windows the .def file.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$PWD/build/installed
rm -rf "$scratch"
strict="-std=c99 -pedantic-errors -Wall -Wextra -Werror"

# check PLATFORM C-COMPILER RUNNER SUFFIX [CMAKE-OPTION...]
check() {
    local platform=$1 cc=$2 runner=$3 suffix=$4 prefix=$scratch/$1
    shift 4
    cmake --install "build/$platform" --prefix "$prefix"
    local programs=("$prefix/example/demo$suffix" "$prefix/by-pkg-config$suffix")

    cmake -S examples -B "$prefix/example" -G Ninja --log-level=WARNING \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_FLAGS="$strict" "$@"
    cmake --build "$prefix/example"

    # shellcheck disable=SC2046,SC2086
    $cc $strict examples/demo.c -o "${programs[1]}" \
        $(PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig pkg-config --cflags --libs qzmel)

    if [ "$platform" = windows ]; then
        programs+=("$prefix/by-def.exe")
        x86_64-w64-mingw32-dlltool --input-def "$prefix/lib/qzmel-7.1.def" --output-lib "$prefix/own.lib"
        # shellcheck disable=SC2086
        $cc $strict -I"$prefix/include" examples/demo.c "$prefix/own.lib" -o "${programs[2]}"
    fi

    for program in "${programs[@]}"; do
        LD_LIBRARY_PATH=$prefix/lib WINEPATH=$prefix/bin $runner "$program" >/dev/null
        echo "${program#"$scratch"/} runs"
    done
}

check linux cc env ""
check windows x86_64-w64-mingw32-gcc-posix wine .exe --toolchain "$PWD/cmake/mingw-w64.cmake"

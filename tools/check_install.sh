#!/bin/bash
# Installs the Linux and the Windows build, and runs the C99 example against each installed copy in
# every way of finding it: the CMake package, pkg-config, and on Windows the .def file, a program
# linked with -static, LoadLibrary, and a caller built as MSVC builds one.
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
        programs+=("$prefix/by-def.exe" "$prefix/static.exe")
        x86_64-w64-mingw32-dlltool --input-def "$prefix/lib/qzmel-7.1.def" --output-lib "$prefix/own.lib"
        # shellcheck disable=SC2086
        $cc $strict -I"$prefix/include" examples/demo.c "$prefix/own.lib" -o "${programs[2]}"
        # -static looks for libqzmel.a alone; the import library must be named as a file.
        # shellcheck disable=SC2086
        $cc $strict -I"$prefix/include" examples/demo.c -static -L"$prefix/lib" -l:libqzmel.dll.a \
            -o "${programs[3]}"
    fi

    for program in "${programs[@]}"; do
        LD_LIBRARY_PATH=$prefix/lib WINEPATH=$prefix/bin $runner "$program" >/dev/null
        echo "${program#"$scratch"/} runs"
    done
}

check linux cc env ""
check windows x86_64-w64-mingw32-gcc-posix wine .exe --toolchain "$PWD/cmake/mingw-w64.cmake"

# The DLLs as shipped: stripped, and found by LoadLibrary beside each other in a folder of their own.
windows=$scratch/windows
for dll in "$windows"/bin/*.dll; do
    x86_64-w64-mingw32-objdump -t "$dll" | grep -qx 'no symbols' || {
        echo "${dll#"$scratch"/} is not stripped" >&2
        exit 1
    }
done
(cd "$scratch" && wine "$windows/example/load_library.exe" "$(winepath -w "$windows/bin/qzmel-7.1.dll")") \
    >/dev/null
echo "windows/example/load_library.exe runs"

# MSVC's side, with LLVM's tools in its place: the header in its C and C++ modes, and a caller linked
# against an import library made from the .def file. Having no C run-time, the caller imports its
# three functions of kernel32 from a library made here.
msvc=$scratch/msvc
mkdir "$msvc"
clang=(clang --target=x86_64-pc-windows-msvc -I"$windows/include" -Wall -Wextra -pedantic-errors -Werror)
echo '#include <qzmel.h>' >"$msvc/header.c"
"${clang[@]}" -std=c99 -fsyntax-only "$msvc/header.c"
"${clang[@]}" -x c++ -std=c++14 -fsyntax-only "$msvc/header.c"
echo "the header compiles as MSVC's C99 and C++"

printf 'LIBRARY kernel32.dll\nEXPORTS\n    ExitProcess\n    GetStdHandle\n    WriteFile\n' >"$msvc/kernel32.def"
llvm-dlltool -m i386:x86-64 -d "$msvc/kernel32.def" -l "$msvc/kernel32.lib"
llvm-dlltool -m i386:x86-64 -d "$windows/lib/qzmel-7.1.def" -l "$msvc/qzmel-7.1.lib"
"${clang[@]}" -std=c99 -O2 -c tests/install/msvc_caller.c -o "$msvc/caller.obj"
(cd "$msvc" && lld-link /nologo /nodefaultlib /entry:start /subsystem:console caller.obj \
    qzmel-7.1.lib kernel32.lib /out:caller.exe)
WINEPATH=$windows/bin wine "$msvc/caller.exe"

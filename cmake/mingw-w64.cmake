# Toolchain file: builds for 64-bit Windows with MinGW-w64 GCC, 12 or later.
#
#   --toolchain cmake/mingw-w64.cmake                          Debian's x86_64-w64-mingw32-gcc-posix
#       -DMINGW_TOOL_PREFIX=x86_64-w64-mingw32-                 x86_64-w64-mingw32-gcc, and so on
#       -DCMAKE_C_COMPILER=<gcc> -DCMAKE_CXX_COMPILER=<g++>     any other, named in full
#
# On Windows itself (in an MSYS2 shell, say) it takes gcc and g++ from the PATH and builds natively.
# Only a cross-build runs programs under an emulator: Wine, unless CMAKE_CROSSCOMPILING_EMULATOR
# names another.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_TOOL_PREFIX)

if(DEFINED MINGW_TOOL_PREFIX)
    set(compilers ${MINGW_TOOL_PREFIX}gcc ${MINGW_TOOL_PREFIX}g++)
elseif(CMAKE_HOST_WIN32)
    set(compilers gcc g++)
else()
    set(compilers x86_64-w64-mingw32-gcc-posix x86_64-w64-mingw32-g++-posix)
endif()
if(NOT CMAKE_C_COMPILER)
    list(GET compilers 0 CMAKE_C_COMPILER)
endif()
if(NOT CMAKE_CXX_COMPILER)
    list(GET compilers 1 CMAKE_CXX_COMPILER)
endif()

if(NOT CMAKE_HOST_WIN32)
    set(CMAKE_SYSTEM_NAME Windows)
    set(CMAKE_SYSTEM_PROCESSOR AMD64)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        set(CMAKE_CROSSCOMPILING_EMULATOR wine)
    endif()
endif()

# The project's own programs carry MinGW's run-time libraries inside, and so run without its DLLs
# on the search path. The DLLs are linked without any.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Each target installs the Debian packages that it lacks. Everything is built under build/.
#
#   make demo       build the library and run a short example
#   make test       run the tests on Linux, and against the DLL under Wine
#   make bench      time every export beside the C library           [FILTER=regex]
#   make accuracy   search for every export's worst error (long)     [FILTER=regex]
#   make tables     regenerate the constant tables
#   make format     format the sources
#   make check      everything that CI runs

SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c

JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
PYTHON ?= /usr/bin/python3

BUILD_PACKAGES := g++ cmake ninja-build
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libmpfr-dev libmpc-dev libbenchmark-dev
WINDOWS_PACKAGES := g++-mingw-w64-x86-64-posix googletest wine wine64

SANITIZERS := -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS

export WINEPREFIX ?= $(CURDIR)/build/wine
export WINEDEBUG := -all
export WINEDLLOVERRIDES := mscoree,mshtml=

# $(call build,folder,CMake options,targets)
build = cmake -S . -B build/$1 -G Ninja --log-level=WARNING $(CMAKE_FLAGS) $2 && \
	cmake --build build/$1 --parallel $(JOBS) --target $3
ctest = ctest --test-dir build/$1 --parallel $(JOBS) --output-on-failure

.PHONY: demo test test-linux test-linux-debug test-windows test-windows-debug test-install test-sse3 \
	test-clang test-sanitizers check bench accuracy tables format check-format
.NOTPARALLEL:

demo:
	@tools/need.sh $(BUILD_PACKAGES)
	$(call build,demo,-DBUILD_TESTING=OFF,demo)
	build/demo/bin/demo

test: test-linux test-windows

test-linux:
	@tools/need.sh $(TEST_PACKAGES)
	$(call build,linux,,all)
	$(call ctest,linux)
	tools/check_binary.sh build/linux/libqzmel.so
	build/linux/bin/qzmel_snapshot write build/linux/snapshot

# MPFR is not packaged for MinGW: the DLL's accuracy follows from its equalling the Linux build.
# One Wine server serves all the programs that follow: each new one could otherwise meet the last
# one's server as it exits.
test-windows: test-linux
	@tools/need.sh $(WINDOWS_PACKAGES)
	$(call build,windows,--toolchain cmake/mingw-w64.cmake,all)
	wineboot --init >/dev/null 2>&1
	wineserver -w && wineserver -p30
	$(call ctest,windows)
	wine build/windows/bin/qzmel_snapshot.exe check build/linux/snapshot
	tools/check_binary.sh build/windows/bin/qzmel-7.1.dll
	tools/check_binary.sh build/windows/bin/qzmcore-7.1.dll

# An unoptimised build must compute the optimised build's bits and export the same names. It also
# lays down every constant in every object that uses it: there, the copies of one constant must
# agree, or the DLL does not link.
test-linux-debug: test-linux
	$(call build,linux-debug,-DCMAKE_BUILD_TYPE=Debug,qzmel qzmel_snapshot)
	tools/check_binary.sh build/linux-debug/libqzmel.so
	build/linux-debug/bin/qzmel_snapshot check build/linux/snapshot

test-windows-debug: test-windows
	$(call build,windows-debug,--toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Debug,\
		qzmel qzmel_snapshot)
	tools/check_binary.sh build/windows-debug/bin/qzmel-7.1.dll
	wine build/windows-debug/bin/qzmel_snapshot.exe check build/linux/snapshot

test-install: test-windows
	@tools/need.sh pkg-config clang lld llvm
	tools/check_install.sh

# An emulated processor that ends at SSE3, and whose reciprocal estimates are not this one's.
test-sse3: test-linux
	@tools/need.sh qemu-user
	seq 0 7 | xargs -P $(JOBS) -I{} env GTEST_TOTAL_SHARDS=8 GTEST_SHARD_INDEX={} \
		qemu-x86_64 -cpu qemu64 build/linux/bin/qzmel_tests --gtest_brief=1

test-clang: test-linux
	@tools/need.sh $(TEST_PACKAGES) clang
	$(call build,clang,-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++,all)
	$(call ctest,clang)
	tools/check_binary.sh build/clang/libqzmel.so
	build/clang/bin/qzmel_snapshot check build/linux/snapshot

test-sanitizers:
	@tools/need.sh $(TEST_PACKAGES)
	$(call build,sanitizers,-DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$(SANITIZERS)",qzmel_tests qzmel_internal_tests)
	$(call ctest,sanitizers)

check: CMAKE_FLAGS += -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
check: check-format demo test test-linux-debug test-windows-debug test-install test-sse3 \
	test-clang test-sanitizers

# Only a full run rewrites the document and the chart.
bench:
	@tools/need.sh $(TEST_PACKAGES) python3
	$(call build,linux,,qzmel_bench)
	build/linux/bin/qzmel_bench '$(FILTER)' | tee build/linux/bench.txt
	$(if $(FILTER),,$(PYTHON) bench/report.py build/linux/bench.txt)

accuracy:
	@tools/need.sh $(TEST_PACKAGES)
	$(call build,linux,,qzmel_survey)
	build/linux/bin/qzmel_survey --filter '$(FILTER)' --report docs/accuracy.md

tables:
	@tools/need.sh python3-mpmath
	ls tools/tables/*.py | PYTHONPATH=tools xargs -t -n 1 -P $(JOBS) $(PYTHON)

format:
	@tools/need.sh clang-format
	tools/format.sh

check-format:
	@tools/need.sh clang-format
	tools/format.sh --check

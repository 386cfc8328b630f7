#!/usr/bin/env bash
# Builds the release of OrnUtl for 32- and 64-bit Windows and writes, per architecture, to
# out/ (ORN_PACKAGE_OUT), with the version read from the project:
#   OrnUtl-<version>-<arch>.zip        the installed package: bin/, lib/, include/, stripped DLLs
#   OrnUtl-<version>-<arch>-debug.zip  bin/*.dll.debug, the DLLs' debug information; unpacked
#                                      over the package it lies beside the DLLs, where the
#                                      debugger finds it by the link each DLL carries
# Each package is then unpacked again, and the example host is built against it alone and
# run under Wine. ORN_ARCHES="i686" builds one architecture only.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh"
. "$here/env.sh"

out=${ORN_PACKAGE_OUT:-$ORN_ROOT/out}
mkdir -p "$out"
out=$(cd "$out" && pwd)

cache_value() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }

wine_start
trap wine_stop EXIT

for arch in ${ORN_ARCHES:-i686 x86_64}; do
  start=$SECONDS
  bdir=$ORN_BUILD/release-$arch
  # Optimised as Release, with debug information that is split off below.
  cmake -S "$ORN_ROOT" -B "$bdir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ORN_ROOT/cmake/toolchain-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG -g" \
        -DORN_BUILD_TESTS=OFF -DORN_BUILD_GALLERY=OFF -DORN_BUILD_BENCH=OFF >/dev/null
  cmake --build "$bdir" -j"$(nproc)"

  # Install, debug information split off, the two archives, and the package unpacked again
  # as a host developer gets it.
  version=$(cache_value "$bdir" CMAKE_PROJECT_VERSION)
  name=OrnUtl-$version-$arch
  work=$bdir/package
  cmake -DORN_BINARY_DIR="$bdir" -DORN_ARCH="$arch" -DORN_WORK="$work/archive" -DORN_OUT="$out" \
        -DORN_UNPACK="$work/unpacked" -P "$ORN_ROOT/cmake/OrnArchive.cmake"
  # The example host built against the unpacked archive alone, and run under Wine.
  cmake -DORN_PREFIX="$work/unpacked/$name" -DORN_HOST_BUILD="$work/host" -DORN_ARCH="$arch" \
        -DORN_HOST_SOURCE="$ORN_ROOT/examples/host" -P "$ORN_ROOT/cmake/OrnHostCheck.cmake"

  echo "package: $name in $((SECONDS - start)) s"
done

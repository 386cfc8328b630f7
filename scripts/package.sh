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
  bdir=$ORN_BUILD/release-$arch
  # Optimised as Release, with debug information that is split off below.
  cmake -S "$ORN_ROOT" -B "$bdir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ORN_ROOT/cmake/toolchain-$arch.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG -g" \
        -DORN_BUILD_TESTS=OFF -DORN_BUILD_GALLERY=OFF -DORN_BUILD_BENCH=OFF >/dev/null
  cmake --build "$bdir" -j"$(nproc)"

  version=$(cache_value "$bdir" CMAKE_PROJECT_VERSION)
  objcopy=$(cache_value "$bdir" CMAKE_OBJCOPY)
  name=OrnUtl-$version-$arch
  work=$bdir/package
  rm -rf "$work"
  mkdir -p "$work/debug/bin"
  cmake --install "$bdir" --prefix "$work/$name" >/dev/null

  for dll in "$work/$name"/bin/*.dll; do
    base=$(basename "$dll")
    case "$base" in
      # The C++ runtime comes from the toolchain with its debug information left in.
      lib*.dll) "$objcopy" --strip-debug "$dll" ;;
      *)
        "$objcopy" --only-keep-debug "$dll" "$work/debug/bin/$base.debug"
        "$objcopy" --strip-all --add-gnu-debuglink="$work/debug/bin/$base.debug" "$dll"
        ;;
    esac
  done

  rm -f "$out/$name.zip" "$out/$name-debug.zip"
  (cd "$work" && cmake -E tar cf "$out/$name.zip" --format=zip "$name")
  (cd "$work/debug" && cmake -E tar cf "$out/$name-debug.zip" --format=zip bin)

  # The archive as a host developer gets it: unpacked, and the example host built against it.
  rm -rf "$work/unpacked"
  mkdir -p "$work/unpacked"
  (cd "$work/unpacked" && cmake -E tar xf "$out/$name.zip")
  cmake -DORN_PREFIX="$work/unpacked/$name" -DORN_HOST_BUILD="$work/host" -DORN_ARCH="$arch" \
        -DORN_HOST_SOURCE="$ORN_ROOT/examples/host" -P "$ORN_ROOT/cmake/OrnHostCheck.cmake"

  echo "package: $out/$name.zip ($(du -k "$out/$name.zip" | cut -f1) KiB)," \
       "$out/$name-debug.zip ($(du -k "$out/$name-debug.zip" | cut -f1) KiB)"
done

#!/usr/bin/env bash
# Builds the whole project for 32-bit Windows and runs every test under Wine with CTest.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh"
. "$here/env.sh"

arch=${ORN_ARCH:-i686}
bdir="$ORN_BUILD/$arch"
cmake -S "$ORN_ROOT" -B "$bdir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ORN_ROOT/cmake/toolchain-$arch.cmake" >/dev/null
cmake --build "$bdir" -j"$(nproc)"

wine_start
trap wine_stop EXIT
cd "$bdir"
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"

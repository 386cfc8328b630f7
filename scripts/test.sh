#!/usr/bin/env bash
# Builds the whole project for 32-bit Windows (ORN_ARCH=x86_64 for 64-bit) and runs every
# test under Wine with CTest, with one Wine server for the whole run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh"
. "$here/env.sh"
orn_build

wine_start "$ORN_BDIR/bin/test_framework.exe" --gtest_filter=MessageMap.*
trap wine_stop EXIT
cd "$ORN_BDIR"
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"

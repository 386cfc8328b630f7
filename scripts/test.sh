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
# Every test runs once: a failure counts at once, so an intermittent fault shows instead of
# passing on a second try.
ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"

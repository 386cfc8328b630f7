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
# Wine's loaders reserve fixed address ranges as they start. With address-space randomisation
# a library or stack now and then lands in one and the program exits at once, before any of
# its code runs (a 64-bit test "failed" in a few milliseconds with no output, or, through the
# 32-bit loader, "ShellExecuteEx failed: Internal error"). The tests run without it where the
# machine lets a process turn it off (some container profiles do not).
norandom=()
if setarch "$(uname -m)" -R true 2>/dev/null; then norandom=(setarch "$(uname -m)" -R); fi
"${norandom[@]}" ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"

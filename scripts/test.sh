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
# Every test runs once, and every failed check counts at once. One narrow exception, open
# and under investigation: about one test process in a thousand or more has passed every
# check ("[  PASSED  ]" printed) and is then killed by SIGSEGV while the process exits, or
# does not exit. Only a test that failed in exactly that way is run once more, and it is
# named in the output; any other failure, or a second exit failure, fails the run.
if ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"; then exit 0; fi
log=Testing/Temporary/LastTest.log
failed=$(grep -c . Testing/Temporary/LastTestsFailed.log || true)
# Names of the tests whose output says they passed while ctest did not count them as passed.
mapfile -t died < <(awk '
  /^[0-9]+\/[0-9]+ Testing: / { name = $3; passed = 0; checkFailed = 0; counted = 0; next }
  /^\[  PASSED  \] [1-9]/ { passed = 1 }
  /^\[  FAILED  \]/ { checkFailed = 1 }
  /^Test Passed\./ { counted = 1 }
  name != "" && index($0, "\"" name "\" end time:") == 1 {
    if (passed && !checkFailed && !counted) print name
    name = ""
  }' "$log")
if [ "${#died[@]}" -eq 0 ] || [ "${#died[@]}" -ne "$failed" ]; then exit 1; fi
echo "test.sh: passed every check, then failed at process exit: ${died[*]}; running these once more"
pattern=$(printf '%s\n' "${died[@]}" | sed 's/[.[\*^$()+?{}|]/\\&/g' | paste -sd'|')
ctest --output-on-failure --timeout 300 -R "^($pattern)\$"

# Sourced by the other scripts: where things live and how Wine is run.
ORN_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export ORN_ROOT
export ORN_BUILD=${ORN_BUILD:-$ORN_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$ORN_BUILD/wineprefix}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-"mscoree,mshtml="}
# The Wine loader for programs of $ORN_ARCH: `wine` is the 32-bit one, and it starts a 64-bit
# program only through an extra launcher process.
ORN_WINE=wine
if [ "${ORN_ARCH:-i686}" = x86_64 ] && [ -x /usr/lib/wine/wine64 ]; then ORN_WINE=/usr/lib/wine/wine64; fi
export ORN_WINE
# Headless unless the caller brings a display (for example Xvfb).
if [ -z "${DISPLAY:-}" ]; then unset DISPLAY; fi

# One persistent server for a whole run, warmed so that the first test does not wait on
# Wine's background services: they inherit the standard handles of the process that starts
# them, so they are started here with ours sent to /dev/null. The desktop process starts
# with the first window, so a program that makes one can be given as arguments.
wine_start() {
  wineserver -p >/dev/null 2>&1 || true
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
  if [ $# -gt 0 ]; then "$ORN_WINE" "$@" >/dev/null 2>&1 </dev/null || true; fi
}
wine_stop() {
  wineserver -k >/dev/null 2>&1 || true
}

# Configures and builds the tree for $ORN_ARCH (i686 by default) in $ORN_BUILD/<arch>;
# extra arguments go to the build (a --target, for example). Sets ORN_BDIR.
orn_build() {
  local arch=${ORN_ARCH:-i686}
  ORN_BDIR="$ORN_BUILD/$arch"
  cmake -S "$ORN_ROOT" -B "$ORN_BDIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ORN_ROOT/cmake/toolchain-$arch.cmake" >/dev/null
  cmake --build "$ORN_BDIR" -j"$(nproc)" "$@"
}

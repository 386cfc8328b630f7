#!/usr/bin/env bash
# Builds the library and the gallery host, then runs the gallery. Headless (no DISPLAY) it
# renders every dialog to a PNG file and prints where; with a display it opens the dialogs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh"
. "$here/env.sh"

arch=${ORN_ARCH:-i686}
bdir="$ORN_BUILD/$arch"
cmake -S "$ORN_ROOT" -B "$bdir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$ORN_ROOT/cmake/toolchain-$arch.cmake" >/dev/null
cmake --build "$bdir" -j"$(nproc)" --target OrnGallery

out="${ORN_GALLERY_OUT:-$ORN_BUILD/gallery}"
mkdir -p "$out"
wine_start
trap wine_stop EXIT
cd "$bdir/bin"
if [ -z "${DISPLAY:-}" ]; then
  wine ./OrnGallery.exe --render "$(winepath -w "$out")" </dev/null
else
  wine ./OrnGallery.exe "$@"
fi

#!/usr/bin/env bash
# Builds the library and the gallery host, then runs the gallery. Headless (no DISPLAY) it
# renders every dialog to a PNG file and prints where; with a display it opens the dialogs.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh"
. "$here/env.sh"
orn_build --target OrnGallery

out="${ORN_GALLERY_OUT:-$ORN_BUILD/gallery}"
mkdir -p "$out"
wine_start
trap wine_stop EXIT
cd "$ORN_BDIR/bin"
if [ -z "${DISPLAY:-}" ]; then
  "$ORN_WINE" ./OrnGallery.exe --render "$(winepath -w "$out")" </dev/null
else
  "$ORN_WINE" ./OrnGallery.exe "$@"
fi

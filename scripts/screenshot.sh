#!/usr/bin/env bash
# Makes docs/simulation.png, the README's picture of the window after a
# simulation with the incidence map: starts a virtual X display (Xvfb), lets
# tests/ui/vorfuehrung take the program through a session on it (10 runs of
# 20 years, the incidence of both species together) and captures the window
# with ImageMagick's import.
#
#   scripts/screenshot.sh [build folder, default build/release] [target PNG]
#
# Needs xvfb, xauth and imagemagick, and a build of the tests.
set -euo pipefail

# Inside the virtual display: the session, then the capture, then "Quit".
if [ "${1:-}" = --im-display ]; then
  helfer=$2 ziel=$3 fenster=""
  coproc VORFUEHRUNG { QT_QPA_PLATFORM=xcb exec "$helfer" --offen --laeufe 10 --jahre 20 --art 2; }
  pid=$VORFUEHRUNG_PID
  while read -r -u "${VORFUEHRUNG[0]}" wort rest; do
    if [ "$wort" = bereit ]; then
      fenster=$rest
      break
    fi
    echo "$wort $rest"
  done
  if [ -z "$fenster" ]; then
    echo "the session did not reach the incidence map" >&2
    wait "$pid" || true
    exit 1
  fi
  import -window "$fenster" "$ziel"
  echo ende >&"${VORFUEHRUNG[1]}"
  wait "$pid"
  exit
fi

cd "$(dirname "$0")/.."
bau=${1:-build/release}
ziel=${2:-docs/simulation.png}
helfer="$bau/tests/ui/vorfuehrung"
if [ ! -x "$helfer" ]; then
  echo "no $helfer: build first (cmake -S . -B $bau -G Ninja && cmake --build $bau)" >&2
  exit 1
fi
for werkzeug in xvfb-run import; do
  command -v "$werkzeug" >/dev/null || { echo "$werkzeug is missing (apt-get install xvfb xauth imagemagick)" >&2; exit 1; }
done

mkdir -p "$(dirname "$ziel")"
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" \
  "$(pwd)/scripts/screenshot.sh" --im-display "$helfer" "$ziel"
identify "$ziel"

#!/usr/bin/env bash
# Builds the game with the resources it reads (generated on the first run)
# and plays it in a window. Extra arguments go to the program (for example
# --demo, --stats or --check-data). BUILD_DIR overrides ./build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/setup/deps.sh"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" --target orbglimmers
exec "$build/orbglimmers" "$@"

#!/usr/bin/env bash
# Builds everything and runs every test. BUILD_DIR overrides ./build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"

"$root/setup/deps.sh"
cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build"
cd "$build"
ctest --output-on-failure -j"$(nproc)"

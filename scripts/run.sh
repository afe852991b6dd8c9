#!/usr/bin/env bash
# Installs what is missing, builds Brindle Arcade (Release), lays it out in
# build/arcade/ and starts the arcade's front-end.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# A warning of a newer compiler never stops a player's build (the test
# script's builds, which share build/, make warnings errors).
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRINDLE_TESTS=OFF -DBRINDLE_BENCH=OFF -DBRINDLE_WERROR=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/arcade
exec ./brindle-arcade

#!/usr/bin/env bash
# Installs what is missing, builds Brindle Arcade (Release), lays it out in
# build/arcade/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBRINDLE_TESTS=OFF -DBRINDLE_BENCH=OFF >/dev/null
cmake --build build -j"$(nproc)"
cd build/arcade
if [ -x ./brindle-arcade ]; then
  exec ./brindle-arcade
fi
# Until the front-end exists, start the first game that does.
for game in Crawlex Rockburst Skyraid; do
  if [ -x "$game/$game" ]; then
    exec "$game/$game"
  fi
done
echo "run: nothing to start in build/arcade" >&2
exit 1

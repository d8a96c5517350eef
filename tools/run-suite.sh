#!/usr/bin/env bash
# Builds the suite and starts telvo32 on its embedded SQLite default.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup-debian.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_TESTS=OFF >/dev/null
cmake --build "$top/build" --target telvo32 kmxpwd 2>/dev/null || cmake --build "$top/build" --target telvo32
exec "$top/build/bin/telvo32" "$@"

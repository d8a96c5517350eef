#!/usr/bin/env bash
# Builds the suite, sets up the embedded SQLite demo on the first run (telvo-setup) and starts
# telvo32 in the demo folder. The demo lives in the user's data folder: the common database
# KORMAPLUS.db and the demo company's DITTA00001.db, registered as the user data sources KORMAPLUS and
# KORMAPLUS_00001 of unixODBC (in ~/.odbc.ini, or the file named by ODBCINI), and the credential file
# KMXPWD.PWD. The first run asks the administrator's password (TELVO_ADMIN_PASSWORD without a
# terminal); later runs change nothing that exists.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup-debian.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_TESTS=OFF >/dev/null
cmake --build "$top/build" --target telvo32 telvo-setup kmxpwd catalogue 2>/dev/null ||
  cmake --build "$top/build" --target telvo32 telvo-setup

demo="${XDG_DATA_HOME:-$HOME/.local/share}/telvo/demo"
"$top/build/bin/telvo-setup" "$demo"
cd "$demo"
exec "$top/build/bin/telvo32" "$@"

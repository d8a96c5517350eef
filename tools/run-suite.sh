#!/usr/bin/env bash
# Builds the suite and starts telvo32 on its embedded SQLite default.
# The demo common database is an SQLite file in the user's data folder, registered as the user data
# source KORMAPLUS of unixODBC (in ~/.odbc.ini, or the file named by ODBCINI): the name telvo32
# connects to without a credential file, and the data-source name to type into kmxpwd.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup-debian.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVO_TESTS=OFF >/dev/null
cmake --build "$top/build" --target telvo32 kmxpwd catalogue 2>/dev/null || cmake --build "$top/build" --target telvo32

dsn=KORMAPLUS
demo="${XDG_DATA_HOME:-$HOME/.local/share}/telvo/demo"
mkdir -p "$demo"
chmod 700 "$demo"
ini="${ODBCINI:-$HOME/.odbc.ini}"
[ -e "$ini" ] || install -m 600 /dev/null "$ini"
# Our own section is replaced whole; every other line of the file stays as it was.
new=$(mktemp "$ini.XXXXXX")
awk -v name="[$dsn]" '
  /^[ \t]*\[/ { ours = ($1 == name) }
  ours { next }
  /^[ \t]*$/ { blanks = blanks "\n"; next }
  { printf "%s%s\n", blanks, $0; blanks = "" }
  END { if (NR > 0) print "" }
' "$ini" > "$new"
printf '[%s]\nDescription=telvo demo common database\nDriver=SQLite3\nDatabase=%s\nTimeout=5000\n' "$dsn" "$demo/$dsn.db" >> "$new"
chmod --reference="$ini" "$new"
mv "$new" "$ini"

exec "$top/build/bin/telvo32" "$@"

#!/bin/sh
# The shipped translations against the sources: lupdate runs on the window's
# and the program's sources into copies of the .ts files, with the options
# the build's update_translations target uses. Fails when a message of a
# shipped language is untranslated ("unfinished") or no longer in the
# sources ("vanished", "obsolete"), or when a .ts in the tree differs from
# what lupdate makes of it: a text added, changed or removed in the sources
# without its translations following.
#
#   check_translations.sh <lupdate> <source list> <ts file>... [-- <lupdate option>...]
set -u

lupdate=$1
sources=$2
shift 2
ts_files=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    ts_files="$ts_files $1"
    shift
done
[ $# -gt 0 ] && shift  # the options follow "--"

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

work=$(mktemp -d "${TMPDIR:-/tmp}/gui_zebrix-translations.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT

copies=""
for ts in $ts_files; do
    [ -f "$ts" ] || { fail "$ts is missing"; continue; }
    cp "$ts" "$work/" || exit 1
    copies="$copies $work/$(basename "$ts")"
done
[ -n "$copies" ] || { echo "FAIL: no .ts file to check" >&2; exit 1; }

# shellcheck disable=SC2086 # the lists are of paths without blanks
"$lupdate" "$@" "@$sources" -ts $copies >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; echo "FAIL: lupdate" >&2; exit 1; }
# lupdate found the texts: a list of sources that named nothing would leave
# every file empty and the checks below with nothing to find.
grep -q "Found [1-9][0-9]* source text" "$work/lupdate.log" ||
    { cat "$work/lupdate.log" >&2; echo "FAIL: lupdate found no texts" >&2; exit 1; }

for ts in $ts_files; do
    copy="$work/$(basename "$ts")"
    [ -f "$copy" ] || continue
    grep -q "<message" "$copy" || fail "$ts holds no message"
    for kind in unfinished vanished obsolete; do
        for file in "$ts" "$copy"; do
            if grep -q "type=\"$kind\"" "$file"; then
                fail "$kind messages in $(basename "$ts")$( [ "$file" = "$copy" ] && echo " as lupdate leaves it"):"
                grep -B 3 "type=\"$kind\"" "$file" | grep "<source>" >&2
            fi
        done
    done
    if ! cmp -s "$ts" "$copy"; then
        fail "$ts is not what lupdate makes of the sources (run: cmake --build <build> --target update_translations):"
        diff -u "$ts" "$copy" | head -n 40 >&2
    fi
done

[ "$failures" -eq 0 ] && echo "translations: every message of$ts_files translated and current"
[ "$failures" -eq 0 ]

#!/bin/sh
# Installs the build into a fresh prefix and checks the installed tree: the
# program, the icon in every size, the desktop entry that names both, and the
# file type of setup scripts that the desktop entry opens, and the
# command-line tool with its man page.
#
#   check_install.sh <cmake> <build dir> [<config> [with-cli]]
set -u

cmake=$1
build=$2
config=${3:-}
with_cli=${4:-}

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/gui_zebrix-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT

if [ -n "$config" ]; then
    "$cmake" --install "$build" --prefix "$prefix" --config "$config" >/dev/null
else
    "$cmake" --install "$build" --prefix "$prefix" >/dev/null
fi || { echo "FAIL: cmake --install into $prefix" >&2; exit 1; }

# The program.
program="$prefix/bin/GUI_ZEBRIX"
if [ ! -f "$program" ] || [ ! -x "$program" ]; then
    fail "$program is missing or not executable"
fi

# The icon: a PNG of the directory's size in each hicolor size directory.
# Width and height are the big-endian words at bytes 16 and 20 of the file,
# inside the IHDR chunk that follows the eight-byte signature.
be32() {  # be32 <file> <offset>: the big-endian 32-bit word at <offset>
    od -An -tu1 -j"$2" -N4 "$1" | awk '{ print ((($1 * 256 + $2) * 256 + $3) * 256 + $4) }'
}
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/gui_zebrix.png"
    if [ ! -f "$icon" ]; then
        fail "$icon is missing"
        continue
    fi
    signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
    chunk=$(od -An -c -j12 -N4 "$icon" | tr -d ' \n')
    if [ "$signature" != "89504e470d0a1a0a" ] || [ "$chunk" != "IHDR" ]; then
        fail "$icon is not a PNG"
        continue
    fi
    width=$(be32 "$icon" 16)
    height=$(be32 "$icon" 20)
    if [ "$width" != "$size" ] || [ "$height" != "$size" ]; then
        fail "$icon is ${width}x${height}, not ${size}x${size}"
    fi
done

# The desktop entry: valid, and naming the installed icon and program.
desktop="$prefix/share/applications/gui_zebrix.desktop"
if [ ! -f "$desktop" ]; then
    fail "$desktop is missing"
else
    if ! command -v desktop-file-validate >/dev/null 2>&1; then
        fail "desktop-file-validate not found (package desktop-file-utils)"
    else
        report=$(desktop-file-validate "$desktop" 2>&1)
        status=$?
        if [ "$status" -ne 0 ] || [ -n "$report" ]; then
            fail "desktop-file-validate $desktop (exit $status):"
            echo "$report" >&2
        fi
    fi

    # The first key of the name in the [Desktop Entry] group.
    entry_value() {
        awk -v key="$1" '
            /^\[/ { group = $0; next }
            group == "[Desktop Entry]" && index($0, key "=") == 1 {
                print substr($0, length(key) + 2); exit
            }' "$desktop"
    }

    icon_name=$(entry_value Icon)
    if [ -z "$icon_name" ]; then
        fail "$desktop has no Icon="
    else
        for size in 16 32 48 64 128 256; do
            [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$icon_name.png" ] ||
                fail "Icon=$icon_name is not installed in hicolor/${size}x${size}/apps"
        done
    fi

    exec_line=$(entry_value Exec)
    exec_program=${exec_line%% *}
    if [ -z "$exec_program" ]; then
        fail "$desktop has no Exec="
    else
        case $exec_program in
            */*) fail "Exec=$exec_line names a path rather than the installed program" ;;
            *) [ -x "$prefix/bin/$exec_program" ] ||
                   fail "Exec=$exec_line does not name an installed program in bin" ;;
        esac
    fi
fi

# The file type: a well-formed shared-mime-info package that the database
# tool takes without a word, giving *.zbrx its type, which the desktop
# entry names and opens with a file argument.
mime_package="$prefix/share/mime/packages/gui_zebrix.xml"
mime_type=application/x-zebrix-script
if [ ! -f "$mime_package" ]; then
    fail "$mime_package is missing"
elif ! command -v xmllint >/dev/null 2>&1; then
    fail "xmllint not found (package libxml2-utils)"
elif ! command -v update-mime-database >/dev/null 2>&1; then
    fail "update-mime-database not found (package shared-mime-info)"
else
    report=$(xmllint --noout "$mime_package" 2>&1) || fail "xmllint $mime_package: $report"
    # With the prefix in the search path, so that the tool does not warn of it.
    report=$(XDG_DATA_DIRS="$prefix/share" update-mime-database "$prefix/share/mime" 2>&1)
    status=$?
    if [ "$status" -ne 0 ] || [ -n "$report" ]; then
        fail "update-mime-database $prefix/share/mime (exit $status):"
        echo "$report" >&2
    fi
    grep -qx "50:$mime_type:\*.zbrx" "$prefix/share/mime/globs2" ||
        fail "the installed database gives *.zbrx no type $mime_type"
    [ -f "$prefix/share/mime/application/x-zebrix-script.xml" ] ||
        fail "the installed database does not define $mime_type"
    if [ -f "$desktop" ]; then
        grep -qx "MimeType=$mime_type;" "$desktop" || fail "$desktop does not name $mime_type"
        grep -qx "Exec=GUI_ZEBRIX %f" "$desktop" || fail "$desktop does not pass the file to open"
    fi
fi

# The command-line tool, and its man page made from its --help.
tool="$prefix/bin/zebrix-script"
if [ "$with_cli" != with-cli ]; then
    :  # built without the tool
elif [ ! -f "$tool" ] || [ ! -x "$tool" ]; then
    fail "$tool is missing or not executable"
elif ! "$tool" --version | grep -q '^zebrix-script '; then
    fail "$tool --version does not name the program"
fi
man_page="$prefix/share/man/man1/zebrix-script.1.gz"
if [ "$with_cli" != with-cli ]; then
    :
elif [ ! -f "$man_page" ]; then
    fail "$man_page is missing"
else
    page=$(gzip -dc "$man_page") || fail "$man_page is not gzip"
    echo "$page" | grep -q '^\.TH ZEBRIX-SCRIPT "1"' || fail "$man_page has no .TH ZEBRIX-SCRIPT 1 header"
    # Texts of --help as the man page writes them (a minus as \-).
    for text in 'zebrix\-script new' 'DialogPages.SetupComplete' 'drop\-unkept' '.SS "Exit status:"'; do
        echo "$page" | grep -q -F -- "$text" || fail "$man_page does not carry '$text' from --help"
    done
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures installation check(s) failed" >&2
    exit 1
fi
echo "installed tree OK"

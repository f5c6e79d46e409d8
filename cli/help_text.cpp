#include "cli/help_text.h"

namespace cli {

std::string_view HelpText()
{
    return R"(Usage: zebrix-script new OUT.zbrx [CHANGES...]
  or:  zebrix-script edit IN.zbrx [-o OUT.zbrx] [--drop-unkept] [CHANGES...]
  or:  zebrix-script show IN.zbrx [--json]
  or:  zebrix-script --help | --version
Make, change and print ZEBRIX setup scripts (.zbrx) without the window, for
build pipelines. A script written here is, byte for byte, the script that
GUI_ZEBRIX's "Save script" writes from the same settings.

Commands:
  new OUT.zbrx [CHANGES...]
                     write a script from the defaults plus CHANGES
  edit IN.zbrx [-o OUT.zbrx] [CHANGES...]
                     read, change, write (in place unless -o)
  show IN.zbrx [--json]
                     print the settings

Changes:
  --set NAME=VALUE   a text or a flag, NAME as in SetupSettings:
                     ProductShortName, ProductVersion, InstallPath,
                     ShortcutsFolder, ShortcutsGroup, HomePageUrl,
                     LicenseFileName, ReadmeFileName, AddUrl,
                     CreateProgramGroup, CreateDesktopShortcuts,
                     CreateQuickLaunchShortcut, DialogPages.Language,
                     DialogPages.InstallWelcome, DialogPages.LicenseAgreement,
                     DialogPages.Readme, DialogPages.DestinationFolder,
                     DialogPages.ShortcutsFolder, DialogPages.ReadyToInstall,
                     DialogPages.SetupComplete; flags take 1/0 (also
                     true/false, on/off)
  --add LIST=ENTRY   append to FileEntries, ShortcutEntries, ExecuteEntries
                     or AssociationEntries
  --clear LIST       empty that list (before the --add options that follow it)

  Changes apply in the order given. VALUE and ENTRY are taken byte for byte:
  nothing is trimmed, expanded or checked. A VALUE or ENTRY that holds a CR
  or LF is refused, as the window refuses it, and nothing is written.
  --set LicenseFileName=... does not change the page flag
  DialogPages.LicenseAgreement, nor does --set ReadmeFileName=... change
  DialogPages.Readme: set the flag too where the page is wanted.
  A FileEntries entry is written as a file line when it names an existing
  file when the script is written (a relative entry is looked up from the
  current folder), as a folder line otherwise, as in the window.

Options:
  -o OUT.zbrx        (edit) write to OUT.zbrx instead of over IN.zbrx
  --drop-unkept      (edit) write even though lines of IN.zbrx cannot be kept
  --json             (show) print one JSON object instead of NAME=VALUE lines
  -h, --help         print this help and exit
  --version          print the version and exit
  @FILE              read arguments from FILE, one per line, byte for byte
                     (a line ends at LF or CR LF; empty lines are skipped);
                     FILE may hold at most 1 GiB, 16777216 lines and 16 MiB
                     in one line

Output of show:
  One NAME=VALUE line per member, in the order of the names above with the
  lists after CreateQuickLaunchShortcut, flags as 1 or 0, and one
  LIST[i]=ENTRY line per entry, i counting from 0. Control characters in
  a VALUE or ENTRY (bytes 0x00 to 0x1F and 0x7F, and U+0080 to U+009F in
  UTF-8) are written as \xHH, each byte, so that they cannot drive the
  terminal; every other byte, a backslash too, stands as it is. With
  --json, one JSON object with the same names: texts as strings, flags as
  true or false, lists as arrays. The JSON is ASCII, other characters written as \u
  escapes; a text that is not valid UTF-8 is written with \u escapes of its
  bytes as Latin-1 (the byte 0xE9 as \u00e9).

Files, pipes and devices:
  IN.zbrx, OUT.zbrx and FILE may be pipes or devices (/dev/stdin,
  /dev/stdout), read or written as the bytes come; a pipe that no process
  has open at its other end is an error at once rather than a wait. A
  script being written is locked against the other saves and reads of
  zebrix-script and GUI_ZEBRIX, which wait for it. A script whose last line
  has no line end is taken as cut short and refused.

Lines not kept:
  A line of IN.zbrx that the settings cannot hold (a fixed line changed by
  hand, a line added to a section) would not be written again. edit lists
  each such line on standard error and fails unless --drop-unkept is given;
  show lists them and goes on.

Exit status:
  0  done
  1  a file could not be read or written, IN.zbrx is not a script, lines of
     IN.zbrx cannot be kept, or a value holds a CR or LF; the message names
     the file in the words of the window's error box, and the output file is
     left as it was
  2  a usage error: an unknown option, command, NAME or LIST, a missing '=',
     a flag value other than 1/0, true/false, on/off

Examples:
  Bump the version of a committed script:
    zebrix-script edit setup.zbrx --set ProductVersion="$VERSION"

  A new script with two files and no URL:
    zebrix-script new app.zbrx --set ProductShortName=App --set AddUrl=0 \
        --add 'FileEntries=C:\Build\app.exe' --add 'FileEntries=C:\Build\docs'

  Replace the files list with entries from a file, one per line:
    sed 's/^/--add=FileEntries=/' files.txt > changes.txt
    zebrix-script edit setup.zbrx --clear FileEntries @changes.txt

  The version a script carries:
    zebrix-script show setup.zbrx --json | jq -r .ProductVersion
)";
}

std::string VersionText()
{
    return "zebrix-script (GUI_ZEBRIX) " GUI_ZEBRIX_VERSION "\n";
}

}  // namespace cli

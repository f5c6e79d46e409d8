/*
 * Builds the complete help as one string and the version line as another; main prints both to
 * standard output unchanged. The help is a fixed sequence of sections, each translated on its own
 * and joined with blank lines. The language must be set before the call, since the sections are
 * looked up while the string is built. The text repeats names, limits and exit statuses that other
 * code implements, and nothing here derives them from it, so a change there has to be carried over
 * by hand.
 */
#include "cli/help_text.h"

#include "script/translation.h"

namespace cli {

// One message per section, so that a translator sees each whole and keeps
// its columns; command and option names, NAME and LIST names, placeholders
// and example values are written as they are in every language.
std::string HelpText()
{
    std::string text;
    // Translate receives only a context and the English text, so a translation can be found by
    // nothing else. Changing even one blank in a section means changing its catalogue entries too.
    // The line end before the closing delimiter belongs to the message.
    text += script::Translate("zebrix-script help", R"(Usage: zebrix-script new OUT.zbrx [CHANGES...]
  or:  zebrix-script edit IN.zbrx [-o OUT.zbrx] [--drop-unkept] [--recheck-files]
                          [CHANGES...]
  or:  zebrix-script show IN.zbrx [--json]
  or:  zebrix-script check IN.zbrx [--format text|json|sarif|github]
  or:  zebrix-script diff OLD.zbrx NEW.zbrx [--json]
  or:  zebrix-script --help | --version
)");
    text += script::Translate("zebrix-script help", R"(Make, change and print ZEBRIX setup scripts (.zbrx) without the window, for
build pipelines. A script written here is, byte for byte, the script that
GUI_ZEBRIX's "Save script" writes from the same settings.
)");
    // The blank line between sections is added outside the messages, so the layout does not depend
    // on a translation keeping it.
    text += "\n";
    text += script::Translate("zebrix-script help", R"(Commands:
  new OUT.zbrx [CHANGES...]
                     write a script from the defaults plus CHANGES
  edit IN.zbrx [-o OUT.zbrx] [CHANGES...]
                     read, change, write (in place unless -o)
  show IN.zbrx [--json]
                     print the settings
  check IN.zbrx [--format FORMAT]
                     print the problems the installer engine would meet
  diff OLD.zbrx NEW.zbrx [--json]
                     print what changes for the person who installs
)");
    text += "\n";
    // The order of these names matters beyond this section: the section on show's output refers to
    // "the order of the names above" instead of listing them again.
    text += script::Translate("zebrix-script help", R"(Changes:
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
)");
    text += "\n";
    // Continues the section on changes as a message of its own, hence the indented start. Order
    // decides the result: adding a to a list, clearing the list and adding b leaves only b.
    text += script::Translate("zebrix-script help", R"(  Changes apply in the order given. VALUE and ENTRY are taken byte for byte:
  nothing is trimmed, expanded or checked. A VALUE or ENTRY that holds a CR
  or LF is refused, as the window refuses it, and nothing is written.
  --set LicenseFileName=... does not change the page flag
  DialogPages.LicenseAgreement, nor does --set ReadmeFileName=... change
  DialogPages.Readme: set the flag too where the page is wanted.
  A FileEntries entry given with --add is written as a file line when it
  names an existing file when the script is written (a relative entry is
  looked up from the current folder), as a folder line otherwise, as in the
  window. An entry that edit reads from IN.zbrx keeps the form its line had,
  byte for byte, whatever the disk holds and whatever the current folder is;
  --recheck-files judges every entry on disk again.
)");
    text += "\n";
    // The limits for @FILE are plain text here. If the reader of those files takes other limits,
    // this section and its translations must follow.
    text += script::Translate("zebrix-script help", R"(Options:
  -o OUT.zbrx        (edit) write to OUT.zbrx instead of over IN.zbrx
  --drop-unkept      (edit) write even though lines of IN.zbrx cannot be kept
  --recheck-files    (edit) judge every FileEntries entry on disk again, as
                     if it had just been added
  --json             (show) print one JSON object instead of NAME=VALUE lines;
                     (diff) print one JSON object instead of sentences
  --format FORMAT    (check) text (the default), json, sarif or github
  -h, --help         print this help and exit
  --version          print the version and exit
  @FILE              read arguments from FILE, one per line, byte for byte
                     (a line ends at LF or CR LF; empty lines are skipped);
                     FILE may hold at most 1 GiB, 16777216 lines and 16 MiB
                     in one line
)");
    text += "\n";
    text += script::Translate("zebrix-script help", R"(Output of show:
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
)");
    text += "\n";
    // The percent signs of %INSTALLPATH% and %NAME% can stand undoubled, because the help goes
    // through neither Format nor a printf format: main writes it with fwrite.
    text += script::Translate("zebrix-script help", R"(Problems found by check:
  errors: the product's short name empty, or with a character no folder
  name takes (< > : " / \ | ? * or a control character), or a device name
  such as CON; Add URL on and the web address not an http:// or https://
  address; the LicenseAgreement or Readme page on and its file missing; a
  FileEntries entry that names nothing on disk (looked up as when the script
  is written); two entries that install to the same name in the same place
  (FileEntries by the name they install under %INSTALLPATH%, shortcuts by
  their link, associations by their extension); a shortcut, an execute entry
  or an association whose program under %INSTALLPATH% no FileEntries entry
  installs (uninstall.exe is the engine's own).
  warnings: the short name ending with a space or a dot; the version empty or
  not numbers separated by dots; an entry listed twice; a %NAME% that is
  neither a macro of the script nor a folder constant such as ProgramFiles;
  a line that the settings do not hold (see below), which is not checked.
  text prints FILE:LINE: error: MESSAGE (or warning), one per line; json one
  object with the file, the numbers of errors and warnings, and the problems
  (line, severity, rule, setting, index from 0 for a list entry, message);
  sarif a SARIF 2.1.0 log for code-scanning services; github one workflow
  annotation per problem (::error file=FILE,line=LINE,title=RULE::MESSAGE).
  LINE is the problem's line in IN.zbrx.
)");
    text += "\n";
    // The keys named here are the ones AsJson writes in diff.cpp, in the same order; rename them
    // in both places. Indexes count from 0, while oldLine and newLine are line numbers of the
    // files.
    text += script::Translate("zebrix-script help", R"(Output of diff:
  One sentence per change: a text setting changed from its old value to its
  new one, a page or option switched, an entry added to or removed from a
  list, and in ExecuteEntries, whose commands run in their order, an entry
  moved; lines the settings do not hold, added or removed. With --json, one
  object: same, settings (name, old, new), entries (list, change, entry,
  oldIndex, newIndex, from 0) and otherLines (change, line, oldLine,
  newLine).
)");
    text += "\n";
    text += script::Translate("zebrix-script help", R"(Files, pipes and devices:
  IN.zbrx, OUT.zbrx and FILE may be pipes or devices (/dev/stdin,
  /dev/stdout), read or written as the bytes come; a pipe that no process
  has open at its other end is an error at once rather than a wait. A
  script being written is locked against the other saves and reads of
  zebrix-script and GUI_ZEBRIX, which wait for it. A script whose last line
  has no line end is taken as cut short and refused.
)");
    text += "\n";
    // The blank before the closing quote in "GroupCheckBox= " is the whole difference between the
    // two forms, so an edit or a translation must not trim it. A quote followed by a parenthesis
    // is harmless in this literal; the reverse order would end it.
    text += script::Translate("zebrix-script help", R"(Lines not kept:
  A line of IN.zbrx that the settings cannot hold (a fixed line changed by
  hand, a line added to a section) would not be written again. A flag line
  whose value is read but stands in another form than the one written (the
  folder options and dialog pages: an empty value, blanks or 0 read as off,
  1 as on, so "GroupCheckBox=" is off and is written "GroupCheckBox= ")
  would be written changed; any other value is not kept and the flag keeps
  its default. A UTF-8 byte-order mark at the start is read past and not
  written again. edit lists each such line on standard error and fails
  unless --drop-unkept is given; show lists them and goes on; check reports
  each as a warning; diff compares them as lines.
)");
    text += "\n";
    // The languages are named in the text itself, so adding a catalogue means editing this section
    // and its translations.
    text += script::Translate("zebrix-script help", R"(Language:
  Messages and this help follow the user's language (LANGUAGE, LC_ALL,
  LC_MESSAGES, LANG; on Windows the display language) where zebrix-script
  has it: German and French, English otherwise. The output that programs
  read is the same in every language: show, show --json, check --format
  json, sarif and github, diff --json and the exit statuses; their texts,
  the problems' messages too, are English. The problems in check's text
  format and diff's sentences are in the user's language.
)");
    text += "\n";
    // These statuses are made in main: UsageError gives 2, other exceptions give 1, or 2 once diff
    // is the command. The 3 of check and the 1 of a diff that found changes are ordinary return
    // values of RunCheck and RunDiff.
    text += script::Translate("zebrix-script help", R"(Exit status:
  0  done
  1  a file could not be read or written, IN.zbrx is not a script, lines of
     IN.zbrx cannot be kept, or a value holds a CR or LF; the message names
     the file in the words of the window's error box, and the output file is
     left as it was
  2  a usage error: an unknown option, command, NAME or LIST, a missing '=',
     a flag value other than 1/0, true/false, on/off
  3  (check) the script has at least one error; warnings alone give 0
  diff, as diff(1): 0 when the scripts install the same, 1 when they differ,
  2 on any trouble (a usage error, a file that cannot be read); unlike the
  other commands, 1 is no failure here, and a file error gives 2
)");
    text += "\n";
    // A backslash at a line's end joins lines in ordinary source but is kept in a raw literal, so
    // the shell continuation prints as meant. In the sed example a line app.exe becomes
    // --add=FileEntries=app.exe; one argument per line means blanks in paths need no quotes.
    // --clear stands before @changes.txt because it would otherwise empty the entries just added.
    text += script::Translate("zebrix-script help", R"(Examples:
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

  Fail a build on a broken setup, with the problems as annotations:
    zebrix-script check installer/setup.zbrx --format github

  What the next release changes for the person who installs:
    git show v1.0:installer/setup.zbrx > old.zbrx
    zebrix-script diff old.zbrx installer/setup.zbrx
)");
    // The last section already ends with a line end, and main adds none when it prints.
    return text;
}

// Not translated, so a program that reads the version finds the same form in every language.
std::string VersionText()
{
    // The three pieces are joined by the compiler, which works only while GUI_ZEBRIX_VERSION
    // expands to a string literal; a bare number would not compile.
    return "zebrix-script (GUI_ZEBRIX) " GUI_ZEBRIX_VERSION "\n";
}

}  // namespace cli

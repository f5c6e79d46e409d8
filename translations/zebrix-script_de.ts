<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>zebrix-script</name>
    <message>
        <source>Try &apos;zebrix-script --help&apos; for more information.</source>
        <translation>„zebrix-script --help“ gibt weitere Informationen.</translation>
    </message>
    <message>
        <source>A subcommand is required</source>
        <translation>Ein Befehl ist erforderlich</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 ist erforderlich</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>Das folgende Argument wurde nicht erwartet: %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Die folgenden Argumente wurden nicht erwartet: %1</translation>
    </message>
    <message>
        <source>%1: 1 required %2 missing</source>
        <translation>%1: das erforderliche %2 fehlt</translation>
    </message>
    <message>
        <source>%1: At Most 1 required but received %2</source>
        <translation>%1: höchstens 1 erlaubt, aber %2 erhalten</translation>
    </message>
    <message>
        <source>%1: %2 not in {text,json,sarif,github}</source>
        <translation>%1: %2 ist nicht eines von {text,json,sarif,github}</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>%1: line %2 will be written changed: &quot;%3&quot; becomes &quot;%4&quot;</source>
        <translation>%1: Zeile %2 wird geändert geschrieben: aus &quot;%3&quot; wird &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: line %2 cannot be kept: the UTF-8 byte-order mark at its start</source>
        <translation>%1: Zeile %2 kann nicht erhalten bleiben: die UTF-8-Bytereihenfolge-Markierung an ihrem Anfang</translation>
    </message>
    <message>
        <source>%1: line %2 cannot be kept: %3</source>
        <translation>%1: Zeile %2 kann nicht erhalten bleiben: %3</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>1 line cannot be kept; nothing was written (--drop-unkept writes the script without them)</source>
        <translation>1 Zeile kann nicht erhalten bleiben; es wurde nichts geschrieben (--drop-unkept schreibt das Skript ohne sie)</translation>
    </message>
    <message>
        <source>%1 lines cannot be kept; nothing was written (--drop-unkept writes the script without them)</source>
        <translation>%1 Zeilen können nicht erhalten bleiben; es wurde nichts geschrieben (--drop-unkept schreibt das Skript ohne sie)</translation>
    </message>
    <message>
        <source>%1 changed from &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>%1 geändert von &quot;%2&quot; in &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; (%2) is now shown</source>
        <translation>Die Seite &quot;%1&quot; (%2) wird jetzt gezeigt</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; (%2) is no longer shown</source>
        <translation>Die Seite &quot;%1&quot; (%2) wird nicht mehr gezeigt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is now on</source>
        <translation>&quot;%1&quot; (%2) ist jetzt eingeschaltet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is now off</source>
        <translation>&quot;%1&quot; (%2) ist jetzt ausgeschaltet</translation>
    </message>
    <message>
        <source>Removed from %1: &quot;%2&quot;</source>
        <translation>Aus %1 entfernt: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Removed from the lines the settings do not hold: &quot;%2&quot;</source>
        <translation>Aus den Zeilen entfernt, die die Einstellungen nicht fassen: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Added to %1: &quot;%2&quot;</source>
        <translation>Zu %1 hinzugefügt: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Added to the lines the settings do not hold: &quot;%2&quot;</source>
        <translation>Zu den Zeilen hinzugefügt, die die Einstellungen nicht fassen: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Moved in %1: &quot;%2&quot; from entry %3 to entry %4</source>
        <translation>In %1 verschoben: &quot;%2&quot; von Eintrag %3 zu Eintrag %4</translation>
    </message>
    <message>
        <source>Moved in the lines the settings do not hold: &quot;%2&quot; from entry %3 to entry %4</source>
        <translation>In den Zeilen verschoben, die die Einstellungen nicht fassen: &quot;%2&quot; von Eintrag %3 zu Eintrag %4</translation>
    </message>
    <message>
        <source>this line is not one the settings hold: it is not checked, and saving the script would drop it</source>
        <translation>die Einstellungen fassen diese Zeile nicht: Sie wird nicht geprüft, und beim Speichern des Skripts fiele sie weg</translation>
    </message>
    <message>
        <source>line %1 is longer than 16 MiB</source>
        <translation>Zeile %1 ist länger als 16 MiB</translation>
    </message>
    <message>
        <source>the file is larger than 1 GiB</source>
        <translation>die Datei ist größer als 1 GiB</translation>
    </message>
    <message>
        <source>the file holds more than 16777216 lines</source>
        <translation>die Datei enthält mehr als 16777216 Zeilen</translation>
    </message>
    <message>
        <source>Not enough memory for its arguments</source>
        <translation>Nicht genügend Arbeitsspeicher für ihre Argumente</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: missing &apos;=&apos; (give NAME=VALUE)</source>
        <translation>--set &quot;%1&quot;: &apos;=&apos; fehlt (NAME=VALUE angeben)</translation>
    </message>
    <message>
        <source>--set: unknown NAME &quot;%1&quot; (see --help for the names)</source>
        <translation>--set: unbekannter NAME &quot;%1&quot; (die Namen nennt --help)</translation>
    </message>
    <message>
        <source>--set: %1 is a list: use --add %1=ENTRY or --clear %1</source>
        <translation>--set: %1 ist eine Liste: --add %1=ENTRY oder --clear %1 verwenden</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: %2 is a flag: give 1 or 0 (also true/false, on/off)</source>
        <translation>--set &quot;%1&quot;: %2 ist ein Schalter: 1 oder 0 angeben (auch true/false, on/off)</translation>
    </message>
    <message>
        <source>%1: unknown LIST &quot;%2&quot; (FileEntries, ShortcutEntries, ExecuteEntries or AssociationEntries)</source>
        <translation>%1: unbekannte LIST &quot;%2&quot; (FileEntries, ShortcutEntries, ExecuteEntries oder AssociationEntries)</translation>
    </message>
    <message>
        <source>--add &quot;%1&quot;: missing &apos;=&apos; (give LIST=ENTRY)</source>
        <translation>--add &quot;%1&quot;: &apos;=&apos; fehlt (LIST=ENTRY angeben)</translation>
    </message>
    <message>
        <source>Could not convert: %1 = %2</source>
        <translation>Nicht umwandelbar: %1 = %2</translation>
    </message>
</context>
<context>
    <name>zebrix-script help</name>
    <message>
        <source>Usage: zebrix-script new OUT.zbrx [CHANGES...]
  or:  zebrix-script edit IN.zbrx [-o OUT.zbrx] [--drop-unkept] [--recheck-files]
                          [CHANGES...]
  or:  zebrix-script show IN.zbrx [--json]
  or:  zebrix-script check IN.zbrx [--format text|json|sarif|github]
  or:  zebrix-script diff OLD.zbrx NEW.zbrx [--json]
  or:  zebrix-script --help | --version
</source>
        <translation>Aufruf: zebrix-script new OUT.zbrx [CHANGES...]
  oder: zebrix-script edit IN.zbrx [-o OUT.zbrx] [--drop-unkept]
                           [--recheck-files] [CHANGES...]
  oder: zebrix-script show IN.zbrx [--json]
  oder: zebrix-script check IN.zbrx [--format text|json|sarif|github]
  oder: zebrix-script diff OLD.zbrx NEW.zbrx [--json]
  oder: zebrix-script --help | --version
</translation>
    </message>
    <message>
        <source>Make, change and print ZEBRIX setup scripts (.zbrx) without the window, for
build pipelines. A script written here is, byte for byte, the script that
GUI_ZEBRIX&apos;s &quot;Save script&quot; writes from the same settings.
</source>
        <translation>Erstellt, ändert und zeigt ZEBRIX-Setup-Skripte (.zbrx) ohne das Fenster, für
Build-Pipelines. Ein hier geschriebenes Skript ist Byte für Byte das Skript,
das „Speichern“ in GUI_ZEBRIX aus denselben Einstellungen schreibt.
</translation>
    </message>
    <message>
        <source>Commands:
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
</source>
        <translation>Befehle:
  new OUT.zbrx [CHANGES...]
                     ein Skript aus den Vorgaben und CHANGES schreiben
  edit IN.zbrx [-o OUT.zbrx] [CHANGES...]
                     lesen, ändern, schreiben (an Ort und Stelle, außer mit -o)
  show IN.zbrx [--json]
                     die Einstellungen ausgeben
  check IN.zbrx [--format FORMAT]
                     die Probleme ausgeben, auf die das Installationsprogramm
                     stoßen würde
  diff OLD.zbrx NEW.zbrx [--json]
                     ausgeben, was sich für die Person ändert, die installiert
</translation>
    </message>
    <message>
        <source>Changes:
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
</source>
        <translation>Änderungen:
  --set NAME=VALUE   ein Text oder ein Schalter, NAME wie in SetupSettings:
                     ProductShortName, ProductVersion, InstallPath,
                     ShortcutsFolder, ShortcutsGroup, HomePageUrl,
                     LicenseFileName, ReadmeFileName, AddUrl,
                     CreateProgramGroup, CreateDesktopShortcuts,
                     CreateQuickLaunchShortcut, DialogPages.Language,
                     DialogPages.InstallWelcome, DialogPages.LicenseAgreement,
                     DialogPages.Readme, DialogPages.DestinationFolder,
                     DialogPages.ShortcutsFolder, DialogPages.ReadyToInstall,
                     DialogPages.SetupComplete; Schalter nehmen 1/0 (auch
                     true/false, on/off)
  --add LIST=ENTRY   an FileEntries, ShortcutEntries, ExecuteEntries oder
                     AssociationEntries anhängen
  --clear LIST       diese Liste leeren (vor den --add-Optionen, die folgen)
</translation>
    </message>
    <message>
        <source>  Changes apply in the order given. VALUE and ENTRY are taken byte for byte:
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
</source>
        <translation>  Änderungen gelten in der angegebenen Reihenfolge. VALUE und ENTRY werden
  Byte für Byte übernommen: nichts wird gekürzt, erweitert oder geprüft. Ein
  VALUE oder ENTRY mit CR oder LF wird abgelehnt, wie das Fenster es ablehnt,
  und nichts wird geschrieben.
  --set LicenseFileName=... ändert den Seitenschalter
  DialogPages.LicenseAgreement nicht, ebenso wenig ändert --set
  ReadmeFileName=... DialogPages.Readme: Setzen Sie den Schalter ebenfalls,
  wo die Seite gewünscht ist.
  Ein mit --add angegebener FileEntries-Eintrag wird als Dateizeile
  geschrieben, wenn er beim Schreiben des Skripts eine vorhandene Datei nennt
  (ein relativer Eintrag wird vom aktuellen Ordner aus gesucht), sonst als
  Ordnerzeile, wie im Fenster. Ein Eintrag, den edit aus IN.zbrx liest,
  behält die Form seiner Zeile, Byte für Byte, was auch immer auf dem
  Datenträger liegt und welcher Ordner auch immer der aktuelle ist;
  --recheck-files beurteilt jeden Eintrag erneut auf dem Datenträger.
</translation>
    </message>
    <message>
        <source>Options:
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
</source>
        <translation>Optionen:
  -o OUT.zbrx        (edit) nach OUT.zbrx schreiben statt über IN.zbrx
  --drop-unkept      (edit) schreiben, auch wenn Zeilen von IN.zbrx nicht
                     erhalten bleiben können
  --recheck-files    (edit) jeden FileEntries-Eintrag erneut auf dem
                     Datenträger beurteilen, als wäre er gerade hinzugefügt
  --json             (show) ein JSON-Objekt statt NAME=VALUE-Zeilen ausgeben;
                     (diff) ein JSON-Objekt statt Sätzen ausgeben
  --format FORMAT    (check) text (die Vorgabe), json, sarif oder github
  -h, --help         diese Hilfe ausgeben und beenden
  --version          die Version ausgeben und beenden
  @FILE              Argumente aus FILE lesen, eines je Zeile, Byte für Byte
                     (eine Zeile endet mit LF oder CR LF; leere Zeilen werden
                     übersprungen); FILE darf höchstens 1 GiB, 16777216 Zeilen
                     und 16 MiB in einer Zeile enthalten
</translation>
    </message>
    <message>
        <source>Output of show:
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
</source>
        <translation>Ausgabe von show:
  Eine NAME=VALUE-Zeile je Einstellung, in der Reihenfolge der Namen oben,
  die Listen nach CreateQuickLaunchShortcut, Schalter als 1 oder 0, und eine
  LIST[i]=ENTRY-Zeile je Eintrag, i von 0 an gezählt. Steuerzeichen in einem
  VALUE oder ENTRY (die Bytes 0x00 bis 0x1F und 0x7F sowie U+0080 bis U+009F
  in UTF-8) werden als \xHH geschrieben, jedes Byte, damit sie das Terminal
  nicht steuern können; jedes andere Byte, auch ein Backslash, steht, wie es
  ist. Mit --json ein JSON-Objekt mit denselben Namen: Texte als
  Zeichenketten, Schalter als true oder false, Listen als Arrays. Das JSON ist
  ASCII, andere Zeichen werden als \u-Escapes geschrieben; ein Text, der kein
  gültiges UTF-8 ist, wird mit \u-Escapes seiner Bytes als Latin-1
  geschrieben (das Byte 0xE9 als \u00e9).
</translation>
    </message>
    <message>
        <source>Problems found by check:
  errors: the product&apos;s short name empty, or with a character no folder
  name takes (&lt; &gt; : &quot; / \ | ? * or a control character), or a device name
  such as CON; Add URL on and the web address not an http:// or https://
  address; the LicenseAgreement or Readme page on and its file missing; a
  FileEntries entry that names nothing on disk (looked up as when the script
  is written); two entries that install to the same name in the same place
  (FileEntries by the name they install under %INSTALLPATH%, shortcuts by
  their link, associations by their extension); a shortcut, an execute entry
  or an association whose program under %INSTALLPATH% no FileEntries entry
  installs (uninstall.exe is the engine&apos;s own).
  warnings: the short name ending with a space or a dot; the version empty or
  not numbers separated by dots; an entry listed twice; a %NAME% that is
  neither a macro of the script nor a folder constant such as ProgramFiles;
  a line that the settings do not hold (see below), which is not checked.
  text prints FILE:LINE: error: MESSAGE (or warning), one per line; json one
  object with the file, the numbers of errors and warnings, and the problems
  (line, severity, rule, setting, index from 0 for a list entry, message);
  sarif a SARIF 2.1.0 log for code-scanning services; github one workflow
  annotation per problem (::error file=FILE,line=LINE,title=RULE::MESSAGE).
  LINE is the problem&apos;s line in IN.zbrx.
</source>
        <translation>Von check gefundene Probleme:
  Fehler: der Kurzname des Produkts leer, oder mit einem Zeichen, das kein
  Ordnername annimmt (&lt; &gt; : &quot; / \ | ? * oder ein Steuerzeichen), oder ein
  Gerätename wie CON; „URL hinzufügen“ eingeschaltet und die Webadresse
  keine http://- oder https://-Adresse; die Seite LicenseAgreement oder
  Readme eingeschaltet und ihre Datei fehlt; ein FileEntries-Eintrag, der
  nichts auf dem Datenträger nennt (gesucht wie beim Schreiben des Skripts);
  zwei Einträge, die unter demselben Namen am selben Ort installieren
  (FileEntries nach dem Namen, unter dem sie unter %INSTALLPATH%
  installieren, Verknüpfungen nach ihrem Link, Zuordnungen nach ihrer
  Endung); eine Verknüpfung, ein Ausführen-Eintrag oder eine Zuordnung,
  deren Programm unter %INSTALLPATH% kein FileEntries-Eintrag installiert
  (uninstall.exe bringt das Installationsprogramm selbst mit).
  Warnungen: der Kurzname endet mit einem Leerzeichen oder Punkt; die
  Version leer oder keine durch Punkte getrennten Zahlen; ein doppelt
  aufgeführter Eintrag; ein %NAME%, der weder ein Makro des Skripts noch eine
  Ordnerkonstante wie ProgramFiles ist; eine Zeile, die die Einstellungen
  nicht fassen (siehe unten), die nicht geprüft wird.
  text gibt FILE:LINE: error: MESSAGE (oder warning) aus, eine je Zeile; json
  ein Objekt mit der Datei, der Zahl der Fehler und Warnungen und den
  Problemen (line, severity, rule, setting, index ab 0 für einen
  Listeneintrag, message); sarif ein SARIF-2.1.0-Protokoll für
  Code-Scanning-Dienste; github eine Workflow-Annotation je Problem
  (::error file=FILE,line=LINE,title=RULE::MESSAGE).
  LINE ist die Zeile des Problems in IN.zbrx.
</translation>
    </message>
    <message>
        <source>Output of diff:
  One sentence per change: a text setting changed from its old value to its
  new one, a page or option switched, an entry added to or removed from a
  list, and in ExecuteEntries, whose commands run in their order, an entry
  moved; lines the settings do not hold, added or removed. With --json, one
  object: same, settings (name, old, new), entries (list, change, entry,
  oldIndex, newIndex, from 0) and otherLines (change, line, oldLine,
  newLine).
</source>
        <translation>Ausgabe von diff:
  Ein Satz je Änderung: eine Texteinstellung von ihrem alten auf ihren neuen
  Wert geändert, eine Seite oder Option umgeschaltet, ein Eintrag zu einer
  Liste hinzugefügt oder aus ihr entfernt, und in ExecuteEntries, deren
  Befehle in ihrer Reihenfolge laufen, ein verschobener Eintrag; Zeilen, die
  die Einstellungen nicht fassen, hinzugefügt oder entfernt. Mit --json ein
  Objekt: same, settings (name, old, new), entries (list, change, entry,
  oldIndex, newIndex, ab 0) und otherLines (change, line, oldLine,
  newLine).
</translation>
    </message>
    <message>
        <source>Files, pipes and devices:
  IN.zbrx, OUT.zbrx and FILE may be pipes or devices (/dev/stdin,
  /dev/stdout), read or written as the bytes come; a pipe that no process
  has open at its other end is an error at once rather than a wait. A
  script being written is locked against the other saves and reads of
  zebrix-script and GUI_ZEBRIX, which wait for it. A script whose last line
  has no line end is taken as cut short and refused.
</source>
        <translation>Dateien, Pipes und Geräte:
  IN.zbrx, OUT.zbrx und FILE dürfen Pipes oder Geräte sein (/dev/stdin,
  /dev/stdout), gelesen oder geschrieben, wie die Bytes kommen; eine Pipe,
  deren anderes Ende kein Prozess geöffnet hat, ist sofort ein Fehler statt
  eines Wartens. Ein Skript, das gerade geschrieben wird, ist gegen die
  anderen Speicher- und Lesevorgänge von zebrix-script und GUI_ZEBRIX
  gesperrt, die darauf warten. Ein Skript, dessen letzte Zeile kein
  Zeilenende hat, gilt als abgeschnitten und wird abgelehnt.
</translation>
    </message>
    <message>
        <source>Lines not kept:
  A line of IN.zbrx that the settings cannot hold (a fixed line changed by
  hand, a line added to a section) would not be written again. A flag line
  whose value is read but stands in another form than the one written (the
  folder options and dialog pages: an empty value, blanks or 0 read as off,
  1 as on, so &quot;GroupCheckBox=&quot; is off and is written &quot;GroupCheckBox= &quot;)
  would be written changed; any other value is not kept and the flag keeps
  its default. A UTF-8 byte-order mark at the start is read past and not
  written again. edit lists each such line on standard error and fails
  unless --drop-unkept is given; show lists them and goes on; check reports
  each as a warning; diff compares them as lines.
</source>
        <translation>Nicht erhaltene Zeilen:
  Eine Zeile von IN.zbrx, die die Einstellungen nicht fassen können (eine von
  Hand geänderte feste Zeile, eine einem Abschnitt hinzugefügte Zeile), würde
  nicht wieder geschrieben. Eine Schalterzeile, deren Wert gelesen wird, aber
  in anderer Form steht als der geschriebenen (die Ordneroptionen und
  Dialogseiten: ein leerer Wert, Leerzeichen oder 0 gelten als aus, 1 als
  ein, also ist &quot;GroupCheckBox=&quot; aus und wird &quot;GroupCheckBox= &quot; geschrieben),
  würde geändert geschrieben; jeder andere Wert bleibt nicht erhalten, und
  der Schalter behält seine Vorgabe. Eine UTF-8-Bytereihenfolge-Markierung
  am Anfang wird überlesen und nicht wieder geschrieben. edit listet jede
  solche Zeile auf der Standardfehlerausgabe auf und schlägt fehl, außer mit
  --drop-unkept; show listet sie auf und fährt fort; check meldet jede als
  Warnung; diff vergleicht sie als Zeilen.
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  a file could not be read or written, IN.zbrx is not a script, lines of
     IN.zbrx cannot be kept, or a value holds a CR or LF; the message names
     the file in the words of the window&apos;s error box, and the output file is
     left as it was
  2  a usage error: an unknown option, command, NAME or LIST, a missing &apos;=&apos;,
     a flag value other than 1/0, true/false, on/off
  3  (check) the script has at least one error; warnings alone give 0
  diff, as diff(1): 0 when the scripts install the same, 1 when they differ,
  2 on any trouble (a usage error, a file that cannot be read); unlike the
  other commands, 1 is no failure here, and a file error gives 2
</source>
        <translation>Exit-Status:
  0  erledigt
  1  eine Datei konnte nicht gelesen oder geschrieben werden, IN.zbrx ist
     kein Skript, Zeilen von IN.zbrx können nicht erhalten bleiben, oder ein
     Wert enthält ein CR oder LF; die Meldung nennt die Datei mit den Worten
     des Fehlerfensters, und die Ausgabedatei bleibt, wie sie war
  2  ein Aufruffehler: eine unbekannte Option, ein unbekannter Befehl, NAME
     oder LIST, ein fehlendes &apos;=&apos;, ein anderer Schalterwert als 1/0,
     true/false, on/off
  3  (check) das Skript hat mindestens einen Fehler; Warnungen allein ergeben
     0
  diff, wie diff(1): 0, wenn die Skripte dasselbe installieren, 1, wenn sie
  sich unterscheiden, 2 bei jedem Problem (ein Aufruffehler, eine Datei, die
  nicht gelesen werden kann); anders als bei den anderen Befehlen ist 1 hier
  kein Fehlschlag, und ein Dateifehler ergibt 2
</translation>
    </message>
    <message>
        <source>Examples:
  Bump the version of a committed script:
    zebrix-script edit setup.zbrx --set ProductVersion=&quot;$VERSION&quot;

  A new script with two files and no URL:
    zebrix-script new app.zbrx --set ProductShortName=App --set AddUrl=0         --add &apos;FileEntries=C:\Build\app.exe&apos; --add &apos;FileEntries=C:\Build\docs&apos;

  Replace the files list with entries from a file, one per line:
    sed &apos;s/^/--add=FileEntries=/&apos; files.txt &gt; changes.txt
    zebrix-script edit setup.zbrx --clear FileEntries @changes.txt

  The version a script carries:
    zebrix-script show setup.zbrx --json | jq -r .ProductVersion

  Fail a build on a broken setup, with the problems as annotations:
    zebrix-script check installer/setup.zbrx --format github

  What the next release changes for the person who installs:
    git show v1.0:installer/setup.zbrx &gt; old.zbrx
    zebrix-script diff old.zbrx installer/setup.zbrx
</source>
        <translation>Beispiele:
  Die Version eines eingecheckten Skripts erhöhen:
    zebrix-script edit setup.zbrx --set ProductVersion=&quot;$VERSION&quot;

  Ein neues Skript mit zwei Dateien und ohne URL:
    zebrix-script new app.zbrx --set ProductShortName=App --set AddUrl=0 \
        --add &apos;FileEntries=C:\Build\app.exe&apos; --add &apos;FileEntries=C:\Build\docs&apos;

  Die Dateiliste durch Einträge aus einer Datei ersetzen, einer je Zeile:
    sed &apos;s/^/--add=FileEntries=/&apos; files.txt &gt; changes.txt
    zebrix-script edit setup.zbrx --clear FileEntries @changes.txt

  Die Version, die ein Skript trägt:
    zebrix-script show setup.zbrx --json | jq -r .ProductVersion

  Einen Build bei einem fehlerhaften Setup scheitern lassen, mit den
  Problemen als Annotationen:
    zebrix-script check installer/setup.zbrx --format github

  Was das nächste Release für die Person ändert, die installiert:
    git show v1.0:installer/setup.zbrx &gt; old.zbrx
    zebrix-script diff old.zbrx installer/setup.zbrx
</translation>
    </message>
    <message>
        <source>Language:
  Messages and this help follow the user&apos;s language (LANGUAGE, LC_ALL,
  LC_MESSAGES, LANG; on Windows the display language) where zebrix-script
  has it: German and French, English otherwise. The output that programs
  read is the same in every language: show, show --json, check --format
  json, sarif and github, diff --json and the exit statuses; their texts,
  the problems&apos; messages too, are English. The problems in check&apos;s text
  format and diff&apos;s sentences are in the user&apos;s language.
</source>
        <translation>Sprache:
  Meldungen und diese Hilfe folgen der Sprache des Benutzers (LANGUAGE,
  LC_ALL, LC_MESSAGES, LANG; unter Windows die Anzeigesprache), sofern
  zebrix-script sie mitbringt: Deutsch und Französisch, sonst Englisch.
  Die Ausgabe, die Programme lesen, ist in jeder Sprache dieselbe: show,
  show --json, check --format json, sarif und github, diff --json und die
  Exit-Status; ihre Texte, auch die Meldungen der Probleme, sind englisch.
  Die Probleme im Textformat von check und die Sätze von diff stehen in der
  Sprache des Benutzers.
</translation>
    </message>
</context>
</TS>

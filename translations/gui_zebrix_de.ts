<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1: %2
Mit &apos;%1 --help&apos; erhalten Sie weitere Informationen.
</translation>
    </message>
    <message>
        <source>Describe a software setup and save it as a ZEBRIX setup script (.zbrx).
With SCRIPT.zbrx, the window opens that script. A file name that begins
with &apos;-&apos; follows &apos;--&apos;.</source>
        <translation>Beschreibt ein Software-Setup und speichert es als ZEBRIX-Setup-Skript (.zbrx).
Mit SCRIPT.zbrx öffnet das Fenster dieses Skript. Ein Dateiname, der mit
&apos;-&apos; beginnt, folgt auf &apos;--&apos;.</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Diese Hilfe ausgeben und beenden.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>The setup script to open.</source>
        <translation>Das zu öffnende Setup-Skript.</translation>
    </message>
    <message>
        <source>one setup script at most, not %1: %2</source>
        <translation>höchstens ein Setup-Skript, nicht %1: %2</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>manually entry</source>
        <translation>Eintrag von Hand</translation>
    </message>
    <message>
        <source>Your entry</source>
        <translation>Ihr Eintrag</translation>
    </message>
    <message>
        <source>Change entry</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>Change the entry</source>
        <translation>Ändern Sie den Eintrag</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
</context>
<context>
    <name>MissingEntryMarks</name>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ProblemsBox</name>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>One error</source>
        <translation>Ein Fehler</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 Fehler</translation>
    </message>
    <message>
        <source>one warning</source>
        <translation>eine Warnung</translation>
    </message>
    <message>
        <source>One warning</source>
        <translation>Eine Warnung</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 Warnungen</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>. Choose one to go to its setting.</source>
        <translation>. Wählen Sie einen Eintrag, um zu seiner Einstellung zu gehen.</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Problems the installer engine would meet; Enter goes to the chosen one&apos;s setting</source>
        <translation>Probleme, auf die das Installationsprogramm stoßen würde; die Eingabetaste führt zur Einstellung des gewählten</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>&amp;Go to</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Puts the focus on the chosen problem&apos;s setting or entry</source>
        <translation>Setzt den Fokus auf die Einstellung oder den Eintrag des gewählten Problems</translation>
    </message>
    <message>
        <source>Closes the box</source>
        <translation>Schließt das Fenster</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>SaveScript</name>
    <message>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Wird abgebrochen ...</translation>
    </message>
</context>
<context>
    <name>ScriptFileChecks</name>
    <message>
        <source>%1 is not a regular file but a pipe, a socket or a device: the window saves scripts to regular files only</source>
        <translation>%1 ist keine reguläre Datei, sondern eine Pipe, ein Socket oder ein Gerät: Das Fenster speichert Skripte nur in reguläre Dateien</translation>
    </message>
    <message>
        <source>%1 is not a regular file but a pipe, a socket or a device: the window opens scripts from regular files only</source>
        <translation>%1 ist keine reguläre Datei, sondern eine Pipe, ein Socket oder ein Gerät: Das Fenster öffnet Skripte nur aus regulären Dateien</translation>
    </message>
    <message>
        <source>%1 is too large for the window: %2 bytes, where the window opens scripts of %3 bytes at most. zebrix-script reads and writes scripts of any size</source>
        <translation>%1 ist zu groß für das Fenster: %2 Bytes, wo das Fenster Skripte von höchstens %3 Bytes öffnet. zebrix-script liest und schreibt Skripte jeder Größe</translation>
    </message>
    <message>
        <source>%1 is too large for the window: its lists hold %2 entries, where the window holds %3 at most. zebrix-script reads and writes scripts of any size</source>
        <translation>%1 ist zu groß für das Fenster: Seine Listen enthalten %2 Einträge, wo das Fenster höchstens %3 fasst. zebrix-script liest und schreibt Skripte jeder Größe</translation>
    </message>
</context>
<context>
    <name>ScriptLineQuotes</name>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be saved as &quot;%2&quot;</source>
        <translation>„%1“ wird als „%2“ gespeichert</translation>
    </message>
    <message>
        <source>the UTF-8 byte-order mark at its start</source>
        <translation>die UTF-8-Bytereihenfolgemarke an seinem Anfang</translation>
    </message>
    <message>
        <source>
Line %1: %2</source>
        <translation>
Zeile %1: %2</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>ScriptToOpen</name>
    <message>
        <source>This is a folder, not a setup script</source>
        <translation>Dies ist ein Ordner, kein Setup-Skript</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>GUI for (ZEBRIX Version 1.08) version 0.2(c) the GUI_ZEBRIX developers, freeware</source>
        <translation>GUI für (ZEBRIX Version 1.08) Version 0.2 (c) die GUI_ZEBRIX-Entwickler, Freeware</translation>
    </message>
    <message>
        <source>Short name of the product, the script&apos;s PRODUCTSHORTNAME</source>
        <translation>Kurzname des Produkts, PRODUCTSHORTNAME des Skripts</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version of the product, the script&apos;s VERSION</source>
        <translation>Version des Produkts, VERSION des Skripts</translation>
    </message>
    <message>
        <source>Folder the product is installed into: type it or choose a preset from its list</source>
        <translation>Ordner, in den das Produkt installiert wird: eintippen oder eine Vorgabe aus der Liste wählen</translation>
    </message>
    <message>
        <source>Start menu folder that holds the product&apos;s shortcuts</source>
        <translation>Startmenü-Ordner mit den Verknüpfungen des Produkts</translation>
    </message>
    <message>
        <source>Name of the product&apos;s program group</source>
        <translation>Name der Programmgruppe des Produkts</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <source>The setup asks for its language</source>
        <translation>Das Setup fragt nach seiner Sprache</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>The setup shows a welcome page</source>
        <translation>Das Setup zeigt eine Willkommensseite</translation>
    </message>
    <message>
        <source>The setup shows a licence agreement; ticking it asks for the text file</source>
        <translation>Das Setup zeigt eine Lizenzvereinbarung; das Ankreuzen fragt nach der Textdatei</translation>
    </message>
    <message>
        <source>The setup shows a readme; ticking it asks for the text file</source>
        <translation>Das Setup zeigt eine Liesmich-Datei; das Ankreuzen fragt nach der Textdatei</translation>
    </message>
    <message>
        <source>The setup asks for the destination folder</source>
        <translation>Das Setup fragt nach dem Zielordner</translation>
    </message>
    <message>
        <source>The setup asks for the shortcuts folder</source>
        <translation>Das Setup fragt nach dem Ordner der Verknüpfungen</translation>
    </message>
    <message>
        <source>The setup shows a page before it installs</source>
        <translation>Das Setup zeigt vor dem Installieren eine Seite</translation>
    </message>
    <message>
        <source>The setup shows a page when it has finished</source>
        <translation>Das Setup zeigt am Ende eine Seite</translation>
    </message>
    <message>
        <source>Files or folder in the setup</source>
        <translation>Dateien oder Ordner im Setup</translation>
    </message>
    <message>
        <source>Files and folders to install; the Menu key or Shift+F10 opens its commands</source>
        <translation>Zu installierende Dateien und Ordner; die Menütaste oder Umschalt+F10 öffnet ihre Befehle</translation>
    </message>
    <message>
        <source>Adds a folder to the files list</source>
        <translation>Fügt der Dateiliste einen Ordner hinzu</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ordner hinzu</translation>
    </message>
    <message>
        <source>Adds files to the files list</source>
        <translation>Fügt der Dateiliste Dateien hinzu</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Dateien hinzu</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Shortcuts the setup creates; the Menu key or Shift+F10 opens its commands</source>
        <translation>Verknüpfungen, die das Setup anlegt; die Menütaste oder Umschalt+F10 öffnet ihre Befehle</translation>
    </message>
    <message>
        <source>Closes the window; nothing is saved</source>
        <translation>Schließt das Fenster; nichts wird gespeichert</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Asks for a file name and writes the setup script</source>
        <translation>Fragt nach einem Dateinamen und schreibt das Setup-Skript</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Execute after install</source>
        <translation>Nach der Installation ausführen</translation>
    </message>
    <message>
        <source>Commands run after installing; the Menu key or Shift+F10 opens its commands</source>
        <translation>Befehle, die nach der Installation laufen; die Menütaste oder Umschalt+F10 öffnet ihre Befehle</translation>
    </message>
    <message>
        <source>File types opened by a program; the Menu key or Shift+F10 opens its commands</source>
        <translation>Dateitypen, die ein Programm öffnet; die Menütaste oder Umschalt+F10 öffnet ihre Befehle</translation>
    </message>
    <message>
        <source>Home page URL</source>
        <translation>URL der Homepage</translation>
    </message>
    <message>
        <source>Web address of the product&apos;s home page</source>
        <translation>Webadresse der Homepage des Produkts</translation>
    </message>
    <message>
        <source>Folder option</source>
        <translation>Ordneroptionen</translation>
    </message>
    <message>
        <source>The setup creates the program group</source>
        <translation>Das Setup legt die Programmgruppe an</translation>
    </message>
    <message>
        <source>Create the program group</source>
        <translation>Programmgruppe anlegen</translation>
    </message>
    <message>
        <source>The setup creates shortcuts on the desktop</source>
        <translation>Das Setup legt Verknüpfungen auf dem Desktop an</translation>
    </message>
    <message>
        <source>Create shortcuts on desktop</source>
        <translation>Verknüpfungen auf Desktop</translation>
    </message>
    <message>
        <source>The setup creates a shortcut in the quick launch bar</source>
        <translation>Das Setup legt eine Verknüpfung in der Schnellstartleiste an</translation>
    </message>
    <message>
        <source>Create shortcut on QUICKLAUNCH</source>
        <translation>Verknüpfung in QUICKLAUNCH</translation>
    </message>
    <message>
        <source>Shows who made the program and where ZEBRIX is found</source>
        <translation>Zeigt, wer das Programm gemacht hat und wo es ZEBRIX gibt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Puts a link to the home page into the installed product&apos;s folder</source>
        <translation>Legt einen Link zur Homepage in den Ordner des installierten Produkts</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Clear selected entry</source>
        <translation>Ausgewählten Eintrag entfernen</translation>
    </message>
    <message>
        <source>Add entry manually</source>
        <translation>Eintrag von Hand hinzufügen</translation>
    </message>
    <message>
        <source>Add to desktop</source>
        <translation>Zum Desktop hinzufügen</translation>
    </message>
    <message>
        <source>Add to startmenu</source>
        <translation>Zum Startmenü hinzufügen</translation>
    </message>
    <message>
        <source>Add to Quicklaunch</source>
        <translation>Zum Schnellstart hinzufügen</translation>
    </message>
    <message>
        <source>Change current entry</source>
        <translation>Aktuellen Eintrag ändern</translation>
    </message>
    <message>
        <source>Add uninstall to start menu</source>
        <translation>Deinstallation zum Startmenü hinzufügen</translation>
    </message>
    <message>
        <source>Add to SentTo</source>
        <translation>Zu „Senden an“ hinzufügen</translation>
    </message>
    <message>
        <source>Delete all entry</source>
        <translation>Alle Einträge löschen</translation>
    </message>
    <message>
        <source>Delete selected entry</source>
        <translation>Ausgewählten Eintrag löschen</translation>
    </message>
    <message>
        <source>Add manually entry</source>
        <translation>Eintrag von Hand hinzufügen</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Change the current entry</source>
        <translation>Den aktuellen Eintrag ändern</translation>
    </message>
    <message>
        <source>Choose file(s) for the setup</source>
        <translation>Datei(en) für das Setup wählen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>GUI_ZEBRIX, the front end for ZEBRIX 1.08, by the GUI_ZEBRIX developers <byte value="xd"/>
http://gui-zebrix.example.org<byte value="xd"/>
Download ZEBRIX here: <byte value="xd"/>
http://zebrix.example.net/download</source>
        <translation>GUI_ZEBRIX, die Oberfläche für ZEBRIX 1.08, von den GUI_ZEBRIX-Entwicklern <byte value="xd"/>
http://gui-zebrix.example.org<byte value="xd"/>
ZEBRIX hier herunterladen: <byte value="xd"/>
http://zebrix.example.net/download</translation>
    </message>
    <message>
        <source>Text file *.txt</source>
        <translation>Textdatei *.txt</translation>
    </message>
    <message>
        <source>All files *.*</source>
        <translation>Alle Dateien *.*</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Name for the shortcut</source>
        <translation>Name der Verknüpfung</translation>
    </message>
    <message>
        <source>Insert the name</source>
        <translation>Geben Sie den Namen ein</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>ASSOCIATIONS descrition</source>
        <translation>ASSOCIATIONS-Beschreibung</translation>
    </message>
    <message>
        <source>The %1 page is on, but the script names no file for it: the box is left unticked.</source>
        <translation>Die Seite %1 ist eingeschaltet, aber das Skript nennt keine Datei dafür: Das Kästchen bleibt leer.</translation>
    </message>
    <message>
        <source>The %1 page is off, but the script names a file for it (%2): the box is left unticked and the name is not kept.</source>
        <translation>Die Seite %1 ist ausgeschaltet, aber das Skript nennt eine Datei dafür (%2): Das Kästchen bleibt leer, und der Name wird nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 (%2 of the entries)</source>
        <translation>%1 (%2 der Einträge)</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be kept: saving the script will not write them.</source>
        <translation>Aus %2 nicht übernommen: %1. Beim Speichern des Skripts werden sie nicht geschrieben.</translation>
    </message>
    <message>
        <source>Some text of the script has characters this system cannot show; saving the script will write it changed: %1.</source>
        <translation>Ein Teil des Skripttextes hat Zeichen, die dieses System nicht darstellen kann; beim Speichern wird er verändert geschrieben: %1.</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Skript öffnen</translation>
    </message>
    <message>
        <source>Save changes to the setup script?</source>
        <translation>Änderungen am Setup-Skript speichern?</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be kept: saving over it removes them from the file.</source>
        <translation>Aus %2 nicht übernommen: %1. Speichern darüber entfernt sie aus der Datei.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>InOutError</name>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>E/A-Fehler %1</translation>
    </message>
    <message>
        <source>No process has the other end of the pipe open</source>
        <translation>Kein Prozess hat das andere Ende der Pipe geöffnet</translation>
    </message>
    <message>
        <source>The save was cancelled</source>
        <translation>Das Speichern wurde abgebrochen</translation>
    </message>
    <message>
        <source>The file system cannot reserve room for the script, which must be written in place here; the file was left as it was (%1)</source>
        <translation>Das Dateisystem kann keinen Platz für das Skript reservieren, das hier an Ort und Stelle geschrieben werden muss; die Datei blieb, wie sie war (%1)</translation>
    </message>
</context>
<context>
    <name>LineLimits</name>
    <message>
        <source>%1 holds a NUL byte, for which the reader takes a script for a binary file; nothing was written</source>
        <translation>%1 enthält ein NUL-Byte, wegen dessen ein Skript beim Einlesen als Binärdatei gilt; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 would make a script line longer than 16 MiB, which the reader refuses; nothing was written</source>
        <translation>%1 ergäbe eine Skriptzeile von mehr als 16 MiB, die beim Einlesen abgelehnt wird; es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>%1 entry %2</source>
        <translation>%1 Eintrag %2</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>The product&apos;s short name is empty or cannot be a folder name.</source>
        <translation>Der Kurzname des Produkts ist leer oder kann kein Ordnername sein.</translation>
    </message>
    <message>
        <source>The version is empty or not numbers separated by dots.</source>
        <translation>Die Version ist leer oder keine durch Punkte getrennte Zahlenfolge.</translation>
    </message>
    <message>
        <source>Add URL is on and the web address is not an http:// or https:// address.</source>
        <translation>URL hinzufügen ist eingeschaltet, und die Webadresse ist keine http://- oder https://-Adresse.</translation>
    </message>
    <message>
        <source>A licence or readme page is on and its file is missing.</source>
        <translation>Eine Lizenz- oder Liesmich-Seite ist eingeschaltet, und ihre Datei fehlt.</translation>
    </message>
    <message>
        <source>A files-list entry names nothing on disk.</source>
        <translation>Ein Eintrag der Dateiliste benennt nichts auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Two entries install to the same name in the same place.</source>
        <translation>Zwei Einträge installieren unter demselben Namen am selben Ort.</translation>
    </message>
    <message>
        <source>A shortcut, command or association names a program no files-list entry installs.</source>
        <translation>Eine Verknüpfung, ein Befehl oder eine Zuordnung nennt ein Programm, das kein Eintrag der Dateiliste installiert.</translation>
    </message>
    <message>
        <source>A %NAME% is neither a macro of the script nor a folder constant of the engine.</source>
        <translation>Ein %NAME% ist weder ein Makro des Skripts noch eine Ordnerkonstante des Installationsprogramms.</translation>
    </message>
    <message>
        <source>%1, entry %2 %3: %4</source>
        <translation>%1, Eintrag %2 %3: %4</translation>
    </message>
    <message>
        <source>creates the link %1, as entry %2 does</source>
        <translation>legt die Verknüpfung %1 an, wie Eintrag %2</translation>
    </message>
    <message>
        <source>registers %1, as entry %2 does</source>
        <translation>registriert %1, wie Eintrag %2</translation>
    </message>
    <message>
        <source>Not found: this entry will be written as a folder line</source>
        <translation>Nicht gefunden: Dieser Eintrag wird als Ordnerzeile geschrieben</translation>
    </message>
    <message>
        <source>Not found here: kept as a file line from the script</source>
        <translation>Hier nicht gefunden: bleibt die Dateizeile aus dem Skript</translation>
    </message>
    <message>
        <source>%1 is empty: the install path and the shortcut group are made from it</source>
        <translation>%1 ist leer: Installationspfad und Verknüpfungsgruppe werden daraus gebildet</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>das Steuerzeichen %1</translation>
    </message>
    <message>
        <source>%1 %2 holds %3, which cannot stand in a folder name</source>
        <translation>%1 %2 enthält %3, das in keinem Ordnernamen stehen kann</translation>
    </message>
    <message>
        <source>%1 %2 is a name Windows keeps for a device, which no folder can take</source>
        <translation>%1 %2 ist ein Name, den Windows für ein Gerät reserviert und den kein Ordner tragen kann</translation>
    </message>
    <message>
        <source>%1 %2 ends with a space, which Windows drops from a folder name</source>
        <translation>%1 %2 endet mit einem Leerzeichen, das Windows aus einem Ordnernamen entfernt</translation>
    </message>
    <message>
        <source>%1 %2 ends with a dot, which Windows drops from a folder name</source>
        <translation>%1 %2 endet mit einem Punkt, den Windows aus einem Ordnernamen entfernt</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 %2 is not numbers separated by dots, such as 1.2.3</source>
        <translation>%1 %2 ist keine durch Punkte getrennte Zahlenfolge wie 1.2.3</translation>
    </message>
    <message>
        <source>%1 %2 is not an http:// or https:// address, but %3 makes an internet shortcut of it</source>
        <translation>%1 %2 ist keine http://- oder https://-Adresse, aber %3 macht daraus eine Internetverknüpfung</translation>
    </message>
    <message>
        <source>the %1 page is on, but %2 is not chosen</source>
        <translation>die Seite %1 ist eingeschaltet, aber %2 ist nicht gewählt</translation>
    </message>
    <message>
        <source>the %1 page is on, but %2 %3 is a folder, not a file</source>
        <translation>die Seite %1 ist eingeschaltet, aber %2 %3 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>the %1 page is on, but %2 %3 does not exist</source>
        <translation>die Seite %1 ist eingeschaltet, aber %2 %3 existiert nicht</translation>
    </message>
    <message>
        <source>listed again, as entry %1 is</source>
        <translation>noch einmal aufgeführt, wie Eintrag %1</translation>
    </message>
    <message>
        <source>installs to %1, as entry %2 does</source>
        <translation>installiert nach %1, wie Eintrag %2</translation>
    </message>
    <message>
        <source>%1 is not installed by any entry of %2</source>
        <translation>%1 wird von keinem Eintrag in %2 installiert</translation>
    </message>
    <message>
        <source>%1 is neither a macro of the script nor a folder constant of the engine</source>
        <translation>%1 ist weder ein Makro des Skripts noch eine Ordnerkonstante des Installationsprogramms</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
</context>
<context>
    <name>ScriptReader</name>
    <message>
        <source>a NUL byte: this is a binary file</source>
        <translation>ein NUL-Byte: Dies ist eine Binärdatei</translation>
    </message>
    <message>
        <source>the line is longer than 16 MiB</source>
        <translation>die Zeile ist länger als 16 MiB</translation>
    </message>
    <message>
        <source>the file does not begin with [MACROSES]</source>
        <translation>die Datei beginnt nicht mit [MACROSES]</translation>
    </message>
    <message>
        <source>the file ends without section %1</source>
        <translation>die Datei endet ohne den Abschnitt %1</translation>
    </message>
    <message>
        <source>section %1 appears twice</source>
        <translation>der Abschnitt %1 kommt zweimal vor</translation>
    </message>
    <message>
        <source>section %1 comes after %2</source>
        <translation>der Abschnitt %1 steht nach %2</translation>
    </message>
    <message>
        <source>section %1 comes before %2</source>
        <translation>der Abschnitt %1 steht vor %2</translation>
    </message>
    <message>
        <source>section %1 is missing before %2</source>
        <translation>vor %2 fehlt der Abschnitt %1</translation>
    </message>
    <message>
        <source>Not a setup script: line %1: %2</source>
        <translation>Kein Setup-Skript: Zeile %1: %2</translation>
    </message>
    <message>
        <source>a save to this file did not finish, so the script in it is incomplete</source>
        <translation>ein Speichern in diese Datei wurde nicht beendet, daher ist das Skript darin unvollständig</translation>
    </message>
    <message>
        <source>the last line has no line end, so the file may have been cut short (if it is whole, end its last line)</source>
        <translation>die letzte Zeile hat kein Zeilenende, die Datei wurde also vielleicht abgeschnitten (ist sie vollständig, beenden Sie ihre letzte Zeile)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Files or folder in the setup</source>
        <translation>Dateien oder Ordner im Setup</translation>
    </message>
    <message>
        <source>the readme file</source>
        <translation>die Liesmich-Datei</translation>
    </message>
    <message>
        <source>the licence file</source>
        <translation>die Lizenzdatei</translation>
    </message>
    <message>
        <source>Create the program group</source>
        <translation>Programmgruppe anlegen</translation>
    </message>
    <message>
        <source>Create shortcuts on desktop</source>
        <translation>Verknüpfungen auf Desktop</translation>
    </message>
    <message>
        <source>Create shortcut on QUICKLAUNCH</source>
        <translation>Verknüpfung in QUICKLAUNCH</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>the web address</source>
        <translation>die Webadresse</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>URL hinzufügen</translation>
    </message>
    <message>
        <source>Execute after install</source>
        <translation>Nach der Installation ausführen</translation>
    </message>
</context>
</TS>

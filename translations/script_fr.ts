<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>InOutError</name>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d&apos;E/S %1</translation>
    </message>
    <message>
        <source>No process has the other end of the pipe open</source>
        <translation>Aucun processus n&apos;a ouvert l&apos;autre extrémité du tube</translation>
    </message>
    <message>
        <source>The save was cancelled</source>
        <translation>L&apos;enregistrement a été annulé</translation>
    </message>
    <message>
        <source>The file system cannot reserve room for the script, which must be written in place here; the file was left as it was (%1)</source>
        <translation>Le système de fichiers ne peut pas réserver de place pour le script, qui doit ici être écrit sur place ; le fichier est resté tel quel (%1)</translation>
    </message>
</context>
<context>
    <name>LineLimits</name>
    <message>
        <source>%1 holds a NUL byte, for which the reader takes a script for a binary file; nothing was written</source>
        <translation>%1 contient un octet NUL, qui fait prendre le script pour un fichier binaire à la lecture ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 would make a script line longer than 16 MiB, which the reader refuses; nothing was written</source>
        <translation>%1 donnerait une ligne de script de plus de 16 Mio, que la lecture refuse ; rien n&apos;a été écrit</translation>
    </message>
    <message>
        <source>%1 entry %2</source>
        <translation>%1 entrée %2</translation>
    </message>
</context>
<context>
    <name>Problems</name>
    <message>
        <source>The product&apos;s short name is empty or cannot be a folder name.</source>
        <translation>Le nom court du produit est vide ou ne peut pas être un nom de dossier.</translation>
    </message>
    <message>
        <source>The version is empty or not numbers separated by dots.</source>
        <translation>La version est vide ou n&apos;est pas une suite de nombres séparés par des points.</translation>
    </message>
    <message>
        <source>Add URL is on and the web address is not an http:// or https:// address.</source>
        <translation>Ajouter l&apos;URL est coché et l&apos;adresse web n&apos;est pas une adresse http:// ou https://.</translation>
    </message>
    <message>
        <source>A licence or readme page is on and its file is missing.</source>
        <translation>Une page de licence ou Lisez-moi est activée et son fichier manque.</translation>
    </message>
    <message>
        <source>A files-list entry names nothing on disk.</source>
        <translation>Une entrée de la liste des fichiers ne désigne rien sur le disque.</translation>
    </message>
    <message>
        <source>Two entries install to the same name in the same place.</source>
        <translation>Deux entrées installent sous le même nom au même endroit.</translation>
    </message>
    <message>
        <source>A shortcut, command or association names a program no files-list entry installs.</source>
        <translation>Un raccourci, une commande ou une association désigne un programme qu&apos;aucune entrée de la liste des fichiers n&apos;installe.</translation>
    </message>
    <message>
        <source>A %NAME% is neither a macro of the script nor a folder constant of the engine.</source>
        <translation>Un %NAME% n&apos;est ni une macro du script ni une constante de dossier du moteur d&apos;installation.</translation>
    </message>
    <message>
        <source>%1, entry %2 %3: %4</source>
        <translation>%1, entrée %2 %3 : %4</translation>
    </message>
    <message>
        <source>creates the link %1, as entry %2 does</source>
        <translation>crée le raccourci %1, comme l&apos;entrée %2</translation>
    </message>
    <message>
        <source>registers %1, as entry %2 does</source>
        <translation>enregistre %1, comme l&apos;entrée %2</translation>
    </message>
    <message>
        <source>Not found: this entry will be written as a folder line</source>
        <translation>Introuvable : cette entrée sera écrite comme ligne de dossier</translation>
    </message>
    <message>
        <source>Not found here: kept as a file line from the script</source>
        <translation>Introuvable ici : conservée comme ligne de fichier du script</translation>
    </message>
    <message>
        <source>%1 is empty: the install path and the shortcut group are made from it</source>
        <translation>%1 est vide : le chemin d&apos;installation et le groupe de raccourcis en sont tirés</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message>
        <source>%1 %2 holds %3, which cannot stand in a folder name</source>
        <translation>%1 %2 contient %3, qui ne peut pas figurer dans un nom de dossier</translation>
    </message>
    <message>
        <source>%1 %2 is a name Windows keeps for a device, which no folder can take</source>
        <translation>%1 %2 est un nom que Windows réserve à un périphérique et qu&apos;aucun dossier ne peut porter</translation>
    </message>
    <message>
        <source>%1 %2 ends with a space, which Windows drops from a folder name</source>
        <translation>%1 %2 se termine par une espace, que Windows retire d&apos;un nom de dossier</translation>
    </message>
    <message>
        <source>%1 %2 ends with a dot, which Windows drops from a folder name</source>
        <translation>%1 %2 se termine par un point, que Windows retire d&apos;un nom de dossier</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>%1 %2 is not numbers separated by dots, such as 1.2.3</source>
        <translation>%1 %2 n&apos;est pas une suite de nombres séparés par des points, comme 1.2.3</translation>
    </message>
    <message>
        <source>%1 %2 is not an http:// or https:// address, but %3 makes an internet shortcut of it</source>
        <translation>%1 %2 n&apos;est pas une adresse http:// ou https://, mais %3 en fait un raccourci Internet</translation>
    </message>
    <message>
        <source>the %1 page is on, but %2 is not chosen</source>
        <translation>la page %1 est activée, mais %2 n&apos;est pas choisi</translation>
    </message>
    <message>
        <source>the %1 page is on, but %2 %3 is a folder, not a file</source>
        <translation>la page %1 est activée, mais %2 %3 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>the %1 page is on, but %2 %3 does not exist</source>
        <translation>la page %1 est activée, mais %2 %3 n&apos;existe pas</translation>
    </message>
    <message>
        <source>listed again, as entry %1 is</source>
        <translation>listée une seconde fois, comme l&apos;entrée %1</translation>
    </message>
    <message>
        <source>installs to %1, as entry %2 does</source>
        <translation>installe vers %1, comme l&apos;entrée %2</translation>
    </message>
    <message>
        <source>%1 is not installed by any entry of %2</source>
        <translation>%1 n&apos;est installé par aucune entrée de %2</translation>
    </message>
    <message>
        <source>%1 is neither a macro of the script nor a folder constant of the engine</source>
        <translation>%1 n&apos;est ni une macro du script ni une constante de dossier du moteur d&apos;installation</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2 : %3</translation>
    </message>
</context>
<context>
    <name>ScriptReader</name>
    <message>
        <source>a NUL byte: this is a binary file</source>
        <translation>un octet NUL : c&apos;est un fichier binaire</translation>
    </message>
    <message>
        <source>the line is longer than 16 MiB</source>
        <translation>la ligne dépasse 16 Mio</translation>
    </message>
    <message>
        <source>the file does not begin with [MACROSES]</source>
        <translation>le fichier ne commence pas par [MACROSES]</translation>
    </message>
    <message>
        <source>the file ends without section %1</source>
        <translation>le fichier se termine sans la section %1</translation>
    </message>
    <message>
        <source>section %1 appears twice</source>
        <translation>la section %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>section %1 comes after %2</source>
        <translation>la section %1 vient après %2</translation>
    </message>
    <message>
        <source>section %1 comes before %2</source>
        <translation>la section %1 vient avant %2</translation>
    </message>
    <message>
        <source>section %1 is missing before %2</source>
        <translation>la section %1 manque avant %2</translation>
    </message>
    <message>
        <source>Not a setup script: line %1: %2</source>
        <translation>Pas un script d&apos;installation : ligne %1 : %2</translation>
    </message>
    <message>
        <source>a save to this file did not finish, so the script in it is incomplete</source>
        <translation>un enregistrement dans ce fichier n&apos;a pas abouti, le script qu&apos;il contient est donc incomplet</translation>
    </message>
    <message>
        <source>the last line has no line end, so the file may have been cut short (if it is whole, end its last line)</source>
        <translation>la dernière ligne n&apos;a pas de fin de ligne, le fichier a donc peut-être été tronqué (s&apos;il est complet, terminez sa dernière ligne)</translation>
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
        <translation>Fichiers ou dossiers à installer</translation>
    </message>
    <message>
        <source>the readme file</source>
        <translation>le fichier Lisez-moi</translation>
    </message>
    <message>
        <source>the licence file</source>
        <translation>le fichier de licence</translation>
    </message>
    <message>
        <source>Create the program group</source>
        <translation>Créer le groupe de programmes</translation>
    </message>
    <message>
        <source>Create shortcuts on desktop</source>
        <translation>Raccourcis sur le bureau</translation>
    </message>
    <message>
        <source>Create shortcut on QUICKLAUNCH</source>
        <translation>Raccourci dans QUICKLAUNCH</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>the web address</source>
        <translation>l&apos;adresse web</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Ajouter l&apos;URL</translation>
    </message>
    <message>
        <source>Execute after install</source>
        <translation>Exécuter après l&apos;installation</translation>
    </message>
</context>
</TS>

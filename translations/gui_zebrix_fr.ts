<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more information.
</source>
        <translation>%1 : %2
Saisissez « %1 --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Describe a software setup and save it as a ZEBRIX setup script (.zbrx).
With SCRIPT.zbrx, the window opens that script. A file name that begins
with &apos;-&apos; follows &apos;--&apos;.</source>
        <translation>Décrit l&apos;installation d&apos;un logiciel et l&apos;enregistre comme script ZEBRIX (.zbrx).
Avec SCRIPT.zbrx, la fenêtre ouvre ce script. Un nom de fichier qui commence
par « - » suit « -- ».</translation>
    </message>
    <message>
        <source>Print this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>The setup script to open.</source>
        <translation>Le script d&apos;installation à ouvrir.</translation>
    </message>
    <message>
        <source>one setup script at most, not %1: %2</source>
        <translation>un script d&apos;installation au plus, pas %1 : %2</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>manually entry</source>
        <translation>Saisie manuelle</translation>
    </message>
    <message>
        <source>Your entry</source>
        <translation>Votre entrée</translation>
    </message>
    <message>
        <source>Change entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>Change the entry</source>
        <translation>Modifiez l&apos;entrée</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
</context>
<context>
    <name>MissingEntryMarks</name>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
</context>
<context>
    <name>ProblemsBox</name>
    <message>
        <source>No problems found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
    <message>
        <source>One error</source>
        <translation>Une erreur</translation>
    </message>
    <message>
        <source>%1 errors</source>
        <translation>%1 erreurs</translation>
    </message>
    <message>
        <source>one warning</source>
        <translation>un avertissement</translation>
    </message>
    <message>
        <source>One warning</source>
        <translation>Un avertissement</translation>
    </message>
    <message>
        <source>%1 warnings</source>
        <translation>%1 avertissements</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>. Choose one to go to its setting.</source>
        <translation>. Choisissez-en un pour aller à son réglage.</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Problèmes</translation>
    </message>
    <message>
        <source>Problems the installer engine would meet; Enter goes to the chosen one&apos;s setting</source>
        <translation>Problèmes que rencontrerait le moteur d&apos;installation ; Entrée mène au réglage du problème choisi</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Avertissement : </translation>
    </message>
    <message>
        <source>&amp;Go to</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>Puts the focus on the chosen problem&apos;s setting or entry</source>
        <translation>Place le focus sur le réglage ou l&apos;entrée du problème choisi</translation>
    </message>
    <message>
        <source>Closes the box</source>
        <translation>Ferme la boîte</translation>
    </message>
</context>
<context>
    <name>RunCommand</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>SaveScript</name>
    <message>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancelling ...</source>
        <translation>Annulation ...</translation>
    </message>
</context>
<context>
    <name>ScriptFileChecks</name>
    <message>
        <source>%1 is not a regular file but a pipe, a socket or a device: the window saves scripts to regular files only</source>
        <translation>%1 n&apos;est pas un fichier ordinaire mais un tube, un socket ou un périphérique : la fenêtre n&apos;enregistre les scripts que dans des fichiers ordinaires</translation>
    </message>
    <message>
        <source>%1 is not a regular file but a pipe, a socket or a device: the window opens scripts from regular files only</source>
        <translation>%1 n&apos;est pas un fichier ordinaire mais un tube, un socket ou un périphérique : la fenêtre n&apos;ouvre les scripts que depuis des fichiers ordinaires</translation>
    </message>
    <message>
        <source>%1 is too large for the window: %2 bytes, where the window opens scripts of %3 bytes at most. zebrix-script reads and writes scripts of any size</source>
        <translation>%1 est trop grand pour la fenêtre : %2 octets, alors que la fenêtre ouvre des scripts de %3 octets au plus. zebrix-script lit et écrit des scripts de toute taille</translation>
    </message>
    <message>
        <source>%1 is too large for the window: its lists hold %2 entries, where the window holds %3 at most. zebrix-script reads and writes scripts of any size</source>
        <translation>%1 est trop grand pour la fenêtre : ses listes contiennent %2 entrées, alors que la fenêtre en contient %3 au plus. zebrix-script lit et écrit des scripts de toute taille</translation>
    </message>
</context>
<context>
    <name>ScriptLineQuotes</name>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will be saved as &quot;%2&quot;</source>
        <translation>« %1 » sera enregistré comme « %2 »</translation>
    </message>
    <message>
        <source>the UTF-8 byte-order mark at its start</source>
        <translation>la marque d&apos;ordre des octets UTF-8 à son début</translation>
    </message>
    <message>
        <source>
Line %1: %2</source>
        <translation>
Ligne %1 : %2</translation>
    </message>
    <message>
        <source>
... and %1 more.</source>
        <translation>
... et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>ScriptToOpen</name>
    <message>
        <source>This is a folder, not a setup script</source>
        <translation>Ceci est un dossier, pas un script d&apos;installation</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>GUI for (ZEBRIX Version 1.08) version 0.2(c) the GUI_ZEBRIX developers, freeware</source>
        <translation>Interface pour (ZEBRIX version 1.08) version 0.2 (c) les développeurs de GUI_ZEBRIX, logiciel gratuit</translation>
    </message>
    <message>
        <source>Short name of the product, the script&apos;s PRODUCTSHORTNAME</source>
        <translation>Nom court du produit, le PRODUCTSHORTNAME du script</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version of the product, the script&apos;s VERSION</source>
        <translation>Version du produit, la VERSION du script</translation>
    </message>
    <message>
        <source>Folder the product is installed into: type it or choose a preset from its list</source>
        <translation>Dossier où le produit est installé : saisissez-le ou choisissez un préréglage dans sa liste</translation>
    </message>
    <message>
        <source>Start menu folder that holds the product&apos;s shortcuts</source>
        <translation>Dossier du menu Démarrer qui contient les raccourcis du produit</translation>
    </message>
    <message>
        <source>Name of the product&apos;s program group</source>
        <translation>Nom du groupe de programmes du produit</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialogues</translation>
    </message>
    <message>
        <source>The setup asks for its language</source>
        <translation>L&apos;installation demande sa langue</translation>
    </message>
    <message>
        <source>Multilanguage</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>The setup shows a welcome page</source>
        <translation>L&apos;installation affiche une page d&apos;accueil</translation>
    </message>
    <message>
        <source>The setup shows a licence agreement; ticking it asks for the text file</source>
        <translation>L&apos;installation affiche un contrat de licence ; cocher la case demande le fichier texte</translation>
    </message>
    <message>
        <source>The setup shows a readme; ticking it asks for the text file</source>
        <translation>L&apos;installation affiche un fichier Lisez-moi ; cocher la case demande le fichier texte</translation>
    </message>
    <message>
        <source>The setup asks for the destination folder</source>
        <translation>L&apos;installation demande le dossier de destination</translation>
    </message>
    <message>
        <source>The setup asks for the shortcuts folder</source>
        <translation>L&apos;installation demande le dossier des raccourcis</translation>
    </message>
    <message>
        <source>The setup shows a page before it installs</source>
        <translation>L&apos;installation affiche une page avant d&apos;installer</translation>
    </message>
    <message>
        <source>The setup shows a page when it has finished</source>
        <translation>L&apos;installation affiche une page quand elle a terminé</translation>
    </message>
    <message>
        <source>Files or folder in the setup</source>
        <translation>Fichiers ou dossiers à installer</translation>
    </message>
    <message>
        <source>Files and folders to install; the Menu key or Shift+F10 opens its commands</source>
        <translation>Fichiers et dossiers à installer ; la touche Menu ou Maj+F10 ouvre ses commandes</translation>
    </message>
    <message>
        <source>Adds a folder to the files list</source>
        <translation>Ajoute un dossier à la liste des fichiers</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Ajout dossier</translation>
    </message>
    <message>
        <source>Adds files to the files list</source>
        <translation>Ajoute des fichiers à la liste des fichiers</translation>
    </message>
    <message>
        <source>Add files</source>
        <translation>Ajout fichiers</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Shortcuts the setup creates; the Menu key or Shift+F10 opens its commands</source>
        <translation>Raccourcis que crée l&apos;installation ; la touche Menu ou Maj+F10 ouvre ses commandes</translation>
    </message>
    <message>
        <source>Closes the window; nothing is saved</source>
        <translation>Ferme la fenêtre ; rien n&apos;est enregistré</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Asks for a file name and writes the setup script</source>
        <translation>Demande un nom de fichier et écrit le script d&apos;installation</translation>
    </message>
    <message>
        <source>Save script</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Execute after install</source>
        <translation>Exécuter après l&apos;installation</translation>
    </message>
    <message>
        <source>Commands run after installing; the Menu key or Shift+F10 opens its commands</source>
        <translation>Commandes exécutées après l&apos;installation ; la touche Menu ou Maj+F10 ouvre ses commandes</translation>
    </message>
    <message>
        <source>File types opened by a program; the Menu key or Shift+F10 opens its commands</source>
        <translation>Types de fichiers ouverts par un programme ; la touche Menu ou Maj+F10 ouvre ses commandes</translation>
    </message>
    <message>
        <source>Home page URL</source>
        <translation>URL de la page d&apos;accueil</translation>
    </message>
    <message>
        <source>Web address of the product&apos;s home page</source>
        <translation>Adresse web de la page d&apos;accueil du produit</translation>
    </message>
    <message>
        <source>Folder option</source>
        <translation>Options de dossier</translation>
    </message>
    <message>
        <source>The setup creates the program group</source>
        <translation>L&apos;installation crée le groupe de programmes</translation>
    </message>
    <message>
        <source>Create the program group</source>
        <translation>Créer le groupe de programmes</translation>
    </message>
    <message>
        <source>The setup creates shortcuts on the desktop</source>
        <translation>L&apos;installation crée des raccourcis sur le bureau</translation>
    </message>
    <message>
        <source>Create shortcuts on desktop</source>
        <translation>Raccourcis sur le bureau</translation>
    </message>
    <message>
        <source>The setup creates a shortcut in the quick launch bar</source>
        <translation>L&apos;installation crée un raccourci dans la barre de lancement rapide</translation>
    </message>
    <message>
        <source>Create shortcut on QUICKLAUNCH</source>
        <translation>Raccourci dans QUICKLAUNCH</translation>
    </message>
    <message>
        <source>Shows who made the program and where ZEBRIX is found</source>
        <translation>Montre qui a fait le programme et où trouver ZEBRIX</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Puts a link to the home page into the installed product&apos;s folder</source>
        <translation>Place un lien vers la page d&apos;accueil dans le dossier du produit installé</translation>
    </message>
    <message>
        <source>Add URL</source>
        <translation>Ajouter l&apos;URL</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout retirer</translation>
    </message>
    <message>
        <source>Clear selected entry</source>
        <translation>Retirer l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Add entry manually</source>
        <translation>Ajouter une entrée à la main</translation>
    </message>
    <message>
        <source>Add to desktop</source>
        <translation>Ajouter au bureau</translation>
    </message>
    <message>
        <source>Add to startmenu</source>
        <translation>Ajouter au menu Démarrer</translation>
    </message>
    <message>
        <source>Add to Quicklaunch</source>
        <translation>Ajouter au lancement rapide</translation>
    </message>
    <message>
        <source>Change current entry</source>
        <translation>Modifier l&apos;entrée courante</translation>
    </message>
    <message>
        <source>Add uninstall to start menu</source>
        <translation>Ajouter la désinstallation au menu Démarrer</translation>
    </message>
    <message>
        <source>Add to SentTo</source>
        <translation>Ajouter à « Envoyer vers »</translation>
    </message>
    <message>
        <source>Delete all entry</source>
        <translation>Supprimer toutes les entrées</translation>
    </message>
    <message>
        <source>Delete selected entry</source>
        <translation>Supprimer l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Add manually entry</source>
        <translation>Ajouter une entrée à la main</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Change the current entry</source>
        <translation>Modifier l&apos;entrée courante</translation>
    </message>
    <message>
        <source>Choose file(s) for the setup</source>
        <translation>Choisir les fichiers de l&apos;installation</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>GUI_ZEBRIX, the front end for ZEBRIX 1.08, by the GUI_ZEBRIX developers <byte value="xd"/>
http://gui-zebrix.example.org<byte value="xd"/>
Download ZEBRIX here: <byte value="xd"/>
http://zebrix.example.net/download</source>
        <translation>GUI_ZEBRIX, l&apos;interface de ZEBRIX 1.08, par les développeurs de GUI_ZEBRIX <byte value="xd"/>
http://gui-zebrix.example.org<byte value="xd"/>
Télécharger ZEBRIX ici : <byte value="xd"/>
http://zebrix.example.net/download</translation>
    </message>
    <message>
        <source>Text file *.txt</source>
        <translation>Fichier texte *.txt</translation>
    </message>
    <message>
        <source>All files *.*</source>
        <translation>Tous les fichiers *.*</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Name for the shortcut</source>
        <translation>Nom du raccourci</translation>
    </message>
    <message>
        <source>Insert the name</source>
        <translation>Saisissez le nom</translation>
    </message>
    <message>
        <source>sample</source>
        <translation>exemple</translation>
    </message>
    <message>
        <source>ASSOCIATIONS descrition</source>
        <translation>Description ASSOCIATIONS</translation>
    </message>
    <message>
        <source>The %1 page is on, but the script names no file for it: the box is left unticked.</source>
        <translation>La page %1 est activée, mais le script ne lui donne aucun fichier : la case reste décochée.</translation>
    </message>
    <message>
        <source>The %1 page is off, but the script names a file for it (%2): the box is left unticked and the name is not kept.</source>
        <translation>La page %1 est désactivée, mais le script lui donne un fichier (%2) : la case reste décochée et le nom n&apos;est pas conservé.</translation>
    </message>
    <message>
        <source>%1 (%2 of the entries)</source>
        <translation>%1 (%2 des entrées)</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be kept: saving the script will not write them.</source>
        <translation>Non conservé de %2 : %1. L&apos;enregistrement du script ne les écrira pas.</translation>
    </message>
    <message>
        <source>Some text of the script has characters this system cannot show; saving the script will write it changed: %1.</source>
        <translation>Une partie du texte du script a des caractères que ce système ne peut pas afficher ; l&apos;enregistrement l&apos;écrira modifiée : %1.</translation>
    </message>
    <message>
        <source>Open script</source>
        <translation>Ouvrir un script</translation>
    </message>
    <message>
        <source>Save changes to the setup script?</source>
        <translation>Enregistrer les modifications du script d&apos;installation ?</translation>
    </message>
    <message>
        <source>%1 of %2 cannot be kept: saving over it removes them from the file.</source>
        <translation>Non conservé de %2 : %1. Enregistrer par-dessus les retire du fichier.</translation>
    </message>
</context>
</TS>

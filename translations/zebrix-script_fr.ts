<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>zebrix-script</name>
    <message>
        <source>Try &apos;zebrix-script --help&apos; for more information.</source>
        <translation>Essayez « zebrix-script --help » pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>A subcommand is required</source>
        <translation>Une commande est requise</translation>
    </message>
    <message>
        <source>%1 is required</source>
        <translation>%1 est requis</translation>
    </message>
    <message>
        <source>The following argument was not expected: %1</source>
        <translation>L&apos;argument suivant n&apos;était pas attendu : %1</translation>
    </message>
    <message>
        <source>The following arguments were not expected: %1</source>
        <translation>Les arguments suivants n&apos;étaient pas attendus : %1</translation>
    </message>
    <message>
        <source>%1: 1 required %2 missing</source>
        <translation>%1: le %2 requis manque</translation>
    </message>
    <message>
        <source>%1: At Most 1 required but received %2</source>
        <translation>%1: au plus 1 permis, mais %2 reçus</translation>
    </message>
    <message>
        <source>%1: %2 not in {text,json,sarif,github}</source>
        <translation>%1: %2 n&apos;est pas l&apos;un de {text,json,sarif,github}</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>%1: line %2 will be written changed: &quot;%3&quot; becomes &quot;%4&quot;</source>
        <translation>%1: la ligne %2 sera écrite modifiée : &quot;%3&quot; devient &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1: line %2 cannot be kept: the UTF-8 byte-order mark at its start</source>
        <translation>%1: la ligne %2 ne peut pas être conservée : la marque d&apos;ordre des octets UTF-8 à son début</translation>
    </message>
    <message>
        <source>%1: line %2 cannot be kept: %3</source>
        <translation>%1: la ligne %2 ne peut pas être conservée : %3</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>1 line cannot be kept; nothing was written (--drop-unkept writes the script without them)</source>
        <translation>1 ligne ne peut pas être conservée ; rien n&apos;a été écrit (--drop-unkept écrit le script sans elle)</translation>
    </message>
    <message>
        <source>%1 lines cannot be kept; nothing was written (--drop-unkept writes the script without them)</source>
        <translation>%1 lignes ne peuvent pas être conservées ; rien n&apos;a été écrit (--drop-unkept écrit le script sans elles)</translation>
    </message>
    <message>
        <source>%1 changed from &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>%1 modifié de &quot;%2&quot; en &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; (%2) is now shown</source>
        <translation>La page &quot;%1&quot; (%2) est maintenant affichée</translation>
    </message>
    <message>
        <source>The page &quot;%1&quot; (%2) is no longer shown</source>
        <translation>La page &quot;%1&quot; (%2) n&apos;est plus affichée</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is now on</source>
        <translation>&quot;%1&quot; (%2) est maintenant activé</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (%2) is now off</source>
        <translation>&quot;%1&quot; (%2) est maintenant désactivé</translation>
    </message>
    <message>
        <source>Removed from %1: &quot;%2&quot;</source>
        <translation>Retiré de %1 : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Removed from the lines the settings do not hold: &quot;%2&quot;</source>
        <translation>Retiré des lignes que les réglages ne contiennent pas : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Added to %1: &quot;%2&quot;</source>
        <translation>Ajouté à %1 : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Added to the lines the settings do not hold: &quot;%2&quot;</source>
        <translation>Ajouté aux lignes que les réglages ne contiennent pas : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Moved in %1: &quot;%2&quot; from entry %3 to entry %4</source>
        <translation>Déplacé dans %1 : &quot;%2&quot; de l&apos;entrée %3 à l&apos;entrée %4</translation>
    </message>
    <message>
        <source>Moved in the lines the settings do not hold: &quot;%2&quot; from entry %3 to entry %4</source>
        <translation>Déplacé dans les lignes que les réglages ne contiennent pas : &quot;%2&quot; de l&apos;entrée %3 à l&apos;entrée %4</translation>
    </message>
    <message>
        <source>this line is not one the settings hold: it is not checked, and saving the script would drop it</source>
        <translation>les réglages ne contiennent pas cette ligne : elle n&apos;est pas vérifiée, et l&apos;enregistrement du script la supprimerait</translation>
    </message>
    <message>
        <source>line %1 is longer than 16 MiB</source>
        <translation>la ligne %1 dépasse 16 Mio</translation>
    </message>
    <message>
        <source>the file is larger than 1 GiB</source>
        <translation>le fichier dépasse 1 Gio</translation>
    </message>
    <message>
        <source>the file holds more than 16777216 lines</source>
        <translation>le fichier contient plus de 16777216 lignes</translation>
    </message>
    <message>
        <source>Not enough memory for its arguments</source>
        <translation>Mémoire insuffisante pour ses arguments</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: missing &apos;=&apos; (give NAME=VALUE)</source>
        <translation>--set &quot;%1&quot;: &apos;=&apos; manquant (donnez NAME=VALUE)</translation>
    </message>
    <message>
        <source>--set: unknown NAME &quot;%1&quot; (see --help for the names)</source>
        <translation>--set: NAME &quot;%1&quot; inconnu (voir --help pour les noms)</translation>
    </message>
    <message>
        <source>--set: %1 is a list: use --add %1=ENTRY or --clear %1</source>
        <translation>--set: %1 est une liste : utilisez --add %1=ENTRY ou --clear %1</translation>
    </message>
    <message>
        <source>--set &quot;%1&quot;: %2 is a flag: give 1 or 0 (also true/false, on/off)</source>
        <translation>--set &quot;%1&quot;: %2 est une option : donnez 1 ou 0 (ou true/false, on/off)</translation>
    </message>
    <message>
        <source>%1: unknown LIST &quot;%2&quot; (FileEntries, ShortcutEntries, ExecuteEntries or AssociationEntries)</source>
        <translation>%1: LIST &quot;%2&quot; inconnue (FileEntries, ShortcutEntries, ExecuteEntries ou AssociationEntries)</translation>
    </message>
    <message>
        <source>--add &quot;%1&quot;: missing &apos;=&apos; (give LIST=ENTRY)</source>
        <translation>--add &quot;%1&quot;: &apos;=&apos; manquant (donnez LIST=ENTRY)</translation>
    </message>
    <message>
        <source>Could not convert: %1 = %2</source>
        <translation>Conversion impossible : %1 = %2</translation>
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
        <translation>Usage : zebrix-script new OUT.zbrx [CHANGES...]
   ou : zebrix-script edit IN.zbrx [-o OUT.zbrx] [--drop-unkept]
                           [--recheck-files] [CHANGES...]
   ou : zebrix-script show IN.zbrx [--json]
   ou : zebrix-script check IN.zbrx [--format text|json|sarif|github]
   ou : zebrix-script diff OLD.zbrx NEW.zbrx [--json]
   ou : zebrix-script --help | --version
</translation>
    </message>
    <message>
        <source>Make, change and print ZEBRIX setup scripts (.zbrx) without the window, for
build pipelines. A script written here is, byte for byte, the script that
GUI_ZEBRIX&apos;s &quot;Save script&quot; writes from the same settings.
</source>
        <translation>Crée, modifie et affiche des scripts d&apos;installation ZEBRIX (.zbrx) sans la
fenêtre, pour les chaînes de construction. Un script écrit ici est, octet pour
octet, le script qu&apos;« Enregistrer » de GUI_ZEBRIX écrit avec les mêmes
réglages.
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
        <translation>Commandes :
  new OUT.zbrx [CHANGES...]
                     écrire un script à partir des valeurs par défaut et de
                     CHANGES
  edit IN.zbrx [-o OUT.zbrx] [CHANGES...]
                     lire, modifier, écrire (sur place, sauf avec -o)
  show IN.zbrx [--json]
                     afficher les réglages
  check IN.zbrx [--format FORMAT]
                     afficher les problèmes que rencontrerait le programme
                     d&apos;installation
  diff OLD.zbrx NEW.zbrx [--json]
                     afficher ce qui change pour la personne qui installe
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
        <translation>Modifications :
  --set NAME=VALUE   un texte ou une option, NAME comme dans SetupSettings :
                     ProductShortName, ProductVersion, InstallPath,
                     ShortcutsFolder, ShortcutsGroup, HomePageUrl,
                     LicenseFileName, ReadmeFileName, AddUrl,
                     CreateProgramGroup, CreateDesktopShortcuts,
                     CreateQuickLaunchShortcut, DialogPages.Language,
                     DialogPages.InstallWelcome, DialogPages.LicenseAgreement,
                     DialogPages.Readme, DialogPages.DestinationFolder,
                     DialogPages.ShortcutsFolder, DialogPages.ReadyToInstall,
                     DialogPages.SetupComplete ; les options prennent 1/0
                     (ou true/false, on/off)
  --add LIST=ENTRY   ajouter à la fin de FileEntries, ShortcutEntries,
                     ExecuteEntries ou AssociationEntries
  --clear LIST       vider cette liste (avant les options --add qui la
                     suivent)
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
        <translation>  Les modifications s&apos;appliquent dans l&apos;ordre donné. VALUE et ENTRY sont pris
  octet pour octet : rien n&apos;est rogné, développé ni vérifié. Un VALUE ou un
  ENTRY qui contient un CR ou un LF est refusé, comme la fenêtre le refuse, et
  rien n&apos;est écrit.
  --set LicenseFileName=... ne change pas l&apos;option de page
  DialogPages.LicenseAgreement, et --set ReadmeFileName=... ne change pas
  DialogPages.Readme : activez aussi l&apos;option là où la page est voulue.
  Une entrée FileEntries donnée par --add est écrite comme ligne de fichier
  si elle désigne un fichier existant au moment où le script est écrit (une
  entrée relative est cherchée depuis le dossier courant), comme ligne de
  dossier sinon, comme dans la fenêtre. Une entrée qu&apos;edit lit dans IN.zbrx
  garde la forme qu&apos;avait sa ligne, octet pour octet, quoi que contienne le
  disque et quel que soit le dossier courant ; --recheck-files juge à nouveau
  chaque entrée sur le disque.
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
        <translation>Options :
  -o OUT.zbrx        (edit) écrire dans OUT.zbrx au lieu d&apos;écraser IN.zbrx
  --drop-unkept      (edit) écrire même si des lignes d&apos;IN.zbrx ne peuvent
                     pas être conservées
  --recheck-files    (edit) juger à nouveau chaque entrée FileEntries sur le
                     disque, comme si elle venait d&apos;être ajoutée
  --json             (show) afficher un objet JSON au lieu de lignes
                     NAME=VALUE ; (diff) afficher un objet JSON au lieu de
                     phrases
  --format FORMAT    (check) text (par défaut), json, sarif ou github
  -h, --help         afficher cette aide et quitter
  --version          afficher la version et quitter
  @FILE              lire des arguments dans FILE, un par ligne, octet pour
                     octet (une ligne se termine par LF ou CR LF ; les lignes
                     vides sont ignorées) ; FILE peut contenir au plus 1 Gio,
                     16777216 lignes et 16 Mio sur une ligne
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
        <translation>Sortie de show :
  Une ligne NAME=VALUE par réglage, dans l&apos;ordre des noms ci-dessus, les
  listes après CreateQuickLaunchShortcut, les options valant 1 ou 0, et une
  ligne LIST[i]=ENTRY par entrée, i comptant à partir de 0. Les caractères de
  contrôle d&apos;un VALUE ou d&apos;un ENTRY (les octets 0x00 à 0x1F et 0x7F, et U+0080
  à U+009F en UTF-8) sont écrits \xHH, chaque octet, pour qu&apos;ils ne puissent
  pas piloter le terminal ; tout autre octet, barre oblique inverse comprise,
  reste tel quel. Avec --json, un objet JSON avec les mêmes noms : les textes
  en chaînes, les options en true ou false, les listes en tableaux. Le JSON
  est en ASCII, les autres caractères étant écrits en échappements \u ; un
  texte qui n&apos;est pas de l&apos;UTF-8 valide est écrit avec des échappements \u de
  ses octets lus en Latin-1 (l&apos;octet 0xE9 en \u00e9).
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
        <translation>Problèmes trouvés par check :
  erreurs : le nom court du produit vide, ou avec un caractère qu&apos;aucun nom de
  dossier n&apos;accepte (&lt; &gt; : &quot; / \ | ? * ou un caractère de contrôle), ou un nom
  de périphérique comme CON ; « Ajouter l&apos;URL » activé et l&apos;adresse web qui
  n&apos;est pas une adresse http:// ou https:// ; la page LicenseAgreement ou
  Readme activée et son fichier absent ; une entrée FileEntries qui ne
  désigne rien sur le disque (cherchée comme à l&apos;écriture du script) ; deux
  entrées qui installent sous le même nom au même endroit (FileEntries par le
  nom sous lequel elles s&apos;installent dans %INSTALLPATH%, les raccourcis par
  leur lien, les associations par leur extension) ; un raccourci, une entrée
  à exécuter ou une association dont le programme sous %INSTALLPATH% n&apos;est
  installé par aucune entrée FileEntries (uninstall.exe est celui du
  programme d&apos;installation).
  avertissements : le nom court finissant par une espace ou un point ; la
  version vide ou qui n&apos;est pas des nombres séparés par des points ; une
  entrée listée deux fois ; un %NAME% qui n&apos;est ni une macro du script ni une
  constante de dossier comme ProgramFiles ; une ligne que les réglages ne
  contiennent pas (voir plus bas), qui n&apos;est pas vérifiée.
  text affiche FILE:LINE: error: MESSAGE (ou warning), un par ligne ; json un
  objet avec le fichier, le nombre d&apos;erreurs et d&apos;avertissements, et les
  problèmes (line, severity, rule, setting, index à partir de 0 pour une
  entrée de liste, message) ; sarif un journal SARIF 2.1.0 pour les services
  d&apos;analyse de code ; github une annotation de workflow par problème
  (::error file=FILE,line=LINE,title=RULE::MESSAGE).
  LINE est la ligne du problème dans IN.zbrx.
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
        <translation>Sortie de diff :
  Une phrase par changement : un réglage texte passé de son ancienne valeur à
  la nouvelle, une page ou une option basculée, une entrée ajoutée à une liste
  ou retirée, et dans ExecuteEntries, dont les commandes s&apos;exécutent dans leur
  ordre, une entrée déplacée ; les lignes que les réglages ne contiennent pas,
  ajoutées ou retirées. Avec --json, un objet : same, settings (name, old,
  new), entries (list, change, entry, oldIndex, newIndex, à partir de 0) et
  otherLines (change, line, oldLine, newLine).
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
        <translation>Fichiers, tubes et périphériques :
  IN.zbrx, OUT.zbrx et FILE peuvent être des tubes ou des périphériques
  (/dev/stdin, /dev/stdout), lus ou écrits au fil des octets ; un tube
  qu&apos;aucun processus n&apos;a ouvert à son autre extrémité est une erreur
  immédiate plutôt qu&apos;une attente. Un script en cours d&apos;écriture est
  verrouillé contre les autres enregistrements et lectures de zebrix-script
  et de GUI_ZEBRIX, qui l&apos;attendent. Un script dont la dernière ligne n&apos;a pas
  de fin de ligne est considéré comme tronqué et refusé.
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
        <translation>Lignes non conservées :
  Une ligne d&apos;IN.zbrx que les réglages ne peuvent pas contenir (une ligne fixe
  modifiée à la main, une ligne ajoutée à une section) ne serait pas écrite à
  nouveau. Une ligne d&apos;option dont la valeur est lue mais se présente sous une
  autre forme que celle écrite (les options de dossier et les pages de
  dialogue : une valeur vide, des espaces ou 0 lus comme désactivé, 1 comme
  activé, si bien que &quot;GroupCheckBox=&quot; est désactivé et s&apos;écrit
  &quot;GroupCheckBox= &quot;) serait écrite modifiée ; toute autre valeur n&apos;est pas
  conservée et l&apos;option garde sa valeur par défaut. Une marque d&apos;ordre des
  octets UTF-8 au début est sautée à la lecture et n&apos;est pas réécrite. edit
  liste chacune de ces lignes sur la sortie d&apos;erreur et échoue sauf avec
  --drop-unkept ; show les liste et continue ; check signale chacune par un
  avertissement ; diff les compare en tant que lignes.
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
        <translation>Codes de sortie :
  0  terminé
  1  un fichier n&apos;a pas pu être lu ou écrit, IN.zbrx n&apos;est pas un script, des
     lignes d&apos;IN.zbrx ne peuvent pas être conservées, ou une valeur contient
     un CR ou un LF ; le message nomme le fichier dans les termes de la boîte
     d&apos;erreur de la fenêtre, et le fichier de sortie est laissé tel quel
  2  une erreur d&apos;utilisation : une option, une commande, un NAME ou un LIST
     inconnu, un &apos;=&apos; manquant, une valeur d&apos;option autre que 1/0,
     true/false, on/off
  3  (check) le script a au moins une erreur ; des avertissements seuls
     donnent 0
  diff, comme diff(1) : 0 quand les scripts installent la même chose, 1
  quand ils diffèrent, 2 en cas de problème (une erreur d&apos;utilisation, un
  fichier illisible) ; contrairement aux autres commandes, 1 n&apos;est pas un
  échec ici, et une erreur de fichier donne 2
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
        <translation>Exemples :
  Augmenter la version d&apos;un script versionné :
    zebrix-script edit setup.zbrx --set ProductVersion=&quot;$VERSION&quot;

  Un nouveau script avec deux fichiers et sans URL :
    zebrix-script new app.zbrx --set ProductShortName=App --set AddUrl=0 \
        --add &apos;FileEntries=C:\Build\app.exe&apos; --add &apos;FileEntries=C:\Build\docs&apos;

  Remplacer la liste des fichiers par les entrées d&apos;un fichier, une par ligne :
    sed &apos;s/^/--add=FileEntries=/&apos; files.txt &gt; changes.txt
    zebrix-script edit setup.zbrx --clear FileEntries @changes.txt

  La version que porte un script :
    zebrix-script show setup.zbrx --json | jq -r .ProductVersion

  Faire échouer une construction sur un script défectueux, avec les problèmes
  en annotations :
    zebrix-script check installer/setup.zbrx --format github

  Ce que la prochaine version change pour la personne qui installe :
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
        <translation>Langue :
  Les messages et cette aide suivent la langue de l&apos;utilisateur (LANGUAGE,
  LC_ALL, LC_MESSAGES, LANG ; sous Windows la langue d&apos;affichage) lorsque
  zebrix-script la fournit : allemand et français, anglais sinon. La sortie
  que lisent les programmes est la même dans toutes les langues : show,
  show --json, check --format json, sarif et github, diff --json et les
  codes de sortie ; leurs textes, messages des problèmes compris, sont en
  anglais. Les problèmes du format texte de check et les phrases de diff
  sont dans la langue de l&apos;utilisateur.
</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DisplayLoss</name>
    <message>
        <source>the X display went away; the game ends</source>
        <translation>l’affichage X a disparu ; le jeu se termine</translation>
    </message>
    <message>
        <source>the X display %1 went away; the game ends</source>
        <translation>l’affichage X %1 a disparu ; le jeu se termine</translation>
    </message>
    <message>
        <source>the Wayland display %1 went away; the game ends</source>
        <translation>l’affichage Wayland %1 a disparu ; le jeu se termine</translation>
    </message>
    <message>
        <source>the display went away; the game ends</source>
        <translation>l’affichage a disparu ; le jeu se termine</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>ended by SIGINT (Ctrl+C)</source>
        <translation>terminé par SIGINT (Ctrl+C)</translation>
    </message>
    <message>
        <source>ended by SIGTERM (asked to end, as at logout)</source>
        <translation>terminé par SIGTERM (fin demandée, comme à la déconnexion)</translation>
    </message>
    <message>
        <source>ended by SIGHUP (its terminal or session closed)</source>
        <translation>terminé par SIGHUP (son terminal ou sa session a pris fin)</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ErrorLimit</name>
    <message>
        <source>%1 errors in all; the first %2 are shown above</source>
        <translation>%1 erreurs en tout ; les %2 premières sont affichées ci-dessus</translation>
    </message>
</context>
<context>
    <name>EventDoor</name>
    <message>
        <source>the %1 event of %2 failed: %3</source>
        <translation>l’événement %1 de %2 a échoué : %3</translation>
    </message>
    <message>
        <source>the %1 event of %2 in %3 failed: %4</source>
        <translation>l’événement %1 de %2 dans %3 a échoué : %4</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>cannot start: %1</source>
        <translation>impossible de démarrer : %1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>an object</source>
        <translation>un objet</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>a %1 named %2</source>
        <translation>un %1 nommé %2</translation>
    </message>
    <message>
        <source>%1 in the window &quot;%2&quot;</source>
        <translation>%1 dans la fenêtre « %2 »</translation>
    </message>
    <message>
        <source>the %1 event of %2 failed: %3</source>
        <translation>l’événement %1 sur %2 a échoué : %3</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Playfield</source>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>Stamina gauge</source>
        <translation>Jauge d’endurance</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Play</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>play, and write the session to FILE: a file to attach to a
bug report, or to watch again with --play-back</source>
        <translation>jouer, et enregistrer la session dans FICHIER : un fichier
à joindre à un rapport de bogue, ou à revoir avec --play-back</translation>
    </message>
    <message>
        <source>show the recording in FILE at the pace it was played</source>
        <translation>montrer l’enregistrement de FICHIER au rythme où il a été joué</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>afficher cette aide</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>afficher la version</translation>
    </message>
    <message>
        <source>%1; see hopsel --help</source>
        <translation>%1 ; voir hopsel --help</translation>
    </message>
    <message>
        <source>Usage: hopsel [--record FILE | --play-back FILE]
A small keyboard game: a knight, a jump and the stamina it costs.
</source>
        <translation>Utilisation : hopsel [--record FICHIER | --play-back FICHIER]
Un petit jeu au clavier : un chevalier, un saut et l’endurance qu’il coûte.
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform wayland, are taken too.
man 6 hopsel says more.
</source>
        <translation>Les options propres à Qt, comme -platform wayland, sont acceptées aussi.
man 6 hopsel en dit plus.
</translation>
    </message>
    <message>
        <source>there is no option %1</source>
        <translation>l’option %1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 ne prend pas de valeur</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 demande un nom de fichier</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>hopsel %1</source>
        <translation>hopsel %1</translation>
    </message>
    <message>
        <source>unexpected argument %1: a recording is named after --record or --play-back</source>
        <translation>argument inattendu %1 : un enregistrement se nomme après --record ou --play-back</translation>
    </message>
    <message>
        <source>--record and --play-back cannot be used together</source>
        <translation>--record et --play-back ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plus d’une fois</translation>
    </message>
    <message>
        <source>the file name after --%1 is empty</source>
        <translation>le nom de fichier après --%1 est vide</translation>
    </message>
    <message>
        <source>argument %1 is not UTF-8 text, so it cannot name a file</source>
        <translation>l’argument %1 n’est pas du texte UTF-8, il ne peut donc pas nommer un fichier</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>cannot load picture %1: %2</source>
        <translation>impossible de charger l’image %1 : %2</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>%1; the recording stops here, the game goes on</source>
        <translation>%1 ; l’enregistrement s’arrête ici, le jeu continue</translation>
    </message>
</context>
<context>
    <name>RecordingCheck</name>
    <message>
        <source>a recording writes no files; export and screenshot are for scripts</source>
        <translation>un enregistrement n’écrit aucun fichier ; export et screenshot sont réservés aux scripts</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the folder %1 is marked immutable: nothing in it can change</source>
        <translation>le dossier %1 est marqué immuable : rien ne peut y changer</translation>
    </message>
    <message>
        <source>the folder %1 is marked append-only: the finished recording could not be renamed into place</source>
        <translation>le dossier %1 est marqué en ajout seul : l’enregistrement terminé ne pourrait pas être renommé à sa place</translation>
    </message>
    <message>
        <source>it is marked immutable, so it cannot be replaced</source>
        <translation>le fichier est marqué immuable, il ne peut donc pas être remplacé</translation>
    </message>
    <message>
        <source>it is marked append-only, so it cannot be replaced</source>
        <translation>le fichier est marqué en ajout seul, il ne peut donc pas être remplacé</translation>
    </message>
    <message>
        <source>something is mounted on it, so it cannot be replaced</source>
        <translation>quelque chose est monté sur le fichier, il ne peut donc pas être remplacé</translation>
    </message>
    <message>
        <source>it belongs to another user, and in the folder %1 only a file&apos;s owner may replace it</source>
        <translation>le fichier appartient à un autre utilisateur, et dans le dossier %1 seul le propriétaire d’un fichier peut le remplacer</translation>
    </message>
    <message>
        <source>the folder %1 takes no new files</source>
        <translation>le dossier %1 n’accepte pas de nouveaux fichiers</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>no permission to write in %1</source>
        <translation>pas le droit d’écrire dans %1</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation>le dossier %1 est sur un système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>cannot record: no file name given</source>
        <translation>impossible d’enregistrer : aucun nom de fichier donné</translation>
    </message>
    <message>
        <source>cannot record to %1: %2</source>
        <translation>impossible d’enregistrer dans %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write the recording %1: %2</source>
        <translation>impossible d’écrire l’enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>the recording is not complete (%1) and could not be put in place as %2 (%3): what was written is in %4</source>
        <translation>l’enregistrement est incomplet (%1) et n’a pas pu être mis en place sous le nom %2 (%3) : ce qui a été écrit se trouve dans %4</translation>
    </message>
    <message>
        <source>the recording could not be put in place as %1 (%2): what was written is in %3</source>
        <translation>l’enregistrement n’a pas pu être mis en place sous le nom %1 (%2) : ce qui a été écrit se trouve dans %3</translation>
    </message>
    <message>
        <source>the recording is not complete (%1): what was written is in %2</source>
        <translation>l’enregistrement est incomplet (%1) : ce qui a été écrit se trouve dans %2</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>cannot open a window: %1</source>
        <translation>impossible d’ouvrir une fenêtre : %1</translation>
    </message>
    <message>
        <source>no window system called &quot;%1&quot; (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM</source>
        <translation>aucun système de fenêtres ne s’appelle « %1 » (QT_QPA_PLATFORM=%2) ; supprimez QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>no window system called &quot;%1&quot; (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM or set it to one of %3</source>
        <translation>aucun système de fenêtres ne s’appelle « %1 » (QT_QPA_PLATFORM=%2) ; supprimez QT_QPA_PLATFORM ou donnez-lui l’une de ces valeurs : %3</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on %1 (WAYLAND_DISPLAY) and DISPLAY is unset; start it from a desktop session</source>
        <translation>aucun compositeur Wayland ne répond sur %1 (WAYLAND_DISPLAY) et DISPLAY n’est pas défini ; lancez le jeu depuis une session de bureau</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is unset); start it from a desktop session</source>
        <translation>aucun affichage X (DISPLAY n’est pas défini) ; lancez le jeu depuis une session de bureau</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (DISPLAY); start one there or set DISPLAY to a display that runs</source>
        <translation>aucun serveur X ne répond sur l’affichage %1 (DISPLAY) ; lancez-en un ou donnez à DISPLAY un affichage qui fonctionne</translation>
    </message>
    <message>
        <source>no Wayland compositor answers (WAYLAND_DISPLAY=%1); start one or set WAYLAND_DISPLAY to one that runs</source>
        <translation>aucun compositeur Wayland ne répond (WAYLAND_DISPLAY=%1) ; lancez-en un ou donnez à WAYLAND_DISPLAY un compositeur qui fonctionne</translation>
    </message>
    <message>
        <source>the window system of this desktop did not start</source>
        <translation>le système de fenêtres de ce bureau n’a pas démarré</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM) did not start</source>
        <translation>le système de fenêtres « %1 » (QT_QPA_PLATFORM) n’a pas démarré</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session</source>
        <translation>aucun affichage (DISPLAY et WAYLAND_DISPLAY ne sont pas définis) ; lancez le jeu depuis une session de bureau</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot read the recording %1: %2</source>
        <translation>impossible de lire l’enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>cannot play back %1: it holds no command of a recording</source>
        <translation>impossible de rejouer %1 : il ne contient aucune commande d’enregistrement</translation>
    </message>
</context>
</TS>

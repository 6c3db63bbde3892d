<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DisplayLoss</name>
    <message>
        <source>the X display went away; the game ends</source>
        <translation>die X-Anzeige ist weg; das Spiel endet</translation>
    </message>
    <message>
        <source>the X display %1 went away; the game ends</source>
        <translation>die X-Anzeige %1 ist weg; das Spiel endet</translation>
    </message>
    <message>
        <source>the Wayland display %1 went away; the game ends</source>
        <translation>die Wayland-Anzeige %1 ist weg; das Spiel endet</translation>
    </message>
    <message>
        <source>the display went away; the game ends</source>
        <translation>die Anzeige ist weg; das Spiel endet</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>ended by SIGINT (Ctrl+C)</source>
        <translation>beendet durch SIGINT (Strg+C)</translation>
    </message>
    <message>
        <source>ended by SIGTERM (asked to end, as at logout)</source>
        <translation>beendet durch SIGTERM (zum Beenden aufgefordert, wie beim Abmelden)</translation>
    </message>
    <message>
        <source>ended by SIGHUP (its terminal or session closed)</source>
        <translation>beendet durch SIGHUP (sein Terminal oder seine Sitzung wurde geschlossen)</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>ErrorLimit</name>
    <message>
        <source>%1 errors in all; the first %2 are shown above</source>
        <translation>%1 Fehler insgesamt; die ersten %2 stehen oben</translation>
    </message>
</context>
<context>
    <name>EventDoor</name>
    <message>
        <source>the %1 event of %2 failed: %3</source>
        <translation>das Ereignis %1 von %2 ist fehlgeschlagen: %3</translation>
    </message>
    <message>
        <source>the %1 event of %2 in %3 failed: %4</source>
        <translation>das Ereignis %1 von %2 in %3 ist fehlgeschlagen: %4</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>cannot start: %1</source>
        <translation>Start nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>an object</source>
        <translation>einem Objekt</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>einem %1</translation>
    </message>
    <message>
        <source>a %1 named %2</source>
        <translation>einem %1 namens %2</translation>
    </message>
    <message>
        <source>%1 in the window &quot;%2&quot;</source>
        <translation>%1 im Fenster „%2“</translation>
    </message>
    <message>
        <source>the %1 event of %2 failed: %3</source>
        <translation>das Ereignis %1 von %2 ist fehlgeschlagen: %3</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Playfield</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Stamina gauge</source>
        <translation>Ausdaueranzeige</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Play</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>play, and write the session to FILE: a file to attach to a
bug report, or to watch again with --play-back</source>
        <translation>spielen und die Sitzung in DATEI aufzeichnen: eine Datei
für einen Fehlerbericht oder zum Wiederansehen mit --play-back</translation>
    </message>
    <message>
        <source>show the recording in FILE at the pace it was played</source>
        <translation>die Aufzeichnung in DATEI im Tempo des Spiels zeigen</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>diese Hilfe zeigen</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>die Version zeigen</translation>
    </message>
    <message>
        <source>%1; see hopsel --help</source>
        <translation>%1; siehe hopsel --help</translation>
    </message>
    <message>
        <source>Usage: hopsel [--record FILE | --play-back FILE]
A small keyboard game: a knight, a jump and the stamina it costs.
</source>
        <translation>Aufruf: hopsel [--record DATEI | --play-back DATEI]
Ein kleines Tastaturspiel: ein Ritter, ein Sprung und die Ausdauer, die er kostet.
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform wayland, are taken too.
man 6 hopsel says more.
</source>
        <translation>Auch Qts eigene Optionen wie -platform wayland werden angenommen.
Mehr steht in man 6 hopsel.
</translation>
    </message>
    <message>
        <source>there is no option %1</source>
        <translation>es gibt keine Option %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 nimmt keinen Wert</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>hopsel %1</source>
        <translation>hopsel %1</translation>
    </message>
    <message>
        <source>unexpected argument %1: a recording is named after --record or --play-back</source>
        <translation>unerwartetes Argument %1: eine Aufzeichnung wird nach --record oder --play-back angegeben</translation>
    </message>
    <message>
        <source>--record and --play-back cannot be used together</source>
        <translation>--record und --play-back gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>the file name after --%1 is empty</source>
        <translation>der Dateiname nach --%1 ist leer</translation>
    </message>
    <message>
        <source>argument %1 is not UTF-8 text, so it cannot name a file</source>
        <translation>Argument %1 ist kein UTF-8-Text und kann daher keine Datei benennen</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>cannot load picture %1: %2</source>
        <translation>Bild %1 kann nicht geladen werden: %2</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>%1; the recording stops here, the game goes on</source>
        <translation>%1; die Aufzeichnung endet hier, das Spiel geht weiter</translation>
    </message>
</context>
<context>
    <name>RecordingCheck</name>
    <message>
        <source>a recording writes no files; export and screenshot are for scripts</source>
        <translation>eine Aufzeichnung schreibt keine Dateien; export und screenshot sind für Skripte</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the folder %1 is marked immutable: nothing in it can change</source>
        <translation>der Ordner %1 ist als unveränderlich markiert: nichts darin kann sich ändern</translation>
    </message>
    <message>
        <source>the folder %1 is marked append-only: the finished recording could not be renamed into place</source>
        <translation>der Ordner %1 ist als „nur anhängen“ markiert: die fertige Aufzeichnung könnte nicht an ihren Platz umbenannt werden</translation>
    </message>
    <message>
        <source>it is marked immutable, so it cannot be replaced</source>
        <translation>die Datei ist als unveränderlich markiert und kann daher nicht ersetzt werden</translation>
    </message>
    <message>
        <source>it is marked append-only, so it cannot be replaced</source>
        <translation>die Datei ist als „nur anhängen“ markiert und kann daher nicht ersetzt werden</translation>
    </message>
    <message>
        <source>something is mounted on it, so it cannot be replaced</source>
        <translation>auf der Datei ist etwas eingehängt, daher kann sie nicht ersetzt werden</translation>
    </message>
    <message>
        <source>it belongs to another user, and in the folder %1 only a file&apos;s owner may replace it</source>
        <translation>die Datei gehört einem anderen Benutzer, und im Ordner %1 darf nur der Besitzer einer Datei sie ersetzen</translation>
    </message>
    <message>
        <source>the folder %1 takes no new files</source>
        <translation>der Ordner %1 nimmt keine neuen Dateien auf</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>es gibt keinen Ordner %1</translation>
    </message>
    <message>
        <source>no permission to write in %1</source>
        <translation>keine Berechtigung, in %1 zu schreiben</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation>der Ordner %1 liegt auf einem schreibgeschützten Dateisystem</translation>
    </message>
    <message>
        <source>cannot record: no file name given</source>
        <translation>Aufzeichnen nicht möglich: kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>cannot record to %1: %2</source>
        <translation>Aufzeichnen in %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot write the recording %1: %2</source>
        <translation>die Aufzeichnung %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the recording is not complete (%1) and could not be put in place as %2 (%3): what was written is in %4</source>
        <translation>die Aufzeichnung ist unvollständig (%1) und konnte nicht als %2 an ihren Platz gelegt werden (%3): was geschrieben wurde, steht in %4</translation>
    </message>
    <message>
        <source>the recording could not be put in place as %1 (%2): what was written is in %3</source>
        <translation>die Aufzeichnung konnte nicht als %1 an ihren Platz gelegt werden (%2): was geschrieben wurde, steht in %3</translation>
    </message>
    <message>
        <source>the recording is not complete (%1): what was written is in %2</source>
        <translation>die Aufzeichnung ist unvollständig (%1): was geschrieben wurde, steht in %2</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>cannot open a window: %1</source>
        <translation>Fenster kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>no window system called &quot;%1&quot; (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM</source>
        <translation>es gibt kein Fenstersystem namens „%1“ (QT_QPA_PLATFORM=%2); QT_QPA_PLATFORM aufheben</translation>
    </message>
    <message>
        <source>no window system called &quot;%1&quot; (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM or set it to one of %3</source>
        <translation>es gibt kein Fenstersystem namens „%1“ (QT_QPA_PLATFORM=%2); QT_QPA_PLATFORM aufheben oder auf eines dieser setzen: %3</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on %1 (WAYLAND_DISPLAY) and DISPLAY is unset; start it from a desktop session</source>
        <translation>kein Wayland-Compositor antwortet auf %1 (WAYLAND_DISPLAY), und DISPLAY ist nicht gesetzt; das Spiel aus einer Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is unset); start it from a desktop session</source>
        <translation>keine X-Anzeige (DISPLAY ist nicht gesetzt); das Spiel aus einer Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (DISPLAY); start one there or set DISPLAY to a display that runs</source>
        <translation>kein X-Server antwortet auf der Anzeige %1 (DISPLAY); dort einen starten oder DISPLAY auf eine laufende Anzeige setzen</translation>
    </message>
    <message>
        <source>no Wayland compositor answers (WAYLAND_DISPLAY=%1); start one or set WAYLAND_DISPLAY to one that runs</source>
        <translation>kein Wayland-Compositor antwortet (WAYLAND_DISPLAY=%1); einen starten oder WAYLAND_DISPLAY auf einen laufenden setzen</translation>
    </message>
    <message>
        <source>the window system of this desktop did not start</source>
        <translation>das Fenstersystem dieses Desktops ist nicht gestartet</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM) did not start</source>
        <translation>das Fenstersystem „%1“ (QT_QPA_PLATFORM) ist nicht gestartet</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session</source>
        <translation>keine Anzeige (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); das Spiel aus einer Desktop-Sitzung starten</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot read the recording %1: %2</source>
        <translation>die Aufzeichnung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>cannot play back %1: it holds no command of a recording</source>
        <translation>%1 kann nicht abgespielt werden: die Datei enthält keinen Befehl einer Aufzeichnung</translation>
    </message>
</context>
</TS>

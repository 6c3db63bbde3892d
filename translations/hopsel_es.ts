<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DisplayLoss</name>
    <message>
        <source>the X display went away; the game ends</source>
        <translation>la pantalla X ha desaparecido; el juego termina</translation>
    </message>
    <message>
        <source>the X display %1 went away; the game ends</source>
        <translation>la pantalla X %1 ha desaparecido; el juego termina</translation>
    </message>
    <message>
        <source>the Wayland display %1 went away; the game ends</source>
        <translation>la pantalla Wayland %1 ha desaparecido; el juego termina</translation>
    </message>
    <message>
        <source>the display went away; the game ends</source>
        <translation>la pantalla ha desaparecido; el juego termina</translation>
    </message>
</context>
<context>
    <name>EndSignals</name>
    <message>
        <source>ended by SIGINT (Ctrl+C)</source>
        <translation>terminado por SIGINT (Ctrl+C)</translation>
    </message>
    <message>
        <source>ended by SIGTERM (asked to end, as at logout)</source>
        <translation>terminado por SIGTERM (se pidió terminar, como al cerrar la sesión)</translation>
    </message>
    <message>
        <source>ended by SIGHUP (its terminal or session closed)</source>
        <translation>terminado por SIGHUP (se cerró su terminal o su sesión)</translation>
    </message>
</context>
<context>
    <name>EntryList</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>ErrorLimit</name>
    <message>
        <source>%1 errors in all; the first %2 are shown above</source>
        <translation>%1 errores en total; los %2 primeros se muestran arriba</translation>
    </message>
</context>
<context>
    <name>EventDoor</name>
    <message>
        <source>the %1 event of %2 failed: %3</source>
        <translation>el evento %1 de %2 falló: %3</translation>
    </message>
    <message>
        <source>the %1 event of %2 in %3 failed: %4</source>
        <translation>el evento %1 de %2 en %3 falló: %4</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>cannot start: %1</source>
        <translation>no se puede iniciar: %1</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>an object</source>
        <translation>un objeto</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>un %1</translation>
    </message>
    <message>
        <source>a %1 named %2</source>
        <translation>un %1 llamado %2</translation>
    </message>
    <message>
        <source>%1 in the window &quot;%2&quot;</source>
        <translation>%1 en la ventana «%2»</translation>
    </message>
    <message>
        <source>the %1 event of %2 failed: %3</source>
        <translation>el evento %1 de %2 falló: %3</translation>
    </message>
</context>
<context>
    <name>Level</name>
    <message>
        <source>Playfield</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>Stamina gauge</source>
        <translation>Indicador de resistencia</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>New Play</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>play, and write the session to FILE: a file to attach to a
bug report, or to watch again with --play-back</source>
        <translation>jugar y grabar la sesión en ARCHIVO: un archivo para adjuntar
a un informe de error o para volver a verla con --play-back</translation>
    </message>
    <message>
        <source>show the recording in FILE at the pace it was played</source>
        <translation>mostrar la grabación de ARCHIVO al ritmo en que se jugó</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>mostrar esta ayuda</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>mostrar la versión</translation>
    </message>
    <message>
        <source>%1; see hopsel --help</source>
        <translation>%1; consulte hopsel --help</translation>
    </message>
    <message>
        <source>Usage: hopsel [--record FILE | --play-back FILE]
A small keyboard game: a knight, a jump and the stamina it costs.
</source>
        <translation>Uso: hopsel [--record ARCHIVO | --play-back ARCHIVO]
Un pequeño juego de teclado: un caballero, un salto y la resistencia que cuesta.
</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform wayland, are taken too.
man 6 hopsel says more.
</source>
        <translation>También se aceptan las opciones propias de Qt, como -platform wayland.
man 6 hopsel da más detalles.
</translation>
    </message>
    <message>
        <source>there is no option %1</source>
        <translation>no existe la opción %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 no admite ningún valor</translation>
    </message>
    <message>
        <source>%1 needs a file name</source>
        <translation>%1 necesita un nombre de archivo</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>hopsel %1</source>
        <translation>hopsel %1</translation>
    </message>
    <message>
        <source>unexpected argument %1: a recording is named after --record or --play-back</source>
        <translation>argumento inesperado %1: una grabación se indica tras --record o --play-back</translation>
    </message>
    <message>
        <source>--record and --play-back cannot be used together</source>
        <translation>--record y --play-back no se pueden usar juntos</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 aparece más de una vez</translation>
    </message>
    <message>
        <source>the file name after --%1 is empty</source>
        <translation>el nombre de archivo tras --%1 está vacío</translation>
    </message>
    <message>
        <source>argument %1 is not UTF-8 text, so it cannot name a file</source>
        <translation>el argumento %1 no es texto UTF-8, así que no puede nombrar un archivo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>cannot load picture %1: %2</source>
        <translation>no se puede cargar la imagen %1: %2</translation>
    </message>
</context>
<context>
    <name>Recorder</name>
    <message>
        <source>%1; the recording stops here, the game goes on</source>
        <translation>%1; la grabación se detiene aquí, el juego continúa</translation>
    </message>
</context>
<context>
    <name>RecordingCheck</name>
    <message>
        <source>a recording writes no files; export and screenshot are for scripts</source>
        <translation>una grabación no escribe archivos; export y screenshot son para guiones</translation>
    </message>
</context>
<context>
    <name>RecordingFile</name>
    <message>
        <source>the folder %1 is marked immutable: nothing in it can change</source>
        <translation>la carpeta %1 está marcada como inmutable: nada en ella puede cambiar</translation>
    </message>
    <message>
        <source>the folder %1 is marked append-only: the finished recording could not be renamed into place</source>
        <translation>la carpeta %1 está marcada como de solo añadir: la grabación terminada no podría renombrarse a su lugar</translation>
    </message>
    <message>
        <source>it is marked immutable, so it cannot be replaced</source>
        <translation>el archivo está marcado como inmutable, así que no se puede reemplazar</translation>
    </message>
    <message>
        <source>it is marked append-only, so it cannot be replaced</source>
        <translation>el archivo está marcado como de solo añadir, así que no se puede reemplazar</translation>
    </message>
    <message>
        <source>something is mounted on it, so it cannot be replaced</source>
        <translation>hay algo montado sobre el archivo, así que no se puede reemplazar</translation>
    </message>
    <message>
        <source>it belongs to another user, and in the folder %1 only a file&apos;s owner may replace it</source>
        <translation>el archivo pertenece a otro usuario, y en la carpeta %1 solo el propietario de un archivo puede reemplazarlo</translation>
    </message>
    <message>
        <source>the folder %1 takes no new files</source>
        <translation>la carpeta %1 no admite archivos nuevos</translation>
    </message>
    <message>
        <source>there is no folder %1</source>
        <translation>no existe la carpeta %1</translation>
    </message>
    <message>
        <source>no permission to write in %1</source>
        <translation>sin permiso para escribir en %1</translation>
    </message>
    <message>
        <source>the folder %1 is on a read-only file system</source>
        <translation>la carpeta %1 está en un sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>cannot record: no file name given</source>
        <translation>no se puede grabar: no se ha indicado ningún nombre de archivo</translation>
    </message>
    <message>
        <source>cannot record to %1: %2</source>
        <translation>no se puede grabar en %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>cannot write the recording %1: %2</source>
        <translation>no se puede escribir la grabación %1: %2</translation>
    </message>
    <message>
        <source>the recording is not complete (%1) and could not be put in place as %2 (%3): what was written is in %4</source>
        <translation>la grabación no está completa (%1) y no se pudo poner en su lugar como %2 (%3): lo escrito está en %4</translation>
    </message>
    <message>
        <source>the recording could not be put in place as %1 (%2): what was written is in %3</source>
        <translation>la grabación no se pudo poner en su lugar como %1 (%2): lo escrito está en %3</translation>
    </message>
    <message>
        <source>the recording is not complete (%1): what was written is in %2</source>
        <translation>la grabación no está completa (%1): lo escrito está en %2</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>cannot open a window: %1</source>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
    <message>
        <source>no window system called &quot;%1&quot; (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM</source>
        <translation>no hay ningún sistema de ventanas llamado «%1» (QT_QPA_PLATFORM=%2); elimine QT_QPA_PLATFORM</translation>
    </message>
    <message>
        <source>no window system called &quot;%1&quot; (QT_QPA_PLATFORM=%2); unset QT_QPA_PLATFORM or set it to one of %3</source>
        <translation>no hay ningún sistema de ventanas llamado «%1» (QT_QPA_PLATFORM=%2); elimine QT_QPA_PLATFORM o dele uno de estos valores: %3</translation>
    </message>
    <message>
        <source>no Wayland compositor answers on %1 (WAYLAND_DISPLAY) and DISPLAY is unset; start it from a desktop session</source>
        <translation>ningún compositor Wayland responde en %1 (WAYLAND_DISPLAY) y DISPLAY no está definido; inicie el juego desde una sesión de escritorio</translation>
    </message>
    <message>
        <source>no X display (DISPLAY is unset); start it from a desktop session</source>
        <translation>no hay pantalla X (DISPLAY no está definido); inicie el juego desde una sesión de escritorio</translation>
    </message>
    <message>
        <source>no X server answers on display %1 (DISPLAY); start one there or set DISPLAY to a display that runs</source>
        <translation>ningún servidor X responde en la pantalla %1 (DISPLAY); inicie uno allí o apunte DISPLAY a una pantalla que funcione</translation>
    </message>
    <message>
        <source>no Wayland compositor answers (WAYLAND_DISPLAY=%1); start one or set WAYLAND_DISPLAY to one that runs</source>
        <translation>ningún compositor Wayland responde (WAYLAND_DISPLAY=%1); inicie uno o apunte WAYLAND_DISPLAY a uno que funcione</translation>
    </message>
    <message>
        <source>the window system of this desktop did not start</source>
        <translation>el sistema de ventanas de este escritorio no se inició</translation>
    </message>
    <message>
        <source>the window system &quot;%1&quot; (QT_QPA_PLATFORM) did not start</source>
        <translation>el sistema de ventanas «%1» (QT_QPA_PLATFORM) no se inició</translation>
    </message>
    <message>
        <source>no display (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session</source>
        <translation>no hay pantalla (DISPLAY y WAYLAND_DISPLAY no están definidos); inicie el juego desde una sesión de escritorio</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot read the recording %1: %2</source>
        <translation>no se puede leer la grabación %1: %2</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacía</translation>
    </message>
    <message>
        <source>cannot play back %1: it holds no command of a recording</source>
        <translation>no se puede reproducir %1: no contiene ninguna orden de grabación</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CameraChecks</name>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>el nombre tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the position is more than %L1 m from the plan&apos;s corner</source>
        <translation>la posición está a más de %L1 m de la esquina del plano</translation>
    </message>
    <message>
        <source>the direction must be from 0 up to 360 degrees</source>
        <translation>la orientación debe ir de 0 a menos de 360 grados</translation>
    </message>
    <message>
        <source>each side of the sensor must be above 0 and at most %1 mm</source>
        <translation>cada lado del sensor debe ser mayor que 0 y de %1 mm como máximo</translation>
    </message>
    <message>
        <source>the sensor format %1 is not in the catalogue in %2</source>
        <translation>el formato de sensor %1 no figura en el catálogo en %2</translation>
    </message>
    <message>
        <source>each side of the resolution must be from 1 to %L1 pixels</source>
        <translation>cada lado de la resolución debe ir de 1 a %L1 píxeles</translation>
    </message>
    <message>
        <source>the focal length must be from %1 to %L2 mm</source>
        <translation>la distancia focal debe ir de %1 a %L2 mm</translation>
    </message>
    <message>
        <source>the lens&apos;s range must go from a shorter to a longer focal length, both from %1 to %L2 mm</source>
        <translation>el rango de la óptica debe ir de una focal más corta a una más larga, ambas de %1 a %L2 mm</translation>
    </message>
    <message>
        <source>the focal length must lie in the lens&apos;s range</source>
        <translation>la distancia focal debe estar dentro del rango de la óptica</translation>
    </message>
    <message>
        <source>the mounting height must be from 0 to %L1 m</source>
        <translation>la altura de montaje debe ir de 0 a %L1 m</translation>
    </message>
    <message>
        <source>the tilt must be from 0 to 90 degrees</source>
        <translation>la inclinación debe ir de 0 a 90 grados</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>el planificador no conoce el objeto %1</translation>
    </message>
    <message>
        <source>the target&apos;s height must be above 0 and at most %L1 m</source>
        <translation>la altura del objeto debe ser mayor que 0 y de %L1 m como máximo</translation>
    </message>
</context>
<context>
    <name>CamerasCsv</name>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>una comilla dentro de un campo que no empieza por comilla</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>texto tras una comilla de cierre</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>una comilla que nunca se cierra</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message>
        <source>The file has no header row of column names.</source>
        <translation>El archivo no tiene una fila de encabezado con los nombres de las columnas.</translation>
    </message>
    <message>
        <source>The column “%1” comes twice.</source>
        <translation>La columna «%1» aparece dos veces.</translation>
    </message>
    <message>
        <source>The header row names none of the columns of a camera (%1).</source>
        <translation>La fila de encabezado no nombra ninguna de las columnas de una cámara (%1).</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Fila %1: %2.</translation>
    </message>
    <message>
        <source>The file has more than %L1 cameras.</source>
        <translation>El archivo tiene más de %L1 cámaras.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>el nombre contiene un carácter de control</translation>
    </message>
    <message>
        <source>a camera needs both x and y, or neither</source>
        <translation>una cámara necesita x e y, o ninguna de las dos</translation>
    </message>
    <message>
        <source>“aspect” is not 4:3 or 16:9</source>
        <translation>«aspect» no es 4:3 ni 16:9</translation>
    </message>
    <message>
        <source>the sensor %1 is not in the catalogue</source>
        <translation>el sensor %1 no figura en el catálogo</translation>
    </message>
    <message>
        <source>“sensor-size” is not a size like 5.37x3.02</source>
        <translation>«sensor-size» no es un tamaño como 5.37x3.02</translation>
    </message>
    <message>
        <source>“resolution” is not a size like 1920x1080</source>
        <translation>«resolution» no es un tamaño como 1920x1080</translation>
    </message>
    <message>
        <source>“focal-range” is not a range like 2.8-12</source>
        <translation>«focal-range» no es un rango como 2.8-12</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>el planificador no conoce el objeto %1</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Girar %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Change the plan picture</source>
        <translation>Cambiar la imagen del plano</translation>
    </message>
    <message>
        <source>Set the scale</source>
        <translation>Fijar la escala</translation>
    </message>
    <message>
        <source>Change the units</source>
        <translation>Cambiar las unidades</translation>
    </message>
    <message>
        <source>Change the profile</source>
        <translation>Cambiar el perfil</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Dibujar muro</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Dibujar zona</translation>
    </message>
    <message>
        <source>Delete Wall</source>
        <translation>Eliminar muro</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Eliminar zona</translation>
    </message>
    <message>
        <source>Move Wall</source>
        <translation>Mover muro</translation>
    </message>
    <message>
        <source>Move Zone</source>
        <translation>Mover zona</translation>
    </message>
    <message>
        <source>Change Wall Height</source>
        <translation>Cambiar la altura del muro</translation>
    </message>
    <message>
        <source>Change Zone</source>
        <translation>Cambiar la zona</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Type a height above 0 and at most %L1, or nothing for a wall of full height.</source>
        <translation>Escriba una altura mayor que 0 y de %L1 como máximo, o deje el campo vacío para un muro completo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Required level</source>
        <translation>Nivel requerido</translation>
    </message>
    <message>
        <source>Required &amp;level:</source>
        <translation>Nivel &amp;requerido:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Zone Colour</source>
        <translation>Color de la zona</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
</context>
<context>
    <name>DrawingTexts</name>
    <message>
        <source>Side view: mounted at %1, tilted %2, vertical angle %3</source>
        <translation>Vista lateral: montada a %1, inclinada %2, ángulo vertical %3</translation>
    </message>
    <message>
        <source>Plan view: horizontal angle %1</source>
        <translation>Vista en planta: ángulo horizontal %1</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1: de %2 a %3</translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation>%1: no alcanzado</translation>
    </message>
    <message>
        <source>%1 behind the mast</source>
        <translation>%1 detrás del mástil</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>View on the ground: %1 to the horizon</source>
        <translation>Vista en el suelo: %1 hasta el horizonte</translation>
    </message>
    <message>
        <source>View on the ground: %1 to %2</source>
        <translation>Vista en el suelo: %1 a %2</translation>
    </message>
    <message>
        <source>Dead zone: 0 to %1 from the mast</source>
        <translation>Zona muerta: de 0 a %1 desde el mástil</translation>
    </message>
    <message>
        <source>near edge %1</source>
        <translation>borde cercano %1</translation>
    </message>
    <message>
        <source>far edge %1</source>
        <translation>borde lejano %1</translation>
    </message>
    <message>
        <source>tilt %1</source>
        <translation>inclinación %1</translation>
    </message>
    <message>
        <source>heights drawn %1</source>
        <translation>alturas dibujadas %1</translation>
    </message>
    <message>
        <source>width %1</source>
        <translation>ancho %1</translation>
    </message>
    <message>
        <source>to the horizon</source>
        <translation>hasta el horizonte</translation>
    </message>
    <message>
        <source>at</source>
        <translation>a</translation>
    </message>
</context>
<context>
    <name>FileProblemTexts</name>
    <message>
        <source>There is no file by that name.</source>
        <translation>No hay ningún archivo con ese nombre.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a pipe or a device); it was not read.</source>
        <translation>No es un archivo normal (es una carpeta, una tubería o un dispositivo); no se ha leído.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>El archivo es demasiado grande.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>No se pudo leer el archivo: %1.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 debe ser un objeto</translation>
    </message>
    <message>
        <source>%1 has no “%2”</source>
        <translation>%1 no tiene «%2»</translation>
    </message>
    <message>
        <source>“%1” of %2</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 debe ser un número</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3</source>
        <translation>%1 debe estar entre %2 y %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 debe ser un número entero</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 debe ser un texto</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contiene un carácter de control</translation>
    </message>
    <message>
        <source>%1 has an unknown member “%2”</source>
        <translation>%1 tiene un miembro desconocido «%2»</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>la cámara %1</translation>
    </message>
    <message>
        <source>%1 must be below 360</source>
        <translation>%1 debe ser menor que 360</translation>
    </message>
    <message>
        <source>the sensor of camera %1</source>
        <translation>el sensor de la cámara %1</translation>
    </message>
    <message>
        <source>%1 is not 4:3 or 16:9</source>
        <translation>%1 no es 4:3 ni 16:9</translation>
    </message>
    <message>
        <source>%1 is not a format of the catalogue in %2</source>
        <translation>%1 no es un formato del catálogo en %2</translation>
    </message>
    <message>
        <source>the resolution of camera %1</source>
        <translation>la resolución de la cámara %1</translation>
    </message>
    <message>
        <source>the lens of camera %1</source>
        <translation>la óptica de la cámara %1</translation>
    </message>
    <message>
        <source>the target of camera %1</source>
        <translation>el objeto de la cámara %1</translation>
    </message>
    <message>
        <source>%1 is not a target the planner knows</source>
        <translation>%1 no es un objeto que conozca el planificador</translation>
    </message>
    <message>
        <source>camera %1: %2</source>
        <translation>cámara %1: %2</translation>
    </message>
    <message>
        <source>the plan picture is not a PNG, JPEG or SVG picture, or it is damaged</source>
        <translation>la imagen del plano no es una imagen PNG, JPEG o SVG, o está dañada</translation>
    </message>
    <message>
        <source>the plan picture is not of the type the file names</source>
        <translation>la imagen del plano no es del tipo que indica el archivo</translation>
    </message>
    <message>
        <source>the plan picture has more than %L1 pixels</source>
        <translation>la imagen del plano tiene más de %L1 píxeles</translation>
    </message>
    <message>
        <source>the plan picture has no pixels</source>
        <translation>la imagen del plano no tiene píxeles</translation>
    </message>
    <message>
        <source>the site</source>
        <translation>el emplazamiento</translation>
    </message>
    <message>
        <source>%1 is not “metric” or “imperial”</source>
        <translation>%1 no es «metric» ni «imperial»</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>el perfil</translation>
    </message>
    <message>
        <source>%1 is not a profile the planner knows</source>
        <translation>%1 no es un perfil que conozca el planificador</translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>el plano</translation>
    </message>
    <message>
        <source>%1 must be above 0</source>
        <translation>%1 debe ser mayor que 0</translation>
    </message>
    <message>
        <source>the plan picture</source>
        <translation>la imagen del plano</translation>
    </message>
    <message>
        <source>%1 is not “png”, “jpeg” or “svg”</source>
        <translation>%1 no es «png», «jpeg» ni «svg»</translation>
    </message>
    <message>
        <source>%1 is not Base64 text</source>
        <translation>%1 no es texto Base64</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 debe ser una lista</translation>
    </message>
    <message>
        <source>the site has more than %L1 cameras</source>
        <translation>el emplazamiento tiene más de %L1 cámaras</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete: its text breaks off or goes wrong at byte %L1.</source>
        <translation>El archivo está dañado o incompleto: su texto se interrumpe o se vuelve incorrecto en el byte %L1.</translation>
    </message>
    <message>
        <source>This is not a site file of the planner.</source>
        <translation>No es un archivo de emplazamiento del planificador.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds a number out of all range.</source>
        <translation>El archivo está dañado: contiene un número fuera de todo rango.</translation>
    </message>
    <message>
        <source>This site was saved by a newer version of the planner (file format %1; this version reads up to %2). Open it with the newer version.</source>
        <translation>Este emplazamiento se guardó con una versión más reciente del planificador (formato de archivo %1; esta versión lee hasta el %2). Ábralo con la versión más reciente.</translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation>El archivo está dañado: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %L1 MiB: it is not a site file of the planner.</source>
        <translation>El archivo supera los %L1 MiB: no es un archivo de emplazamiento del planificador.</translation>
    </message>
    <message>
        <source>%1 must have from %L2 to %L3 points</source>
        <translation>%1 debe tener de %L2 a %L3 puntos</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>el punto %1 de %2</translation>
    </message>
    <message>
        <source>%1 must be a pair of numbers [x, y]</source>
        <translation>%1 debe ser un par de números [x, y]</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>el muro %1</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>la zona %1</translation>
    </message>
    <message>
        <source>%1 is not a level of the profile “%2”</source>
        <translation>%1 no es un nivel del perfil «%2»</translation>
    </message>
    <message>
        <source>%1 is not a colour written #rrggbb</source>
        <translation>%1 no es un color escrito como #rrggbb</translation>
    </message>
    <message>
        <source>the outline of zone %1 crosses or doubles back on itself, or encloses no area</source>
        <translation>el contorno de la zona %1 se corta o vuelve sobre sí mismo, o no encierra ningún área</translation>
    </message>
    <message>
        <source>the site has more than %L1 walls</source>
        <translation>el emplazamiento tiene más de %L1 muros</translation>
    </message>
    <message>
        <source>the site has more than %L1 zones</source>
        <translation>el emplazamiento tiene más de %L1 zonas</translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · página %2 de %3</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>no se pudo dibujar el informe</translation>
    </message>
    <message>
        <source>Site plan: %1</source>
        <translation>Plano del emplazamiento: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) · profile %1 · %2</source>
        <translation>
            <numerusform>%n cámara · perfil %1 · %2</numerusform>
            <numerusform>%n cámaras · perfil %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Cámara: %1</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1 (lens %2–%3 mm)</source>
        <translation>%1 (óptica %2–%3 mm)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 a lo ancho, %2 hacia abajo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Altura de montaje</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>%1, %2 tall</source>
        <translation>%1, %2 de alto</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Ángulo horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ángulo vertical</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 desde el mástil</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Borde lejano</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>ninguno: ve hasta el horizonte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 de %3)</translation>
    </message>
    <message>
        <source>Schedule: settings</source>
        <translation>Tabla de cámaras: ajustes</translation>
    </message>
    <message>
        <source>Schedule: results</source>
        <translation>Tabla de cámaras: resultados</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
</context>
<context>
    <name>SiteTexts</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation>Monitorizar</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Observar</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Reconocer</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificar</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspeccionar</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vista general</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Discern</source>
        <translation>Discernir</translation>
    </message>
    <message>
        <source>Perceive</source>
        <translation>Percibir</translation>
    </message>
    <message>
        <source>Characterise</source>
        <translation>Caracterizar</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>Scrutinise</source>
        <translation>Escrutar</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitorizar</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detección</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconocimiento</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>EN 62676-4:2015</source>
        <translation>EN 62676-4:2015</translation>
    </message>
    <message>
        <source>IEC 62676-4:2025</source>
        <translation>IEC 62676-4:2025</translation>
    </message>
    <message>
        <source>Share of the picture height</source>
        <translation>Fracción de la altura de la imagen</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Coche</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Edificio</translation>
    </message>
</context>
<context>
    <name>zorvane::CoverageLegend</name>
    <message>
        <source>Coverage map legend</source>
        <translation>Leyenda del mapa de cobertura</translation>
    </message>
    <message>
        <source>Each point of the plan has the colour of the best level a camera reaches there: %1.</source>
        <translation>Cada punto del plano tiene el color del mejor nivel que alcanza allí una cámara: %1.</translation>
    </message>
    <message>
        <source>Best level reached</source>
        <translation>Mejor nivel alcanzado</translation>
    </message>
</context>
<context>
    <name>zorvane::PropertiesPanel</name>
    <message>
        <source>No camera is selected. Click one on the plan or choose a row of the schedule.</source>
        <translation>No hay ninguna cámara seleccionada. Haga clic en una en el plano o elija una fila de la tabla.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Sensor and lens</source>
        <translation>Sensor y óptica</translation>
    </message>
    <message>
        <source>Mounting and target</source>
        <translation>Montaje y objeto</translation>
    </message>
    <message>
        <source>What it sees</source>
        <translation>Lo que ve</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nombre de la cámara</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>Position from the left of the plan</source>
        <translation>Posición desde la izquierda del plano</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>Position from the top of the plan</source>
        <translation>Posición desde la parte superior del plano</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Orientación:</translation>
    </message>
    <message>
        <source>Direction, degrees clockwise from the top of the plan</source>
        <translation>Orientación, en grados en sentido horario desde la parte superior del plano</translation>
    </message>
    <message>
        <source>&amp;Sensor:</source>
        <translation>&amp;Sensor:</translation>
    </message>
    <message>
        <source>Sensor format</source>
        <translation>Formato del sensor</translation>
    </message>
    <message>
        <source>Sensor &amp;width:</source>
        <translation>Anc&amp;ho del sensor:</translation>
    </message>
    <message>
        <source>Sensor width</source>
        <translation>Ancho del sensor</translation>
    </message>
    <message>
        <source>Sensor height</source>
        <translation>Alto del sensor</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>&amp;Resolución:</translation>
    </message>
    <message>
        <source>Resolution width in pixels</source>
        <translation>Ancho de la resolución en píxeles</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>por:</translation>
    </message>
    <message>
        <source>Resolution height in pixels</source>
        <translation>Alto de la resolución en píxeles</translation>
    </message>
    <message>
        <source>&amp;Lens:</source>
        <translation>Ó&amp;ptica:</translation>
    </message>
    <message>
        <source>Lens type</source>
        <translation>Tipo de óptica</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Shortest focal length of the lens</source>
        <translation>Distancia focal más corta de la óptica</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Más larga:</translation>
    </message>
    <message>
        <source>Longest focal length of the lens</source>
        <translation>Distancia focal más larga de la óptica</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Altura de montaje</translation>
    </message>
    <message>
        <source>&amp;Tilt:</source>
        <translation>&amp;Inclinación:</translation>
    </message>
    <message>
        <source>Tilt, degrees below the horizontal</source>
        <translation>Inclinación, en grados bajo la horizontal</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Target height</source>
        <translation>Altura del objeto</translation>
    </message>
    <message>
        <source>Horizontal angle:</source>
        <translation>Ángulo horizontal:</translation>
    </message>
    <message>
        <source>Vertical angle:</source>
        <translation>Ángulo vertical:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Zona muerta:</translation>
    </message>
    <message>
        <source>Far edge:</source>
        <translation>Borde lejano:</translation>
    </message>
    <message>
        <source>Size in millimetres</source>
        <translation>Tamaño en milímetros</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fija</translation>
    </message>
    <message>
        <source>Varifocal</source>
        <translation>Varifocal</translation>
    </message>
    <message>
        <source>Side view</source>
        <translation>Vista lateral</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 desde el mástil</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>ninguno: ve hasta el horizonte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>Sensor he&amp;ight:</source>
        <translation>Al&amp;to del sensor:</translation>
    </message>
    <message>
        <source>Fo&amp;cal length:</source>
        <translation>Distancia &amp;focal:</translation>
    </message>
    <message>
        <source>Sh&amp;ortest:</source>
        <translation>Más &amp;corta:</translation>
    </message>
    <message>
        <source>&amp;Mounting height:</source>
        <translation>Altura de &amp;montaje:</translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation>Ob&amp;jeto:</translation>
    </message>
    <message>
        <source>Target hei&amp;ght:</source>
        <translation>A&amp;ltura del objeto:</translation>
    </message>
    <message>
        <source>%1 (≥ %2):</source>
        <comment>a density level&apos;s name and its threshold, as a label</comment>
        <translation>%1 (≥ %2):</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>X (%1)</source>
        <translation>X (%1)</translation>
    </message>
    <message>
        <source>Y (%1)</source>
        <translation>Y (%1)</translation>
    </message>
    <message>
        <source>Direction (°)</source>
        <translation>Orientación (°)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Focal length (mm)</source>
        <translation>Distancia focal (mm)</translation>
    </message>
    <message>
        <source>Lens range (mm)</source>
        <translation>Rango de la óptica (mm)</translation>
    </message>
    <message>
        <source>Height (%1)</source>
        <translation>Altura (%1)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Inclinación (°)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Target height (%1)</source>
        <translation>Altura del objeto (%1)</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Ángulo horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Ángulo vertical</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona muerta</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Borde lejano</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>%1–%2 mm</source>
        <translation>%1–%2 mm</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fija</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>horizon</source>
        <translation>horizonte</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>no alcanzado</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleView</name>
    <message>
        <source>Schedule of cameras</source>
        <translation>Tabla de cámaras</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteDocument</name>
    <message>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteWindow</name>
    <message>
        <source>Click on the plan where the camera stands (Enter: the middle of the view; Esc: cancel).</source>
        <translation>Haga clic en el plano donde está la cámara (Intro: el centro de la vista; Esc: cancelar).</translation>
    </message>
    <message>
        <source>Draw a line along a length you know on the plan (Esc: cancel).</source>
        <translation>Trace en el plano una línea a lo largo de una longitud conocida (Esc: cancelar).</translation>
    </message>
    <message>
        <source>About the Site Planner</source>
        <translation>Acerca del planificador de emplazamientos</translation>
    </message>
    <message>
        <source>Zorvane Site Planner %1
Plans where CCTV cameras stand on a site and what each one sees.</source>
        <translation>Zorvane Site Planner %1
Planifica dónde se colocan las cámaras de CCTV en un emplazamiento y lo que ve cada una.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unidades</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New Site</source>
        <translation>&amp;Nuevo emplazamiento</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Set S&amp;cale by a Line</source>
        <translation>Fijar la esca&amp;la con una línea</translation>
    </message>
    <message>
        <source>Picture &amp;Width...</source>
        <translation>Anc&amp;ho de la imagen...</translation>
    </message>
    <message>
        <source>&amp;Import Cameras from CSV...</source>
        <translation>Importar cámaras desde CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Export Cameras as CSV...</source>
        <translation>E&amp;xportar cámaras como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propiedades de la cámara</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tabla de cámaras</translation>
    </message>
    <message>
        <source>Camera &amp;Properties</source>
        <translation>&amp;Propiedades de la cámara</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>Ta&amp;bla de cámaras</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Add Camera</source>
        <translation>&amp;Añadir cámara</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Girar a la &amp;izquierda</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover hacia arriba</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover hacia abajo</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit to Site</source>
        <translation>A&amp;justar al emplazamiento</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrico</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Imperial</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>Con&amp;tenido</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>A&amp;cerca de</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Plano del emplazamiento</translation>
    </message>
    <message>
        <source>Untitled site</source>
        <translation>Emplazamiento sin título</translation>
    </message>
    <message>
        <source>%1[*] - Zorvane Site Planner</source>
        <translation>%1[*] - Zorvane Site Planner</translation>
    </message>
    <message>
        <source>Site files (*.zsite)</source>
        <translation>Archivos de emplazamiento (*.zsite)</translation>
    </message>
    <message>
        <source>The site “%1” has changes that are not saved. Save them?</source>
        <translation>El emplazamiento «%1» tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Save the Site</source>
        <translation>Guardar el emplazamiento</translation>
    </message>
    <message>
        <source>The site could not be saved as %1: %2</source>
        <translation>No se pudo guardar el emplazamiento como %1: %2</translation>
    </message>
    <message>
        <source>Open a Site</source>
        <translation>Abrir un emplazamiento</translation>
    </message>
    <message>
        <source>%1 could not be opened.

%2</source>
        <translation>No se pudo abrir %1.

%2</translation>
    </message>
    <message>
        <source>The site planner ended without saving the changes to “%1” (kept at %2). Restore them?</source>
        <translation>El planificador se cerró sin guardar los cambios de «%1» (conservados a las %2). ¿Restaurarlos?</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Restaurar los cambios</translation>
    </message>
    <message>
        <source>The changes could not be restored.

%1</source>
        <translation>No se pudieron restaurar los cambios.

%1</translation>
    </message>
    <message>
        <source>Plan Picture</source>
        <translation>Imagen del plano</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG or SVG picture, or it is damaged.</source>
        <translation>No es una imagen PNG, JPEG o SVG, o está dañada.</translation>
    </message>
    <message>
        <source>The picture has more than %L1 pixels.</source>
        <translation>La imagen tiene más de %L1 píxeles.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>La imagen no tiene píxeles.</translation>
    </message>
    <message>
        <source>%1 cannot be the plan.

%2</source>
        <translation>%1 no puede servir de plano.

%2</translation>
    </message>
    <message>
        <source>Set the plan&apos;s scale: File &gt; Set Scale by a Line.</source>
        <translation>Fije la escala del plano: Archivo &gt; Fijar la escala con una línea.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exportar el informe</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>No se pudo escribir el informe en %1: %2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>No se pudo usar la impresora.</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importar cámaras</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>The file has no camera.</source>
        <translation>El archivo no contiene ninguna cámara.</translation>
    </message>
    <message>
        <source>No camera was imported from %1.

%2</source>
        <translation>No se importó ninguna cámara desde %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n camera(s)</source>
        <translation>
            <numerusform>Importar %n cámara</numerusform>
            <numerusform>Importar %n cámaras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) had no place on the plan: they stand in a row, to be moved.</source>
        <translation>
            <numerusform>%n cámara no tenía sitio en el plano: está debajo del plano, para moverla.</numerusform>
            <numerusform>%n cámaras no tenían sitio en el plano: están en fila, para moverlas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cameras</source>
        <translation>Exportar cámaras</translation>
    </message>
    <message>
        <source>The cameras could not be written to %1: %2</source>
        <translation>No se pudieron escribir las cámaras en %1: %2</translation>
    </message>
    <message>
        <source>Set the Scale</source>
        <translation>Fijar la escala</translation>
    </message>
    <message>
        <source>The line is %L1 pixels of the picture long. How long is it on the site (%2)?</source>
        <translation>La línea mide %L1 píxeles de la imagen. ¿Cuánto mide en el emplazamiento (%2)?</translation>
    </message>
    <message>
        <source>Picture Width</source>
        <translation>Ancho de la imagen</translation>
    </message>
    <message>
        <source>How wide is the whole plan picture on the site (%1)?</source>
        <translation>¿Qué ancho tiene toda la imagen del plano en el emplazamiento (%1)?</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation>Pe&amp;rfil</translation>
    </message>
    <message>
        <source>Plan Pict&amp;ure...</source>
        <translation>&amp;Imagen del plano...</translation>
    </message>
    <message>
        <source>Export Repor&amp;t...</source>
        <translation>Exportar el in&amp;forme...</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Camera</source>
        <translation>D&amp;uplicar cámara</translation>
    </message>
    <message>
        <source>Turn Ri&amp;ght</source>
        <translation>Girar a la derec&amp;ha</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>&amp;Zones</source>
        <translation>&amp;Zonas</translation>
    </message>
    <message>
        <source>&amp;Coverage Map</source>
        <translation>&amp;Mapa de cobertura</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Huecos</translation>
    </message>
    <message>
        <source>Click the wall&apos;s corners on the plan (Enter or a double-click: done; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Haga clic en los vértices del muro en el plano (Intro o doble clic: terminar; Retroceso: quitar un vértice; Alt: sin ajuste; Esc: cancelar).</translation>
    </message>
    <message>
        <source>Click the zone&apos;s corners on the plan (Enter or a double-click: close it; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Haga clic en los vértices de la zona en el plano (Intro o doble clic: cerrarla; Retroceso: quitar un vértice; Alt: sin ajuste; Esc: cancelar).</translation>
    </message>
    <message>
        <source>D&amp;raw</source>
        <translation>&amp;Dibujar</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Draw &amp;Wall</source>
        <translation>Dibujar &amp;muro</translation>
    </message>
    <message>
        <source>Draw &amp;Zone</source>
        <translation>Dibujar &amp;zona</translation>
    </message>
    <message>
        <source>Wall &amp;Height...</source>
        <translation>&amp;Altura del muro...</translation>
    </message>
    <message>
        <source>Zone &amp;Properties...</source>
        <translation>&amp;Propiedades de la zona...</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Dibujar muro</translation>
    </message>
    <message>
        <source>A site holds at most %L1 walls.</source>
        <translation>Un emplazamiento contiene %L1 muros como máximo.</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Dibujar zona</translation>
    </message>
    <message>
        <source>A site holds at most %L1 zones.</source>
        <translation>Un emplazamiento contiene %L1 zonas como máximo.</translation>
    </message>
    <message>
        <source>A zone&apos;s outline must enclose an area and must not cross or double back on itself.</source>
        <translation>El contorno de una zona debe encerrar un área y no puede cortarse ni volver sobre sí mismo.</translation>
    </message>
    <message>
        <source>Wall Height</source>
        <translation>Altura del muro</translation>
    </message>
    <message>
        <source>How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.</source>
        <translation>¿Qué altura tiene el muro o el obstáculo (%1)? Déjela vacía para un muro completo.</translation>
    </message>
    <message>
        <source>Zone Properties</source>
        <translation>Propiedades de la zona</translation>
    </message>
    <message>
        <source>At this scale part of the site would lie more than %L1 km from the plan&apos;s corner, beyond what a site file holds. The scale is unchanged.</source>
        <translation>Con esta escala, parte del emplazamiento quedaría a más de %L1 km de la esquina del plano, más allá de lo que admite un archivo de emplazamiento. La escala no se ha cambiado.</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The check cannot take this zone: its outline crosses itself or encloses no area, or the profile has no such level.</source>
        <translation>La comprobación no puede tratar esta zona: su contorno se corta a sí mismo o no encierra ningún área, o el perfil no tiene ese nivel.</translation>
    </message>
    <message>
        <source>A part of a camera&apos;s view could not be worked out and counts as not covered: the zone is covered at least this much.</source>
        <translation>Una parte de la vista de una cámara no se pudo calcular y cuenta como no cubierta: la zona está cubierta al menos en esta proporción.</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>al menos %1</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Cumple</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No cumple</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Nivel requerido</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesView</name>
    <message>
        <source>Zones and their coverage</source>
        <translation>Zonas y su cobertura</translation>
    </message>
</context>
</TS>

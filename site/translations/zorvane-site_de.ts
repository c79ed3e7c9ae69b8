<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CameraChecks</name>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>der Name ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the position is more than %L1 m from the plan&apos;s corner</source>
        <translation>die Position liegt mehr als %L1 m von der Ecke des Plans entfernt</translation>
    </message>
    <message>
        <source>the direction must be from 0 up to 360 degrees</source>
        <translation>die Richtung muss zwischen 0 und unter 360 Grad liegen</translation>
    </message>
    <message>
        <source>each side of the sensor must be above 0 and at most %1 mm</source>
        <translation>jede Seite des Sensors muss größer als 0 und höchstens %1 mm sein</translation>
    </message>
    <message>
        <source>the sensor format %1 is not in the catalogue in %2</source>
        <translation>das Sensorformat %1 steht nicht im Katalog in %2</translation>
    </message>
    <message>
        <source>each side of the resolution must be from 1 to %L1 pixels</source>
        <translation>jede Seite der Auflösung muss zwischen 1 und %L1 Pixeln liegen</translation>
    </message>
    <message>
        <source>the focal length must be from %1 to %L2 mm</source>
        <translation>die Brennweite muss zwischen %1 und %L2 mm liegen</translation>
    </message>
    <message>
        <source>the lens&apos;s range must go from a shorter to a longer focal length, both from %1 to %L2 mm</source>
        <translation>der Bereich des Objektivs muss von einer kürzeren zu einer längeren Brennweite reichen, beide zwischen %1 und %L2 mm</translation>
    </message>
    <message>
        <source>the focal length must lie in the lens&apos;s range</source>
        <translation>die Brennweite muss im Bereich des Objektivs liegen</translation>
    </message>
    <message>
        <source>the mounting height must be from 0 to %L1 m</source>
        <translation>die Montagehöhe muss zwischen 0 und %L1 m liegen</translation>
    </message>
    <message>
        <source>the tilt must be from 0 to 90 degrees</source>
        <translation>die Neigung muss zwischen 0 und 90 Grad liegen</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>das Ziel %1 kennt der Planer nicht</translation>
    </message>
    <message>
        <source>the target&apos;s height must be above 0 and at most %L1 m</source>
        <translation>die Höhe des Ziels muss größer als 0 und höchstens %L1 m sein</translation>
    </message>
</context>
<context>
    <name>CamerasCsv</name>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>Text nach einem schließenden Anführungszeichen</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>ein Anführungszeichen, das nie geschlossen wird</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>The file has no header row of column names.</source>
        <translation>Die Datei hat keine Kopfzeile mit den Spaltennamen.</translation>
    </message>
    <message>
        <source>The column “%1” comes twice.</source>
        <translation>Die Spalte „%1“ kommt zweimal vor.</translation>
    </message>
    <message>
        <source>The header row names none of the columns of a camera (%1).</source>
        <translation>Die Kopfzeile nennt keine der Spalten einer Kamera (%1).</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>The file has more than %L1 cameras.</source>
        <translation>Die Datei enthält mehr als %L1 Kameras.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>der Name enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>a camera needs both x and y, or neither</source>
        <translation>eine Kamera braucht x und y oder keine von beiden</translation>
    </message>
    <message>
        <source>“aspect” is not 4:3 or 16:9</source>
        <translation>„aspect“ ist weder 4:3 noch 16:9</translation>
    </message>
    <message>
        <source>the sensor %1 is not in the catalogue</source>
        <translation>der Sensor %1 steht nicht im Katalog</translation>
    </message>
    <message>
        <source>“sensor-size” is not a size like 5.37x3.02</source>
        <translation>„sensor-size“ ist keine Größe wie 5.37x3.02</translation>
    </message>
    <message>
        <source>“resolution” is not a size like 1920x1080</source>
        <translation>„resolution“ ist keine Größe wie 1920x1080</translation>
    </message>
    <message>
        <source>“focal-range” is not a range like 2.8-12</source>
        <translation>„focal-range“ ist kein Bereich wie 2.8-12</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>das Ziel %1 kennt der Planer nicht</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>%1 drehen</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>%1 ändern</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Change the plan picture</source>
        <translation>Planbild ändern</translation>
    </message>
    <message>
        <source>Set the scale</source>
        <translation>Maßstab festlegen</translation>
    </message>
    <message>
        <source>Change the units</source>
        <translation>Einheiten ändern</translation>
    </message>
    <message>
        <source>Change the profile</source>
        <translation>Profil ändern</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Wand zeichnen</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Zone zeichnen</translation>
    </message>
    <message>
        <source>Delete Wall</source>
        <translation>Wand löschen</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Zone löschen</translation>
    </message>
    <message>
        <source>Move Wall</source>
        <translation>Wand verschieben</translation>
    </message>
    <message>
        <source>Move Zone</source>
        <translation>Zone verschieben</translation>
    </message>
    <message>
        <source>Change Wall Height</source>
        <translation>Wandhöhe ändern</translation>
    </message>
    <message>
        <source>Change Zone</source>
        <translation>Zone ändern</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Type a height above 0 and at most %L1, or nothing for a wall of full height.</source>
        <translation>Geben Sie eine Höhe über 0 und höchstens %L1 ein oder nichts für eine volle Wand.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Required level</source>
        <translation>Geforderte Stufe</translation>
    </message>
    <message>
        <source>Required &amp;level:</source>
        <translation>Geforderte &amp;Stufe:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Zone Colour</source>
        <translation>Farbe der Zone</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>DrawingTexts</name>
    <message>
        <source>Side view: mounted at %1, tilted %2, vertical angle %3</source>
        <translation>Seitenansicht: montiert in %1, geneigt um %2, vertikaler Bildwinkel %3</translation>
    </message>
    <message>
        <source>Plan view: horizontal angle %1</source>
        <translation>Draufsicht: horizontaler Bildwinkel %1</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1: %2 bis %3</translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation>%1: nicht erreicht</translation>
    </message>
    <message>
        <source>%1 behind the mast</source>
        <translation>%1 hinter dem Mast</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>View on the ground: %1 to the horizon</source>
        <translation>Sicht am Boden: %1 bis zum Horizont</translation>
    </message>
    <message>
        <source>View on the ground: %1 to %2</source>
        <translation>Sicht am Boden: %1 bis %2</translation>
    </message>
    <message>
        <source>Dead zone: 0 to %1 from the mast</source>
        <translation>Toter Bereich: 0 bis %1 ab dem Mast</translation>
    </message>
    <message>
        <source>near edge %1</source>
        <translation>naher Rand %1</translation>
    </message>
    <message>
        <source>far edge %1</source>
        <translation>ferner Rand %1</translation>
    </message>
    <message>
        <source>tilt %1</source>
        <translation>Neigung %1</translation>
    </message>
    <message>
        <source>heights drawn %1</source>
        <translation>Höhen gezeichnet %1</translation>
    </message>
    <message>
        <source>width %1</source>
        <translation>Breite %1</translation>
    </message>
    <message>
        <source>to the horizon</source>
        <translation>bis zum Horizont</translation>
    </message>
    <message>
        <source>at</source>
        <translation>bei</translation>
    </message>
</context>
<context>
    <name>FileProblemTexts</name>
    <message>
        <source>There is no file by that name.</source>
        <translation>Es gibt keine Datei dieses Namens.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a pipe or a device); it was not read.</source>
        <translation>Dies ist keine gewöhnliche Datei (sondern ein Ordner, eine Pipe oder ein Gerät); sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Die Datei ist zu groß.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 muss ein Objekt sein</translation>
    </message>
    <message>
        <source>%1 has no “%2”</source>
        <translation>%1 hat kein „%2“</translation>
    </message>
    <message>
        <source>“%1” of %2</source>
        <translation>„%1“ (%2)</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 muss eine Zahl sein</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3</source>
        <translation>%1 muss zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 muss ein Text sein</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 has an unknown member “%2”</source>
        <translation>%1 hat ein unbekanntes Element „%2“</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>%1 must be below 360</source>
        <translation>%1 muss kleiner als 360 sein</translation>
    </message>
    <message>
        <source>the sensor of camera %1</source>
        <translation>der Sensor von Kamera %1</translation>
    </message>
    <message>
        <source>%1 is not 4:3 or 16:9</source>
        <translation>%1 ist weder 4:3 noch 16:9</translation>
    </message>
    <message>
        <source>%1 is not a format of the catalogue in %2</source>
        <translation>%1 ist kein Format des Katalogs in %2</translation>
    </message>
    <message>
        <source>the resolution of camera %1</source>
        <translation>die Auflösung von Kamera %1</translation>
    </message>
    <message>
        <source>the lens of camera %1</source>
        <translation>das Objektiv von Kamera %1</translation>
    </message>
    <message>
        <source>the target of camera %1</source>
        <translation>das Ziel von Kamera %1</translation>
    </message>
    <message>
        <source>%1 is not a target the planner knows</source>
        <translation>%1 ist kein Ziel, das der Planer kennt</translation>
    </message>
    <message>
        <source>camera %1: %2</source>
        <translation>Kamera %1: %2</translation>
    </message>
    <message>
        <source>the plan picture is not a PNG, JPEG or SVG picture, or it is damaged</source>
        <translation>das Planbild ist kein PNG-, JPEG- oder SVG-Bild oder ist beschädigt</translation>
    </message>
    <message>
        <source>the plan picture is not of the type the file names</source>
        <translation>das Planbild ist nicht vom Typ, den die Datei nennt</translation>
    </message>
    <message>
        <source>the plan picture has more than %L1 pixels</source>
        <translation>das Planbild hat mehr als %L1 Pixel</translation>
    </message>
    <message>
        <source>the plan picture has no pixels</source>
        <translation>das Planbild hat keine Pixel</translation>
    </message>
    <message>
        <source>the site</source>
        <translation>der Standort</translation>
    </message>
    <message>
        <source>%1 is not “metric” or “imperial”</source>
        <translation>%1 ist weder „metric“ noch „imperial“</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>das Profil</translation>
    </message>
    <message>
        <source>%1 is not a profile the planner knows</source>
        <translation>%1 ist kein Profil, das der Planer kennt</translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>der Plan</translation>
    </message>
    <message>
        <source>%1 must be above 0</source>
        <translation>%1 muss größer als 0 sein</translation>
    </message>
    <message>
        <source>the plan picture</source>
        <translation>das Planbild</translation>
    </message>
    <message>
        <source>%1 is not “png”, “jpeg” or “svg”</source>
        <translation>%1 ist weder „png“ noch „jpeg“ noch „svg“</translation>
    </message>
    <message>
        <source>%1 is not Base64 text</source>
        <translation>%1 ist kein Base64-Text</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 muss eine Liste sein</translation>
    </message>
    <message>
        <source>the site has more than %L1 cameras</source>
        <translation>der Standort hat mehr als %L1 Kameras</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete: its text breaks off or goes wrong at byte %L1.</source>
        <translation>Die Datei ist beschädigt oder unvollständig: Ihr Text bricht bei Byte %L1 ab oder wird dort fehlerhaft.</translation>
    </message>
    <message>
        <source>This is not a site file of the planner.</source>
        <translation>Dies ist keine Standortdatei des Planers.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds a number out of all range.</source>
        <translation>Die Datei ist beschädigt: Sie enthält eine Zahl außerhalb jedes Bereichs.</translation>
    </message>
    <message>
        <source>This site was saved by a newer version of the planner (file format %1; this version reads up to %2). Open it with the newer version.</source>
        <translation>Dieser Standort wurde von einer neueren Version des Planers gespeichert (Dateiformat %1; diese Version liest bis %2). Öffnen Sie ihn mit der neueren Version.</translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation>Die Datei ist beschädigt: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %L1 MiB: it is not a site file of the planner.</source>
        <translation>Die Datei ist größer als %L1 MiB: Sie ist keine Standortdatei des Planers.</translation>
    </message>
    <message>
        <source>%1 must have from %L2 to %L3 points</source>
        <translation>%1 muss %L2 bis %L3 Punkte haben</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>Punkt %1 von %2</translation>
    </message>
    <message>
        <source>%1 must be a pair of numbers [x, y]</source>
        <translation>%1 muss ein Zahlenpaar [x, y] sein</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>Wand %1</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>%1 is not a level of the profile “%2”</source>
        <translation>%1 ist keine Stufe des Profils „%2“</translation>
    </message>
    <message>
        <source>%1 is not a colour written #rrggbb</source>
        <translation>%1 ist keine Farbe in der Form #rrggbb</translation>
    </message>
    <message>
        <source>the outline of zone %1 crosses or doubles back on itself, or encloses no area</source>
        <translation>der Umriss von Zone %1 kreuzt sich selbst oder läuft auf sich zurück oder umschließt keine Fläche</translation>
    </message>
    <message>
        <source>the site has more than %L1 walls</source>
        <translation>der Standort hat mehr als %L1 Wände</translation>
    </message>
    <message>
        <source>the site has more than %L1 zones</source>
        <translation>der Standort hat mehr als %L1 Zonen</translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · Seite %2 von %3</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>der Bericht konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Site plan: %1</source>
        <translation>Standortplan: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) · profile %1 · %2</source>
        <translation>
            <numerusform>%n Kamera · Profil %1 · %2</numerusform>
            <numerusform>%n Kameras · Profil %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Kamera: %1</translation>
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
        <translation>%1 (Objektiv %2–%3 mm)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 nach rechts, %2 nach unten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Montagehöhe</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>%1, %2 tall</source>
        <translation>%1, %2 groß</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Horizontaler Bildwinkel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Vertikaler Bildwinkel</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Toter Bereich</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 ab dem Mast</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Ferner Rand</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>keiner: sie sieht bis zum Horizont</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Schedule: settings</source>
        <translation>Kameraliste: Einstellungen</translation>
    </message>
    <message>
        <source>Schedule: results</source>
        <translation>Kameraliste: Ergebnisse</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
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
        <translation>Überwachen</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Detektieren</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Beobachten</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identifizieren</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Überprüfen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Discern</source>
        <translation>Unterscheiden</translation>
    </message>
    <message>
        <source>Perceive</source>
        <translation>Wahrnehmen</translation>
    </message>
    <message>
        <source>Characterise</source>
        <translation>Charakterisieren</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validieren</translation>
    </message>
    <message>
        <source>Scrutinise</source>
        <translation>Untersuchen</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Überwachung</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Detektion</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Wiedererkennung</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifizierung</translation>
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
        <translation>Anteil an der Bildhöhe</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
</context>
<context>
    <name>zorvane::CoverageLegend</name>
    <message>
        <source>Coverage map legend</source>
        <translation>Legende der Abdeckungskarte</translation>
    </message>
    <message>
        <source>Each point of the plan has the colour of the best level a camera reaches there: %1.</source>
        <translation>Jeder Punkt des Plans hat die Farbe der besten Stufe, die eine Kamera dort erreicht: %1.</translation>
    </message>
    <message>
        <source>Best level reached</source>
        <translation>Beste erreichte Stufe</translation>
    </message>
</context>
<context>
    <name>zorvane::PropertiesPanel</name>
    <message>
        <source>No camera is selected. Click one on the plan or choose a row of the schedule.</source>
        <translation>Keine Kamera ausgewählt. Klicken Sie auf eine im Plan oder wählen Sie eine Zeile der Liste.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Sensor and lens</source>
        <translation>Sensor und Objektiv</translation>
    </message>
    <message>
        <source>Mounting and target</source>
        <translation>Montage und Ziel</translation>
    </message>
    <message>
        <source>What it sees</source>
        <translation>Was sie sieht</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>Position from the left of the plan</source>
        <translation>Position vom linken Rand des Plans</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>Position from the top of the plan</source>
        <translation>Position vom oberen Rand des Plans</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Richtung:</translation>
    </message>
    <message>
        <source>Direction, degrees clockwise from the top of the plan</source>
        <translation>Richtung in Grad im Uhrzeigersinn vom oberen Rand des Plans</translation>
    </message>
    <message>
        <source>&amp;Sensor:</source>
        <translation>&amp;Sensor:</translation>
    </message>
    <message>
        <source>Sensor format</source>
        <translation>Sensorformat</translation>
    </message>
    <message>
        <source>Sensor &amp;width:</source>
        <translation>Sensorbrei&amp;te:</translation>
    </message>
    <message>
        <source>Sensor width</source>
        <translation>Sensorbreite</translation>
    </message>
    <message>
        <source>Sensor height</source>
        <translation>Sensorhöhe</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>A&amp;uflösung:</translation>
    </message>
    <message>
        <source>Resolution width in pixels</source>
        <translation>Auflösung in der Breite, in Pixeln</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>mal:</translation>
    </message>
    <message>
        <source>Resolution height in pixels</source>
        <translation>Auflösung in der Höhe, in Pixeln</translation>
    </message>
    <message>
        <source>&amp;Lens:</source>
        <translation>&amp;Objektiv:</translation>
    </message>
    <message>
        <source>Lens type</source>
        <translation>Objektivtyp</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Shortest focal length of the lens</source>
        <translation>Kürzeste Brennweite des Objektivs</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Längste:</translation>
    </message>
    <message>
        <source>Longest focal length of the lens</source>
        <translation>Längste Brennweite des Objektivs</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Montagehöhe</translation>
    </message>
    <message>
        <source>&amp;Tilt:</source>
        <translation>Nei&amp;gung:</translation>
    </message>
    <message>
        <source>Tilt, degrees below the horizontal</source>
        <translation>Neigung in Grad unter der Waagerechten</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target height</source>
        <translation>Zielhöhe</translation>
    </message>
    <message>
        <source>Horizontal angle:</source>
        <translation>Horizontaler Bildwinkel:</translation>
    </message>
    <message>
        <source>Vertical angle:</source>
        <translation>Vertikaler Bildwinkel:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Toter Bereich:</translation>
    </message>
    <message>
        <source>Far edge:</source>
        <translation>Ferner Rand:</translation>
    </message>
    <message>
        <source>Size in millimetres</source>
        <translation>Größe in Millimetern</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Varifocal</source>
        <translation>Varifokal</translation>
    </message>
    <message>
        <source>Side view</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 ab dem Mast</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>keiner: sie sieht bis zum Horizont</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>Sensor he&amp;ight:</source>
        <translation>Sensorhöh&amp;e:</translation>
    </message>
    <message>
        <source>Fo&amp;cal length:</source>
        <translation>Brenn&amp;weite:</translation>
    </message>
    <message>
        <source>Sh&amp;ortest:</source>
        <translation>&amp;Kürzeste:</translation>
    </message>
    <message>
        <source>&amp;Mounting height:</source>
        <translation>&amp;Montagehöhe:</translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>Target hei&amp;ght:</source>
        <translation>Z&amp;ielhöhe:</translation>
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
        <translation>Name</translation>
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
        <translation>Richtung (°)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Focal length (mm)</source>
        <translation>Brennweite (mm)</translation>
    </message>
    <message>
        <source>Lens range (mm)</source>
        <translation>Objektivbereich (mm)</translation>
    </message>
    <message>
        <source>Height (%1)</source>
        <translation>Höhe (%1)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Neigung (°)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Target height (%1)</source>
        <translation>Zielhöhe (%1)</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Horizontaler Bildwinkel</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Vertikaler Bildwinkel</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Toter Bereich</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Ferner Rand</translation>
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
        <translation>fest</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>horizon</source>
        <translation>Horizont</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>nicht erreicht</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleView</name>
    <message>
        <source>Schedule of cameras</source>
        <translation>Kameraliste</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteDocument</name>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteWindow</name>
    <message>
        <source>Click on the plan where the camera stands (Enter: the middle of the view; Esc: cancel).</source>
        <translation>Klicken Sie im Plan auf den Standort der Kamera (Eingabe: die Mitte der Ansicht; Esc: abbrechen).</translation>
    </message>
    <message>
        <source>Draw a line along a length you know on the plan (Esc: cancel).</source>
        <translation>Ziehen Sie im Plan eine Linie entlang einer bekannten Länge (Esc: abbrechen).</translation>
    </message>
    <message>
        <source>About the Site Planner</source>
        <translation>Über den Standortplaner</translation>
    </message>
    <message>
        <source>Zorvane Site Planner %1
Plans where CCTV cameras stand on a site and what each one sees.</source>
        <translation>Zorvane Site Planner %1
Plant, wo Videoüberwachungskameras an einem Standort stehen und was jede sieht.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>E&amp;inheiten</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New Site</source>
        <translation>&amp;Neuer Standort</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Set S&amp;cale by a Line</source>
        <translation>Maßs&amp;tab über eine Linie festlegen</translation>
    </message>
    <message>
        <source>Picture &amp;Width...</source>
        <translation>Bildb&amp;reite...</translation>
    </message>
    <message>
        <source>&amp;Import Cameras from CSV...</source>
        <translation>Kameras aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Cameras as CSV...</source>
        <translation>Kameras als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Kameraeigenschaften</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Kameraliste</translation>
    </message>
    <message>
        <source>Camera &amp;Properties</source>
        <translation>Kamera&amp;eigenschaften</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>Kamera&amp;liste</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Add Camera</source>
        <translation>Kamera &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Nach lin&amp;ks drehen</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Fit to Site</source>
        <translation>An Standort an&amp;passen</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metrisch</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Imperial</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>In&amp;dex</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Standortplan</translation>
    </message>
    <message>
        <source>Untitled site</source>
        <translation>Unbenannter Standort</translation>
    </message>
    <message>
        <source>%1[*] - Zorvane Site Planner</source>
        <translation>%1[*] - Zorvane Site Planner</translation>
    </message>
    <message>
        <source>Site files (*.zsite)</source>
        <translation>Standortdateien (*.zsite)</translation>
    </message>
    <message>
        <source>The site “%1” has changes that are not saved. Save them?</source>
        <translation>Der Standort „%1“ hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>Save the Site</source>
        <translation>Standort speichern</translation>
    </message>
    <message>
        <source>The site could not be saved as %1: %2</source>
        <translation>Der Standort konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Open a Site</source>
        <translation>Standort öffnen</translation>
    </message>
    <message>
        <source>%1 could not be opened.

%2</source>
        <translation>%1 konnte nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>The site planner ended without saving the changes to “%1” (kept at %2). Restore them?</source>
        <translation>Der Standortplaner wurde beendet, ohne die Änderungen an „%1“ zu speichern (aufbewahrt um %2). Wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>The changes could not be restored.

%1</source>
        <translation>Die Änderungen konnten nicht wiederhergestellt werden.

%1</translation>
    </message>
    <message>
        <source>Plan Picture</source>
        <translation>Planbild</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG or SVG picture, or it is damaged.</source>
        <translation>Dies ist kein PNG-, JPEG- oder SVG-Bild, oder es ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture has more than %L1 pixels.</source>
        <translation>Das Bild hat mehr als %L1 Pixel.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>Das Bild hat keine Pixel.</translation>
    </message>
    <message>
        <source>%1 cannot be the plan.

%2</source>
        <translation>%1 kann nicht der Plan sein.

%2</translation>
    </message>
    <message>
        <source>Set the plan&apos;s scale: File &gt; Set Scale by a Line.</source>
        <translation>Legen Sie den Maßstab des Plans fest: Datei &gt; Maßstab über eine Linie festlegen.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>Der Drucker konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Kameras importieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The file has no camera.</source>
        <translation>Die Datei enthält keine Kamera.</translation>
    </message>
    <message>
        <source>No camera was imported from %1.

%2</source>
        <translation>Aus %1 wurde keine Kamera importiert.

%2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n camera(s)</source>
        <translation>
            <numerusform>%n Kamera importieren</numerusform>
            <numerusform>%n Kameras importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) had no place on the plan: they stand in a row, to be moved.</source>
        <translation>
            <numerusform>%n Kamera hatte keinen Platz im Plan: Sie steht unter dem Plan und kann verschoben werden.</numerusform>
            <numerusform>%n Kameras hatten keinen Platz im Plan: Sie stehen in einer Reihe und können verschoben werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cameras</source>
        <translation>Kameras exportieren</translation>
    </message>
    <message>
        <source>The cameras could not be written to %1: %2</source>
        <translation>Die Kameras konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Set the Scale</source>
        <translation>Maßstab festlegen</translation>
    </message>
    <message>
        <source>The line is %L1 pixels of the picture long. How long is it on the site (%2)?</source>
        <translation>Die Linie ist %L1 Bildpixel lang. Wie lang ist sie am Standort (%2)?</translation>
    </message>
    <message>
        <source>Picture Width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>How wide is the whole plan picture on the site (%1)?</source>
        <translation>Wie breit ist das ganze Planbild am Standort (%1)?</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation>P&amp;rofil</translation>
    </message>
    <message>
        <source>Plan Pict&amp;ure...</source>
        <translation>Plan&amp;bild...</translation>
    </message>
    <message>
        <source>Export Repor&amp;t...</source>
        <translation>Beri&amp;cht exportieren...</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Camera</source>
        <translation>Kamera d&amp;uplizieren</translation>
    </message>
    <message>
        <source>Turn Ri&amp;ght</source>
        <translation>Nach re&amp;chts drehen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>&amp;Zones</source>
        <translation>&amp;Zonen</translation>
    </message>
    <message>
        <source>&amp;Coverage Map</source>
        <translation>&amp;Abdeckungskarte</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>Lücke&amp;n</translation>
    </message>
    <message>
        <source>Click the wall&apos;s corners on the plan (Enter or a double-click: done; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Klicken Sie im Plan nacheinander auf die Ecken der Wand (Eingabe oder Doppelklick: fertig; Rücktaste: letzte Ecke zurücknehmen; Alt: kein Einrasten; Esc: abbrechen).</translation>
    </message>
    <message>
        <source>Click the zone&apos;s corners on the plan (Enter or a double-click: close it; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Klicken Sie im Plan nacheinander auf die Ecken der Zone (Eingabe oder Doppelklick: Zone schließen; Rücktaste: letzte Ecke zurücknehmen; Alt: kein Einrasten; Esc: abbrechen).</translation>
    </message>
    <message>
        <source>D&amp;raw</source>
        <translation>Zei&amp;chnen</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Draw &amp;Wall</source>
        <translation>&amp;Wand zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Zone</source>
        <translation>&amp;Zone zeichnen</translation>
    </message>
    <message>
        <source>Wall &amp;Height...</source>
        <translation>Wand&amp;höhe...</translation>
    </message>
    <message>
        <source>Zone &amp;Properties...</source>
        <translation>Zonen&amp;eigenschaften...</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Wand zeichnen</translation>
    </message>
    <message>
        <source>A site holds at most %L1 walls.</source>
        <translation>Ein Standort fasst höchstens %L1 Wände.</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Zone zeichnen</translation>
    </message>
    <message>
        <source>A site holds at most %L1 zones.</source>
        <translation>Ein Standort fasst höchstens %L1 Zonen.</translation>
    </message>
    <message>
        <source>A zone&apos;s outline must enclose an area and must not cross or double back on itself.</source>
        <translation>Der Umriss einer Zone muss eine Fläche umschließen und darf sich nicht selbst kreuzen oder auf sich zurücklaufen.</translation>
    </message>
    <message>
        <source>Wall Height</source>
        <translation>Wandhöhe</translation>
    </message>
    <message>
        <source>How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.</source>
        <translation>Wie hoch ist die Wand oder das Hindernis (%1)? Lassen Sie das Feld leer für eine volle Wand.</translation>
    </message>
    <message>
        <source>Zone Properties</source>
        <translation>Zoneneigenschaften</translation>
    </message>
    <message>
        <source>At this scale part of the site would lie more than %L1 km from the plan&apos;s corner, beyond what a site file holds. The scale is unchanged.</source>
        <translation>Bei diesem Maßstab läge ein Teil des Standorts mehr als %L1 km von der Ecke des Plans entfernt, mehr als eine Standortdatei fassen kann. Der Maßstab bleibt unverändert.</translation>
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
        <translation>Die Prüfung kann diese Zone nicht berücksichtigen: Ihr Umriss kreuzt sich selbst oder umschließt keine Fläche, oder das Profil hat diese Stufe nicht.</translation>
    </message>
    <message>
        <source>A part of a camera&apos;s view could not be worked out and counts as not covered: the zone is covered at least this much.</source>
        <translation>Ein Teil des Sichtbereichs einer Kamera ließ sich nicht berechnen und gilt als nicht abgedeckt: Die Zone ist mindestens zu diesem Anteil abgedeckt.</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Erfüllt</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Nicht erfüllt</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Geforderte Stufe</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Abgedeckt</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesView</name>
    <message>
        <source>Zones and their coverage</source>
        <translation>Zonen und ihre Abdeckung</translation>
    </message>
</context>
</TS>

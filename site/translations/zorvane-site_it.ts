<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CameraChecks</name>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>il nome supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the position is more than %L1 m from the plan&apos;s corner</source>
        <translation>la posizione dista più di %L1 m dall&apos;angolo della pianta</translation>
    </message>
    <message>
        <source>the direction must be from 0 up to 360 degrees</source>
        <translation>la direzione deve essere tra 0 e meno di 360 gradi</translation>
    </message>
    <message>
        <source>each side of the sensor must be above 0 and at most %1 mm</source>
        <translation>ogni lato del sensore deve essere maggiore di 0 e al massimo %1 mm</translation>
    </message>
    <message>
        <source>the sensor format %1 is not in the catalogue in %2</source>
        <translation>il formato di sensore %1 non è nel catalogo in %2</translation>
    </message>
    <message>
        <source>each side of the resolution must be from 1 to %L1 pixels</source>
        <translation>ogni lato della risoluzione deve essere tra 1 e %L1 pixel</translation>
    </message>
    <message>
        <source>the focal length must be from %1 to %L2 mm</source>
        <translation>la lunghezza focale deve essere tra %1 e %L2 mm</translation>
    </message>
    <message>
        <source>the lens&apos;s range must go from a shorter to a longer focal length, both from %1 to %L2 mm</source>
        <translation>l&apos;escursione dell&apos;obiettivo deve andare da una focale più corta a una più lunga, entrambe tra %1 e %L2 mm</translation>
    </message>
    <message>
        <source>the focal length must lie in the lens&apos;s range</source>
        <translation>la lunghezza focale deve rientrare nell&apos;escursione dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>the mounting height must be from 0 to %L1 m</source>
        <translation>l&apos;altezza di installazione deve essere tra 0 e %L1 m</translation>
    </message>
    <message>
        <source>the tilt must be from 0 to 90 degrees</source>
        <translation>l&apos;inclinazione deve essere tra 0 e 90 gradi</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>il pianificatore non conosce il bersaglio %1</translation>
    </message>
    <message>
        <source>the target&apos;s height must be above 0 and at most %L1 m</source>
        <translation>l&apos;altezza del bersaglio deve essere maggiore di 0 e al massimo %L1 m</translation>
    </message>
</context>
<context>
    <name>CamerasCsv</name>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>una virgoletta in un campo che non inizia con una virgoletta</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>testo dopo una virgoletta di chiusura</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>una virgoletta mai chiusa</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message>
        <source>The file has no header row of column names.</source>
        <translation>Il file non ha una riga di intestazione con i nomi delle colonne.</translation>
    </message>
    <message>
        <source>The column “%1” comes twice.</source>
        <translation>La colonna «%1» compare due volte.</translation>
    </message>
    <message>
        <source>The header row names none of the columns of a camera (%1).</source>
        <translation>La riga di intestazione non nomina nessuna delle colonne di una telecamera (%1).</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Riga %1: %2.</translation>
    </message>
    <message>
        <source>The file has more than %L1 cameras.</source>
        <translation>Il file contiene più di %L1 telecamere.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Telecamera %1</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>il nome contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>a camera needs both x and y, or neither</source>
        <translation>una telecamera richiede sia x sia y, oppure nessuna delle due</translation>
    </message>
    <message>
        <source>“aspect” is not 4:3 or 16:9</source>
        <translation>«aspect» non è né 4:3 né 16:9</translation>
    </message>
    <message>
        <source>the sensor %1 is not in the catalogue</source>
        <translation>il sensore %1 non è nel catalogo</translation>
    </message>
    <message>
        <source>“sensor-size” is not a size like 5.37x3.02</source>
        <translation>«sensor-size» non è una dimensione come 5.37x3.02</translation>
    </message>
    <message>
        <source>“resolution” is not a size like 1920x1080</source>
        <translation>«resolution» non è una dimensione come 1920x1080</translation>
    </message>
    <message>
        <source>“focal-range” is not a range like 2.8-12</source>
        <translation>«focal-range» non è un intervallo come 2.8-12</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>il pianificatore non conosce il bersaglio %1</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Ruota %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Aggiungi %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Change the plan picture</source>
        <translation>Cambia l&apos;immagine della pianta</translation>
    </message>
    <message>
        <source>Set the scale</source>
        <translation>Imposta la scala</translation>
    </message>
    <message>
        <source>Change the units</source>
        <translation>Cambia le unità</translation>
    </message>
    <message>
        <source>Change the profile</source>
        <translation>Cambia il profilo</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Disegna muro</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Disegna zona</translation>
    </message>
    <message>
        <source>Delete Wall</source>
        <translation>Elimina muro</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Elimina zona</translation>
    </message>
    <message>
        <source>Move Wall</source>
        <translation>Sposta muro</translation>
    </message>
    <message>
        <source>Move Zone</source>
        <translation>Sposta zona</translation>
    </message>
    <message>
        <source>Change Wall Height</source>
        <translation>Modifica altezza del muro</translation>
    </message>
    <message>
        <source>Change Zone</source>
        <translation>Modifica zona</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Type a height above 0 and at most %L1, or nothing for a wall of full height.</source>
        <translation>Digitare un&apos;altezza maggiore di 0 e al massimo %L1, oppure lasciare vuoto per un muro pieno.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Required level</source>
        <translation>Livello richiesto</translation>
    </message>
    <message>
        <source>Required &amp;level:</source>
        <translation>&amp;Livello richiesto:</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Zone Colour</source>
        <translation>Colore della zona</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Colore:</translation>
    </message>
</context>
<context>
    <name>DrawingTexts</name>
    <message>
        <source>Side view: mounted at %1, tilted %2, vertical angle %3</source>
        <translation>Vista laterale: installata a %1, inclinata di %2, angolo verticale %3</translation>
    </message>
    <message>
        <source>Plan view: horizontal angle %1</source>
        <translation>Vista in pianta: angolo orizzontale %1</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1: da %2 a %3</translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation>%1: non raggiunto</translation>
    </message>
    <message>
        <source>%1 behind the mast</source>
        <translation>%1 dietro il palo</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>da %1</translation>
    </message>
    <message>
        <source>View on the ground: %1 to the horizon</source>
        <translation>Vista a terra: %1 fino all&apos;orizzonte</translation>
    </message>
    <message>
        <source>View on the ground: %1 to %2</source>
        <translation>Vista a terra: %1 a %2</translation>
    </message>
    <message>
        <source>Dead zone: 0 to %1 from the mast</source>
        <translation>Zona cieca: da 0 a %1 dal palo</translation>
    </message>
    <message>
        <source>near edge %1</source>
        <translation>limite vicino %1</translation>
    </message>
    <message>
        <source>far edge %1</source>
        <translation>limite lontano %1</translation>
    </message>
    <message>
        <source>tilt %1</source>
        <translation>inclinazione %1</translation>
    </message>
    <message>
        <source>heights drawn %1</source>
        <translation>altezze disegnate %1</translation>
    </message>
    <message>
        <source>width %1</source>
        <translation>larghezza %1</translation>
    </message>
    <message>
        <source>to the horizon</source>
        <translation>fino all&apos;orizzonte</translation>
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
        <translation>Non esiste alcun file con questo nome.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a pipe or a device); it was not read.</source>
        <translation>Non è un file normale (è una cartella, una pipe o un dispositivo); non è stato letto.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Il file è troppo grande.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Impossibile leggere il file: %1.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 deve essere un oggetto</translation>
    </message>
    <message>
        <source>%1 has no “%2”</source>
        <translation>%1 non ha «%2»</translation>
    </message>
    <message>
        <source>“%1” of %2</source>
        <translation>«%1» (%2)</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 deve essere un numero</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3</source>
        <translation>%1 deve essere compreso tra %2 e %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve essere un numero intero</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 deve essere un testo</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contiene un carattere di controllo</translation>
    </message>
    <message>
        <source>%1 has an unknown member “%2”</source>
        <translation>%1 ha un membro sconosciuto «%2»</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>la telecamera %1</translation>
    </message>
    <message>
        <source>%1 must be below 360</source>
        <translation>%1 deve essere minore di 360</translation>
    </message>
    <message>
        <source>the sensor of camera %1</source>
        <translation>il sensore della telecamera %1</translation>
    </message>
    <message>
        <source>%1 is not 4:3 or 16:9</source>
        <translation>%1 non è né 4:3 né 16:9</translation>
    </message>
    <message>
        <source>%1 is not a format of the catalogue in %2</source>
        <translation>%1 non è un formato del catalogo in %2</translation>
    </message>
    <message>
        <source>the resolution of camera %1</source>
        <translation>la risoluzione della telecamera %1</translation>
    </message>
    <message>
        <source>the lens of camera %1</source>
        <translation>l&apos;obiettivo della telecamera %1</translation>
    </message>
    <message>
        <source>the target of camera %1</source>
        <translation>il bersaglio della telecamera %1</translation>
    </message>
    <message>
        <source>%1 is not a target the planner knows</source>
        <translation>%1 non è un bersaglio noto al pianificatore</translation>
    </message>
    <message>
        <source>camera %1: %2</source>
        <translation>telecamera %1: %2</translation>
    </message>
    <message>
        <source>the plan picture is not a PNG, JPEG or SVG picture, or it is damaged</source>
        <translation>l&apos;immagine della pianta non è un&apos;immagine PNG, JPEG o SVG, oppure è danneggiata</translation>
    </message>
    <message>
        <source>the plan picture is not of the type the file names</source>
        <translation>l&apos;immagine della pianta non è del tipo indicato dal file</translation>
    </message>
    <message>
        <source>the plan picture has more than %L1 pixels</source>
        <translation>l&apos;immagine della pianta ha più di %L1 pixel</translation>
    </message>
    <message>
        <source>the plan picture has no pixels</source>
        <translation>l&apos;immagine della pianta non ha pixel</translation>
    </message>
    <message>
        <source>the site</source>
        <translation>il sito</translation>
    </message>
    <message>
        <source>%1 is not “metric” or “imperial”</source>
        <translation>%1 non è né «metric» né «imperial»</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>il profilo</translation>
    </message>
    <message>
        <source>%1 is not a profile the planner knows</source>
        <translation>%1 non è un profilo noto al pianificatore</translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>la pianta</translation>
    </message>
    <message>
        <source>%1 must be above 0</source>
        <translation>%1 deve essere maggiore di 0</translation>
    </message>
    <message>
        <source>the plan picture</source>
        <translation>l&apos;immagine della pianta</translation>
    </message>
    <message>
        <source>%1 is not “png”, “jpeg” or “svg”</source>
        <translation>%1 non è «png», «jpeg» o «svg»</translation>
    </message>
    <message>
        <source>%1 is not Base64 text</source>
        <translation>%1 non è testo Base64</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 deve essere un elenco</translation>
    </message>
    <message>
        <source>the site has more than %L1 cameras</source>
        <translation>il sito ha più di %L1 telecamere</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete: its text breaks off or goes wrong at byte %L1.</source>
        <translation>Il file è danneggiato o incompleto: il testo si interrompe o diventa errato al byte %L1.</translation>
    </message>
    <message>
        <source>This is not a site file of the planner.</source>
        <translation>Non è un file di sito del pianificatore.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds a number out of all range.</source>
        <translation>Il file è danneggiato: contiene un numero fuori da ogni limite.</translation>
    </message>
    <message>
        <source>This site was saved by a newer version of the planner (file format %1; this version reads up to %2). Open it with the newer version.</source>
        <translation>Questo sito è stato salvato da una versione più recente del pianificatore (formato di file %1; questa versione legge fino al %2). Aprirlo con la versione più recente.</translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation>Il file è danneggiato: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %L1 MiB: it is not a site file of the planner.</source>
        <translation>Il file supera i %L1 MiB: non è un file di sito del pianificatore.</translation>
    </message>
    <message>
        <source>%1 must have from %L2 to %L3 points</source>
        <translation>%1 deve avere da %L2 a %L3 punti</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>il punto %1 di %2</translation>
    </message>
    <message>
        <source>%1 must be a pair of numbers [x, y]</source>
        <translation>%1 deve essere una coppia di numeri [x, y]</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>il muro %1</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>la zona %1</translation>
    </message>
    <message>
        <source>%1 is not a level of the profile “%2”</source>
        <translation>%1 non è un livello del profilo «%2»</translation>
    </message>
    <message>
        <source>%1 is not a colour written #rrggbb</source>
        <translation>%1 non è un colore nella forma #rrggbb</translation>
    </message>
    <message>
        <source>the outline of zone %1 crosses or doubles back on itself, or encloses no area</source>
        <translation>il contorno della zona %1 interseca sé stesso o si ripiega su sé stesso, oppure non racchiude alcuna area</translation>
    </message>
    <message>
        <source>the site has more than %L1 walls</source>
        <translation>il sito ha più di %L1 muri</translation>
    </message>
    <message>
        <source>the site has more than %L1 zones</source>
        <translation>il sito ha più di %L1 zone</translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · pagina %2 di %3</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>impossibile disegnare il rapporto</translation>
    </message>
    <message>
        <source>Site plan: %1</source>
        <translation>Pianta del sito: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) · profile %1 · %2</source>
        <translation>
            <numerusform>%n telecamera · profilo %1 · %2</numerusform>
            <numerusform>%n telecamere · profilo %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Telecamera: %1</translation>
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
        <translation>%1 (obiettivo %2–%3 mm)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 in orizzontale, %2 in verticale</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Altezza di installazione</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Bersaglio</translation>
    </message>
    <message>
        <source>%1, %2 tall</source>
        <translation>%1, alto %2</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Angolo orizzontale</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angolo verticale</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 dal palo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Limite lontano</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>nessuno: vede fino all&apos;orizzonte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non raggiunto</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 di %3)</translation>
    </message>
    <message>
        <source>Schedule: settings</source>
        <translation>Tabella delle telecamere: impostazioni</translation>
    </message>
    <message>
        <source>Schedule: results</source>
        <translation>Tabella delle telecamere: risultati</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zone</translation>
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
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Rilevamento</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Osservazione</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Riconoscimento</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Ispezione</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Discern</source>
        <translation>Distinzione</translation>
    </message>
    <message>
        <source>Perceive</source>
        <translation>Percezione</translation>
    </message>
    <message>
        <source>Characterise</source>
        <translation>Caratterizzazione</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validazione</translation>
    </message>
    <message>
        <source>Scrutinise</source>
        <translation>Esame minuzioso</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Monitoraggio</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Rivelamento</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Riconoscimento</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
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
        <translation>Quota dell&apos;altezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Uomo</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Automobile</translation>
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
        <translation>Legenda della mappa di copertura</translation>
    </message>
    <message>
        <source>Each point of the plan has the colour of the best level a camera reaches there: %1.</source>
        <translation>Ogni punto della pianta ha il colore del livello migliore che una telecamera vi raggiunge: %1.</translation>
    </message>
    <message>
        <source>Best level reached</source>
        <translation>Livello migliore raggiunto</translation>
    </message>
</context>
<context>
    <name>zorvane::PropertiesPanel</name>
    <message>
        <source>No camera is selected. Click one on the plan or choose a row of the schedule.</source>
        <translation>Nessuna telecamera selezionata. Fare clic su una nella pianta o scegliere una riga della tabella.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Telecamera</translation>
    </message>
    <message>
        <source>Sensor and lens</source>
        <translation>Sensore e obiettivo</translation>
    </message>
    <message>
        <source>Mounting and target</source>
        <translation>Installazione e bersaglio</translation>
    </message>
    <message>
        <source>What it sees</source>
        <translation>Cosa vede</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nome della telecamera</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X:</translation>
    </message>
    <message>
        <source>Position from the left of the plan</source>
        <translation>Posizione dal bordo sinistro della pianta</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y:</translation>
    </message>
    <message>
        <source>Position from the top of the plan</source>
        <translation>Posizione dal bordo superiore della pianta</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Direzione:</translation>
    </message>
    <message>
        <source>Direction, degrees clockwise from the top of the plan</source>
        <translation>Direzione, in gradi in senso orario dal bordo superiore della pianta</translation>
    </message>
    <message>
        <source>&amp;Sensor:</source>
        <translation>&amp;Sensore:</translation>
    </message>
    <message>
        <source>Sensor format</source>
        <translation>Formato del sensore</translation>
    </message>
    <message>
        <source>Sensor &amp;width:</source>
        <translation>&amp;Larghezza del sensore:</translation>
    </message>
    <message>
        <source>Sensor width</source>
        <translation>Larghezza del sensore</translation>
    </message>
    <message>
        <source>Sensor height</source>
        <translation>Altezza del sensore</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>&amp;Risoluzione:</translation>
    </message>
    <message>
        <source>Resolution width in pixels</source>
        <translation>Larghezza della risoluzione in pixel</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>per:</translation>
    </message>
    <message>
        <source>Resolution height in pixels</source>
        <translation>Altezza della risoluzione in pixel</translation>
    </message>
    <message>
        <source>&amp;Lens:</source>
        <translation>O&amp;biettivo:</translation>
    </message>
    <message>
        <source>Lens type</source>
        <translation>Tipo di obiettivo</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Shortest focal length of the lens</source>
        <translation>Lunghezza focale minima dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>Massima:</translation>
    </message>
    <message>
        <source>Longest focal length of the lens</source>
        <translation>Lunghezza focale massima dell&apos;obiettivo</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Altezza di installazione</translation>
    </message>
    <message>
        <source>&amp;Tilt:</source>
        <translation>Inclinazi&amp;one:</translation>
    </message>
    <message>
        <source>Tilt, degrees below the horizontal</source>
        <translation>Inclinazione, in gradi sotto l&apos;orizzontale</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Bersaglio</translation>
    </message>
    <message>
        <source>Target height</source>
        <translation>Altezza del bersaglio</translation>
    </message>
    <message>
        <source>Horizontal angle:</source>
        <translation>Angolo orizzontale:</translation>
    </message>
    <message>
        <source>Vertical angle:</source>
        <translation>Angolo verticale:</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Zona cieca:</translation>
    </message>
    <message>
        <source>Far edge:</source>
        <translation>Limite lontano:</translation>
    </message>
    <message>
        <source>Size in millimetres</source>
        <translation>Dimensioni in millimetri</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>Varifocal</source>
        <translation>Varifocale</translation>
    </message>
    <message>
        <source>Side view</source>
        <translation>Vista laterale</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 dal palo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>nessuno: vede fino all&apos;orizzonte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non raggiunto</translation>
    </message>
    <message>
        <source>Sensor he&amp;ight:</source>
        <translation>Al&amp;tezza del sensore:</translation>
    </message>
    <message>
        <source>Fo&amp;cal length:</source>
        <translation>Lunghezza fo&amp;cale:</translation>
    </message>
    <message>
        <source>Sh&amp;ortest:</source>
        <translation>Min&amp;ima:</translation>
    </message>
    <message>
        <source>&amp;Mounting height:</source>
        <translation>Altezza di installa&amp;zione:</translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation>Bersa&amp;glio:</translation>
    </message>
    <message>
        <source>Target hei&amp;ght:</source>
        <translation>Alt&amp;ezza del bersaglio:</translation>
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
        <translation>Nome</translation>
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
        <translation>Direzione (°)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensore</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Focal length (mm)</source>
        <translation>Lunghezza focale (mm)</translation>
    </message>
    <message>
        <source>Lens range (mm)</source>
        <translation>Escursione dell&apos;obiettivo (mm)</translation>
    </message>
    <message>
        <source>Height (%1)</source>
        <translation>Altezza (%1)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Inclinazione (°)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Bersaglio</translation>
    </message>
    <message>
        <source>Target height (%1)</source>
        <translation>Altezza del bersaglio (%1)</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Angolo orizzontale</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angolo verticale</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zona cieca</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Limite lontano</translation>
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
        <translation>fisso</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>horizon</source>
        <translation>orizzonte</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non raggiunto</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleView</name>
    <message>
        <source>Schedule of cameras</source>
        <translation>Tabella delle telecamere</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteDocument</name>
    <message>
        <source>Camera %1</source>
        <translation>Telecamera %1</translation>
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
        <translation>Fare clic sulla pianta dove si trova la telecamera (Invio: il centro della vista; Esc: annulla).</translation>
    </message>
    <message>
        <source>Draw a line along a length you know on the plan (Esc: cancel).</source>
        <translation>Tracciare sulla pianta una linea lungo una lunghezza nota (Esc: annulla).</translation>
    </message>
    <message>
        <source>About the Site Planner</source>
        <translation>Informazioni sul pianificatore del sito</translation>
    </message>
    <message>
        <source>Zorvane Site Planner %1
Plans where CCTV cameras stand on a site and what each one sees.</source>
        <translation>Zorvane Site Planner %1
Pianifica dove collocare le telecamere TVCC in un sito e cosa vede ciascuna.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>&amp;Unità</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;uto</translation>
    </message>
    <message>
        <source>&amp;New Site</source>
        <translation>&amp;Nuovo sito</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con no&amp;me...</translation>
    </message>
    <message>
        <source>Set S&amp;cale by a Line</source>
        <translation>Imposta la s&amp;cala con una linea</translation>
    </message>
    <message>
        <source>Picture &amp;Width...</source>
        <translation>Lar&amp;ghezza dell&apos;immagine...</translation>
    </message>
    <message>
        <source>&amp;Import Cameras from CSV...</source>
        <translation>Importa telecamere da CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Export Cameras as CSV...</source>
        <translation>Esp&amp;orta telecamere come CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Proprietà della telecamera</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tabella delle telecamere</translation>
    </message>
    <message>
        <source>Camera &amp;Properties</source>
        <translation>&amp;Proprietà della telecamera</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>Tabella delle tele&amp;camere</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Add Camera</source>
        <translation>A&amp;ggiungi telecamera</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Ruota a &amp;sinistra</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ri&amp;duci</translation>
    </message>
    <message>
        <source>&amp;Fit to Site</source>
        <translation>Adatta al si&amp;to</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>Dimensioni &amp;reali</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Metrico</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Imperiale</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Pianta del sito</translation>
    </message>
    <message>
        <source>Untitled site</source>
        <translation>Sito senza titolo</translation>
    </message>
    <message>
        <source>%1[*] - Zorvane Site Planner</source>
        <translation>%1[*] - Zorvane Site Planner</translation>
    </message>
    <message>
        <source>Site files (*.zsite)</source>
        <translation>File di sito (*.zsite)</translation>
    </message>
    <message>
        <source>The site “%1” has changes that are not saved. Save them?</source>
        <translation>Il sito «%1» ha modifiche non salvate. Salvarle?</translation>
    </message>
    <message>
        <source>Save the Site</source>
        <translation>Salva il sito</translation>
    </message>
    <message>
        <source>The site could not be saved as %1: %2</source>
        <translation>Impossibile salvare il sito come %1: %2</translation>
    </message>
    <message>
        <source>Open a Site</source>
        <translation>Apri un sito</translation>
    </message>
    <message>
        <source>%1 could not be opened.

%2</source>
        <translation>Impossibile aprire %1.

%2</translation>
    </message>
    <message>
        <source>The site planner ended without saving the changes to “%1” (kept at %2). Restore them?</source>
        <translation>Il pianificatore si è chiuso senza salvare le modifiche a «%1» (conservate alle %2). Ripristinarle?</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Ripristina le modifiche</translation>
    </message>
    <message>
        <source>The changes could not be restored.

%1</source>
        <translation>Impossibile ripristinare le modifiche.

%1</translation>
    </message>
    <message>
        <source>Plan Picture</source>
        <translation>Immagine della pianta</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG or SVG picture, or it is damaged.</source>
        <translation>Non è un&apos;immagine PNG, JPEG o SVG, oppure è danneggiata.</translation>
    </message>
    <message>
        <source>The picture has more than %L1 pixels.</source>
        <translation>L&apos;immagine ha più di %L1 pixel.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>L&apos;immagine non ha pixel.</translation>
    </message>
    <message>
        <source>%1 cannot be the plan.

%2</source>
        <translation>%1 non può fare da pianta.

%2</translation>
    </message>
    <message>
        <source>Set the plan&apos;s scale: File &gt; Set Scale by a Line.</source>
        <translation>Impostare la scala della pianta: File &gt; Imposta la scala con una linea.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Esporta il rapporto</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documenti PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Impossibile scrivere il rapporto in %1: %2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>Impossibile usare la stampante.</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importa telecamere</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valori separati da virgole (*.csv)</translation>
    </message>
    <message>
        <source>The file has no camera.</source>
        <translation>Il file non contiene alcuna telecamera.</translation>
    </message>
    <message>
        <source>No camera was imported from %1.

%2</source>
        <translation>Nessuna telecamera è stata importata da %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n camera(s)</source>
        <translation>
            <numerusform>Importa %n telecamera</numerusform>
            <numerusform>Importa %n telecamere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) had no place on the plan: they stand in a row, to be moved.</source>
        <translation>
            <numerusform>%n telecamera non aveva posizione nella pianta: si trova sotto la pianta, da spostare.</numerusform>
            <numerusform>%n telecamere non avevano posizione nella pianta: sono allineate, da spostare.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cameras</source>
        <translation>Esporta telecamere</translation>
    </message>
    <message>
        <source>The cameras could not be written to %1: %2</source>
        <translation>Impossibile scrivere le telecamere in %1: %2</translation>
    </message>
    <message>
        <source>Set the Scale</source>
        <translation>Imposta la scala</translation>
    </message>
    <message>
        <source>The line is %L1 pixels of the picture long. How long is it on the site (%2)?</source>
        <translation>La linea è lunga %L1 pixel dell&apos;immagine. Quanto è lunga nel sito (%2)?</translation>
    </message>
    <message>
        <source>Picture Width</source>
        <translation>Larghezza dell&apos;immagine</translation>
    </message>
    <message>
        <source>How wide is the whole plan picture on the site (%1)?</source>
        <translation>Quanto è larga l&apos;intera immagine della pianta nel sito (%1)?</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation>Pro&amp;filo</translation>
    </message>
    <message>
        <source>Plan Pict&amp;ure...</source>
        <translation>&amp;Immagine della pianta...</translation>
    </message>
    <message>
        <source>Export Repor&amp;t...</source>
        <translation>Esporta il rappor&amp;to...</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Camera</source>
        <translation>D&amp;uplica telecamera</translation>
    </message>
    <message>
        <source>Turn Ri&amp;ght</source>
        <translation>Ruota a &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>&amp;Zones</source>
        <translation>&amp;Zone</translation>
    </message>
    <message>
        <source>&amp;Coverage Map</source>
        <translation>&amp;Mappa di copertura</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>&amp;Aree scoperte</translation>
    </message>
    <message>
        <source>Click the wall&apos;s corners on the plan (Enter or a double-click: done; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Fare clic sui vertici del muro nella pianta (Invio o doppio clic: fine; Backspace: togli l&apos;ultimo vertice; Alt: nessun aggancio; Esc: annulla).</translation>
    </message>
    <message>
        <source>Click the zone&apos;s corners on the plan (Enter or a double-click: close it; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Fare clic sui vertici della zona nella pianta (Invio o doppio clic: chiudi la zona; Backspace: togli l&apos;ultimo vertice; Alt: nessun aggancio; Esc: annulla).</translation>
    </message>
    <message>
        <source>D&amp;raw</source>
        <translation>Disegn&amp;a</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Draw &amp;Wall</source>
        <translation>Disegna &amp;muro</translation>
    </message>
    <message>
        <source>Draw &amp;Zone</source>
        <translation>Disegna &amp;zona</translation>
    </message>
    <message>
        <source>Wall &amp;Height...</source>
        <translation>&amp;Altezza del muro...</translation>
    </message>
    <message>
        <source>Zone &amp;Properties...</source>
        <translation>&amp;Proprietà della zona...</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Disegna muro</translation>
    </message>
    <message>
        <source>A site holds at most %L1 walls.</source>
        <translation>Un sito contiene al massimo %L1 muri.</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Disegna zona</translation>
    </message>
    <message>
        <source>A site holds at most %L1 zones.</source>
        <translation>Un sito contiene al massimo %L1 zone.</translation>
    </message>
    <message>
        <source>A zone&apos;s outline must enclose an area and must not cross or double back on itself.</source>
        <translation>Il contorno di una zona deve racchiudere un&apos;area senza intersecarsi né ripiegarsi su sé stesso.</translation>
    </message>
    <message>
        <source>Wall Height</source>
        <translation>Altezza del muro</translation>
    </message>
    <message>
        <source>How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.</source>
        <translation>Quanto è alto il muro o l&apos;ostacolo (%1)? Lasciare vuoto per un muro pieno.</translation>
    </message>
    <message>
        <source>Zone Properties</source>
        <translation>Proprietà della zona</translation>
    </message>
    <message>
        <source>At this scale part of the site would lie more than %L1 km from the plan&apos;s corner, beyond what a site file holds. The scale is unchanged.</source>
        <translation>Con questa scala parte del sito si troverebbe a più di %L1 km dall&apos;angolo della pianta, oltre quanto un file di sito può contenere. La scala non è stata modificata.</translation>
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
        <translation>La verifica non può considerare questa zona: il suo contorno interseca sé stesso o non racchiude alcuna area, oppure il profilo non ha questo livello.</translation>
    </message>
    <message>
        <source>A part of a camera&apos;s view could not be worked out and counts as not covered: the zone is covered at least this much.</source>
        <translation>Non è stato possibile calcolare una parte della visuale di una telecamera, che conta come non coperta: la zona è coperta almeno per questa quota.</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non verificata</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>almeno %1</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Livello richiesto</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Telecamere</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesView</name>
    <message>
        <source>Zones and their coverage</source>
        <translation>Zone e la loro copertura</translation>
    </message>
</context>
</TS>

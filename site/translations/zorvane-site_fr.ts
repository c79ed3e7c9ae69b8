<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CameraChecks</name>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>le nom dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the position is more than %L1 m from the plan&apos;s corner</source>
        <translation>la position est à plus de %L1 m du coin du plan</translation>
    </message>
    <message>
        <source>the direction must be from 0 up to 360 degrees</source>
        <translation>l&apos;orientation doit aller de 0 à moins de 360 degrés</translation>
    </message>
    <message>
        <source>each side of the sensor must be above 0 and at most %1 mm</source>
        <translation>chaque côté du capteur doit dépasser 0 et faire au plus %1 mm</translation>
    </message>
    <message>
        <source>the sensor format %1 is not in the catalogue in %2</source>
        <translation>le format de capteur %1 ne figure pas au catalogue en %2</translation>
    </message>
    <message>
        <source>each side of the resolution must be from 1 to %L1 pixels</source>
        <translation>chaque côté de la résolution doit aller de 1 à %L1 pixels</translation>
    </message>
    <message>
        <source>the focal length must be from %1 to %L2 mm</source>
        <translation>la focale doit aller de %1 à %L2 mm</translation>
    </message>
    <message>
        <source>the lens&apos;s range must go from a shorter to a longer focal length, both from %1 to %L2 mm</source>
        <translation>la plage de l&apos;objectif doit aller d&apos;une focale plus courte à une plus longue, toutes deux de %1 à %L2 mm</translation>
    </message>
    <message>
        <source>the focal length must lie in the lens&apos;s range</source>
        <translation>la focale doit se trouver dans la plage de l&apos;objectif</translation>
    </message>
    <message>
        <source>the mounting height must be from 0 to %L1 m</source>
        <translation>la hauteur de montage doit aller de 0 à %L1 m</translation>
    </message>
    <message>
        <source>the tilt must be from 0 to 90 degrees</source>
        <translation>l&apos;inclinaison doit aller de 0 à 90 degrés</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>la cible %1 est inconnue du planificateur</translation>
    </message>
    <message>
        <source>the target&apos;s height must be above 0 and at most %L1 m</source>
        <translation>la hauteur de la cible doit dépasser 0 et faire au plus %L1 m</translation>
    </message>
</context>
<context>
    <name>CamerasCsv</name>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation>un guillemet dans un champ qui ne commence pas par un guillemet</translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation>du texte après un guillemet fermant</translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation>un guillemet jamais refermé</translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation>« %1 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>The file has no header row of column names.</source>
        <translation>Le fichier n&apos;a pas de ligne d&apos;en-tête avec les noms des colonnes.</translation>
    </message>
    <message>
        <source>The column “%1” comes twice.</source>
        <translation>La colonne « %1 » apparaît deux fois.</translation>
    </message>
    <message>
        <source>The header row names none of the columns of a camera (%1).</source>
        <translation>La ligne d&apos;en-tête ne nomme aucune des colonnes d&apos;une caméra (%1).</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation>Ligne %1 : %2.</translation>
    </message>
    <message>
        <source>The file has more than %L1 cameras.</source>
        <translation>Le fichier compte plus de %L1 caméras.</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation>le nom contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>a camera needs both x and y, or neither</source>
        <translation>une caméra a besoin de x et de y, ou d&apos;aucun des deux</translation>
    </message>
    <message>
        <source>“aspect” is not 4:3 or 16:9</source>
        <translation>« aspect » n&apos;est ni 4:3 ni 16:9</translation>
    </message>
    <message>
        <source>the sensor %1 is not in the catalogue</source>
        <translation>le capteur %1 ne figure pas au catalogue</translation>
    </message>
    <message>
        <source>“sensor-size” is not a size like 5.37x3.02</source>
        <translation>« sensor-size » n&apos;est pas une taille comme 5.37x3.02</translation>
    </message>
    <message>
        <source>“resolution” is not a size like 1920x1080</source>
        <translation>« resolution » n&apos;est pas une taille comme 1920x1080</translation>
    </message>
    <message>
        <source>“focal-range” is not a range like 2.8-12</source>
        <translation>« focal-range » n&apos;est pas une plage comme 2.8-12</translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation>la cible %1 est inconnue du planificateur</translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation>Tourner %1</translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Ajouter %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Change the plan picture</source>
        <translation>Changer l&apos;image du plan</translation>
    </message>
    <message>
        <source>Set the scale</source>
        <translation>Régler l&apos;échelle</translation>
    </message>
    <message>
        <source>Change the units</source>
        <translation>Changer les unités</translation>
    </message>
    <message>
        <source>Change the profile</source>
        <translation>Changer le profil</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Tracer un mur</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Tracer une zone</translation>
    </message>
    <message>
        <source>Delete Wall</source>
        <translation>Supprimer le mur</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Supprimer la zone</translation>
    </message>
    <message>
        <source>Move Wall</source>
        <translation>Déplacer le mur</translation>
    </message>
    <message>
        <source>Move Zone</source>
        <translation>Déplacer la zone</translation>
    </message>
    <message>
        <source>Change Wall Height</source>
        <translation>Modifier la hauteur du mur</translation>
    </message>
    <message>
        <source>Change Zone</source>
        <translation>Modifier la zone</translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Type a height above 0 and at most %L1, or nothing for a wall of full height.</source>
        <translation>Saisissez une hauteur supérieure à 0 et d&apos;au plus %L1, ou rien pour un mur plein.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Required level</source>
        <translation>Niveau requis</translation>
    </message>
    <message>
        <source>Required &amp;level:</source>
        <translation>Niveau &amp;requis :</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Zone Colour</source>
        <translation>Couleur de la zone</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
</context>
<context>
    <name>DrawingTexts</name>
    <message>
        <source>Side view: mounted at %1, tilted %2, vertical angle %3</source>
        <translation>Vue de profil : montée à %1, inclinée de %2, angle vertical %3</translation>
    </message>
    <message>
        <source>Plan view: horizontal angle %1</source>
        <translation>Vue en plan : angle horizontal %1</translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation>%1 : de %2 à %3</translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation>%1 : non atteint</translation>
    </message>
    <message>
        <source>%1 behind the mast</source>
        <translation>%1 derrière le mât</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>de %1</translation>
    </message>
    <message>
        <source>View on the ground: %1 to the horizon</source>
        <translation>Vue au sol : %1 jusqu&apos;à l&apos;horizon</translation>
    </message>
    <message>
        <source>View on the ground: %1 to %2</source>
        <translation>Vue au sol : %1 à %2</translation>
    </message>
    <message>
        <source>Dead zone: 0 to %1 from the mast</source>
        <translation>Zone aveugle : de 0 à %1 depuis le mât</translation>
    </message>
    <message>
        <source>near edge %1</source>
        <translation>limite proche %1</translation>
    </message>
    <message>
        <source>far edge %1</source>
        <translation>limite éloignée %1</translation>
    </message>
    <message>
        <source>tilt %1</source>
        <translation>inclinaison %1</translation>
    </message>
    <message>
        <source>heights drawn %1</source>
        <translation>hauteurs dessinées %1</translation>
    </message>
    <message>
        <source>width %1</source>
        <translation>largeur %1</translation>
    </message>
    <message>
        <source>to the horizon</source>
        <translation>jusqu&apos;à l&apos;horizon</translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>FileProblemTexts</name>
    <message>
        <source>There is no file by that name.</source>
        <translation>Aucun fichier ne porte ce nom.</translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a pipe or a device); it was not read.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un tube ou un périphérique) ; il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation>Le fichier est trop volumineux.</translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation>Le fichier n&apos;a pas pu être lu : %1.</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 must be an object</source>
        <translation>%1 doit être un objet</translation>
    </message>
    <message>
        <source>%1 has no “%2”</source>
        <translation>%1 n&apos;a pas de « %2 »</translation>
    </message>
    <message>
        <source>“%1” of %2</source>
        <translation>« %1 » (%2)</translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation>%1 doit être un nombre</translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3</source>
        <translation>%1 doit être compris entre %2 et %3</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation>%1 doit être un texte</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation>%1 contient un caractère de contrôle</translation>
    </message>
    <message>
        <source>%1 has an unknown member “%2”</source>
        <translation>%1 a un membre inconnu « %2 »</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>la caméra %1</translation>
    </message>
    <message>
        <source>%1 must be below 360</source>
        <translation>%1 doit être inférieur à 360</translation>
    </message>
    <message>
        <source>the sensor of camera %1</source>
        <translation>le capteur de la caméra %1</translation>
    </message>
    <message>
        <source>%1 is not 4:3 or 16:9</source>
        <translation>%1 n&apos;est ni 4:3 ni 16:9</translation>
    </message>
    <message>
        <source>%1 is not a format of the catalogue in %2</source>
        <translation>%1 n&apos;est pas un format du catalogue en %2</translation>
    </message>
    <message>
        <source>the resolution of camera %1</source>
        <translation>la résolution de la caméra %1</translation>
    </message>
    <message>
        <source>the lens of camera %1</source>
        <translation>l&apos;objectif de la caméra %1</translation>
    </message>
    <message>
        <source>the target of camera %1</source>
        <translation>la cible de la caméra %1</translation>
    </message>
    <message>
        <source>%1 is not a target the planner knows</source>
        <translation>%1 n&apos;est pas une cible connue du planificateur</translation>
    </message>
    <message>
        <source>camera %1: %2</source>
        <translation>caméra %1 : %2</translation>
    </message>
    <message>
        <source>the plan picture is not a PNG, JPEG or SVG picture, or it is damaged</source>
        <translation>l&apos;image du plan n&apos;est pas une image PNG, JPEG ou SVG, ou elle est endommagée</translation>
    </message>
    <message>
        <source>the plan picture is not of the type the file names</source>
        <translation>l&apos;image du plan n&apos;est pas du type que le fichier indique</translation>
    </message>
    <message>
        <source>the plan picture has more than %L1 pixels</source>
        <translation>l&apos;image du plan a plus de %L1 pixels</translation>
    </message>
    <message>
        <source>the plan picture has no pixels</source>
        <translation>l&apos;image du plan n&apos;a aucun pixel</translation>
    </message>
    <message>
        <source>the site</source>
        <translation>le site</translation>
    </message>
    <message>
        <source>%1 is not “metric” or “imperial”</source>
        <translation>%1 n&apos;est ni « metric » ni « imperial »</translation>
    </message>
    <message>
        <source>the profile</source>
        <translation>le profil</translation>
    </message>
    <message>
        <source>%1 is not a profile the planner knows</source>
        <translation>%1 n&apos;est pas un profil connu du planificateur</translation>
    </message>
    <message>
        <source>the plan</source>
        <translation>le plan</translation>
    </message>
    <message>
        <source>%1 must be above 0</source>
        <translation>%1 doit être supérieur à 0</translation>
    </message>
    <message>
        <source>the plan picture</source>
        <translation>l&apos;image du plan</translation>
    </message>
    <message>
        <source>%1 is not “png”, “jpeg” or “svg”</source>
        <translation>%1 n&apos;est ni « png », ni « jpeg », ni « svg »</translation>
    </message>
    <message>
        <source>%1 is not Base64 text</source>
        <translation>%1 n&apos;est pas du texte Base64</translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation>%1 doit être une liste</translation>
    </message>
    <message>
        <source>the site has more than %L1 cameras</source>
        <translation>le site compte plus de %L1 caméras</translation>
    </message>
    <message>
        <source>The file is damaged or incomplete: its text breaks off or goes wrong at byte %L1.</source>
        <translation>Le fichier est endommagé ou incomplet : son texte s&apos;interrompt ou devient incorrect à l&apos;octet %L1.</translation>
    </message>
    <message>
        <source>This is not a site file of the planner.</source>
        <translation>Ce n&apos;est pas un fichier de site du planificateur.</translation>
    </message>
    <message>
        <source>The file is damaged: it holds a number out of all range.</source>
        <translation>Le fichier est endommagé : il contient un nombre hors de toute limite.</translation>
    </message>
    <message>
        <source>This site was saved by a newer version of the planner (file format %1; this version reads up to %2). Open it with the newer version.</source>
        <translation>Ce site a été enregistré par une version plus récente du planificateur (format de fichier %1 ; cette version lit jusqu&apos;au %2). Ouvrez-le avec la version plus récente.</translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation>Le fichier est endommagé : %1.</translation>
    </message>
    <message>
        <source>The file is larger than %L1 MiB: it is not a site file of the planner.</source>
        <translation>Le fichier dépasse %L1 Mio : ce n&apos;est pas un fichier de site du planificateur.</translation>
    </message>
    <message>
        <source>%1 must have from %L2 to %L3 points</source>
        <translation>%1 doit compter de %L2 à %L3 points</translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation>le point %1 de %2</translation>
    </message>
    <message>
        <source>%1 must be a pair of numbers [x, y]</source>
        <translation>%1 doit être une paire de nombres [x, y]</translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation>le mur %1</translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation>la zone %1</translation>
    </message>
    <message>
        <source>%1 is not a level of the profile “%2”</source>
        <translation>%1 n&apos;est pas un niveau du profil « %2 »</translation>
    </message>
    <message>
        <source>%1 is not a colour written #rrggbb</source>
        <translation>%1 n&apos;est pas une couleur de la forme #rrggbb</translation>
    </message>
    <message>
        <source>the outline of zone %1 crosses or doubles back on itself, or encloses no area</source>
        <translation>le contour de la zone %1 se croise ou revient sur lui-même, ou n&apos;entoure aucune surface</translation>
    </message>
    <message>
        <source>the site has more than %L1 walls</source>
        <translation>le site compte plus de %L1 murs</translation>
    </message>
    <message>
        <source>the site has more than %L1 zones</source>
        <translation>le site compte plus de %L1 zones</translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation>%1 · page %2 sur %3</translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation>le rapport n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>Site plan: %1</source>
        <translation>Plan du site : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) · profile %1 · %2</source>
        <translation>
            <numerusform>%n caméra · profil %1 · %2</numerusform>
            <numerusform>%n caméras · profil %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation>Caméra : %1</translation>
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
        <translation>%1 (objectif %2–%3 mm)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation>%1 en largeur, %2 en hauteur</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation>%1 × %2 px</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Hauteur de montage</translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>%1, %2 tall</source>
        <translation>%1, %2 de haut</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Angle horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angle vertical</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 depuis le mât</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Limite éloignée</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>aucune : elle voit jusqu&apos;à l&apos;horizon</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation>%1 (%2 sur %3)</translation>
    </message>
    <message>
        <source>Schedule: settings</source>
        <translation>Tableau des caméras : réglages</translation>
    </message>
    <message>
        <source>Schedule: results</source>
        <translation>Tableau des caméras : résultats</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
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
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Observe</source>
        <translation>Observation</translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspection</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Silhouette</translation>
    </message>
    <message>
        <source>Discern</source>
        <translation>Distinction</translation>
    </message>
    <message>
        <source>Perceive</source>
        <translation>Perception</translation>
    </message>
    <message>
        <source>Characterise</source>
        <translation>Caractérisation</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validation</translation>
    </message>
    <message>
        <source>Scrutinise</source>
        <translation>Examen détaillé</translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation>Surveillance</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation>Reconnaissance</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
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
        <translation>Part de la hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Car</source>
        <translation>Voiture</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Immeuble</translation>
    </message>
</context>
<context>
    <name>zorvane::CoverageLegend</name>
    <message>
        <source>Coverage map legend</source>
        <translation>Légende de la carte de couverture</translation>
    </message>
    <message>
        <source>Each point of the plan has the colour of the best level a camera reaches there: %1.</source>
        <translation>Chaque point du plan prend la couleur du meilleur niveau qu&apos;une caméra y atteint : %1.</translation>
    </message>
    <message>
        <source>Best level reached</source>
        <translation>Meilleur niveau atteint</translation>
    </message>
</context>
<context>
    <name>zorvane::PropertiesPanel</name>
    <message>
        <source>No camera is selected. Click one on the plan or choose a row of the schedule.</source>
        <translation>Aucune caméra n&apos;est sélectionnée. Cliquez-en une sur le plan ou choisissez une ligne du tableau.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Sensor and lens</source>
        <translation>Capteur et objectif</translation>
    </message>
    <message>
        <source>Mounting and target</source>
        <translation>Montage et cible</translation>
    </message>
    <message>
        <source>What it sees</source>
        <translation>Ce qu&apos;elle voit</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation>&amp;X :</translation>
    </message>
    <message>
        <source>Position from the left of the plan</source>
        <translation>Position depuis la gauche du plan</translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation>&amp;Y :</translation>
    </message>
    <message>
        <source>Position from the top of the plan</source>
        <translation>Position depuis le haut du plan</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Orientation :</translation>
    </message>
    <message>
        <source>Direction, degrees clockwise from the top of the plan</source>
        <translation>Orientation, en degrés dans le sens horaire depuis le haut du plan</translation>
    </message>
    <message>
        <source>&amp;Sensor:</source>
        <translation>Ca&amp;pteur :</translation>
    </message>
    <message>
        <source>Sensor format</source>
        <translation>Format du capteur</translation>
    </message>
    <message>
        <source>Sensor &amp;width:</source>
        <translation>&amp;Largeur du capteur :</translation>
    </message>
    <message>
        <source>Sensor width</source>
        <translation>Largeur du capteur</translation>
    </message>
    <message>
        <source>Sensor height</source>
        <translation>Hauteur du capteur</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>&amp;Résolution :</translation>
    </message>
    <message>
        <source>Resolution width in pixels</source>
        <translation>Largeur de la résolution en pixels</translation>
    </message>
    <message>
        <source>by:</source>
        <translation>par :</translation>
    </message>
    <message>
        <source>Resolution height in pixels</source>
        <translation>Hauteur de la résolution en pixels</translation>
    </message>
    <message>
        <source>&amp;Lens:</source>
        <translation>Ob&amp;jectif :</translation>
    </message>
    <message>
        <source>Lens type</source>
        <translation>Type d&apos;objectif</translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Shortest focal length of the lens</source>
        <translation>Focale la plus courte de l&apos;objectif</translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation>La plus longue :</translation>
    </message>
    <message>
        <source>Longest focal length of the lens</source>
        <translation>Focale la plus longue de l&apos;objectif</translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation>Hauteur de montage</translation>
    </message>
    <message>
        <source>&amp;Tilt:</source>
        <translation>In&amp;clinaison :</translation>
    </message>
    <message>
        <source>Tilt, degrees below the horizontal</source>
        <translation>Inclinaison, en degrés sous l&apos;horizontale</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Target height</source>
        <translation>Hauteur de la cible</translation>
    </message>
    <message>
        <source>Horizontal angle:</source>
        <translation>Angle horizontal :</translation>
    </message>
    <message>
        <source>Vertical angle:</source>
        <translation>Angle vertical :</translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation>Zone aveugle :</translation>
    </message>
    <message>
        <source>Far edge:</source>
        <translation>Limite éloignée :</translation>
    </message>
    <message>
        <source>Size in millimetres</source>
        <translation>Taille en millimètres</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Varifocal</source>
        <translation>Varifocale</translation>
    </message>
    <message>
        <source>Side view</source>
        <translation>Vue de profil</translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation>%1 depuis le mât</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation>aucune : elle voit jusqu&apos;à l&apos;horizon</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>Sensor he&amp;ight:</source>
        <translation>&amp;Hauteur du capteur :</translation>
    </message>
    <message>
        <source>Fo&amp;cal length:</source>
        <translation>Focal&amp;e :</translation>
    </message>
    <message>
        <source>Sh&amp;ortest:</source>
        <translation>La plus co&amp;urte :</translation>
    </message>
    <message>
        <source>&amp;Mounting height:</source>
        <translation>Hauteur de &amp;montage :</translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation>Ci&amp;ble :</translation>
    </message>
    <message>
        <source>Target hei&amp;ght:</source>
        <translation>Hau&amp;teur de la cible :</translation>
    </message>
    <message>
        <source>%1 (≥ %2):</source>
        <comment>a density level&apos;s name and its threshold, as a label</comment>
        <translation>%1 (≥ %2) :</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Orientation (°)</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Capteur</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Focal length (mm)</source>
        <translation>Focale (mm)</translation>
    </message>
    <message>
        <source>Lens range (mm)</source>
        <translation>Plage de l&apos;objectif (mm)</translation>
    </message>
    <message>
        <source>Height (%1)</source>
        <translation>Hauteur (%1)</translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation>Inclinaison (°)</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Target height (%1)</source>
        <translation>Hauteur de la cible (%1)</translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation>Angle horizontal</translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation>Angle vertical</translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation>Zone aveugle</translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation>Limite éloignée</translation>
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
        <translation>fixe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>horizon</source>
        <translation>horizon</translation>
    </message>
    <message>
        <source>not reached</source>
        <translation>non atteint</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleView</name>
    <message>
        <source>Schedule of cameras</source>
        <translation>Tableau des caméras</translation>
    </message>
</context>
<context>
    <name>zorvane::SiteDocument</name>
    <message>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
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
        <translation>Cliquez sur le plan à l&apos;emplacement de la caméra (Entrée : le milieu de la vue ; Échap : annuler).</translation>
    </message>
    <message>
        <source>Draw a line along a length you know on the plan (Esc: cancel).</source>
        <translation>Tracez sur le plan une ligne le long d&apos;une longueur connue (Échap : annuler).</translation>
    </message>
    <message>
        <source>About the Site Planner</source>
        <translation>À propos du planificateur de site</translation>
    </message>
    <message>
        <source>Zorvane Site Planner %1
Plans where CCTV cameras stand on a site and what each one sees.</source>
        <translation>Zorvane Site Planner %1
Planifie l&apos;emplacement des caméras de vidéosurveillance sur un site et ce que chacune voit.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation>U&amp;nités</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;New Site</source>
        <translation>&amp;Nouveau site</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Set S&amp;cale by a Line</source>
        <translation>Régler l&apos;é&amp;chelle par une ligne</translation>
    </message>
    <message>
        <source>Picture &amp;Width...</source>
        <translation>&amp;Largeur de l&apos;image...</translation>
    </message>
    <message>
        <source>&amp;Import Cameras from CSV...</source>
        <translation>Importer des caméras depuis un CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Export Cameras as CSV...</source>
        <translation>E&amp;xporter les caméras en CSV...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primer...</translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation>Propriétés de la caméra</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Tableau des caméras</translation>
    </message>
    <message>
        <source>Camera &amp;Properties</source>
        <translation>&amp;Propriétés de la caméra</translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation>Tablea&amp;u des caméras</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Add Camera</source>
        <translation>A&amp;jouter une caméra</translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation>Tourner à &amp;gauche</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit to Site</source>
        <translation>A&amp;juster au site</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation>&amp;Métrique</translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation>&amp;Impérial</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Index</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation>Plan du site</translation>
    </message>
    <message>
        <source>Untitled site</source>
        <translation>Site sans titre</translation>
    </message>
    <message>
        <source>%1[*] - Zorvane Site Planner</source>
        <translation>%1[*] - Zorvane Site Planner</translation>
    </message>
    <message>
        <source>Site files (*.zsite)</source>
        <translation>Fichiers de site (*.zsite)</translation>
    </message>
    <message>
        <source>The site “%1” has changes that are not saved. Save them?</source>
        <translation>Le site « %1 » a des modifications non enregistrées. Les enregistrer ?</translation>
    </message>
    <message>
        <source>Save the Site</source>
        <translation>Enregistrer le site</translation>
    </message>
    <message>
        <source>The site could not be saved as %1: %2</source>
        <translation>Le site n&apos;a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>Open a Site</source>
        <translation>Ouvrir un site</translation>
    </message>
    <message>
        <source>%1 could not be opened.

%2</source>
        <translation>%1 n&apos;a pas pu être ouvert.

%2</translation>
    </message>
    <message>
        <source>The site planner ended without saving the changes to “%1” (kept at %2). Restore them?</source>
        <translation>Le planificateur de site s&apos;est arrêté sans enregistrer les modifications de « %1 » (conservées à %2). Les restaurer ?</translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation>Restaurer les modifications</translation>
    </message>
    <message>
        <source>The changes could not be restored.

%1</source>
        <translation>Les modifications n&apos;ont pas pu être restaurées.

%1</translation>
    </message>
    <message>
        <source>Plan Picture</source>
        <translation>Image du plan</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation>Images (*.png *.jpg *.jpeg *.svg)</translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG or SVG picture, or it is damaged.</source>
        <translation>Ce n&apos;est pas une image PNG, JPEG ou SVG, ou elle est endommagée.</translation>
    </message>
    <message>
        <source>The picture has more than %L1 pixels.</source>
        <translation>L&apos;image a plus de %L1 pixels.</translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation>L&apos;image n&apos;a aucun pixel.</translation>
    </message>
    <message>
        <source>%1 cannot be the plan.

%2</source>
        <translation>%1 ne peut pas servir de plan.

%2</translation>
    </message>
    <message>
        <source>Set the plan&apos;s scale: File &gt; Set Scale by a Line.</source>
        <translation>Réglez l&apos;échelle du plan : Fichier &gt; Régler l&apos;échelle par une ligne.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Exporter le rapport</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation>L&apos;imprimante n&apos;a pas pu être utilisée.</translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation>Importer des caméras</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The file has no camera.</source>
        <translation>Le fichier ne contient aucune caméra.</translation>
    </message>
    <message>
        <source>No camera was imported from %1.

%2</source>
        <translation>Aucune caméra n&apos;a été importée depuis %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>Import %n camera(s)</source>
        <translation>
            <numerusform>Importer %n caméra</numerusform>
            <numerusform>Importer %n caméras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) had no place on the plan: they stand in a row, to be moved.</source>
        <translation>
            <numerusform>%n caméra n&apos;avait pas de place sur le plan : elle se trouve sous le plan, à déplacer.</numerusform>
            <numerusform>%n caméras n&apos;avaient pas de place sur le plan : elles sont alignées, à déplacer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Cameras</source>
        <translation>Exporter les caméras</translation>
    </message>
    <message>
        <source>The cameras could not be written to %1: %2</source>
        <translation>Les caméras n&apos;ont pas pu être écrites dans %1 : %2</translation>
    </message>
    <message>
        <source>Set the Scale</source>
        <translation>Régler l&apos;échelle</translation>
    </message>
    <message>
        <source>The line is %L1 pixels of the picture long. How long is it on the site (%2)?</source>
        <translation>La ligne mesure %L1 pixels de l&apos;image. Quelle est sa longueur sur le site (%2) ?</translation>
    </message>
    <message>
        <source>Picture Width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>How wide is the whole plan picture on the site (%1)?</source>
        <translation>Quelle est la largeur de toute l&apos;image du plan sur le site (%1) ?</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation>Pro&amp;fil</translation>
    </message>
    <message>
        <source>Plan Pict&amp;ure...</source>
        <translation>&amp;Image du plan...</translation>
    </message>
    <message>
        <source>Export Repor&amp;t...</source>
        <translation>Exporter le rappor&amp;t...</translation>
    </message>
    <message>
        <source>Dupli&amp;cate Camera</source>
        <translation>D&amp;upliquer la caméra</translation>
    </message>
    <message>
        <source>Turn Ri&amp;ght</source>
        <translation>Tourner à &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>&amp;Zones</source>
        <translation>&amp;Zones</translation>
    </message>
    <message>
        <source>&amp;Coverage Map</source>
        <translation>Carte de c&amp;ouverture</translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation>Trou&amp;s de couverture</translation>
    </message>
    <message>
        <source>Click the wall&apos;s corners on the plan (Enter or a double-click: done; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Cliquez sur le plan pour placer les sommets du mur (Entrée ou double-clic : terminer ; Retour arrière : retirer un sommet ; Alt : sans accrochage ; Échap : annuler).</translation>
    </message>
    <message>
        <source>Click the zone&apos;s corners on the plan (Enter or a double-click: close it; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation>Cliquez sur le plan pour placer les sommets de la zone (Entrée ou double-clic : la fermer ; Retour arrière : retirer un sommet ; Alt : sans accrochage ; Échap : annuler).</translation>
    </message>
    <message>
        <source>D&amp;raw</source>
        <translation>De&amp;ssin</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Draw &amp;Wall</source>
        <translation>Tracer un &amp;mur</translation>
    </message>
    <message>
        <source>Draw &amp;Zone</source>
        <translation>Tracer une &amp;zone</translation>
    </message>
    <message>
        <source>Wall &amp;Height...</source>
        <translation>&amp;Hauteur du mur...</translation>
    </message>
    <message>
        <source>Zone &amp;Properties...</source>
        <translation>&amp;Propriétés de la zone...</translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation>Tracer un mur</translation>
    </message>
    <message>
        <source>A site holds at most %L1 walls.</source>
        <translation>Un site compte au plus %L1 murs.</translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation>Tracer une zone</translation>
    </message>
    <message>
        <source>A site holds at most %L1 zones.</source>
        <translation>Un site compte au plus %L1 zones.</translation>
    </message>
    <message>
        <source>A zone&apos;s outline must enclose an area and must not cross or double back on itself.</source>
        <translation>Le contour d&apos;une zone doit entourer une surface, sans se croiser ni revenir sur lui-même.</translation>
    </message>
    <message>
        <source>Wall Height</source>
        <translation>Hauteur du mur</translation>
    </message>
    <message>
        <source>How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.</source>
        <translation>Quelle est la hauteur du mur ou de l&apos;obstacle (%1) ? Laissez vide pour un mur plein.</translation>
    </message>
    <message>
        <source>Zone Properties</source>
        <translation>Propriétés de la zone</translation>
    </message>
    <message>
        <source>At this scale part of the site would lie more than %L1 km from the plan&apos;s corner, beyond what a site file holds. The scale is unchanged.</source>
        <translation>À cette échelle, une partie du site se trouverait à plus de %L1 km de l&apos;angle du plan, au-delà de ce qu&apos;un fichier de site peut contenir. L&apos;échelle n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>The check cannot take this zone: its outline crosses itself or encloses no area, or the profile has no such level.</source>
        <translation>Le contrôle ne peut pas prendre en compte cette zone : son contour se croise ou n&apos;entoure aucune surface, ou le profil n&apos;a pas ce niveau.</translation>
    </message>
    <message>
        <source>A part of a camera&apos;s view could not be worked out and counts as not covered: the zone is covered at least this much.</source>
        <translation>Une partie du champ d&apos;une caméra n&apos;a pas pu être calculée et compte comme non couverte : la zone est couverte au moins dans cette proportion.</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non contrôlée</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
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
        <translation>Zone</translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation>Niveau requis</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesView</name>
    <message>
        <source>Zones and their coverage</source>
        <translation>Zones et leur couverture</translation>
    </message>
</context>
</TS>

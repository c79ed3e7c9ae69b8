<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CameraChecks</name>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position is more than %L1 m from the plan&apos;s corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the direction must be from 0 up to 360 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each side of the sensor must be above 0 and at most %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sensor format %1 is not in the catalogue in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>each side of the resolution must be from 1 to %L1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the focal length must be from %1 to %L2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lens&apos;s range must go from a shorter to a longer focal length, both from %1 to %L2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the focal length must lie in the lens&apos;s range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the mounting height must be from 0 to %L1 m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tilt must be from 0 to 90 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target&apos;s height must be above 0 and at most %L1 m</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CamerasCsv</name>
    <message>
        <source>a quote inside a field that does not start with one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text after a closing quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a quote that is never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no header row of column names.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column “%1” comes twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header row names none of the columns of a camera (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has more than %L1 cameras.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a camera needs both x and y, or neither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“aspect” is not 4:3 or 16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sensor %1 is not in the catalogue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“sensor-size” is not a size like 5.37x3.02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“resolution” is not a size like 1920x1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“focal-range” is not a range like 2.8-12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target %1 is not one the planner knows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandTexts</name>
    <message>
        <source>Move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the plan picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Wall Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopPrompts</name>
    <message>
        <source>Type a height above 0 and at most %L1, or nothing for a wall of full height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required &amp;level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawingTexts</name>
    <message>
        <source>Side view: mounted at %1, tilted %2, vertical angle %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan view: horizontal angle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 behind the mast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View on the ground: %1 to the horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View on the ground: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone: 0 to %1 from the mast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>near edge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>far edge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tilt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heights drawn %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to the horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileProblemTexts</name>
    <message>
        <source>There is no file by that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a regular file (it is a folder, a pipe or a device); it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 must be an object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be between %2 and %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a control character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has an unknown member “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be below 360</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sensor of camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not 4:3 or 16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a format of the catalogue in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the resolution of camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lens of camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target of camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a target the planner knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan picture is not a PNG, JPEG or SVG picture, or it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan picture is not of the type the file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan picture has more than %L1 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan picture has no pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not “metric” or “imperial”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a profile the planner knows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the plan picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not “png”, “jpeg” or “svg”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not Base64 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site has more than %L1 cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged or incomplete: its text breaks off or goes wrong at byte %L1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a site file of the planner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: it holds a number out of all range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This site was saved by a newer version of the planner (file format %1; this version reads up to %2). Open it with the newer version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is damaged: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is larger than %L1 MiB: it is not a site file of the planner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must have from %L2 to %L3 points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>point %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a pair of numbers [x, y]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a level of the profile “%2”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a colour written #rrggbb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the outline of zone %1 crosses or doubles back on itself, or encloses no area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site has more than %L1 walls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the site has more than %L1 zones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteReport</name>
    <message numerus="yes">
        <source>%n camera(s) · profile %1 · %2</source>
        <translation>
            <numerusform>%n camera · profile %1 · %2</numerusform>
            <numerusform>%n cameras · profile %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · page %2 of %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the report could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site plan: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (lens %2–%3 mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 across, %2 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × %2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 tall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule: settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule: results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SiteTexts</name>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Observe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perceive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Characterise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Validate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrutinise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EN 62676-4:2015</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IEC 62676-4:2025</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share of the picture height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::CoverageLegend</name>
    <message>
        <source>Coverage map legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each point of the plan has the colour of the best level a camera reaches there: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best level reached</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::PropertiesPanel</name>
    <message>
        <source>No camera is selected. Click one on the plan or choose a row of the schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor and lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounting and target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it sees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;X:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position from the left of the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position from the top of the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction, degrees clockwise from the top of the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sensor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor &amp;width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor he&amp;ight:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution width in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution height in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lens:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fo&amp;cal length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sh&amp;ortest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortest focal length of the lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest focal length of the lens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mounting height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mounting height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tilt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt, degrees below the horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;arget:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target hei&amp;ght:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far edge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size in millimetres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varifocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from the mast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: it sees to the horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (≥ %2):</source>
        <comment>a density level&apos;s name and its threshold, as a label</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal length (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens range (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target height (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dead zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::ScheduleView</name>
    <message>
        <source>Schedule of cameras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::SiteDocument</name>
    <message>
        <source>Camera %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::SiteWindow</name>
    <message numerus="yes">
        <source>Import %n camera(s)</source>
        <translation>
            <numerusform>Import %n camera</numerusform>
            <numerusform>Import %n cameras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s) had no place on the plan: they stand in a row, to be moved.</source>
        <translation>
            <numerusform>%n camera had no place on the plan: it stands under the plan, to be moved.</numerusform>
            <numerusform>%n cameras had no place on the plan: they stand in a row, to be moved.</numerusform>
        </translation>
    </message>
    <message>
        <source>Click on the plan where the camera stands (Enter: the middle of the view; Esc: cancel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw a line along a length you know on the plan (Esc: cancel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About the Site Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zorvane Site Planner %1
Plans where CCTV cameras stand on a site and what each one sees.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The System&apos;s Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Pict&amp;ure...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set S&amp;cale by a Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture &amp;Width...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Cameras from CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Cameras as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Repor&amp;t...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera &amp;Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupli&amp;cate Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Ri&amp;ght</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fit to Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - Zorvane Site Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site files (*.zsite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site “%1” has changes that are not saved. Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site could not be saved as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The site planner ended without saving the changes to “%1” (kept at %2). Restore them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes could not be restored.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a PNG, JPEG or SVG picture, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has more than %L1 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has no pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be the plan.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the plan&apos;s scale: File &gt; Set Scale by a Line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has no camera.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera was imported from %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Cameras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cameras could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The line is %L1 pixels of the picture long. How long is it on the site (%2)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How wide is the whole plan picture on the site (%1)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Coverage Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the wall&apos;s corners on the plan (Enter or a double-click: done; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the zone&apos;s corners on the plan (Enter or a double-click: close it; Backspace: take back a corner; Alt: no snapping; Esc: cancel).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;raw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw &amp;Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw &amp;Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall &amp;Height...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone &amp;Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A site holds at most %L1 walls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A site holds at most %L1 zones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A zone&apos;s outline must enclose an area and must not cross or double back on itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How high is the wall or obstacle (%1)? Leave it empty for a wall of full height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At this scale part of the site would lie more than %L1 km from the plan&apos;s corner, beyond what a site file holds. The scale is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesModel</name>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The check cannot take this zone: its outline crosses itself or encloses no area, or the profile has no such level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A part of a camera&apos;s view could not be worked out and counts as not covered: the zone is covered at least this much.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zorvane::ZonesView</name>
    <message>
        <source>Zones and their coverage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

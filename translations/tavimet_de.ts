<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MeasureTools</name>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>Metric</name>
    <message>
        <source>100 px</source>
        <translation>100 px</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>Die Einstellungen konnten nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>Die Einstellungen in %1 werden nicht gespeichert, bis die Datei repariert ist: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Diese Länge ist nicht plausibel: Verwenden Sie einen Gegenstand zwischen %1 mm und %2 mm Länge.</translation>
    </message>
    <message>
        <source>The object&apos;s length must be greater than zero.</source>
        <translation>Die Länge des Gegenstands muss größer als null sein.</translation>
    </message>
    <message>
        <source>A length of %1 mm is not plausible: use an object between %2 mm and %3 mm long.</source>
        <translation>Eine Länge von %1 mm ist nicht plausibel: Nehmen Sie einen Gegenstand zwischen %2 mm und %3 mm Länge.</translation>
    </message>
    <message>
        <source>Stretch the line to at least %1 px.</source>
        <translation>Ziehen Sie die Linie auf mindestens %1 px.</translation>
    </message>
    <message>
        <source>The monitor reports no physical size.</source>
        <translation>Der Monitor meldet keine physische Größe.</translation>
    </message>
    <message>
        <source>Type the object&apos;s length.</source>
        <translation>Geben Sie die Länge des Gegenstands ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length.</source>
        <translation>„%1“ ist keine Länge.</translation>
    </message>
    <message>
        <source>1 cm = %1 px on this screen</source>
        <translation>1 cm = %1 px auf diesem Bildschirm</translation>
    </message>
    <message>
        <source>%1 (the logical %2 dpi, not calibrated)</source>
        <translation>%1 (die logischen %2 dpi, nicht kalibriert)</translation>
    </message>
    <message>
        <source>%1 (calibrated: matches the logical resolution, %2 dpi)</source>
        <translation>%1 (kalibriert: entspricht der logischen Auflösung, %2 dpi)</translation>
    </message>
    <message>
        <source>%1 (calibrated, %2 times the logical %3 dpi)</source>
        <translation>%1 (kalibriert, das %2-Fache der logischen %3 dpi)</translation>
    </message>
    <message>
        <source>That would make the scale %1 times its logical size; a calibration must lie between %2 and %3 times. Check the object&apos;s length and the line.</source>
        <translation>Damit wäre die Skala %1-mal so groß wie ihre logische Größe; eine Kalibrierung muss zwischen dem %2- und %3-Fachen liegen. Prüfen Sie die Länge des Gegenstands und die Linie.</translation>
    </message>
</context>
<context>
    <name>QtCommandLine</name>
    <message>
        <source>value</source>
        <comment>the placeholder for an option&apos;s value, as in -style &lt;value&gt;</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Toolkit options (passed to Qt):</source>
        <translation>Optionen des Toolkits (an Qt weitergegeben):</translation>
    </message>
    <message>
        <source>An on-screen ruler that measures in pixels, centimetres or inches.</source>
        <translation>Ein Bildschirmlineal, das in Pixeln, Zentimetern oder Zoll misst.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformationen an.</translation>
    </message>
    <message>
        <source>%1: Unexpected argument &apos;%2&apos;.</source>
        <translation>%1: Unerwartetes Argument „%2“.</translation>
    </message>
    <message>
        <source>Opens the measuring layer over the screen at start; Escape ends the run.</source>
        <translation>Öffnet beim Start die Messebene über dem Bildschirm; Esc beendet das Programm.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleParser</name>
    <message>
        <source>That scale is too small or too large to measure with: a centimetre of the screen must read between %1 and %2 of its unit. Try a larger or a smaller unit.</source>
        <translation>Dieser Maßstab ist zu klein oder zu groß, um damit zu messen: Ein Zentimeter des Bildschirms muss zwischen %1 und %2 seiner Einheit entsprechen. Versuchen Sie eine größere oder kleinere Einheit.</translation>
    </message>
    <message>
        <source>The unit&apos;s name may hold only letters, digits, signs and blanks, no control characters or direction marks.</source>
        <translation>Der Name der Einheit darf nur Buchstaben, Ziffern, Zeichen und Leerzeichen enthalten, keine Steuerzeichen oder Richtungsmarken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a length with a unit, such as &quot;4.2 m&quot;, nor a ratio, such as &quot;1:500&quot;.</source>
        <translation>„%1“ ist weder eine Länge mit Einheit wie „4.2 m“ noch ein Verhältnis wie „1:500“.</translation>
    </message>
    <message>
        <source>Type what the span represents: a length with a unit, such as &quot;4.2 m&quot;, or a ratio, such as &quot;1:500&quot;.</source>
        <translation>Geben Sie ein, was die Strecke darstellt: eine Länge mit Einheit wie „4.2 m“ oder ein Verhältnis wie „1:500“.</translation>
    </message>
    <message>
        <source>Add the unit&apos;s name after the number, such as &quot;%1 m&quot;.</source>
        <translation>Fügen Sie nach der Zahl den Namen der Einheit an, etwa „%1 m“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ratio such as &quot;1:500&quot;.</source>
        <translation>„%1“ ist kein Verhältnis wie „1:500“.</translation>
    </message>
    <message>
        <source>The length must be greater than zero.</source>
        <translation>Die Länge muss größer als null sein.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s name &quot;%1&quot; is too long: use at most %n characters.</source>
        <translation>
            <numerusform>Der Name der Einheit „%1“ ist zu lang: Verwenden Sie höchstens %n Zeichen.</numerusform>
            <numerusform>Der Name der Einheit „%1“ ist zu lang: Verwenden Sie höchstens %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The span is 0 px long: set the marker at one end and point at the other first.</source>
        <translation>Die Strecke ist 0 px lang: Setzen Sie zuerst die Marke an ein Ende und zeigen Sie auf das andere.</translation>
    </message>
    <message>
        <source>Both sides of a ratio must be greater than zero, such as &quot;1:500&quot;.</source>
        <translation>Beide Seiten eines Verhältnisses müssen größer als null sein, etwa „1:500“.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleRow</name>
    <message>
        <source>Clear scale</source>
        <translation>Maßstab entfernen</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>kein Maßstab</translation>
    </message>
</context>
<context>
    <name>QtDialogAbout</name>
    <message>
        <source>Written by the Tavimet developers</source>
        <translation>Geschrieben von den Tavimet-Entwicklern</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Rechnername:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>Geräte-ID:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Prozessor:</translation>
    </message>
    <message>
        <source>Logical processors:</source>
        <translation>Logische Prozessoren:</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>Arbeitsspeicher:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Compiled with </source>
        <translation>Kompiliert mit </translation>
    </message>
    <message>
        <source>Build on %1</source>
        <translation>Erstellt am %1</translation>
    </message>
</context>
<context>
    <name>QtDialogCalibration</name>
    <message>
        <source>Bank card, long side (85.60 mm)</source>
        <translation>Bankkarte, lange Seite (85.60 mm)</translation>
    </message>
    <message>
        <source>10 cm of a real ruler</source>
        <translation>10 cm eines echten Lineals</translation>
    </message>
    <message>
        <source>Length typed in mm</source>
        <translation>Eingegebene Länge in mm</translation>
    </message>
    <message>
        <source>Length typed in inches</source>
        <translation>Eingegebene Länge in Zoll</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>Stretch the line to a real object</source>
        <translation>Linie auf einen echten Gegenstand ziehen</translation>
    </message>
    <message>
        <source>Hold the object against the screen with one end at the line&apos;s left bar and stretch the line to its other end: drag the line&apos;s end, or press the arrow keys (1 px, with Shift 10 px). Then choose the object and use the line.</source>
        <translation>Halten Sie den Gegenstand mit einem Ende an den linken Strich der Linie an den Bildschirm und ziehen Sie die Linie bis zu seinem anderen Ende: Ziehen Sie das Ende der Linie oder drücken Sie die Pfeiltasten (1 px, mit Umschalt 10 px). Wählen Sie dann den Gegenstand und übernehmen Sie die Linie.</translation>
    </message>
    <message>
        <source>&amp;Object:</source>
        <translation>&amp;Gegenstand:</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>&amp;Use the line</source>
        <translation>Linie ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Or take the monitor&apos;s own size</source>
        <translation>Oder die Größe nehmen, die der Monitor meldet</translation>
    </message>
    <message>
        <source>Use the &amp;monitor&apos;s size</source>
        <translation>Größe des &amp;Monitors verwenden</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Measure with the screen&apos;s logical resolution again</source>
        <translation>Wieder mit der logischen Auflösung des Bildschirms messen</translation>
    </message>
    <message>
        <source>Line: %1 px</source>
        <translation>Linie: %1 px</translation>
    </message>
    <message>
        <source>The monitor reports no usable physical size.</source>
        <translation>Der Monitor meldet keine brauchbare physische Größe.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi, which matches the logical resolution.</source>
        <translation>Der Monitor meldet %1 dpi, das entspricht der logischen Auflösung.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi: %2.</source>
        <translation>Der Monitor meldet %1 dpi: %2.</translation>
    </message>
</context>
<context>
    <name>QtDialogCustomScale</name>
    <message>
        <source>Set scale</source>
        <translation>Maßstab festlegen</translation>
    </message>
    <message>
        <source>What does the span of %1 px represent? A length with its unit, such as &quot;4.2 m&quot;, or a ratio on the screen&apos;s centimetres, such as &quot;1:500&quot;.</source>
        <translation>Was stellt die Strecke von %1 px dar? Eine Länge mit Einheit wie „4.2 m“ oder ein Verhältnis zu den Zentimetern des Bildschirms wie „1:500“.</translation>
    </message>
    <message>
        <source>4.2 m or 1:500</source>
        <translation>4.2 m oder 1:500</translation>
    </message>
</context>
<context>
    <name>QtDialogSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Hintergrund 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Hintergrund 2:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Metrical unit:</source>
        <translation>Maßeinheit:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Anzeigelinie</translation>
    </message>
    <message>
        <source>Show pixels beside the reading</source>
        <translation>Pixel neben dem Messwert anzeigen</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Ruler increases towards top when vertical</source>
        <translation>Senkrechtes Lineal zählt nach oben</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Kalibrierung:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>Count pixels at 100 % scaling</source>
        <translation>Pixel wie bei 100 % Skalierung zählen</translation>
    </message>
    <message>
        <source>Edge tolerance:</source>
        <translation>Kantentoleranz:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>100 pixels</source>
        <translation>100 Pixel</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Jenseits der Kanten des Lineals liegt hier nichts</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>Der Bildschirm kann hier nicht gelesen werden</translation>
    </message>
    <message>
        <source>No edge before the pointer</source>
        <translation>Keine Kante vor dem Zeiger</translation>
    </message>
    <message>
        <source>No edge after the pointer</source>
        <translation>Keine Kante nach dem Zeiger</translation>
    </message>
</context>
<context>
    <name>QtFileIo</name>
    <message>
        <source>a directory</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>eine Verknüpfung</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es ist %1, keine Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>ein anderes Programm hat sie geöffnet</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n bytes were written</source>
        <translation>
            <numerusform>nur %1 von %n Byte wurden geschrieben</numerusform>
            <numerusform>nur %1 von %n Bytes wurden geschrieben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtLanguageRow</name>
    <message>
        <source>System</source>
        <comment>the language: the desktop&apos;s</comment>
        <translation>System</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Gilt ab dem nächsten Start.</translation>
    </message>
</context>
<context>
    <name>QtLoupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupe</translation>
    </message>
</context>
<context>
    <name>QtLoupeDrawing</name>
    <message>
        <source>No screen content</source>
        <translation>Kein Bildschirminhalt</translation>
    </message>
</context>
<context>
    <name>QtMeasureLayer</name>
    <message>
        <source>Save the picture with its measurements</source>
        <translation>Bild mit seinen Messungen speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>QtMeasureToolBar</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A tool of the measuring layer with the key that chooses it.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>QtMeasureWindow</name>
    <message>
        <source>Measure on screen</source>
        <translation>Auf dem Bildschirm messen</translation>
    </message>
</context>
<context>
    <name>QtMeasurement</name>
    <message>
        <source>diagonal %1</source>
        <translation>Diagonale %1</translation>
    </message>
    <message>
        <source>Δx %1   Δy %2</source>
        <translation>Δx %1   Δy %2</translation>
    </message>
</context>
<context>
    <name>QtPushButtonFont</name>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
</context>
<context>
    <name>QtRulerMenu</name>
    <message>
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>New ruler</source>
        <translation>Neues Lineal</translation>
    </message>
    <message>
        <source>Toggle orientation</source>
        <translation>Ausrichtung wechseln</translation>
    </message>
    <message>
        <source>Copy reading</source>
        <translation>Messwert kopieren</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Kalibrieren...</translation>
    </message>
    <message>
        <source>Set scale...</source>
        <translation>Maßstab festlegen...</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Auf dem Bildschirm messen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snap to edges</source>
        <translation>An Kanten ausrichten</translation>
    </message>
    <message>
        <source>Measure gap</source>
        <translation>Abstand messen</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Farbe kopieren</translation>
    </message>
</context>
<context>
    <name>QtRulerUnit</name>
    <message>
        <source> (scale)</source>
        <translation> (Maßstab)</translation>
    </message>
    <message>
        <source> (at 100 %)</source>
        <translation> (bei 100 %)</translation>
    </message>
</context>
<context>
    <name>QtSettingsFile</name>
    <message>
        <source>its work copy %1 was not written completely</source>
        <translation>ihre Arbeitskopie %1 wurde nicht vollständig geschrieben</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>sie ist größer als %1</translation>
    </message>
    <message>
        <source>its directory cannot be created</source>
        <translation>ihr Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>it is a link that another user owns</source>
        <translation>sie ist eine Verknüpfung, die einem anderen Benutzer gehört</translation>
    </message>
    <message>
        <source>in %1, which it starts from, %2</source>
        <translation>in %1, von der sie ausgeht: %2</translation>
    </message>
    <message>
        <source>its new content cannot be written to %1: %2</source>
        <translation>ihr neuer Inhalt kann nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it cannot be replaced: %1</source>
        <translation>sie kann nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>it would grow to %1, more than the %2 that the program reads</source>
        <translation>sie würde auf %1 wachsen, mehr als die %2, die das Programm liest</translation>
    </message>
</context>
<context>
    <name>QtSettingsLock</name>
    <message>
        <source>its lock %1 is %2, not a file</source>
        <translation>ihre Sperre %1 ist %2, keine Datei</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; delete it</source>
        <translation>ihre Sperre %1 ist keine Sperrdatei; löschen Sie sie</translation>
    </message>
    <message>
        <source>its lock %1 belongs to another user and was left by a process that has ended; delete it</source>
        <translation>ihre Sperre %1 gehört einem anderen Benutzer und stammt von einem beendeten Prozess; löschen Sie sie</translation>
    </message>
    <message>
        <source>its lock %1 cannot be created</source>
        <translation>ihre Sperre %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its lock %1 is held by another process or cannot be removed</source>
        <translation>ihre Sperre %1 wird von einem anderen Prozess gehalten oder kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>its lock %1 cannot be taken</source>
        <translation>ihre Sperre %1 kann nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>QtSettingsWorkCopy</name>
    <message>
        <source>no folder for its work copy can be made</source>
        <translation>für ihre Arbeitskopie kann kein Ordner angelegt werden</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be written: %2</source>
        <translation>ihre Arbeitskopie %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be read: %2</source>
        <translation>ihre Arbeitskopie %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>sie ist verschwunden</translation>
    </message>
</context>
<context>
    <name>QtSwallowedLine</name>
    <message>
        <source>a quotation mark on line %1 is never closed</source>
        <translation>ein Anführungszeichen in Zeile %1 wird nie geschlossen</translation>
    </message>
    <message>
        <source>the line before it ends in \</source>
        <translation>die Zeile davor endet auf \</translation>
    </message>
    <message>
        <source>line %1 (%2) is read as part of the value on line %3, because %4</source>
        <translation>Zeile %1 (%2) wird als Teil des Werts in Zeile %3 gelesen, denn %4</translation>
    </message>
</context>
<context>
    <name>QtSystemInfo</name>
    <message>
        <source>%1 GB (Usable %2 GB)</source>
        <translation>%1 GB (nutzbar %2 GB)</translation>
    </message>
    <message>
        <source>Usable %1 GB</source>
        <translation>Nutzbar %1 GB</translation>
    </message>
</context>
</TS>

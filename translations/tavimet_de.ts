<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>New ruler</source>
        <translation>Neues Lineal</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Auf dem Bildschirm messen</translation>
    </message>
</context>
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
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>Die Einstellungen konnten nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>Die Einstellungen in %1 werden nicht gespeichert, bis die Datei repariert ist: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Diese Länge ist nicht plausibel: Verwenden Sie einen Gegenstand zwischen %1 mm und %2 mm Länge.</translation>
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
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Jenseits der Kanten des Lineals liegt hier nichts</translation>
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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>MainWindow</name>
    <message>
        <source>New ruler</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Medir en pantalla</translation>
    </message>
</context>
<context>
    <name>MeasureTools</name>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
</context>
<context>
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>No se pudo leer la configuración de %1: %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>La configuración de %1 no se guardará hasta que se corrija el archivo: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Esa longitud no es plausible: use un objeto de entre %1 mm y %2 mm de largo.</translation>
    </message>
</context>
<context>
    <name>QtCommandLine</name>
    <message>
        <source>value</source>
        <comment>the placeholder for an option&apos;s value, as in -style &lt;value&gt;</comment>
        <translation>valor</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>Toolkit options (passed to Qt):</source>
        <translation>Opciones del kit de herramientas (se pasan a Qt):</translation>
    </message>
    <message>
        <source>An on-screen ruler that measures in pixels, centimetres or inches.</source>
        <translation>Una regla en pantalla que mide en píxeles, centímetros o pulgadas.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Muestra la ayuda, incluidas las opciones específicas de Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>%1: Unexpected argument &apos;%2&apos;.</source>
        <translation>%1: argumento inesperado «%2».</translation>
    </message>
    <message>
        <source>Opens the measuring layer over the screen at start; Escape ends the run.</source>
        <translation>Abre la capa de medición sobre la pantalla al iniciar; Esc termina el programa.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleParser</name>
    <message>
        <source>That scale is too small or too large to measure with: a centimetre of the screen must read between %1 and %2 of its unit. Try a larger or a smaller unit.</source>
        <translation>Esa escala es demasiado pequeña o demasiado grande para medir con ella: un centímetro de la pantalla debe representar entre %1 y %2 de su unidad. Pruebe con una unidad mayor o menor.</translation>
    </message>
    <message>
        <source>The unit&apos;s name may hold only letters, digits, signs and blanks, no control characters or direction marks.</source>
        <translation>El nombre de la unidad solo puede contener letras, dígitos, signos y espacios, sin caracteres de control ni marcas de dirección.</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Aquí no hay nada más allá de los bordes de la regla</translation>
    </message>
</context>
<context>
    <name>QtMeasureLayer</name>
    <message>
        <source>Save the picture with its measurements</source>
        <translation>Guardar la imagen con sus medidas</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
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
        <translation>Medir en pantalla</translation>
    </message>
</context>
<context>
    <name>QtMeasurement</name>
    <message>
        <source>diagonal %1</source>
        <translation>diagonal %1</translation>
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

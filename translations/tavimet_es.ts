<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
        <translation>Pulg.</translation>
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
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>No se pudo guardar la configuración en %1: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Esa longitud no es plausible: use un objeto de entre %1 mm y %2 mm de largo.</translation>
    </message>
    <message>
        <source>The object&apos;s length must be greater than zero.</source>
        <translation>La longitud del objeto debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>A length of %1 mm is not plausible: use an object between %2 mm and %3 mm long.</source>
        <translation>Una longitud de %1 mm no es verosímil: use un objeto de entre %2 mm y %3 mm.</translation>
    </message>
    <message>
        <source>Stretch the line to at least %1 px.</source>
        <translation>Estire la línea hasta al menos %1 px.</translation>
    </message>
    <message>
        <source>The monitor reports no physical size.</source>
        <translation>El monitor no informa de ningún tamaño físico.</translation>
    </message>
    <message>
        <source>Type the object&apos;s length.</source>
        <translation>Escriba la longitud del objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length.</source>
        <translation>«%1» no es una longitud.</translation>
    </message>
    <message>
        <source>1 cm = %1 px on this screen</source>
        <translation>1 cm = %1 px en esta pantalla</translation>
    </message>
    <message>
        <source>%1 (the logical %2 dpi, not calibrated)</source>
        <translation>%1 (los %2 dpi lógicos, sin calibrar)</translation>
    </message>
    <message>
        <source>%1 (calibrated: matches the logical resolution, %2 dpi)</source>
        <translation>%1 (calibrado: coincide con la resolución lógica, %2 dpi)</translation>
    </message>
    <message>
        <source>%1 (calibrated, %2 times the logical %3 dpi)</source>
        <translation>%1 (calibrado, %2 veces los %3 dpi lógicos)</translation>
    </message>
    <message>
        <source>That would make the scale %1 times its logical size; a calibration must lie between %2 and %3 times. Check the object&apos;s length and the line.</source>
        <translation>Eso haría la escala %1 veces su tamaño lógico; una calibración debe estar entre %2 y %3 veces. Compruebe la longitud del objeto y la línea.</translation>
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
    <message>
        <source>&quot;%1&quot; is neither a length with a unit, such as &quot;4.2 m&quot;, nor a ratio, such as &quot;1:500&quot;.</source>
        <translation>«%1» no es una longitud con unidad, como «4.2 m», ni una proporción, como «1:500».</translation>
    </message>
    <message>
        <source>Type what the span represents: a length with a unit, such as &quot;4.2 m&quot;, or a ratio, such as &quot;1:500&quot;.</source>
        <translation>Escriba lo que representa el tramo: una longitud con unidad, como «4.2 m», o una proporción, como «1:500».</translation>
    </message>
    <message>
        <source>Add the unit&apos;s name after the number, such as &quot;%1 m&quot;.</source>
        <translation>Añada el nombre de la unidad tras el número, como «%1 m».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ratio such as &quot;1:500&quot;.</source>
        <translation>«%1» no es una proporción como «1:500».</translation>
    </message>
    <message>
        <source>The length must be greater than zero.</source>
        <translation>La longitud debe ser mayor que cero.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s name &quot;%1&quot; is too long: use at most %n characters.</source>
        <translation>
            <numerusform>El nombre de la unidad «%1» es demasiado largo: use como máximo %n carácter.</numerusform>
            <numerusform>El nombre de la unidad «%1» es demasiado largo: use como máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The span is 0 px long: set the marker at one end and point at the other first.</source>
        <translation>El tramo mide 0 px: primero ponga la marca en un extremo y señale el otro.</translation>
    </message>
    <message>
        <source>Both sides of a ratio must be greater than zero, such as &quot;1:500&quot;.</source>
        <translation>Ambos lados de una proporción deben ser mayores que cero, como «1:500».</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleRow</name>
    <message>
        <source>Clear scale</source>
        <translation>Quitar escala</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>sin escala</translation>
    </message>
</context>
<context>
    <name>QtDialogAbout</name>
    <message>
        <source>Written by the Tavimet developers</source>
        <translation>Escrito por los desarrolladores de Tavimet</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Nombre del equipo:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>ID del equipo:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Procesador:</translation>
    </message>
    <message>
        <source>Logical processors:</source>
        <translation>Procesadores lógicos:</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>RAM:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>Compiled with </source>
        <translation>Compilado con </translation>
    </message>
    <message>
        <source>Build on %1</source>
        <translation>Compilado el %1</translation>
    </message>
</context>
<context>
    <name>QtDialogCalibration</name>
    <message>
        <source>Bank card, long side (85.60 mm)</source>
        <translation>Tarjeta bancaria, lado largo (85.60 mm)</translation>
    </message>
    <message>
        <source>10 cm of a real ruler</source>
        <translation>10 cm de una regla real</translation>
    </message>
    <message>
        <source>Length typed in mm</source>
        <translation>Longitud escrita en mm</translation>
    </message>
    <message>
        <source>Length typed in inches</source>
        <translation>Longitud escrita en pulgadas</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Stretch the line to a real object</source>
        <translation>Estire la línea sobre un objeto real</translation>
    </message>
    <message>
        <source>Hold the object against the screen with one end at the line&apos;s left bar and stretch the line to its other end: drag the line&apos;s end, or press the arrow keys (1 px, with Shift 10 px). Then choose the object and use the line.</source>
        <translation>Sostenga el objeto contra la pantalla con un extremo en la barra izquierda de la línea y estire la línea hasta el otro extremo: arrastre el final de la línea o pulse las teclas de flecha (1 px, con Mayús 10 px). Luego elija el objeto y use la línea.</translation>
    </message>
    <message>
        <source>&amp;Object:</source>
        <translation>&amp;Objeto:</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longitud</translation>
    </message>
    <message>
        <source>&amp;Use the line</source>
        <translation>&amp;Usar la línea</translation>
    </message>
    <message>
        <source>Or take the monitor&apos;s own size</source>
        <translation>O tome el tamaño del propio monitor</translation>
    </message>
    <message>
        <source>Use the &amp;monitor&apos;s size</source>
        <translation>Usar el tamaño del &amp;monitor</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Measure with the screen&apos;s logical resolution again</source>
        <translation>Volver a medir con la resolución lógica de la pantalla</translation>
    </message>
    <message>
        <source>Line: %1 px</source>
        <translation>Línea: %1 px</translation>
    </message>
    <message>
        <source>The monitor reports no usable physical size.</source>
        <translation>El monitor no informa de un tamaño físico utilizable.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi, which matches the logical resolution.</source>
        <translation>El monitor informa de %1 dpi, que coincide con la resolución lógica.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi: %2.</source>
        <translation>El monitor informa de %1 dpi: %2.</translation>
    </message>
</context>
<context>
    <name>QtDialogCustomScale</name>
    <message>
        <source>Set scale</source>
        <translation>Establecer escala</translation>
    </message>
    <message>
        <source>What does the span of %1 px represent? A length with its unit, such as &quot;4.2 m&quot;, or a ratio on the screen&apos;s centimetres, such as &quot;1:500&quot;.</source>
        <translation>¿Qué representa el tramo de %1 px? Una longitud con su unidad, como «4.2 m», o una proporción sobre los centímetros de la pantalla, como «1:500».</translation>
    </message>
    <message>
        <source>4.2 m or 1:500</source>
        <translation>4.2 m o 1:500</translation>
    </message>
</context>
<context>
    <name>QtDialogSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Fondo 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Fondo 2:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Metrical unit:</source>
        <translation>Unidad de medida:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Show pixels beside the reading</source>
        <translation>Mostrar píxeles junto a la lectura</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Ruler increases towards top when vertical</source>
        <translation>La regla vertical crece hacia arriba</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibración:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Count pixels at 100 % scaling</source>
        <translation>Contar píxeles como con escala al 100 %</translation>
    </message>
    <message>
        <source>Edge tolerance:</source>
        <translation>Tolerancia de bordes:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>100 pixels</source>
        <translation>100 píxeles</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pulgada</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Aquí no hay nada más allá de los bordes de la regla</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>Aquí no se puede leer la pantalla</translation>
    </message>
    <message>
        <source>No edge before the pointer</source>
        <translation>No hay borde antes del puntero</translation>
    </message>
    <message>
        <source>No edge after the pointer</source>
        <translation>No hay borde después del puntero</translation>
    </message>
</context>
<context>
    <name>QtFileIo</name>
    <message>
        <source>a directory</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un enlace</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>otro programa lo tiene abierto</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n bytes were written</source>
        <translation>
            <numerusform>solo se escribieron %1 de %n byte</numerusform>
            <numerusform>solo se escribieron %1 de %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtLanguageRow</name>
    <message>
        <source>System</source>
        <comment>the language: the desktop&apos;s</comment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
</context>
<context>
    <name>QtLoupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
</context>
<context>
    <name>QtLoupeDrawing</name>
    <message>
        <source>No screen content</source>
        <translation>Sin contenido de pantalla</translation>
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
<context>
    <name>QtRulerMenu</name>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar en la bandeja</translation>
    </message>
    <message>
        <source>New ruler</source>
        <translation>Nueva regla</translation>
    </message>
    <message>
        <source>Toggle orientation</source>
        <translation>Cambiar orientación</translation>
    </message>
    <message>
        <source>Copy reading</source>
        <translation>Copiar lectura</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Set scale...</source>
        <translation>Establecer escala...</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Medir en pantalla</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Snap to edges</source>
        <translation>Ajustar a los bordes</translation>
    </message>
    <message>
        <source>Measure gap</source>
        <translation>Medir hueco</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Copiar color</translation>
    </message>
</context>
<context>
    <name>QtRulerUnit</name>
    <message>
        <source> (scale)</source>
        <translation> (escala)</translation>
    </message>
    <message>
        <source> (at 100 %)</source>
        <translation> (al 100 %)</translation>
    </message>
</context>
<context>
    <name>QtSettingsFile</name>
    <message>
        <source>its work copy %1 was not written completely</source>
        <translation>su copia de trabajo %1 no se escribió por completo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>es mayor que %1</translation>
    </message>
    <message>
        <source>its directory cannot be created</source>
        <translation>no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>it is a link that another user owns</source>
        <translation>es un enlace que pertenece a otro usuario</translation>
    </message>
    <message>
        <source>in %1, which it starts from, %2</source>
        <translation>en %1, del que parte: %2</translation>
    </message>
    <message>
        <source>its new content cannot be written to %1: %2</source>
        <translation>su nuevo contenido no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>it cannot be replaced: %1</source>
        <translation>no se puede reemplazar: %1</translation>
    </message>
    <message>
        <source>it would grow to %1, more than the %2 that the program reads</source>
        <translation>crecería hasta %1, más de los %2 que lee el programa</translation>
    </message>
</context>
<context>
    <name>QtSettingsLock</name>
    <message>
        <source>its lock %1 is %2, not a file</source>
        <translation>su bloqueo %1 es %2, no un archivo</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; delete it</source>
        <translation>su bloqueo %1 no es un archivo de bloqueo; bórrelo</translation>
    </message>
    <message>
        <source>its lock %1 belongs to another user and was left by a process that has ended; delete it</source>
        <translation>su bloqueo %1 pertenece a otro usuario y lo dejó un proceso que ya terminó; bórrelo</translation>
    </message>
    <message>
        <source>its lock %1 cannot be created</source>
        <translation>no se puede crear su bloqueo %1</translation>
    </message>
    <message>
        <source>its lock %1 is held by another process or cannot be removed</source>
        <translation>su bloqueo %1 lo tiene otro proceso o no se puede quitar</translation>
    </message>
    <message>
        <source>its lock %1 cannot be taken</source>
        <translation>no se puede tomar su bloqueo %1</translation>
    </message>
</context>
<context>
    <name>QtSettingsWorkCopy</name>
    <message>
        <source>no folder for its work copy can be made</source>
        <translation>no se puede crear una carpeta para su copia de trabajo</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be written: %2</source>
        <translation>su copia de trabajo %1 no se puede escribir: %2</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be read: %2</source>
        <translation>su copia de trabajo %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ha desaparecido</translation>
    </message>
</context>
<context>
    <name>QtSwallowedLine</name>
    <message>
        <source>a quotation mark on line %1 is never closed</source>
        <translation>unas comillas en la línea %1 nunca se cierran</translation>
    </message>
    <message>
        <source>the line before it ends in \</source>
        <translation>la línea anterior termina en \</translation>
    </message>
    <message>
        <source>line %1 (%2) is read as part of the value on line %3, because %4</source>
        <translation>la línea %1 (%2) se lee como parte del valor de la línea %3, porque %4</translation>
    </message>
</context>
<context>
    <name>QtSystemInfo</name>
    <message>
        <source>%1 GB (Usable %2 GB)</source>
        <translation>%1 GB (utilizables %2 GB)</translation>
    </message>
    <message>
        <source>Usable %1 GB</source>
        <translation>Utilizables %1 GB</translation>
    </message>
</context>
</TS>

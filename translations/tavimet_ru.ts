<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MeasureTools</name>
    <message>
        <source>Spacing</source>
        <translation>Расстояние</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Прямоугольник</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Угол</translation>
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
        <translation>см</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
</context>
<context>
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>Не удалось прочитать параметры из %1: %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>Параметры в %1 не будут сохраняться, пока файл не исправлен: %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Не удалось сохранить параметры в %1: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Такая длина неправдоподобна: возьмите предмет длиной от %1 mm до %2 mm.</translation>
    </message>
    <message>
        <source>The object&apos;s length must be greater than zero.</source>
        <translation>Длина предмета должна быть больше нуля.</translation>
    </message>
    <message>
        <source>A length of %1 mm is not plausible: use an object between %2 mm and %3 mm long.</source>
        <translation>Длина %1 mm неправдоподобна: возьмите предмет длиной от %2 mm до %3 mm.</translation>
    </message>
    <message>
        <source>Stretch the line to at least %1 px.</source>
        <translation>Растяните линию хотя бы до %1 px.</translation>
    </message>
    <message>
        <source>The monitor reports no physical size.</source>
        <translation>Монитор не сообщает физический размер.</translation>
    </message>
    <message>
        <source>Type the object&apos;s length.</source>
        <translation>Введите длину предмета.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length.</source>
        <translation>«%1» — это не длина.</translation>
    </message>
    <message>
        <source>1 cm = %1 px on this screen</source>
        <translation>1 cm = %1 px на этом экране</translation>
    </message>
    <message>
        <source>%1 (the logical %2 dpi, not calibrated)</source>
        <translation>%1 (логические %2 dpi, без калибровки)</translation>
    </message>
    <message>
        <source>%1 (calibrated: matches the logical resolution, %2 dpi)</source>
        <translation>%1 (откалибровано: совпадает с логическим разрешением, %2 dpi)</translation>
    </message>
    <message>
        <source>%1 (calibrated, %2 times the logical %3 dpi)</source>
        <translation>%1 (откалибровано, %2 × логические %3 dpi)</translation>
    </message>
    <message>
        <source>That would make the scale %1 times its logical size; a calibration must lie between %2 and %3 times. Check the object&apos;s length and the line.</source>
        <translation>Шкала стала бы в %1 раза больше логического размера; калибровка должна лежать в пределах от %2 до %3 раз. Проверьте длину предмета и линию.</translation>
    </message>
</context>
<context>
    <name>QtCommandLine</name>
    <message>
        <source>value</source>
        <comment>the placeholder for an option&apos;s value, as in -style &lt;value&gt;</comment>
        <translation>значение</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>Toolkit options (passed to Qt):</source>
        <translation>Параметры инструментария (передаются Qt):</translation>
    </message>
    <message>
        <source>An on-screen ruler that measures in pixels, centimetres or inches.</source>
        <translation>Экранная линейка, измеряющая в пикселях, сантиметрах или дюймах.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Вывод справки по параметрам командной строки.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Вывод справки, включая параметры, относящиеся к Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Вывод сведений о версии.</translation>
    </message>
    <message>
        <source>%1: Unexpected argument &apos;%2&apos;.</source>
        <translation>%1: неожиданный аргумент «%2».</translation>
    </message>
    <message>
        <source>Opens the measuring layer over the screen at start; Escape ends the run.</source>
        <translation>Открывает слой измерения поверх экрана при запуске; Esc завершает программу.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleParser</name>
    <message>
        <source>That scale is too small or too large to measure with: a centimetre of the screen must read between %1 and %2 of its unit. Try a larger or a smaller unit.</source>
        <translation>Этот масштаб слишком мал или слишком велик для измерений: сантиметр экрана должен соответствовать от %1 до %2 его единиц. Попробуйте единицу побольше или поменьше.</translation>
    </message>
    <message>
        <source>The unit&apos;s name may hold only letters, digits, signs and blanks, no control characters or direction marks.</source>
        <translation>Название единицы может содержать только буквы, цифры, знаки и пробелы, без управляющих символов и знаков направления.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a length with a unit, such as &quot;4.2 m&quot;, nor a ratio, such as &quot;1:500&quot;.</source>
        <translation>«%1» — это ни длина с единицей, например «4.2 m», ни отношение, например «1:500».</translation>
    </message>
    <message>
        <source>Type what the span represents: a length with a unit, such as &quot;4.2 m&quot;, or a ratio, such as &quot;1:500&quot;.</source>
        <translation>Введите, что представляет отрезок: длину с единицей, например «4.2 m», или отношение, например «1:500».</translation>
    </message>
    <message>
        <source>Add the unit&apos;s name after the number, such as &quot;%1 m&quot;.</source>
        <translation>Добавьте название единицы после числа, например «%1 m».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ratio such as &quot;1:500&quot;.</source>
        <translation>«%1» — это не отношение вида «1:500».</translation>
    </message>
    <message>
        <source>The length must be greater than zero.</source>
        <translation>Длина должна быть больше нуля.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s name &quot;%1&quot; is too long: use at most %n characters.</source>
        <translation>
            <numerusform>Название единицы «%1» слишком длинное: используйте не более %n символа.</numerusform>
            <numerusform>Название единицы «%1» слишком длинное: используйте не более %n символов.</numerusform>
            <numerusform>Название единицы «%1» слишком длинное: используйте не более %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The span is 0 px long: set the marker at one end and point at the other first.</source>
        <translation>Длина отрезка 0 px: сначала поставьте метку на один конец и наведите указатель на другой.</translation>
    </message>
    <message>
        <source>Both sides of a ratio must be greater than zero, such as &quot;1:500&quot;.</source>
        <translation>Обе части отношения должны быть больше нуля, например «1:500».</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleRow</name>
    <message>
        <source>Clear scale</source>
        <translation>Сбросить масштаб</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>масштаб не задан</translation>
    </message>
</context>
<context>
    <name>QtDialogAbout</name>
    <message>
        <source>Written by the Tavimet developers</source>
        <translation>Авторы — разработчики Tavimet</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Имя компьютера:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>ID компьютера:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Процессор:</translation>
    </message>
    <message>
        <source>Logical processors:</source>
        <translation>Логические процессоры:</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>ОЗУ:</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Система:</translation>
    </message>
    <message>
        <source>Compiled with </source>
        <translation>Скомпилировано с </translation>
    </message>
    <message>
        <source>Build on %1</source>
        <translation>Сборка от %1</translation>
    </message>
</context>
<context>
    <name>QtDialogCalibration</name>
    <message>
        <source>Bank card, long side (85.60 mm)</source>
        <translation>Банковская карта, длинная сторона (85.60 mm)</translation>
    </message>
    <message>
        <source>10 cm of a real ruler</source>
        <translation>10 cm настоящей линейки</translation>
    </message>
    <message>
        <source>Length typed in mm</source>
        <translation>Длина, введённая в мм</translation>
    </message>
    <message>
        <source>Length typed in inches</source>
        <translation>Длина, введённая в дюймах</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Калибровка</translation>
    </message>
    <message>
        <source>Stretch the line to a real object</source>
        <translation>Растяните линию по реальному предмету</translation>
    </message>
    <message>
        <source>Hold the object against the screen with one end at the line&apos;s left bar and stretch the line to its other end: drag the line&apos;s end, or press the arrow keys (1 px, with Shift 10 px). Then choose the object and use the line.</source>
        <translation>Приложите предмет к экрану одним концом к левой черте линии и растяните линию до другого его конца: перетащите конец линии или нажимайте клавиши со стрелками (1 px, с Shift 10 px). Затем выберите предмет и примените линию.</translation>
    </message>
    <message>
        <source>&amp;Object:</source>
        <translation>&amp;Предмет:</translation>
    </message>
    <message>
        <source>length</source>
        <translation>длина</translation>
    </message>
    <message>
        <source>&amp;Use the line</source>
        <translation>&amp;Применить линию</translation>
    </message>
    <message>
        <source>Or take the monitor&apos;s own size</source>
        <translation>Или возьмите размер, сообщаемый монитором</translation>
    </message>
    <message>
        <source>Use the &amp;monitor&apos;s size</source>
        <translation>Взять размер &amp;монитора</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Сбросить</translation>
    </message>
    <message>
        <source>Measure with the screen&apos;s logical resolution again</source>
        <translation>Снова измерять по логическому разрешению экрана</translation>
    </message>
    <message>
        <source>Line: %1 px</source>
        <translation>Линия: %1 px</translation>
    </message>
    <message>
        <source>The monitor reports no usable physical size.</source>
        <translation>Монитор не сообщает пригодный физический размер.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi, which matches the logical resolution.</source>
        <translation>Монитор сообщает %1 dpi, что совпадает с логическим разрешением.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi: %2.</source>
        <translation>Монитор сообщает %1 dpi: %2.</translation>
    </message>
</context>
<context>
    <name>QtDialogCustomScale</name>
    <message>
        <source>Set scale</source>
        <translation>Задать масштаб</translation>
    </message>
    <message>
        <source>What does the span of %1 px represent? A length with its unit, such as &quot;4.2 m&quot;, or a ratio on the screen&apos;s centimetres, such as &quot;1:500&quot;.</source>
        <translation>Что представляет отрезок в %1 px? Длину с единицей, например «4.2 m», или отношение к сантиметрам экрана, например «1:500».</translation>
    </message>
    <message>
        <source>4.2 m or 1:500</source>
        <translation>4.2 m или 1:500</translation>
    </message>
</context>
<context>
    <name>QtDialogSettings</name>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Фон 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Фон 2:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Metrical unit:</source>
        <translation>Единица измерения:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Show pixels beside the reading</source>
        <translation>Показывать пиксели рядом с показанием</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Ruler increases towards top when vertical</source>
        <translation>Вертикальная линейка растёт вверх</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Калибровка:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Count pixels at 100 % scaling</source>
        <translation>Считать пиксели как при масштабе 100 %</translation>
    </message>
    <message>
        <source>Edge tolerance:</source>
        <translation>Допуск краёв:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Калибровать...</translation>
    </message>
    <message>
        <source>100 pixels</source>
        <translation>100 пикселей</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Сантиметр</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Дюйм</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Здесь за краями линейки ничего нет</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>Здесь нельзя прочитать экран</translation>
    </message>
    <message>
        <source>No edge before the pointer</source>
        <translation>Нет края перед указателем</translation>
    </message>
    <message>
        <source>No edge after the pointer</source>
        <translation>Нет края после указателя</translation>
    </message>
</context>
<context>
    <name>QtFileIo</name>
    <message>
        <source>a directory</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>ссылка</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>это %1, а не файл</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>он открыт другой программой</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n bytes were written</source>
        <translation>
            <numerusform>записано только %1 из %n байта</numerusform>
            <numerusform>записано только %1 из %n байтов</numerusform>
            <numerusform>записано только %1 из %n байтов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtLanguageRow</name>
    <message>
        <source>System</source>
        <comment>the language: the desktop&apos;s</comment>
        <translation>Система</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Вступит в силу при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>QtLoupe</name>
    <message>
        <source>Loupe</source>
        <translation>Лупа</translation>
    </message>
</context>
<context>
    <name>QtLoupeDrawing</name>
    <message>
        <source>No screen content</source>
        <translation>Нет содержимого экрана</translation>
    </message>
</context>
<context>
    <name>QtMeasureLayer</name>
    <message>
        <source>Save the picture with its measurements</source>
        <translation>Сохранить изображение с измерениями</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Изображения PNG (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Не удалось сохранить %1: %2</translation>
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
        <translation>Измерение на экране</translation>
    </message>
</context>
<context>
    <name>QtMeasurement</name>
    <message>
        <source>diagonal %1</source>
        <translation>диагональ %1</translation>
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
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>New ruler</source>
        <translation>Новая линейка</translation>
    </message>
    <message>
        <source>Toggle orientation</source>
        <translation>Сменить ориентацию</translation>
    </message>
    <message>
        <source>Copy reading</source>
        <translation>Копировать показание</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Параметры...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Калибровать...</translation>
    </message>
    <message>
        <source>Set scale...</source>
        <translation>Задать масштаб...</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Измерить на экране</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Snap to edges</source>
        <translation>Привязка к краям</translation>
    </message>
    <message>
        <source>Measure gap</source>
        <translation>Измерить зазор</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Копировать цвет</translation>
    </message>
</context>
<context>
    <name>QtRulerUnit</name>
    <message>
        <source> (scale)</source>
        <translation> (масштаб)</translation>
    </message>
    <message>
        <source> (at 100 %)</source>
        <translation> (при 100 %)</translation>
    </message>
</context>
<context>
    <name>QtSettingsFile</name>
    <message>
        <source>its work copy %1 was not written completely</source>
        <translation>его рабочая копия %1 записана не полностью</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>его нельзя прочитать: %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>он больше %1</translation>
    </message>
    <message>
        <source>its directory cannot be created</source>
        <translation>его папку нельзя создать</translation>
    </message>
    <message>
        <source>it is a link that another user owns</source>
        <translation>это ссылка, принадлежащая другому пользователю</translation>
    </message>
    <message>
        <source>in %1, which it starts from, %2</source>
        <translation>в %1, с которого он начинается: %2</translation>
    </message>
    <message>
        <source>its new content cannot be written to %1: %2</source>
        <translation>его новое содержимое нельзя записать в %1: %2</translation>
    </message>
    <message>
        <source>it cannot be replaced: %1</source>
        <translation>его нельзя заменить: %1</translation>
    </message>
    <message>
        <source>it would grow to %1, more than the %2 that the program reads</source>
        <translation>он вырос бы до %1, больше, чем %2, которые читает программа</translation>
    </message>
</context>
<context>
    <name>QtSettingsLock</name>
    <message>
        <source>its lock %1 is %2, not a file</source>
        <translation>его блокировка %1 — это %2, а не файл</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; delete it</source>
        <translation>его блокировка %1 — не файл блокировки; удалите её</translation>
    </message>
    <message>
        <source>its lock %1 belongs to another user and was left by a process that has ended; delete it</source>
        <translation>его блокировка %1 принадлежит другому пользователю и осталась от завершённого процесса; удалите её</translation>
    </message>
    <message>
        <source>its lock %1 cannot be created</source>
        <translation>его блокировку %1 нельзя создать</translation>
    </message>
    <message>
        <source>its lock %1 is held by another process or cannot be removed</source>
        <translation>его блокировку %1 удерживает другой процесс, или её нельзя удалить</translation>
    </message>
    <message>
        <source>its lock %1 cannot be taken</source>
        <translation>его блокировку %1 нельзя получить</translation>
    </message>
</context>
<context>
    <name>QtSettingsWorkCopy</name>
    <message>
        <source>no folder for its work copy can be made</source>
        <translation>для его рабочей копии нельзя создать папку</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be written: %2</source>
        <translation>его рабочую копию %1 нельзя записать: %2</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be read: %2</source>
        <translation>его рабочую копию %1 нельзя прочитать: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>она исчезла</translation>
    </message>
</context>
<context>
    <name>QtSwallowedLine</name>
    <message>
        <source>a quotation mark on line %1 is never closed</source>
        <translation>кавычка в строке %1 не закрыта</translation>
    </message>
    <message>
        <source>the line before it ends in \</source>
        <translation>предыдущая строка оканчивается на \</translation>
    </message>
    <message>
        <source>line %1 (%2) is read as part of the value on line %3, because %4</source>
        <translation>строка %1 (%2) читается как часть значения в строке %3, потому что %4</translation>
    </message>
</context>
<context>
    <name>QtSystemInfo</name>
    <message>
        <source>%1 GB (Usable %2 GB)</source>
        <translation>%1 ГБ (доступно %2 ГБ)</translation>
    </message>
    <message>
        <source>Usable %1 GB</source>
        <translation>Доступно %1 ГБ</translation>
    </message>
</context>
</TS>

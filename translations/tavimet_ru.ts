<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>New ruler</source>
        <translation>Новая линейка</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Измерить на экране</translation>
    </message>
</context>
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
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>Не удалось прочитать параметры из %1: %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>Параметры в %1 не будут сохраняться, пока файл не исправлен: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Такая длина неправдоподобна: возьмите предмет длиной от %1 mm до %2 mm.</translation>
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
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Здесь за краями линейки ничего нет</translation>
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
</TS>

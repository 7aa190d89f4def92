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
</TS>

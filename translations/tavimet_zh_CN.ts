<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MeasureTools</name>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
</context>
<context>
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>无法从 %1 读取设置：%2。</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>在修复 %1 之前，设置不会保存：%2。</translation>
    </message>
</context>
<context>
    <name>QtCommandLine</name>
    <message>
        <source>value</source>
        <comment>the placeholder for an option&apos;s value, as in -style &lt;value&gt;</comment>
        <translation>值</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>Toolkit options (passed to Qt):</source>
        <translation>工具包选项（传递给 Qt）：</translation>
    </message>
    <message>
        <source>An on-screen ruler that measures in pixels, centimetres or inches.</source>
        <translation>屏幕标尺，以像素、厘米或英寸为单位进行测量。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>显示命令行选项的帮助。</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>显示帮助，包括 Qt 特有的选项。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>%1: Unexpected argument &apos;%2&apos;.</source>
        <translation>%1：意外的参数“%2”。</translation>
    </message>
</context>
<context>
    <name>QtMeasureLayer</name>
    <message>
        <source>Save the picture with its measurements</source>
        <translation>保存带有测量结果的图片</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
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
        <translation>屏幕测量</translation>
    </message>
</context>
<context>
    <name>QtMeasurement</name>
    <message>
        <source>diagonal %1</source>
        <translation>对角线 %1</translation>
    </message>
    <message>
        <source>Δx %1   Δy %2</source>
        <translation>Δx %1   Δy %2</translation>
    </message>
</context>
</TS>

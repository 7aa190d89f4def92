<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>New ruler</source>
        <translation>新建标尺</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>屏幕测量</translation>
    </message>
</context>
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
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>该长度不合理：请使用长度在 %1 mm 到 %2 mm 之间的物体。</translation>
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
    <message>
        <source>Opens the measuring layer over the screen at start; Escape ends the run.</source>
        <translation>启动时在屏幕上打开测量层；按 Esc 结束程序。</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleParser</name>
    <message>
        <source>That scale is too small or too large to measure with: a centimetre of the screen must read between %1 and %2 of its unit. Try a larger or a smaller unit.</source>
        <translation>该比例太小或太大，无法用于测量：屏幕上的一厘米必须对应其单位的 %1 到 %2。请尝试更大或更小的单位。</translation>
    </message>
    <message>
        <source>The unit&apos;s name may hold only letters, digits, signs and blanks, no control characters or direction marks.</source>
        <translation>单位名称只能包含字母、数字、符号和空格，不能包含控制字符或方向标记。</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>此处尺子边缘之外没有任何内容</translation>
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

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
    <name>Metric</name>
    <message>
        <source>100 px</source>
        <translation>100 px</translation>
    </message>
    <message>
        <source>Cm</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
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
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>无法将设置保存到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>该长度不合理：请使用长度在 %1 mm 到 %2 mm 之间的物体。</translation>
    </message>
    <message>
        <source>The object&apos;s length must be greater than zero.</source>
        <translation>物体的长度必须大于零。</translation>
    </message>
    <message>
        <source>A length of %1 mm is not plausible: use an object between %2 mm and %3 mm long.</source>
        <translation>%1 mm 的长度不合理：请使用长度在 %2 mm 到 %3 mm 之间的物体。</translation>
    </message>
    <message>
        <source>Stretch the line to at least %1 px.</source>
        <translation>请将线拉长到至少 %1 px。</translation>
    </message>
    <message>
        <source>The monitor reports no physical size.</source>
        <translation>显示器未报告物理尺寸。</translation>
    </message>
    <message>
        <source>Type the object&apos;s length.</source>
        <translation>请输入物体的长度。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length.</source>
        <translation>“%1”不是长度。</translation>
    </message>
    <message>
        <source>1 cm = %1 px on this screen</source>
        <translation>此屏幕上 1 cm = %1 px</translation>
    </message>
    <message>
        <source>%1 (the logical %2 dpi, not calibrated)</source>
        <translation>%1（逻辑 %2 dpi，未校准）</translation>
    </message>
    <message>
        <source>%1 (calibrated: matches the logical resolution, %2 dpi)</source>
        <translation>%1（已校准：与逻辑分辨率 %2 dpi 一致）</translation>
    </message>
    <message>
        <source>%1 (calibrated, %2 times the logical %3 dpi)</source>
        <translation>%1（已校准，为逻辑 %3 dpi 的 %2 倍）</translation>
    </message>
    <message>
        <source>That would make the scale %1 times its logical size; a calibration must lie between %2 and %3 times. Check the object&apos;s length and the line.</source>
        <translation>这会使刻度变为逻辑尺寸的 %1 倍；校准必须在 %2 到 %3 倍之间。请检查物体的长度和线。</translation>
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
    <message>
        <source>&quot;%1&quot; is neither a length with a unit, such as &quot;4.2 m&quot;, nor a ratio, such as &quot;1:500&quot;.</source>
        <translation>“%1”既不是带单位的长度（如“4.2 m”），也不是比例（如“1:500”）。</translation>
    </message>
    <message>
        <source>Type what the span represents: a length with a unit, such as &quot;4.2 m&quot;, or a ratio, such as &quot;1:500&quot;.</source>
        <translation>请输入该段代表的内容：带单位的长度（如“4.2 m”）或比例（如“1:500”）。</translation>
    </message>
    <message>
        <source>Add the unit&apos;s name after the number, such as &quot;%1 m&quot;.</source>
        <translation>请在数字后加上单位名称，如“%1 m”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ratio such as &quot;1:500&quot;.</source>
        <translation>“%1”不是“1:500”这样的比例。</translation>
    </message>
    <message>
        <source>The length must be greater than zero.</source>
        <translation>长度必须大于零。</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s name &quot;%1&quot; is too long: use at most %n characters.</source>
        <translation>
            <numerusform>单位名称“%1”太长：最多使用 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>The span is 0 px long: set the marker at one end and point at the other first.</source>
        <translation>该段长度为 0 px：请先在一端设置标记，再指向另一端。</translation>
    </message>
    <message>
        <source>Both sides of a ratio must be greater than zero, such as &quot;1:500&quot;.</source>
        <translation>比例的两边都必须大于零，如“1:500”。</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleRow</name>
    <message>
        <source>Clear scale</source>
        <translation>清除比例尺</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>无比例尺</translation>
    </message>
</context>
<context>
    <name>QtDialogAbout</name>
    <message>
        <source>Written by the Tavimet developers</source>
        <translation>由 Tavimet 开发者编写</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>机器 ID：</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>处理器：</translation>
    </message>
    <message>
        <source>Logical processors:</source>
        <translation>逻辑处理器：</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>内存：</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>系统：</translation>
    </message>
    <message>
        <source>Compiled with </source>
        <translation>编译标准 </translation>
    </message>
    <message>
        <source>Build on %1</source>
        <translation>构建于 %1</translation>
    </message>
</context>
<context>
    <name>QtDialogCalibration</name>
    <message>
        <source>Bank card, long side (85.60 mm)</source>
        <translation>银行卡长边 (85.60 mm)</translation>
    </message>
    <message>
        <source>10 cm of a real ruler</source>
        <translation>真实直尺的 10 cm</translation>
    </message>
    <message>
        <source>Length typed in mm</source>
        <translation>输入长度（毫米）</translation>
    </message>
    <message>
        <source>Length typed in inches</source>
        <translation>输入长度（英寸）</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Stretch the line to a real object</source>
        <translation>将线拉伸到真实物体上</translation>
    </message>
    <message>
        <source>Hold the object against the screen with one end at the line&apos;s left bar and stretch the line to its other end: drag the line&apos;s end, or press the arrow keys (1 px, with Shift 10 px). Then choose the object and use the line.</source>
        <translation>将物体贴在屏幕上，一端对齐线的左侧竖条，再把线拉伸到物体的另一端：拖动线的末端，或按方向键（1 px，按住 Shift 为 10 px）。然后选择物体并使用该线。</translation>
    </message>
    <message>
        <source>&amp;Object:</source>
        <translation>对象(&amp;O)：</translation>
    </message>
    <message>
        <source>length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>&amp;Use the line</source>
        <translation>使用该线(&amp;U)</translation>
    </message>
    <message>
        <source>Or take the monitor&apos;s own size</source>
        <translation>或采用显示器自身的尺寸</translation>
    </message>
    <message>
        <source>Use the &amp;monitor&apos;s size</source>
        <translation>使用显示器尺寸(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>Measure with the screen&apos;s logical resolution again</source>
        <translation>重新按屏幕的逻辑分辨率测量</translation>
    </message>
    <message>
        <source>Line: %1 px</source>
        <translation>线：%1 px</translation>
    </message>
    <message>
        <source>The monitor reports no usable physical size.</source>
        <translation>显示器未报告可用的物理尺寸。</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi, which matches the logical resolution.</source>
        <translation>显示器报告 %1 dpi，与逻辑分辨率一致。</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi: %2.</source>
        <translation>显示器报告 %1 dpi：%2。</translation>
    </message>
</context>
<context>
    <name>QtDialogCustomScale</name>
    <message>
        <source>Set scale</source>
        <translation>设置比例尺</translation>
    </message>
    <message>
        <source>What does the span of %1 px represent? A length with its unit, such as &quot;4.2 m&quot;, or a ratio on the screen&apos;s centimetres, such as &quot;1:500&quot;.</source>
        <translation>这段 %1 px 代表什么？带单位的长度（如“4.2 m”），或相对屏幕厘米的比例（如“1:500”）。</translation>
    </message>
    <message>
        <source>4.2 m or 1:500</source>
        <translation>4.2 m 或 1:500</translation>
    </message>
</context>
<context>
    <name>QtDialogSettings</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>背景 1：</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>背景 2：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Metrical unit:</source>
        <translation>度量单位：</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度：</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>指示线</translation>
    </message>
    <message>
        <source>Show pixels beside the reading</source>
        <translation>在读数旁显示像素</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>置顶</translation>
    </message>
    <message>
        <source>Ruler increases towards top when vertical</source>
        <translation>竖直时标尺向上递增</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>校准：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>比例尺：</translation>
    </message>
    <message>
        <source>Count pixels at 100 % scaling</source>
        <translation>按 100 % 缩放计算像素</translation>
    </message>
    <message>
        <source>Edge tolerance:</source>
        <translation>边缘容差：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>校准...</translation>
    </message>
    <message>
        <source>100 pixels</source>
        <translation>100 像素</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>厘米</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英寸</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>此处尺子边缘之外没有任何内容</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>此处无法读取屏幕</translation>
    </message>
    <message>
        <source>No edge before the pointer</source>
        <translation>指针前没有边缘</translation>
    </message>
    <message>
        <source>No edge after the pointer</source>
        <translation>指针后没有边缘</translation>
    </message>
</context>
<context>
    <name>QtFileIo</name>
    <message>
        <source>a directory</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>它是%1，不是文件</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>另一个程序已打开它</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n bytes were written</source>
        <translation>
            <numerusform>仅写入了 %n 字节中的 %1 字节</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtLanguageRow</name>
    <message>
        <source>System</source>
        <comment>the language: the desktop&apos;s</comment>
        <translation>系统</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>下次启动时生效。</translation>
    </message>
</context>
<context>
    <name>QtLoupe</name>
    <message>
        <source>Loupe</source>
        <translation>放大镜</translation>
    </message>
</context>
<context>
    <name>QtLoupeDrawing</name>
    <message>
        <source>No screen content</source>
        <translation>无屏幕内容</translation>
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
<context>
    <name>QtRulerMenu</name>
    <message>
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>New ruler</source>
        <translation>新建标尺</translation>
    </message>
    <message>
        <source>Toggle orientation</source>
        <translation>切换方向</translation>
    </message>
    <message>
        <source>Copy reading</source>
        <translation>复制读数</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>校准...</translation>
    </message>
    <message>
        <source>Set scale...</source>
        <translation>设置比例尺...</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>屏幕测量</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snap to edges</source>
        <translation>吸附到边缘</translation>
    </message>
    <message>
        <source>Measure gap</source>
        <translation>测量间隙</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>复制颜色</translation>
    </message>
</context>
<context>
    <name>QtRulerUnit</name>
    <message>
        <source> (scale)</source>
        <translation>（比例尺）</translation>
    </message>
    <message>
        <source> (at 100 %)</source>
        <translation>（按 100 %）</translation>
    </message>
</context>
<context>
    <name>QtSettingsFile</name>
    <message>
        <source>its work copy %1 was not written completely</source>
        <translation>其工作副本 %1 未完整写入</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>它大于 %1</translation>
    </message>
    <message>
        <source>its directory cannot be created</source>
        <translation>无法创建其文件夹</translation>
    </message>
    <message>
        <source>it is a link that another user owns</source>
        <translation>它是属于其他用户的链接</translation>
    </message>
    <message>
        <source>in %1, which it starts from, %2</source>
        <translation>在其起点 %1 中：%2</translation>
    </message>
    <message>
        <source>its new content cannot be written to %1: %2</source>
        <translation>无法将其新内容写入 %1：%2</translation>
    </message>
    <message>
        <source>it cannot be replaced: %1</source>
        <translation>无法替换：%1</translation>
    </message>
    <message>
        <source>it would grow to %1, more than the %2 that the program reads</source>
        <translation>它会增长到 %1，超过程序可读取的 %2</translation>
    </message>
</context>
<context>
    <name>QtSettingsLock</name>
    <message>
        <source>its lock %1 is %2, not a file</source>
        <translation>其锁 %1 是%2，不是文件</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; delete it</source>
        <translation>其锁 %1 不是锁文件；请删除它</translation>
    </message>
    <message>
        <source>its lock %1 belongs to another user and was left by a process that has ended; delete it</source>
        <translation>其锁 %1 属于其他用户，由已结束的进程留下；请删除它</translation>
    </message>
    <message>
        <source>its lock %1 cannot be created</source>
        <translation>无法创建其锁 %1</translation>
    </message>
    <message>
        <source>its lock %1 is held by another process or cannot be removed</source>
        <translation>其锁 %1 被另一个进程占用或无法删除</translation>
    </message>
    <message>
        <source>its lock %1 cannot be taken</source>
        <translation>无法获取其锁 %1</translation>
    </message>
</context>
<context>
    <name>QtSettingsWorkCopy</name>
    <message>
        <source>no folder for its work copy can be made</source>
        <translation>无法为其工作副本创建文件夹</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be written: %2</source>
        <translation>无法写入其工作副本 %1：%2</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be read: %2</source>
        <translation>无法读取其工作副本 %1：%2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>它已不存在</translation>
    </message>
</context>
<context>
    <name>QtSwallowedLine</name>
    <message>
        <source>a quotation mark on line %1 is never closed</source>
        <translation>第 %1 行的引号从未闭合</translation>
    </message>
    <message>
        <source>the line before it ends in \</source>
        <translation>它前一行以 \ 结尾</translation>
    </message>
    <message>
        <source>line %1 (%2) is read as part of the value on line %3, because %4</source>
        <translation>第 %1 行（%2）被读作第 %3 行的值的一部分，因为%4</translation>
    </message>
</context>
<context>
    <name>QtSystemInfo</name>
    <message>
        <source>%1 GB (Usable %2 GB)</source>
        <translation>%1 GB（可用 %2 GB）</translation>
    </message>
    <message>
        <source>Usable %1 GB</source>
        <translation>可用 %1 GB</translation>
    </message>
</context>
</TS>

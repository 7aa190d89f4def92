<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>MainWindow</name>
    <message>
        <source>New ruler</source>
        <translation>Nova régua</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Medir na tela</translation>
    </message>
</context>
<context>
    <name>MeasureTools</name>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
</context>
<context>
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>Não foi possível ler as configurações de %1: %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>As configurações em %1 não serão salvas até que o arquivo seja corrigido: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Esse comprimento não é plausível: use um objeto com comprimento entre %1 mm e %2 mm.</translation>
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
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>Toolkit options (passed to Qt):</source>
        <translation>Opções do kit de ferramentas (repassadas ao Qt):</translation>
    </message>
    <message>
        <source>An on-screen ruler that measures in pixels, centimetres or inches.</source>
        <translation>Uma régua na tela que mede em pixels, centímetros ou polegadas.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra a ajuda sobre as opções da linha de comando.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Mostra a ajuda, incluindo as opções específicas do Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra informações sobre a versão.</translation>
    </message>
    <message>
        <source>%1: Unexpected argument &apos;%2&apos;.</source>
        <translation>%1: argumento inesperado “%2”.</translation>
    </message>
    <message>
        <source>Opens the measuring layer over the screen at start; Escape ends the run.</source>
        <translation>Abre a camada de medição sobre a tela ao iniciar; Esc encerra o programa.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleParser</name>
    <message>
        <source>That scale is too small or too large to measure with: a centimetre of the screen must read between %1 and %2 of its unit. Try a larger or a smaller unit.</source>
        <translation>Essa escala é pequena ou grande demais para medir: um centímetro da tela deve representar entre %1 e %2 da sua unidade. Tente uma unidade maior ou menor.</translation>
    </message>
    <message>
        <source>The unit&apos;s name may hold only letters, digits, signs and blanks, no control characters or direction marks.</source>
        <translation>O nome da unidade pode conter apenas letras, dígitos, sinais e espaços, sem caracteres de controle nem marcas de direção.</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Aqui não há nada além das bordas da régua</translation>
    </message>
</context>
<context>
    <name>QtMeasureLayer</name>
    <message>
        <source>Save the picture with its measurements</source>
        <translation>Salvar a imagem com suas medições</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvo: %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Não foi possível salvar %1: %2</translation>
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
        <translation>Medir na tela</translation>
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

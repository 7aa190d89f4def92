<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Pol.</translation>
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
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Não foi possível salvar as configurações em %1: %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Esse comprimento não é plausível: use um objeto com comprimento entre %1 mm e %2 mm.</translation>
    </message>
    <message>
        <source>The object&apos;s length must be greater than zero.</source>
        <translation>O comprimento do objeto deve ser maior que zero.</translation>
    </message>
    <message>
        <source>A length of %1 mm is not plausible: use an object between %2 mm and %3 mm long.</source>
        <translation>Um comprimento de %1 mm não é plausível: use um objeto entre %2 mm e %3 mm.</translation>
    </message>
    <message>
        <source>Stretch the line to at least %1 px.</source>
        <translation>Estique a linha até pelo menos %1 px.</translation>
    </message>
    <message>
        <source>The monitor reports no physical size.</source>
        <translation>O monitor não informa nenhum tamanho físico.</translation>
    </message>
    <message>
        <source>Type the object&apos;s length.</source>
        <translation>Digite o comprimento do objeto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length.</source>
        <translation>“%1” não é um comprimento.</translation>
    </message>
    <message>
        <source>1 cm = %1 px on this screen</source>
        <translation>1 cm = %1 px nesta tela</translation>
    </message>
    <message>
        <source>%1 (the logical %2 dpi, not calibrated)</source>
        <translation>%1 (os %2 dpi lógicos, sem calibração)</translation>
    </message>
    <message>
        <source>%1 (calibrated: matches the logical resolution, %2 dpi)</source>
        <translation>%1 (calibrado: coincide com a resolução lógica, %2 dpi)</translation>
    </message>
    <message>
        <source>%1 (calibrated, %2 times the logical %3 dpi)</source>
        <translation>%1 (calibrado, %2 vezes os %3 dpi lógicos)</translation>
    </message>
    <message>
        <source>That would make the scale %1 times its logical size; a calibration must lie between %2 and %3 times. Check the object&apos;s length and the line.</source>
        <translation>Isso deixaria a escala com %1 vezes o seu tamanho lógico; uma calibração deve ficar entre %2 e %3 vezes. Verifique o comprimento do objeto e a linha.</translation>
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
    <message>
        <source>&quot;%1&quot; is neither a length with a unit, such as &quot;4.2 m&quot;, nor a ratio, such as &quot;1:500&quot;.</source>
        <translation>“%1” não é um comprimento com unidade, como “4.2 m”, nem uma razão, como “1:500”.</translation>
    </message>
    <message>
        <source>Type what the span represents: a length with a unit, such as &quot;4.2 m&quot;, or a ratio, such as &quot;1:500&quot;.</source>
        <translation>Digite o que o trecho representa: um comprimento com unidade, como “4.2 m”, ou uma razão, como “1:500”.</translation>
    </message>
    <message>
        <source>Add the unit&apos;s name after the number, such as &quot;%1 m&quot;.</source>
        <translation>Acrescente o nome da unidade depois do número, como “%1 m”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ratio such as &quot;1:500&quot;.</source>
        <translation>“%1” não é uma razão como “1:500”.</translation>
    </message>
    <message>
        <source>The length must be greater than zero.</source>
        <translation>O comprimento deve ser maior que zero.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s name &quot;%1&quot; is too long: use at most %n characters.</source>
        <translation>
            <numerusform>O nome da unidade “%1” é longo demais: use no máximo %n caractere.</numerusform>
            <numerusform>O nome da unidade “%1” é longo demais: use no máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The span is 0 px long: set the marker at one end and point at the other first.</source>
        <translation>O trecho tem 0 px: primeiro coloque o marcador numa ponta e aponte para a outra.</translation>
    </message>
    <message>
        <source>Both sides of a ratio must be greater than zero, such as &quot;1:500&quot;.</source>
        <translation>Os dois lados de uma razão devem ser maiores que zero, como “1:500”.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleRow</name>
    <message>
        <source>Clear scale</source>
        <translation>Limpar escala</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>sem escala</translation>
    </message>
</context>
<context>
    <name>QtDialogAbout</name>
    <message>
        <source>Written by the Tavimet developers</source>
        <translation>Escrito pelos desenvolvedores do Tavimet</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Nome do host:</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>ID da máquina:</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Processador:</translation>
    </message>
    <message>
        <source>Logical processors:</source>
        <translation>Processadores lógicos:</translation>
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
        <translation>Compilado com </translation>
    </message>
    <message>
        <source>Build on %1</source>
        <translation>Compilado em %1</translation>
    </message>
</context>
<context>
    <name>QtDialogCalibration</name>
    <message>
        <source>Bank card, long side (85.60 mm)</source>
        <translation>Cartão bancário, lado maior (85.60 mm)</translation>
    </message>
    <message>
        <source>10 cm of a real ruler</source>
        <translation>10 cm de uma régua de verdade</translation>
    </message>
    <message>
        <source>Length typed in mm</source>
        <translation>Comprimento digitado em mm</translation>
    </message>
    <message>
        <source>Length typed in inches</source>
        <translation>Comprimento digitado em polegadas</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message>
        <source>Stretch the line to a real object</source>
        <translation>Estique a linha sobre um objeto real</translation>
    </message>
    <message>
        <source>Hold the object against the screen with one end at the line&apos;s left bar and stretch the line to its other end: drag the line&apos;s end, or press the arrow keys (1 px, with Shift 10 px). Then choose the object and use the line.</source>
        <translation>Segure o objeto contra a tela com uma ponta na barra esquerda da linha e estique a linha até a outra ponta: arraste o fim da linha ou pressione as setas (1 px, com Shift 10 px). Depois escolha o objeto e use a linha.</translation>
    </message>
    <message>
        <source>&amp;Object:</source>
        <translation>&amp;Objeto:</translation>
    </message>
    <message>
        <source>length</source>
        <translation>comprimento</translation>
    </message>
    <message>
        <source>&amp;Use the line</source>
        <translation>&amp;Usar a linha</translation>
    </message>
    <message>
        <source>Or take the monitor&apos;s own size</source>
        <translation>Ou use o tamanho informado pelo monitor</translation>
    </message>
    <message>
        <source>Use the &amp;monitor&apos;s size</source>
        <translation>Usar o tamanho do &amp;monitor</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Redefinir</translation>
    </message>
    <message>
        <source>Measure with the screen&apos;s logical resolution again</source>
        <translation>Voltar a medir com a resolução lógica da tela</translation>
    </message>
    <message>
        <source>Line: %1 px</source>
        <translation>Linha: %1 px</translation>
    </message>
    <message>
        <source>The monitor reports no usable physical size.</source>
        <translation>O monitor não informa um tamanho físico utilizável.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi, which matches the logical resolution.</source>
        <translation>O monitor informa %1 dpi, o que coincide com a resolução lógica.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi: %2.</source>
        <translation>O monitor informa %1 dpi: %2.</translation>
    </message>
</context>
<context>
    <name>QtDialogCustomScale</name>
    <message>
        <source>Set scale</source>
        <translation>Definir escala</translation>
    </message>
    <message>
        <source>What does the span of %1 px represent? A length with its unit, such as &quot;4.2 m&quot;, or a ratio on the screen&apos;s centimetres, such as &quot;1:500&quot;.</source>
        <translation>O que o trecho de %1 px representa? Um comprimento com a unidade, como “4.2 m”, ou uma razão sobre os centímetros da tela, como “1:500”.</translation>
    </message>
    <message>
        <source>4.2 m or 1:500</source>
        <translation>4.2 m ou 1:500</translation>
    </message>
</context>
<context>
    <name>QtDialogSettings</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Fundo 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Fundo 2:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Metrical unit:</source>
        <translation>Unidade de medida:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Show pixels beside the reading</source>
        <translation>Mostrar pixels ao lado da leitura</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Ruler increases towards top when vertical</source>
        <translation>A régua vertical cresce para cima</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Calibração:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Count pixels at 100 % scaling</source>
        <translation>Contar pixels como na escala de 100 %</translation>
    </message>
    <message>
        <source>Edge tolerance:</source>
        <translation>Tolerância de bordas:</translation>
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
        <translation>100 pixels</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centímetro</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Polegada</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Aqui não há nada além das bordas da régua</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>A tela não pode ser lida aqui</translation>
    </message>
    <message>
        <source>No edge before the pointer</source>
        <translation>Nenhuma borda antes do ponteiro</translation>
    </message>
    <message>
        <source>No edge after the pointer</source>
        <translation>Nenhuma borda depois do ponteiro</translation>
    </message>
</context>
<context>
    <name>QtFileIo</name>
    <message>
        <source>a directory</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>um link</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um soquete</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>é %1, não um arquivo</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>outro programa está com ele aberto</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n bytes were written</source>
        <translation>
            <numerusform>só foram gravados %1 de %n byte</numerusform>
            <numerusform>só foram gravados %1 de %n bytes</numerusform>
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
        <translation>Vale a partir da próxima inicialização.</translation>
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
        <translation>Sem conteúdo da tela</translation>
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
<context>
    <name>QtRulerMenu</name>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>New ruler</source>
        <translation>Nova régua</translation>
    </message>
    <message>
        <source>Toggle orientation</source>
        <translation>Alternar orientação</translation>
    </message>
    <message>
        <source>Copy reading</source>
        <translation>Copiar leitura</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Calibrar...</translation>
    </message>
    <message>
        <source>Set scale...</source>
        <translation>Definir escala...</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Medir na tela</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Snap to edges</source>
        <translation>Ajustar às bordas</translation>
    </message>
    <message>
        <source>Measure gap</source>
        <translation>Medir vão</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Copiar cor</translation>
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
        <translation> (a 100 %)</translation>
    </message>
</context>
<context>
    <name>QtSettingsFile</name>
    <message>
        <source>its work copy %1 was not written completely</source>
        <translation>sua cópia de trabalho %1 não foi gravada por completo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>é maior que %1</translation>
    </message>
    <message>
        <source>its directory cannot be created</source>
        <translation>sua pasta não pode ser criada</translation>
    </message>
    <message>
        <source>it is a link that another user owns</source>
        <translation>é um link que pertence a outro usuário</translation>
    </message>
    <message>
        <source>in %1, which it starts from, %2</source>
        <translation>em %1, do qual ele parte: %2</translation>
    </message>
    <message>
        <source>its new content cannot be written to %1: %2</source>
        <translation>seu novo conteúdo não pode ser gravado em %1: %2</translation>
    </message>
    <message>
        <source>it cannot be replaced: %1</source>
        <translation>não pode ser substituído: %1</translation>
    </message>
    <message>
        <source>it would grow to %1, more than the %2 that the program reads</source>
        <translation>ele chegaria a %1, mais que os %2 que o programa lê</translation>
    </message>
</context>
<context>
    <name>QtSettingsLock</name>
    <message>
        <source>its lock %1 is %2, not a file</source>
        <translation>seu bloqueio %1 é %2, não um arquivo</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; delete it</source>
        <translation>seu bloqueio %1 não é um arquivo de bloqueio; exclua-o</translation>
    </message>
    <message>
        <source>its lock %1 belongs to another user and was left by a process that has ended; delete it</source>
        <translation>seu bloqueio %1 pertence a outro usuário e foi deixado por um processo que já terminou; exclua-o</translation>
    </message>
    <message>
        <source>its lock %1 cannot be created</source>
        <translation>seu bloqueio %1 não pode ser criado</translation>
    </message>
    <message>
        <source>its lock %1 is held by another process or cannot be removed</source>
        <translation>seu bloqueio %1 está com outro processo ou não pode ser removido</translation>
    </message>
    <message>
        <source>its lock %1 cannot be taken</source>
        <translation>seu bloqueio %1 não pode ser obtido</translation>
    </message>
</context>
<context>
    <name>QtSettingsWorkCopy</name>
    <message>
        <source>no folder for its work copy can be made</source>
        <translation>não é possível criar uma pasta para sua cópia de trabalho</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be written: %2</source>
        <translation>sua cópia de trabalho %1 não pode ser gravada: %2</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be read: %2</source>
        <translation>sua cópia de trabalho %1 não pode ser lida: %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>ela sumiu</translation>
    </message>
</context>
<context>
    <name>QtSwallowedLine</name>
    <message>
        <source>a quotation mark on line %1 is never closed</source>
        <translation>uma aspa na linha %1 nunca é fechada</translation>
    </message>
    <message>
        <source>the line before it ends in \</source>
        <translation>a linha anterior termina em \</translation>
    </message>
    <message>
        <source>line %1 (%2) is read as part of the value on line %3, because %4</source>
        <translation>a linha %1 (%2) é lida como parte do valor da linha %3, porque %4</translation>
    </message>
</context>
<context>
    <name>QtSystemInfo</name>
    <message>
        <source>%1 GB (Usable %2 GB)</source>
        <translation>%1 GB (utilizáveis %2 GB)</translation>
    </message>
    <message>
        <source>Usable %1 GB</source>
        <translation>Utilizáveis %1 GB</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MeasureTools</name>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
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
        <translation>Pouce</translation>
    </message>
</context>
<context>
    <name>QtApplication</name>
    <message>
        <source>The settings could not be read from %1: %2.</source>
        <translation>Impossible de lire les paramètres depuis %1 : %2.</translation>
    </message>
    <message>
        <source>The settings in %1 are not saved until it is mended: %2.</source>
        <translation>Les paramètres de %1 ne seront pas enregistrés tant que le fichier n’est pas corrigé : %2.</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1: %2.</source>
        <translation>Impossible d’enregistrer les paramètres dans %1 : %2.</translation>
    </message>
</context>
<context>
    <name>QtCalibration</name>
    <message>
        <source>That length is not plausible: use an object between %1 mm and %2 mm long.</source>
        <translation>Cette longueur n’est pas plausible : utilisez un objet long de %1 mm à %2 mm.</translation>
    </message>
    <message>
        <source>The object&apos;s length must be greater than zero.</source>
        <translation>La longueur de l’objet doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>A length of %1 mm is not plausible: use an object between %2 mm and %3 mm long.</source>
        <translation>Une longueur de %1 mm n’est pas plausible : utilisez un objet de %2 mm à %3 mm de long.</translation>
    </message>
    <message>
        <source>Stretch the line to at least %1 px.</source>
        <translation>Étirez la ligne jusqu’à au moins %1 px.</translation>
    </message>
    <message>
        <source>The monitor reports no physical size.</source>
        <translation>Le moniteur n’indique aucune taille physique.</translation>
    </message>
    <message>
        <source>Type the object&apos;s length.</source>
        <translation>Saisissez la longueur de l’objet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a length.</source>
        <translation>« %1 » n’est pas une longueur.</translation>
    </message>
    <message>
        <source>1 cm = %1 px on this screen</source>
        <translation>1 cm = %1 px sur cet écran</translation>
    </message>
    <message>
        <source>%1 (the logical %2 dpi, not calibrated)</source>
        <translation>%1 (les %2 dpi logiques, non étalonné)</translation>
    </message>
    <message>
        <source>%1 (calibrated: matches the logical resolution, %2 dpi)</source>
        <translation>%1 (étalonné : correspond à la résolution logique, %2 dpi)</translation>
    </message>
    <message>
        <source>%1 (calibrated, %2 times the logical %3 dpi)</source>
        <translation>%1 (étalonné, %2 fois les %3 dpi logiques)</translation>
    </message>
    <message>
        <source>That would make the scale %1 times its logical size; a calibration must lie between %2 and %3 times. Check the object&apos;s length and the line.</source>
        <translation>L’échelle ferait alors %1 fois sa taille logique ; un étalonnage doit rester entre %2 et %3 fois. Vérifiez la longueur de l’objet et la ligne.</translation>
    </message>
</context>
<context>
    <name>QtCommandLine</name>
    <message>
        <source>value</source>
        <comment>the placeholder for an option&apos;s value, as in -style &lt;value&gt;</comment>
        <translation>valeur</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation : %1 [options]</translation>
    </message>
    <message>
        <source>Toolkit options (passed to Qt):</source>
        <translation>Options de la boîte à outils (transmises à Qt) :</translation>
    </message>
    <message>
        <source>An on-screen ruler that measures in pixels, centimetres or inches.</source>
        <translation>Une règle à l’écran qui mesure en pixels, en centimètres ou en pouces.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l’aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>%1: Unexpected argument &apos;%2&apos;.</source>
        <translation>%1 : argument inattendu « %2 ».</translation>
    </message>
    <message>
        <source>Opens the measuring layer over the screen at start; Escape ends the run.</source>
        <translation>Ouvre le calque de mesure sur l’écran au démarrage ; Échap quitte le programme.</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleParser</name>
    <message>
        <source>That scale is too small or too large to measure with: a centimetre of the screen must read between %1 and %2 of its unit. Try a larger or a smaller unit.</source>
        <translation>Cette échelle est trop petite ou trop grande pour mesurer : un centimètre de l’écran doit représenter entre %1 et %2 de son unité. Essayez une unité plus grande ou plus petite.</translation>
    </message>
    <message>
        <source>The unit&apos;s name may hold only letters, digits, signs and blanks, no control characters or direction marks.</source>
        <translation>Le nom de l’unité ne peut contenir que des lettres, des chiffres, des signes et des espaces, sans caractères de contrôle ni marques de direction.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a length with a unit, such as &quot;4.2 m&quot;, nor a ratio, such as &quot;1:500&quot;.</source>
        <translation>« %1 » n’est ni une longueur avec une unité, comme « 4.2 m », ni un rapport, comme « 1:500 ».</translation>
    </message>
    <message>
        <source>Type what the span represents: a length with a unit, such as &quot;4.2 m&quot;, or a ratio, such as &quot;1:500&quot;.</source>
        <translation>Saisissez ce que représente l’intervalle : une longueur avec une unité, comme « 4.2 m », ou un rapport, comme « 1:500 ».</translation>
    </message>
    <message>
        <source>Add the unit&apos;s name after the number, such as &quot;%1 m&quot;.</source>
        <translation>Ajoutez le nom de l’unité après le nombre, comme « %1 m ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ratio such as &quot;1:500&quot;.</source>
        <translation>« %1 » n’est pas un rapport comme « 1:500 ».</translation>
    </message>
    <message>
        <source>The length must be greater than zero.</source>
        <translation>La longueur doit être supérieure à zéro.</translation>
    </message>
    <message numerus="yes">
        <source>The unit&apos;s name &quot;%1&quot; is too long: use at most %n characters.</source>
        <translation>
            <numerusform>Le nom d’unité « %1 » est trop long : utilisez au plus %n caractère.</numerusform>
            <numerusform>Le nom d’unité « %1 » est trop long : utilisez au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>The span is 0 px long: set the marker at one end and point at the other first.</source>
        <translation>L’intervalle mesure 0 px : placez d’abord le repère à une extrémité et pointez l’autre.</translation>
    </message>
    <message>
        <source>Both sides of a ratio must be greater than zero, such as &quot;1:500&quot;.</source>
        <translation>Les deux termes d’un rapport doivent être supérieurs à zéro, comme « 1:500 ».</translation>
    </message>
</context>
<context>
    <name>QtCustomScaleRow</name>
    <message>
        <source>Clear scale</source>
        <translation>Effacer l’échelle</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>aucune échelle</translation>
    </message>
</context>
<context>
    <name>QtDialogAbout</name>
    <message>
        <source>Written by the Tavimet developers</source>
        <translation>Écrit par les développeurs de Tavimet</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Nom d’hôte :</translation>
    </message>
    <message>
        <source>Machine ID:</source>
        <translation>ID de la machine :</translation>
    </message>
    <message>
        <source>CPU:</source>
        <translation>Processeur :</translation>
    </message>
    <message>
        <source>Logical processors:</source>
        <translation>Processeurs logiques :</translation>
    </message>
    <message>
        <source>RAM:</source>
        <translation>Mémoire vive :</translation>
    </message>
    <message>
        <source>System:</source>
        <translation>Système :</translation>
    </message>
    <message>
        <source>Compiled with </source>
        <translation>Compilé avec </translation>
    </message>
    <message>
        <source>Build on %1</source>
        <translation>Compilé le %1</translation>
    </message>
</context>
<context>
    <name>QtDialogCalibration</name>
    <message>
        <source>Bank card, long side (85.60 mm)</source>
        <translation>Carte bancaire, grand côté (85.60 mm)</translation>
    </message>
    <message>
        <source>10 cm of a real ruler</source>
        <translation>10 cm d’une vraie règle</translation>
    </message>
    <message>
        <source>Length typed in mm</source>
        <translation>Longueur saisie en mm</translation>
    </message>
    <message>
        <source>Length typed in inches</source>
        <translation>Longueur saisie en pouces</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>Étalonner</translation>
    </message>
    <message>
        <source>Stretch the line to a real object</source>
        <translation>Étirez la ligne sur un objet réel</translation>
    </message>
    <message>
        <source>Hold the object against the screen with one end at the line&apos;s left bar and stretch the line to its other end: drag the line&apos;s end, or press the arrow keys (1 px, with Shift 10 px). Then choose the object and use the line.</source>
        <translation>Tenez l’objet contre l’écran, une extrémité sur la barre gauche de la ligne, et étirez la ligne jusqu’à son autre extrémité : faites glisser le bout de la ligne ou appuyez sur les touches fléchées (1 px, avec Maj 10 px). Choisissez ensuite l’objet et utilisez la ligne.</translation>
    </message>
    <message>
        <source>&amp;Object:</source>
        <translation>&amp;Objet :</translation>
    </message>
    <message>
        <source>length</source>
        <translation>longueur</translation>
    </message>
    <message>
        <source>&amp;Use the line</source>
        <translation>&amp;Utiliser la ligne</translation>
    </message>
    <message>
        <source>Or take the monitor&apos;s own size</source>
        <translation>Ou prenez la taille indiquée par le moniteur</translation>
    </message>
    <message>
        <source>Use the &amp;monitor&apos;s size</source>
        <translation>Utiliser la taille du &amp;moniteur</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Measure with the screen&apos;s logical resolution again</source>
        <translation>Mesurer de nouveau avec la résolution logique de l’écran</translation>
    </message>
    <message>
        <source>Line: %1 px</source>
        <translation>Ligne : %1 px</translation>
    </message>
    <message>
        <source>The monitor reports no usable physical size.</source>
        <translation>Le moniteur n’indique aucune taille physique utilisable.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi, which matches the logical resolution.</source>
        <translation>Le moniteur indique %1 dpi, ce qui correspond à la résolution logique.</translation>
    </message>
    <message>
        <source>The monitor reports %1 dpi: %2.</source>
        <translation>Le moniteur indique %1 dpi : %2.</translation>
    </message>
</context>
<context>
    <name>QtDialogCustomScale</name>
    <message>
        <source>Set scale</source>
        <translation>Définir l’échelle</translation>
    </message>
    <message>
        <source>What does the span of %1 px represent? A length with its unit, such as &quot;4.2 m&quot;, or a ratio on the screen&apos;s centimetres, such as &quot;1:500&quot;.</source>
        <translation>Que représente l’intervalle de %1 px ? Une longueur avec son unité, comme « 4.2 m », ou un rapport aux centimètres de l’écran, comme « 1:500 ».</translation>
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
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Fond 1 :</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Fond 2 :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Metrical unit:</source>
        <translation>Unité de mesure :</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Opacité :</translation>
    </message>
    <message>
        <source>Indicator</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Show pixels beside the reading</source>
        <translation>Afficher les pixels à côté de la mesure</translation>
    </message>
    <message>
        <source>Stay on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Ruler increases towards top when vertical</source>
        <translation>La règle verticale croît vers le haut</translation>
    </message>
    <message>
        <source>Calibration:</source>
        <translation>Étalonnage :</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>Count pixels at 100 % scaling</source>
        <translation>Compter les pixels comme à 100 % de mise à l’échelle</translation>
    </message>
    <message>
        <source>Edge tolerance:</source>
        <translation>Tolérance des bords :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>100 pixels</source>
        <translation>100 pixels</translation>
    </message>
    <message>
        <source>Centimeter</source>
        <translation>Centimètre</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
</context>
<context>
    <name>QtEdgeSnap</name>
    <message>
        <source>Nothing lies beyond the ruler&apos;s edges here</source>
        <translation>Rien ne se trouve ici au-delà des bords de la règle</translation>
    </message>
    <message>
        <source>The screen cannot be read here</source>
        <translation>L’écran ne peut pas être lu ici</translation>
    </message>
    <message>
        <source>No edge before the pointer</source>
        <translation>Aucun bord avant le pointeur</translation>
    </message>
    <message>
        <source>No edge after the pointer</source>
        <translation>Aucun bord après le pointeur</translation>
    </message>
</context>
<context>
    <name>QtFileIo</name>
    <message>
        <source>a directory</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a link</source>
        <translation>un lien</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c’est %1, pas un fichier</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program has it open</source>
        <translation>un autre programme l’a ouvert</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of %n bytes were written</source>
        <translation>
            <numerusform>seuls %1 octets sur %n ont été écrits</numerusform>
            <numerusform>seuls %1 octets sur %n ont été écrits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtLanguageRow</name>
    <message>
        <source>System</source>
        <comment>the language: the desktop&apos;s</comment>
        <translation>Système</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Prend effet au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>QtLoupe</name>
    <message>
        <source>Loupe</source>
        <translation>Loupe</translation>
    </message>
</context>
<context>
    <name>QtLoupeDrawing</name>
    <message>
        <source>No screen content</source>
        <translation>Aucun contenu d’écran</translation>
    </message>
</context>
<context>
    <name>QtMeasureLayer</name>
    <message>
        <source>Save the picture with its measurements</source>
        <translation>Enregistrer l’image avec ses mesures</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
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
        <translation>Mesurer à l’écran</translation>
    </message>
</context>
<context>
    <name>QtMeasurement</name>
    <message>
        <source>diagonal %1</source>
        <translation>diagonale %1</translation>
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
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>New ruler</source>
        <translation>Nouvelle règle</translation>
    </message>
    <message>
        <source>Toggle orientation</source>
        <translation>Changer l’orientation</translation>
    </message>
    <message>
        <source>Copy reading</source>
        <translation>Copier la mesure</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Calibrate...</source>
        <translation>Étalonner...</translation>
    </message>
    <message>
        <source>Set scale...</source>
        <translation>Définir l’échelle...</translation>
    </message>
    <message>
        <source>Measure on screen</source>
        <translation>Mesurer à l’écran</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Snap to edges</source>
        <translation>Aimanter aux bords</translation>
    </message>
    <message>
        <source>Measure gap</source>
        <translation>Mesurer l’écart</translation>
    </message>
    <message>
        <source>Loupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>Copy colour</source>
        <translation>Copier la couleur</translation>
    </message>
</context>
<context>
    <name>QtRulerUnit</name>
    <message>
        <source> (scale)</source>
        <translation> (échelle)</translation>
    </message>
    <message>
        <source> (at 100 %)</source>
        <translation> (à 100 %)</translation>
    </message>
</context>
<context>
    <name>QtSettingsFile</name>
    <message>
        <source>its work copy %1 was not written completely</source>
        <translation>sa copie de travail %1 n’a pas été écrite entièrement</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>il dépasse %1</translation>
    </message>
    <message>
        <source>its directory cannot be created</source>
        <translation>son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>it is a link that another user owns</source>
        <translation>c’est un lien qui appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>in %1, which it starts from, %2</source>
        <translation>dans %1, dont il part : %2</translation>
    </message>
    <message>
        <source>its new content cannot be written to %1: %2</source>
        <translation>son nouveau contenu ne peut pas être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>it cannot be replaced: %1</source>
        <translation>il ne peut pas être remplacé : %1</translation>
    </message>
    <message>
        <source>it would grow to %1, more than the %2 that the program reads</source>
        <translation>il atteindrait %1, plus que les %2 que le programme lit</translation>
    </message>
</context>
<context>
    <name>QtSettingsLock</name>
    <message>
        <source>its lock %1 is %2, not a file</source>
        <translation>son verrou %1 est %2, pas un fichier</translation>
    </message>
    <message>
        <source>its lock %1 is no lock file; delete it</source>
        <translation>son verrou %1 n’est pas un fichier de verrou ; supprimez-le</translation>
    </message>
    <message>
        <source>its lock %1 belongs to another user and was left by a process that has ended; delete it</source>
        <translation>son verrou %1 appartient à un autre utilisateur et a été laissé par un processus terminé ; supprimez-le</translation>
    </message>
    <message>
        <source>its lock %1 cannot be created</source>
        <translation>son verrou %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>its lock %1 is held by another process or cannot be removed</source>
        <translation>son verrou %1 est tenu par un autre processus ou ne peut pas être supprimé</translation>
    </message>
    <message>
        <source>its lock %1 cannot be taken</source>
        <translation>son verrou %1 ne peut pas être pris</translation>
    </message>
</context>
<context>
    <name>QtSettingsWorkCopy</name>
    <message>
        <source>no folder for its work copy can be made</source>
        <translation>aucun dossier ne peut être créé pour sa copie de travail</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be written: %2</source>
        <translation>sa copie de travail %1 ne peut pas être écrite : %2</translation>
    </message>
    <message>
        <source>its work copy %1 cannot be read: %2</source>
        <translation>sa copie de travail %1 ne peut pas être lue : %2</translation>
    </message>
    <message>
        <source>it is gone</source>
        <translation>elle a disparu</translation>
    </message>
</context>
<context>
    <name>QtSwallowedLine</name>
    <message>
        <source>a quotation mark on line %1 is never closed</source>
        <translation>un guillemet à la ligne %1 n’est jamais fermé</translation>
    </message>
    <message>
        <source>the line before it ends in \</source>
        <translation>la ligne précédente se termine par \</translation>
    </message>
    <message>
        <source>line %1 (%2) is read as part of the value on line %3, because %4</source>
        <translation>la ligne %1 (%2) est lue comme partie de la valeur de la ligne %3, car %4</translation>
    </message>
</context>
<context>
    <name>QtSystemInfo</name>
    <message>
        <source>%1 GB (Usable %2 GB)</source>
        <translation>%1 Go (utilisables %2 Go)</translation>
    </message>
    <message>
        <source>Usable %1 GB</source>
        <translation>Utilisables %1 Go</translation>
    </message>
</context>
</TS>

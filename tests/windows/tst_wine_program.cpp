#include "ScreenText.h"
#include "WineProgram.h"
#include "WineTestMain.h"

#include "platform/SystemInfoLinux.h"
#include "ruler/RulerTestHelpers.h"
#include "support/SystemInfoTolerances.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>

using namespace RulerTest;

namespace {

constexpr int kSlowMs = 20000;
constexpr int kPollMs = 200;
constexpr int kCentimeter = 1;
constexpr int kDefaultDpi = 96;
constexpr int kGripTenthsOfMm = 20;
constexpr int kTenthsOfMmPerInch = 254;
// A menu's icon column, left out when its text is read.
constexpr int kMenuIconColumns = 30;
// From the end of the opacity row's label into its slider.
constexpr int kIntoSlider = 60;
constexpr double kOpacityStep = 1.0 / 255;
// Above a decorated window's place as xdotool reports it under openbox: the
// window's first line of text lies partly there.
constexpr int kFrameTop = 40;
constexpr double kKilobytesPerGB = 1048576.0;
constexpr double kBytesPerGB = 1073741824.0;
constexpr double kMHzPerGHz = 1000.0;
// Letters that text recognition may get wrong in the processor's name.
constexpr double kMisreadShare = 0.1;

const char *const kNineKeys[] = {"m_bIndicator",   "m_bStayOnTop",   "m_bVerticalUp",
                                 "m_cBackground1", "m_cBackground2", "m_cText",
                                 "m_eMetric",      "m_fontText",     "m_rOpacity"};

QStringList xy(const QPoint &pt)
{
    return {QString::number(pt.x()), QString::number(pt.y())};
}

void clickAt(const QPoint &pt, int nButton = 1)
{
    X11Session::xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                        xy(pt));
    X11Session::xdotool({QStringLiteral("click"), QString::number(nButton)});
}

void keys(const QStringList &names)
{
    X11Session::xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80")} +
        names);
}

// The windows visible on screen: mapped, with all their ancestors.
bool isShown(const QString &strWindowId)
{
    return X11Session::isViewable(strWindowId);
}

// Where the ruler's yellow shows in the picture (the tray icon is a small
// ruler); empty where it does not.
QRect yellowArea(const QImage &image)
{
    QRect rect;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() < 160)
                rect |= QRect(x, y, 1, 1);
        }
    }
    return rect;
}

// Where link-blue text shows in the picture; empty where it does not.
QRect blueArea(const QImage &image)
{
    QRect rect;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 160 && c.red() < 80 && c.green() < 80)
                rect |= QRect(x, y, 1, 1);
        }
    }
    return rect;
}

// Reads a window's text off the screen until it says what the test waits for
// (its first paint may reach the screen a while after it maps); what it read
// last when it does not.
ScreenText readWindowUntil(const QString &strWindowId,
                           const std::function<bool(const ScreenText &)> &fnReadsAll,
                           int nColumnsToSkip = 0)
{
    // A window that shows all it will still reads the same each time: each
    // try reads at another enlargement.
    const int kScales[] = {ScreenText::kScale, ScreenText::kScale - 1, ScreenText::kScale + 1};
    QDeadlineTimer deadline(kSlowMs);
    for (int nTry = 0;; ++nTry) {
        ScreenText text(X11Session::screenshot(WineProgram::windowGeometry(strWindowId)),
                        nColumnsToSkip, kScales[nTry % std::size(kScales)]);
        if (fnReadsAll(text) || deadline.hasExpired())
            return text;
        QTest::qWait(kPollMs);
    }
}

// Until it shows lines that begin with each of the texts.
ScreenText readWindow(const QString &strWindowId, const QStringList &listLines,
                      int nColumnsToSkip = 0)
{
    return readWindowUntil(
        strWindowId,
        [&](const ScreenText &text) {
            return std::all_of(listLines.begin(), listLines.end(),
                               [&](const QString &strLine) { return text.find(strLine); });
        },
        nColumnsToSkip);
}

// Until it shows each of the texts somewhere in a line.
ScreenText readWindowContaining(const QString &strWindowId, const QStringList &listParts)
{
    return readWindowUntil(strWindowId, [&](const ScreenText &text) {
        return std::all_of(listParts.begin(), listParts.end(),
                           [&](const QString &strPart) { return text.findContaining(strPart); });
    });
}

int editDistance(const QString &a, const QString &b)
{
    QVector<int> vPrevious(b.size() + 1);
    for (int j = 0; j <= b.size(); ++j)
        vPrevious[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        QVector<int> vCurrent(b.size() + 1);
        vCurrent[0] = i;
        for (int j = 1; j <= b.size(); ++j)
            vCurrent[j] = qMin(qMin(vPrevious[j] + 1, vCurrent[j - 1] + 1),
                               vPrevious[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1));
        vPrevious = vCurrent;
    }
    return vPrevious[b.size()];
}

bool within(double rValue, double rExpected, double rTolerance)
{
    return rExpected > 0 && qAbs(rValue - rExpected) <= rTolerance * rExpected;
}

} // namespace

// The cross-built Windows program as a Windows user meets it, run under Wine
// on a private X server: the ruler and its ticks at 96 and 144 dpi, the
// context menu, closing with Ctrl+F4 and the settings file, the settings
// and About dialogs, and the notification area.
class TestWineProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rulerAndTicks_data();
    void rulerAndTicks();
    void menuEntriesAndCloseKey();
    void secondStartReadsSettingsBack();
    void settingsDialogChangesOpacityLive();
    void aboutDialogMatchesLinux();
    void minimizeToTrayAndBack();
    void dragEndsAfterMenuClosedOnRuler();
    void comesBackWhereLeft();
    void creditOpensBuiltInReadme();
    void failedSaveAtCloseShowsMessage();
    void refusedFileReported_data();
    void refusedFileReported();
    void snapAndGapOnScreen();
    void newRulerCrossesAndClosesAlone();

private:
    // Opens the context menu over the ruler and reads it.
    ScreenText openMenu(QString *pMenuId);
    // Opens the menu and chooses the entry that begins with the text.
    bool chooseEntry(const QString &strEntry);
    void closeWithKey();
    // Waits for a message box other than the known windows, reads it and
    // answers it with Return; its text, or an empty one when none came.
    QString answerBox(const QStringList &listKnown, const QString &strExpected);

    std::unique_ptr<WineProgram> m_pProgram{};
    int m_nDpi = kDefaultDpi;
};

void TestWineProgram::initTestCase()
{
    m_pProgram = std::make_unique<WineProgram>(qEnvironmentVariable("TAVIMET_WINDOWS_EXE"));
    QVERIFY2(m_pProgram->isValid(), "the Wine prefix could not be set up");
}

void TestWineProgram::cleanupTestCase()
{
    m_pProgram.reset();
}

void TestWineProgram::init()
{
    QFile::remove(m_pProgram->iniFile());
    X11Session::xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("1900"), QStringLiteral("1060")});
}

void TestWineProgram::cleanup()
{
    m_pProgram->kill();
    // The next test starts at Windows' default resolution again.
    if (m_nDpi != kDefaultDpi) {
        QVERIFY(m_pProgram->setLogicalDpi(kDefaultDpi));
        m_nDpi = kDefaultDpi;
    }
}

void TestWineProgram::rulerAndTicks_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QByteArray>("calibration");
    QTest::addColumn<double>("factor");
    QTest::newRow("96 dpi") << kDefaultDpi << QByteArray() << 1.0;
    QTest::newRow("144 dpi") << 144 << QByteArray() << 1.0;
    // The screen's key names the output, the monitor as the display device
    // enumeration gives it (Wine has no EDID here) and the size; a key of
    // output and size alone, as earlier versions wrote it, still counts.
    QTest::newRow("calibrated, key of output and size")
        << kDefaultDpi << QByteArray("__._DISPLAY1_1920x1080=1.25") << 1.25;
    QTest::newRow("calibrated, key with the monitor")
        << kDefaultDpi
        << QByteArray("__._DISPLAY1_1920x1080=1.5\r\n__._DISPLAY1_Default_Monitor_1920x1080=1.25")
        << 1.25;
    QTest::newRow("another monitor calibrated")
        << kDefaultDpi << QByteArray("__._DISPLAY1_GSM_5B08_1920x1080=1.25") << 1.0;
}

// Half the 1920-pixel screen long and one logical inch thick, with the
// centimetre ticks on both long edges where the arithmetic puts them, for
// the calibration of the screen's monitor.
void TestWineProgram::rulerAndTicks()
{
    QFETCH(int, dpi);
    QFETCH(QByteArray, calibration);
    QFETCH(double, factor);
    if (!calibration.isEmpty()) {
        QFile file(m_pProgram->iniFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[Calibration]\r\n" + calibration + "\r\n") > 0);
    }
    QVERIFY(m_pProgram->setLogicalDpi(dpi));
    m_nDpi = dpi;
    QVERIFY(m_pProgram->start());
    const QRect rectWindow = m_pProgram->geometry();
    QCOMPARE(rectWindow.size(), QSize(960, dpi));

    const int nRulerWidth = rectWindow.width() - dpi * kGripTenthsOfMm / kTenthsOfMmPerInch;
    const QtRulerScale scale(dpi, dpi, factor);
    QSet<int> setColumns;
    for (const Tick &tick : expectedTicks(scale, kCentimeter, Qt::Horizontal, nRulerWidth))
        setColumns.insert(qFloor(tick.rPosition));
    QImage image;
    QTRY_VERIFY_WITH_TIMEOUT(isInk((image = X11Session::screenshot(rectWindow))
                                       .pixel(qFloor(scale.margin(Qt::Horizontal)), 0)),
                             kSlowMs);
    for (int nY : {0, rectWindow.height() - 1}) {
        // Column 0 holds the indicator until the pointer comes over the ruler.
        for (int nX = 1; nX < nRulerWidth; ++nX)
            QVERIFY2(isInk(image.pixel(nX, nY)) == setColumns.contains(nX),
                     qPrintable(QStringLiteral("column %1, row %2").arg(nX).arg(nY)));
    }
    closeWithKey();
}

// The menu's entries in order, the shortcuts Windows has shown beside
// them; Ctrl+F4 ends the program, which leaves the nine keys beside it in
// a file with Windows line ends.
void TestWineProgram::menuEntriesAndCloseKey()
{
    QVERIFY(m_pProgram->start());
    QString strMenu;
    const ScreenText menu = openMenu(&strMenu);
    const QStringList listOrder = {
        QStringLiteral("Minimize to tray"), QStringLiteral("Toggle orientation"),
        QStringLiteral("Settings..."),      QStringLiteral("Calibrate..."),
        QStringLiteral("About..."),         QStringLiteral("Close")};
    int nPrevious = -1;
    for (const QString &strEntry : listOrder) {
        const ScreenText::Line *pLine = menu.find(strEntry);
        QVERIFY2(pLine, qPrintable(strEntry + QStringLiteral(" not in:\n") + menu.text()));
        QVERIFY2(pLine->rect.top() > nPrevious,
                 qPrintable(strEntry + QStringLiteral(" out of order")));
        nPrevious = pLine->rect.top();
    }
    const auto shortcutOf = [&](const QString &strEntry) {
        return ScreenText::normalised(menu.find(strEntry)->strText)
            .mid(ScreenText::normalised(strEntry).size());
    };
    QCOMPARE(shortcutOf(QStringLiteral("Close")),
             ScreenText::normalised(QStringLiteral("Ctrl+F4")));
    QCOMPARE(shortcutOf(QStringLiteral("Toggle orientation")),
             ScreenText::normalised(QStringLiteral("Ctrl+O")));
    for (const QString &strEntry :
         {QStringLiteral("Minimize to tray"), QStringLiteral("Settings..."),
          QStringLiteral("Calibrate..."), QStringLiteral("About...")})
        QVERIFY2(shortcutOf(strEntry).isEmpty(), qPrintable(strEntry));
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strMenu), kSlowMs);

    closeWithKey();
    QFile file(m_pProgram->iniFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY2(content.contains("\r\n") && content.count('\n') == content.count("\r\n"),
             content.constData());
    QSettings settings(m_pProgram->iniFile(), QSettings::IniFormat);
    for (const char *pszKey : kNineKeys)
        QVERIFY2(settings.contains(QLatin1String(pszKey)), pszKey);
    QCOMPARE(settings.allKeys().size(), 9);
    QCOMPARE(settings.value(QStringLiteral("m_rOpacity")).toString(), QStringLiteral("0.8"));
}

// What a run left in the file is what the next run starts with.
void TestWineProgram::secondStartReadsSettingsBack()
{
    {
        QSettings settings(m_pProgram->iniFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("m_rOpacity"), 0.5);
        settings.setValue(QStringLiteral("m_eMetric"), 2);
        settings.setValue(QStringLiteral("m_cBackground1"), QStringLiteral("#00ff00"));
    }
    QVERIFY(m_pProgram->start());
    QTRY_VERIFY_WITH_TIMEOUT(
        qAbs(WineProgram::opacity(m_pProgram->windowId()) - 0.5) < kOpacityStep, kSlowMs);
    // The green background shows at the ruler's start.
    const QRect rectWindow = m_pProgram->geometry();
    QTRY_VERIFY_WITH_TIMEOUT(
        qGreen(X11Session::screenshot(QRect(rectWindow.topLeft() + QPoint(3, 40), QSize(1, 1)))
                   .pixel(0, 0)) > 200 &&
            qRed(X11Session::screenshot(QRect(rectWindow.topLeft() + QPoint(3, 40), QSize(1, 1)))
                     .pixel(0, 0)) < 60,
        kSlowMs);
    closeWithKey();
    QSettings settings(m_pProgram->iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("m_rOpacity")).toString(), QStringLiteral("0.5"));
    QCOMPARE(settings.value(QStringLiteral("m_eMetric")).toInt(), 2);
    QCOMPARE(settings.value(QStringLiteral("m_cBackground1")).toString(),
             QStringLiteral("#00ff00"));
}

// The opacity slider sets the window's opacity while the dialog is open.
void TestWineProgram::settingsDialogChangesOpacityLive()
{
    QVERIFY(m_pProgram->start());
    const QString strMain = m_pProgram->windowId();
    QVERIFY(chooseEntry(QStringLiteral("Settings...")));
    const QString strDialog = m_pProgram->waitForNewWindow({strMain});
    QVERIFY(!strDialog.isEmpty());
    const QRect rectDialog = WineProgram::windowGeometry(strDialog);
    const ScreenText dialog = readWindow(strDialog, {QStringLiteral("Opacity:")});
    const ScreenText::Line *pOpacity = dialog.find(QStringLiteral("Opacity:"));
    QVERIFY2(pOpacity, qPrintable(dialog.text()));

    // A click on the slider gives it the keyboard; Home takes it to its least.
    clickAt(rectDialog.topLeft() +
            QPoint(pOpacity->rect.right() + kIntoSlider, pOpacity->rect.center().y()));
    keys({QStringLiteral("Home")});
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(WineProgram::opacity(strMain) - 0.1) < kOpacityStep, kSlowMs);
    QVERIFY(isShown(strDialog));
    keys({QStringLiteral("End")});
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(WineProgram::opacity(strMain) - 1.0) < kOpacityStep ||
                                 WineProgram::opacity(strMain) < 0,
                             kSlowMs);
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strDialog), kSlowMs);
    closeWithKey();
    QSettings settings(m_pProgram->iniFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("m_rOpacity")).toDouble(), 1.0);
}

// The processor, its clock and the memory as the Windows code reads them
// under Wine agree with what the Linux side reads on the same machine.
void TestWineProgram::aboutDialogMatchesLinux()
{
    QVERIFY(m_pProgram->start());
    QVERIFY(chooseEntry(QStringLiteral("About...")));
    const QString strDialog = m_pProgram->waitForNewWindow({m_pProgram->windowId()});
    QVERIFY(!strDialog.isEmpty());
    // Rows are found by what their values say, not by their labels: a short
    // label is what recognition misreads most ("CPL:" for "CPU:").
    const QStringList listValues{QStringLiteral("GHz"), QStringLiteral("Usable"),
                                 QStringLiteral("Windows")};
    const ScreenText about = readWindowContaining(strDialog, listValues);
    qInfo("About dialog, as read:\n%s", qPrintable(about.text()));

    const SystemInfoLinux linux;
    const ScreenText::Line *pCpu = about.findContaining(QStringLiteral("GHz"));
    QVERIFY2(pCpu, qPrintable(about.text()));
    const QRegularExpressionMatch cpu =
        QRegularExpression(QStringLiteral("^\\S+\\s+(.*\\S)\\s+(\\d+\\.\\d\\d)\\s*GHz"))
            .match(pCpu->strText);
    QVERIFY2(cpu.hasMatch(), qPrintable(pCpu->strText));
    const QString strBrand = ScreenText::normalised(linux.cpuBrand());
    QVERIFY2(editDistance(ScreenText::normalised(cpu.captured(1)), strBrand) <=
                 qCeil(strBrand.size() * kMisreadShare),
             qPrintable(cpu.captured(1) + QStringLiteral(" vs ") + linux.cpuBrand()));
    QVERIFY2(within(cpu.captured(2).toDouble() * kMHzPerGHz, linux.cpuClockMHz(),
                    SystemInfoTolerances::kClock),
             qPrintable(cpu.captured(2)));

    const ScreenText::Line *pRam = about.findContaining(QStringLiteral("Usable"));
    QVERIFY2(pRam, qPrintable(about.text()));
    const QRegularExpressionMatch ram =
        QRegularExpression(QStringLiteral("(\\d+\\.\\d\\d)\\s*GB\\s*\\(Usable\\s*(\\d+\\.\\d\\d)"))
            .match(pRam->strText);
    QVERIFY2(ram.hasMatch(), qPrintable(pRam->strText));
    QVERIFY(linux.installedMemoryKB() && linux.usableMemoryBytes());
    QVERIFY2(within(ram.captured(1).toDouble(), *linux.installedMemoryKB() / kKilobytesPerGB,
                    SystemInfoTolerances::kInstalled),
             qPrintable(pRam->strText));
    QVERIFY2(within(ram.captured(2).toDouble(), *linux.usableMemoryBytes() / kBytesPerGB,
                    SystemInfoTolerances::kUsable),
             qPrintable(pRam->strText));

    QVERIFY2(about.findContaining(QStringLiteral("Windows")), qPrintable(about.text()));

    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strDialog), kSlowMs);
    closeWithKey();
}

// The window gives way to an icon in the notification area, drawn from a
// square picture of the icon file, and a double click on the icon brings the
// window back where it was.
void TestWineProgram::minimizeToTrayAndBack()
{
    QVERIFY(m_pProgram->start());
    const QString strMain = m_pProgram->windowId();
    const QRect rectWindow = m_pProgram->geometry();
    QVERIFY(chooseEntry(QStringLiteral("Minimize to tray")));
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strMain), kSlowMs);

    // Wine docks the icon into the tray host's panel; it is found on screen
    // by its yellow.
    const QString strPanel = X11Session::run(QStringLiteral("xdotool"),
                                             {QStringLiteral("search"), QStringLiteral("--name"),
                                              QStringLiteral("^panel$")})
                                 .section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(!strPanel.isEmpty(), "no tray host");
    const QRect rectPanel = WineProgram::windowGeometry(strPanel);
    QRect rectIcon;
    QTRY_VERIFY_WITH_TIMEOUT(!(rectIcon = yellowArea(X11Session::screenshot(rectPanel))).isEmpty(),
                             kSlowMs);
    QVERIFY2(rectIcon.width() <= 64 && rectIcon.height() <= 64, "the icon is too large");
    // Drawn from a square picture of the slot's size, not from the 130 x 64
    // strip squeezed into the slot, where the ticks and the indicator blur
    // into the yellow: black ticks and a red indicator show.
    const QImage imageIcon =
        X11Session::screenshot(rectIcon.adjusted(-2, -2, 2, 2).translated(rectPanel.topLeft()));
    int nTick = 0;
    int nIndicator = 0;
    for (int y = 0; y < imageIcon.height(); ++y) {
        for (int x = 0; x < imageIcon.width(); ++x) {
            const QColor c = imageIcon.pixelColor(x, y);
            nTick += qMax(qMax(c.red(), c.green()), c.blue()) < 60 ? 1 : 0;
            nIndicator += c.red() > 180 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
        }
    }
    QVERIFY2(
        nTick >= 4 && nIndicator >= 4,
        qPrintable(QStringLiteral("%1 tick and %2 indicator pixels").arg(nTick).arg(nIndicator)));

    X11Session::xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                        xy(rectPanel.topLeft() + rectIcon.center()));
    X11Session::xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QTRY_VERIFY_WITH_TIMEOUT(isShown(strMain), kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(yellowArea(X11Session::screenshot(rectPanel)).isEmpty(), kSlowMs);
    QCOMPARE(m_pProgram->geometry(), rectWindow);
    closeWithKey();
}

// A left click on the ruler that closes the context menu starts no drag that
// outlives the click: moving the pointer afterwards, in the small steps
// that reach the window, leaves it where it is, and a drag with the button
// held moves it by exactly the pointer's travel.
void TestWineProgram::dragEndsAfterMenuClosedOnRuler()
{
    QVERIFY(m_pProgram->start());
    const QRect rectWindow = m_pProgram->geometry();
    QString strMenu;
    openMenu(&strMenu);
    QVERIFY(!strMenu.isEmpty());
    const QPoint ptOnRuler = rectWindow.topLeft() + QPoint(rectWindow.width() / 6, 40);
    clickAt(ptOnRuler);
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strMenu), kSlowMs);
    const QStringList listStep{QStringLiteral("mousemove_relative"), QStringLiteral("--sync"),
                               QStringLiteral("10"), QStringLiteral("6")};
    for (int nStep = 0; nStep < 10; ++nStep)
        X11Session::xdotool(listStep);

    const QPoint ptTravel(-40, 30);
    X11Session::xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                        xy(ptOnRuler));
    X11Session::xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int nStep = 1; nStep <= 10; ++nStep)
        X11Session::xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                            xy(ptOnRuler + ptTravel * nStep / 10));
    X11Session::xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pProgram->geometry().topLeft(), rectWindow.topLeft() + ptTravel,
                              kSlowMs);
    for (int nStep = 0; nStep < 10; ++nStep)
        X11Session::xdotool(listStep);
    // The menu opens after every move before it has been handled.
    openMenu(&strMenu);
    QVERIFY(!strMenu.isEmpty());
    QCOMPARE(m_pProgram->geometry().topLeft(), rectWindow.topLeft() + ptTravel);
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strMenu), kSlowMs);
    closeWithKey();
}

// Moved and lengthened with the keys and closed, the ruler starts there
// again; the settings file keeps the place for the screen it is on.
void TestWineProgram::comesBackWhereLeft()
{
    QVERIFY(m_pProgram->start());
    const QRect rectStart = m_pProgram->geometry();
    QVERIFY(QRect(0, 0, 1920, 1080).contains(rectStart));
    clickAt(rectStart.topLeft() + QPoint(rectStart.width() / 6, 40));
    keys({QStringLiteral("shift+Left"), QStringLiteral("shift+Left"), QStringLiteral("Left"),
          QStringLiteral("shift+Down"), QStringLiteral("ctrl+shift+Right"),
          QStringLiteral("ctrl+shift+Right"), QStringLiteral("ctrl+Right")});
    const QRect rectLeft(rectStart.topLeft() + QPoint(-21, 10), rectStart.size() + QSize(21, 0));
    QTRY_COMPARE_WITH_TIMEOUT(m_pProgram->geometry(), rectLeft, kSlowMs);
    closeWithKey();
    {
        QSettings settings(m_pProgram->iniFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Placement"));
        const QString strScreen = settings.value(QStringLiteral("LastScreen")).toString();
        QVERIFY(!strScreen.isEmpty());
        QCOMPARE(settings.value(strScreen).toString(), QStringLiteral("%1 %2 %3 horizontal")
                                                           .arg(rectLeft.x())
                                                           .arg(rectLeft.y())
                                                           .arg(rectLeft.width()));
    }

    QVERIFY(m_pProgram->start());
    QTRY_COMPARE_WITH_TIMEOUT(m_pProgram->geometry(), rectLeft, kSlowMs);
    const QByteArray content = TestSupport::readTextFile(m_pProgram->iniFile()).toUtf8();
    clickAt(rectLeft.topLeft() + QPoint(rectLeft.width() / 6, 40));
    closeWithKey();
    // Not moved: the file stays as it was.
    QCOMPARE(TestSupport::readTextFile(m_pProgram->iniFile()).toUtf8(), content);
}

// The program is handed over alone, with no README beside it: the About
// dialog's credit line opens the README built into it.
void TestWineProgram::creditOpensBuiltInReadme()
{
    QVERIFY(m_pProgram->start());
    QVERIFY(chooseEntry(QStringLiteral("About...")));
    const QString strAbout = m_pProgram->waitForNewWindow({m_pProgram->windowId()});
    QVERIFY(!strAbout.isEmpty());
    // The link is the dialog's blue text (recognition misses underlined
    // text).
    const QRect rectAbout = WineProgram::windowGeometry(strAbout);
    QRect rectLink;
    QTRY_VERIFY_WITH_TIMEOUT(!(rectLink = blueArea(X11Session::screenshot(rectAbout))).isEmpty(),
                             kSlowMs);
    clickAt(rectAbout.topLeft() + rectLink.center());

    const QString strReadme = m_pProgram->waitForNewWindow({m_pProgram->windowId(), strAbout});
    QVERIFY2(!strReadme.isEmpty(), "no window opened");
    const ScreenText readme = readWindowContaining(strReadme, {QStringLiteral("on-screen ruler")});
    QVERIFY2(readme.findContaining(QStringLiteral("on-screen ruler")), qPrintable(readme.text()));
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strReadme), kSlowMs);
    keys({QStringLiteral("Escape")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strAbout), kSlowMs);
    closeWithKey();
}

// A GUI program on Windows has no console: a save that fails when the user
// closes the ruler is shown in a message box naming the file and the
// reason, and the program ends once it is answered.
void TestWineProgram::failedSaveAtCloseShowsMessage()
{
    const QString strLock = m_pProgram->iniFile() + QStringLiteral(".lock");
    QVERIFY(QDir().mkpath(strLock)); // the lock cannot be taken
    QVERIFY(m_pProgram->start());
    keys({QStringLiteral("ctrl+F4")});
    const QString strBox = m_pProgram->waitForNewWindow({m_pProgram->windowId()});
    const bool bShown = !strBox.isEmpty();
    // Read once the box has drawn its text.
    QString strText;
    const auto readBox = [&] {
        const QRect rectBox = WineProgram::windowGeometry(strBox).adjusted(0, -kFrameTop, 0, 0);
        const QImage image = X11Session::screenshot(rectBox);
        strText = ScreenText(image).text();
        return ScreenText::normalised(strText).contains(QStringLiteral("couldnotbesavedto"));
    };
    const bool bRead = bShown && QTest::qWaitFor(readBox, kSlowMs);
    if (bShown)
        keys({QStringLiteral("Return")});
    const int nExit = m_pProgram->waitForExit(kSlowMs);
    QDir(strLock).removeRecursively();
    QVERIFY2(bShown, "no message box");
    QVERIFY2(bRead, qPrintable(strText));
    QVERIFY2(strText.contains(QStringLiteral("lock")), qPrintable(strText));
    QCOMPARE(nExit, 0);
    QVERIFY(!QFile::exists(m_pProgram->iniFile()));
}

QString TestWineProgram::answerBox(const QStringList &listKnown, const QString &strExpected)
{
    const QString strBox = m_pProgram->waitForNewWindow(listKnown);
    if (strBox.isEmpty())
        return QString();
    // Read once the box has drawn its text; what was read last otherwise.
    QString strText;
    const auto readBox = [&] {
        const QRect rectBox = WineProgram::windowGeometry(strBox).adjusted(0, -kFrameTop, 0, 0);
        strText = ScreenText(X11Session::screenshot(rectBox)).text();
        return ScreenText::normalised(strText).contains(strExpected);
    };
    const bool bRead = QTest::qWaitFor(readBox, kSlowMs);
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strBox});
    keys({QStringLiteral("Return")});
    const bool bAnswered =
        QTest::qWaitFor([&] { return !m_pProgram->visibleWindows().contains(strBox); }, kSlowMs);
    if (!bAnswered)
        return QStringLiteral("(the box stayed) ") + strText;
    return bRead || !strText.isEmpty() ? strText : QStringLiteral("(a box without text)");
}

enum Holder
{
    NoHolder,
    HeldUnshared, // another program has the file open and shares nothing
    HeldForReading
};

void TestWineProgram::refusedFileReported_data()
{
    QTest::addColumn<int>("holder");
    QTest::addColumn<bool>("large");
    QTest::addColumn<QString>("atStart"); // normalised text of the box at start; empty: none
    QTest::addColumn<QString>("atClose"); // of the box at close; empty: saved
    QTest::newRow("larger than the program reads") << int(NoHolder) << true << "largerthan"
                                                   << "largerthan";
    QTest::newRow("open in another program")
        << int(HeldUnshared) << false << "anotherprogramhasitopen"
        << "anotherprogramhasitopen";
    QTest::newRow("open for reading in another program")
        << int(HeldForReading) << false << QString() << "anotherprogramhasitopen";
}

// A settings file that the program cannot read is reported as the ruler
// shows, in a message box, as on Linux; a file that another program holds
// open says so, at start and at close, in one sentence.
void TestWineProgram::refusedFileReported()
{
    QFETCH(int, holder);
    QFETCH(bool, large);
    QFETCH(QString, atStart);
    QFETCH(QString, atClose);
    QByteArray content("[General]\r\nm_eMetric=2\r\n");
    if (large)
        content += "[Big]\r\nvalue=" + QByteArray(300 << 10, 'x') + "\r\n";
    QVERIFY(TestSupport::writeFile(m_pProgram->iniFile(), content));
    QProcess holderProcess;
    const auto release = qScopeGuard([&] {
        holderProcess.closeWriteChannel();
        if (!holderProcess.waitForFinished(kSlowMs))
            holderProcess.kill();
    });
    if (holder != NoHolder) {
        QTemporaryDir dir;
        const QString strExe = dir.filePath(QStringLiteral("holdfile.exe"));
        int nBuilt = -1;
        X11Session::run(QStringLiteral("x86_64-w64-mingw32-g++"),
                        {QStringLiteral("-municode"), QStringLiteral("-static"),
                         QStringLiteral("-o"), strExe, QStringLiteral(TAVIMET_HOLDFILE_SOURCE)},
                        &nBuilt);
        if (nBuilt != 0 || !QFile::exists(strExe))
            QSKIP("the helper that holds the file open cannot be built (mingw-w64)");
        const QString strCopy =
            QFileInfo(m_pProgram->iniFile()).dir().filePath(QStringLiteral("holdfile.exe"));
        QFile::remove(strCopy);
        QVERIFY(QFile::copy(strExe, strCopy));
        QVERIFY(m_pProgram->startOther(
            holderProcess,
            {strCopy, WineProgram::windowsPath(m_pProgram->iniFile()),
             holder == HeldUnshared ? QStringLiteral("none") : QStringLiteral("read")}));
        QVERIFY(holderProcess.waitForReadyRead(kSlowMs));
        QCOMPARE(holderProcess.readLine().trimmed(), QByteArray("held"));
    }

    QVERIFY(m_pProgram->start());
    const QString strRuler = m_pProgram->windowId();
    if (!atStart.isEmpty()) {
        const QString strText = answerBox({strRuler}, atStart);
        QVERIFY2(ScreenText::normalised(strText).contains(QStringLiteral("couldnotberead")),
                 qPrintable(strText));
        QVERIFY2(ScreenText::normalised(strText).contains(atStart), qPrintable(strText));
        QVERIFY2(!strText.contains(QStringLiteral("..")), qPrintable(strText));
    }
    QVERIFY(isShown(strRuler));
    X11Session::xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), strRuler});
    keys({QStringLiteral("ctrl+F4")});
    const QString strText = answerBox({strRuler}, atClose);
    QVERIFY2(ScreenText::normalised(strText).contains(QStringLiteral("couldnotbesavedto")),
             qPrintable(strText));
    QVERIFY2(ScreenText::normalised(strText).contains(atClose), qPrintable(strText));
    QVERIFY2(!strText.contains(QStringLiteral("..")), qPrintable(strText));
    QCOMPARE(m_pProgram->waitForExit(kSlowMs), 0);
    QFile file(m_pProgram->iniFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

ScreenText TestWineProgram::openMenu(QString *pMenuId)
{
    const QRect rectWindow = m_pProgram->geometry();
    const QStringList listBefore = m_pProgram->visibleWindows();
    clickAt(rectWindow.topLeft() + QPoint(rectWindow.width() / 3, rectWindow.height() / 2), 3);
    *pMenuId = m_pProgram->waitForNewWindow(listBefore);
    if (pMenuId->isEmpty())
        return ScreenText(QImage());
    return readWindow(*pMenuId, {QStringLiteral("Minimize to tray"), QStringLiteral("Close")},
                      kMenuIconColumns);
}

bool TestWineProgram::chooseEntry(const QString &strEntry)
{
    QString strMenu;
    const ScreenText menu = openMenu(&strMenu);
    const ScreenText::Line *pLine = menu.find(strEntry);
    if (!pLine) {
        qWarning("%s not in the menu:\n%s", qPrintable(strEntry), qPrintable(menu.text()));
        return false;
    }
    clickAt(WineProgram::windowGeometry(strMenu).topLeft() + pLine->rect.center());
    return QTest::qWaitFor([&] { return !isShown(strMenu); }, kSlowMs);
}

// The screen grab under Windows: with bars at known columns on the desktop
// behind the ruler (the root window's picture, where no window manager moves
// it), S snaps the reading to a bar's edge and G measures the gap between
// two, as Ctrl+C copies them.
void TestWineProgram::snapAndGapOnScreen()
{
    for (const char *pszTool : {"convert", "display", "xclip"}) {
        if (QStandardPaths::findExecutable(QLatin1String(pszTool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(pszTool))));
    }
    QTemporaryDir dir;
    const QString strPicture = dir.filePath(QStringLiteral("bars.png"));
    // Black from column 240 to 249, blue from 400 to 459, on white.
    X11Session::run(QStringLiteral("convert"),
                    {QStringLiteral("-size"), QStringLiteral("1920x1080"),
                     QStringLiteral("xc:white"), QStringLiteral("-fill"), QStringLiteral("black"),
                     QStringLiteral("-draw"), QStringLiteral("rectangle 240,0 249,1079"),
                     QStringLiteral("-fill"), QStringLiteral("#283cdc"), QStringLiteral("-draw"),
                     QStringLiteral("rectangle 400,0 459,1079"), strPicture});
    X11Session::run(QStringLiteral("display"),
                    {QStringLiteral("-window"), QStringLiteral("root"), strPicture});
    const auto restoreRoot = qScopeGuard([] {
        X11Session::run(QStringLiteral("xsetroot"),
                        {QStringLiteral("-solid"), QStringLiteral("black")});
    });
    QTRY_COMPARE(X11Session::screenshot(QRect(240, 200, 1, 1)).pixel(0, 0), qRgb(0, 0, 0));

    QVERIFY(TestSupport::writeFile(m_pProgram->iniFile(), "[General]\nm_eMetric=0\n"));
    QVERIFY(m_pProgram->start());
    const QPoint ptRuler(100, 300);
    X11Session::xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"),
                         m_pProgram->windowId(), QStringLiteral("100"), QStringLiteral("300")});
    QTRY_COMPARE(m_pProgram->geometry().topLeft(), ptRuler);
    const double rZero = 40.0 * kDefaultDpi / kTenthsOfMmPerInch;
    const auto copied = [this] {
        keys({QStringLiteral("ctrl+c")});
        QString strText;
        (void)QTest::qWaitFor(
            [&] {
                strText = X11Session::run(QStringLiteral("xclip"),
                                          {QStringLiteral("-o"), QStringLiteral("-selection"),
                                           QStringLiteral("clipboard")})
                              .trimmed();
                return !strText.isEmpty();
            },
            kSlowMs);
        return strText;
    };
    // Into the ruler's upper half, then a few small steps to three pixels
    // before the black bar.
    X11Session::xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync")} +
                        xy(QPoint(230, 320)));
    for (int i = 0; i < 7; ++i)
        X11Session::xdotool(
            {QStringLiteral("mousemove_relative"), QStringLiteral("1"), QStringLiteral("0")});
    keys({QStringLiteral("s")});
    QTRY_COMPARE_WITH_TIMEOUT(copied(), QStringLiteral("%1 px").arg(qRound(240 - 100 - rZero)),
                              kSlowMs);

    for (int i = 0; i < 19; ++i)
        X11Session::xdotool(
            {QStringLiteral("mousemove_relative"), QStringLiteral("10"), QStringLiteral("0")});
    keys({QStringLiteral("g")});
    // After the gap's mark, as xclip writes it in the test's locale.
    QTRY_VERIFY_WITH_TIMEOUT(copied().endsWith(QStringLiteral(" 60 px")), kSlowMs);
    closeWithKey();
}

// Ctrl+N opens a second ruler window crossing the first (a vertical one
// beside the horizontal ruler); Ctrl+F4 in it closes that one alone, and
// the program ends when the first closes too. The second, closed before
// the end, is not kept in the settings file.
void TestWineProgram::newRulerCrossesAndClosesAlone()
{
    QVERIFY(m_pProgram->start());
    const QString strFirst = m_pProgram->windowId();
    const QRect rectFirst = m_pProgram->geometry();
    QVERIFY(rectFirst.width() > rectFirst.height());
    clickAt(rectFirst.topLeft() + QPoint(rectFirst.width() / 6, 40));
    const QStringList listBefore = m_pProgram->visibleWindows();
    keys({QStringLiteral("ctrl+n")});
    const QString strSecond = m_pProgram->waitForNewWindow(listBefore);
    QVERIFY2(!strSecond.isEmpty(), "no second ruler");
    const QRect rectSecond = WineProgram::windowGeometry(strSecond);
    QVERIFY2(rectSecond.height() > rectSecond.width(),
             qPrintable(QStringLiteral("second ruler %1 x %2")
                            .arg(rectSecond.width())
                            .arg(rectSecond.height())));
    QCOMPARE(m_pProgram->geometry(), rectFirst);

    clickAt(rectSecond.topLeft() + QPoint(40, rectSecond.height() / 6));
    keys({QStringLiteral("ctrl+F4")});
    QTRY_VERIFY_WITH_TIMEOUT(!isShown(strSecond), kSlowMs);
    QVERIFY(isShown(strFirst));
    QCOMPARE(m_pProgram->geometry(), rectFirst);

    clickAt(rectFirst.topLeft() + QPoint(rectFirst.width() / 6, 40));
    closeWithKey();
    QSettings settings(m_pProgram->iniFile(), QSettings::IniFormat);
    QVERIFY(!settings.childGroups().contains(QStringLiteral("MoreRulers")));
}

void TestWineProgram::closeWithKey()
{
    keys({QStringLiteral("ctrl+F4")});
    QCOMPARE(m_pProgram->waitForExit(kSlowMs), 0);
}

int main(int argc, char **argv)
{
    return runWineTest<QCoreApplication, TestWineProgram>(argc, argv, {"wine", "tesseract"});
}

#include "tst_wine_program.moc"

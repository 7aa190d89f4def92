/*
 * Drives the calibration dialog with keys, clicks and typed text and checks the factor that ends
 * up in the shared calibration store. The user matches a line on the screen to an object of known
 * length, and the factor is line px * 25.4 / (object mm * logical dpi). Most tests use a made-up
 * 800x600 screen at 96 dpi through showDialog(); the last two open a real main window and use its
 * screen. The store outlives the tests, so init() and cleanup() reset the entries they touch.
 */
#include "settings/QtSettings.h"
#include "support/TestPointer.h"
#include "support/TestSupport.h"

#include "base/QtCalibration.h"
#include "dialogs/QtCalibrationLine.h"
#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtDialogSettings.h"
#include "ruler/QtRuler.h"
#include "settings/QtCalibrationStore.h"
#include "window/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

// Gives null when the dialog has no such button, which some callers accept as a valid answer.
QPushButton *buttonOf(QWidget *pDialog, const QString &strName)
{
    return pDialog->findChild<QPushButton *>(strName);
}

// A missing label gives a text that names it, so the comparison fails with a readable message and
// no null pointer is followed.
QString labelText(QWidget *pDialog, const char *pszName)
{
    auto *pLabel = pDialog->findChild<QLabel *>(QLatin1String(pszName));
    return pLabel ? pLabel->text() : QStringLiteral("(no label %1)").arg(pszName);
}

} // namespace

// The calibration dialog used as a person would, with keys and clicks, and
// the two ways to it: the context menu and the settings dialog.
class TestDialogCalibration : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineByKeysGivesFactor();
    void choosingObjectKeepsLine_data();
    void choosingObjectKeepsLine();
    void typedLengths_data();
    void typedLengths();
    void monitorSizeAndReset_data();
    void monitorSizeAndReset();
    void noMonitorChoiceWithoutPlausibleSize();
    void openedFromMenuAndSettings();
    void statesFollowResolution();

private:
    void showDialog(const QtScreenMetrics &metrics);
    // Zero stands for a monitor that reports no physical size.
    QtScreenMetrics screenMetrics(double rPhysicalDpi = 0.0) const;
    QtCalibrationStore *store() const { return TestSupport::settings()->calibration(); }

    // Owned here rather than by a parent, so that cleanup() also destroys it when a check has left
    // the test early.
    std::unique_ptr<QtDialogCalibration> m_pDialog;
    // A child of m_pDialog, set by showDialog() and valid only as long as that dialog lives.
    QtCalibrationLine *m_pLine = nullptr;
};

// The store's key for the made-up screen, kept apart from that of the real one.
const QString kId = QStringLiteral("test_800x600");

void TestDialogCalibration::init()
{
    // Each test and data row starts uncalibrated; the starting lengths and state texts expected
    // below rest on that.
    store()->reset(kId);
}

void TestDialogCalibration::cleanup()
{
    // The dialog goes first: it was given the store that is reset next, and it would count as a
    // window left over.
    m_pDialog.reset();
    store()->reset(kId);
    // The tests with a main window calibrate the real screen, so its entry is removed as well.
    store()->reset(QtScreenMetrics::of(QGuiApplication::primaryScreen()).id());
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QtScreenMetrics TestDialogCalibration::screenMetrics(double rPhysicalDpi) const
{
    return QtScreenMetrics(96, 96, QSize(800, 600), kId, rPhysicalDpi);
}

void TestDialogCalibration::showDialog(const QtScreenMetrics &metrics)
{
    m_pDialog = std::make_unique<QtDialogCalibration>(
        metrics, TestSupport::settings()->calibration(), nullptr);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
    m_pLine = m_pDialog->findChild<QtCalibrationLine *>();
    QVERIFY(m_pLine);
    // The line must have the focus when the dialog opens, so that the arrow keys work at once.
    QTRY_COMPARE(QApplication::focusWidget(), m_pLine);
}

// The line starts at the card's length at the logical resolution; arrows
// stretch it by 1 px, Shift+arrows by 10; Enter uses it.
void TestDialogCalibration::lineByKeysGivesFactor()
{
    showDialog(screenMetrics());
    // A card is 85.6 mm long: 85.6 * 96 / 25.4 = 323.5, rounded to 324 px. In the same way 96 /
    // 2.54 gives the 37.8 px for 1 cm.
    QCOMPARE(m_pLine->length(), 324);
    QVERIFY(labelText(m_pDialog.get(), "state").contains("1 cm = 37.8 px on this screen"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_pLine, Qt::Key_Right);
    QTest::keyClick(m_pLine, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(m_pLine, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(m_pLine, Qt::Key_Left);
    // 324 + 5 + 10 + 10 - 1 = 348.
    QCOMPARE(m_pLine->length(), 348);
    QCOMPARE(labelText(m_pDialog.get(), "lineLength"), QStringLiteral("Line: 348 px"));
    // Stretching the line is only a trial; nothing is stored until the line is used.
    QVERIFY(!store()->contains(kId));

    QTest::keyClick(m_pLine, Qt::Key_Return);
    QVERIFY(store()->contains(kId));
    // 348 px for 85.6 mm gives 8839.2 / 8217.6, about 1.076, and 37.795 px * 1.076 is the 40.7 px
    // per cm stated in the dialog.
    const double rFactor = 348 * 25.4 / (85.6 * 96);
    QVERIFY(qFuzzyCompare(store()->factor(kId), rFactor));
    QVERIFY2(labelText(m_pDialog.get(), "state").startsWith("1 cm = 40.7 px on this screen"),
             qPrintable(labelText(m_pDialog.get(), "state")));
    // Enter uses the line but leaves the dialog open, so the result can be read and corrected.
    QVERIFY(m_pDialog->isVisible());

    // A drag puts the line's end under the pointer.
    TestPointer pointer(m_pDialog.get());
    // The press alone already moves the end. The line begins kStart pixels inside the widget, so x
    // = 100 means a length of 100 - kStart.
    pointer.press(Qt::LeftButton, m_pLine->mapToGlobal(QPoint(100, 5)));
    QCOMPARE(m_pLine->length(), 100 - QtCalibrationLine::kStart);
    pointer.move(m_pLine->mapToGlobal(QPoint(QtCalibrationLine::kStart + 200, 6)));
    pointer.release(Qt::LeftButton,
                    m_pLine->mapToGlobal(QPoint(QtCalibrationLine::kStart + 200, 6)));
    QCOMPARE(m_pLine->length(), 200);
}

// Five steps of 10 px take the card's 324 px to 374, which must survive the change of object. An
// untouched line is set anew instead: 100 mm * 96 / 25.4 = 377.95, rounded to 378 px. The rounding
// is why the second factor is 1.000125 and not exactly 1.
void TestDialogCalibration::choosingObjectKeepsLine_data()
{
    QTest::addColumn<int>("shiftSteps");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("factor");
    // Stretched to 374 px with the card chosen, as the instructions have it:
    // the line is what was measured.
    QTest::newRow("stretched") << 5 << 374 << 374 * 25.4 / (100 * 96);
    // Not touched yet: the 10 cm start at their length on the current scale.
    QTest::newRow("untouched") << 0 << 378 << 378 * 25.4 / (100 * 96);
}

// Choosing the object after stretching the line keeps the line, and "Use
// the line" takes the factor from the line as the user left it.
void TestDialogCalibration::choosingObjectKeepsLine()
{
    QFETCH(int, shiftSteps);
    QFETCH(int, line);
    QFETCH(double, factor);
    showDialog(screenMetrics());
    QCOMPARE(m_pLine->length(), 324);
    for (int i = 0; i < shiftSteps; ++i)
        QTest::keyClick(m_pLine, Qt::Key_Right, Qt::ShiftModifier);
    auto *pObject = m_pDialog->findChild<QComboBox *>();
    // The first change is made by key, as a user would do it; entry 0 is the card and entry 1 the
    // 10 cm length.
    pObject->setFocus();
    QTest::keyClick(pObject, Qt::Key_Down);
    QCOMPARE(pObject->currentIndex(), 1);
    QCOMPARE(m_pLine->length(), line);
    QCOMPARE(labelText(m_pDialog.get(), "lineLength"), QStringLiteral("Line: %1 px").arg(line));
    // To the card and back: the 10 cm line again.
    pObject->setCurrentIndex(0);
    pObject->setCurrentIndex(1);
    QCOMPARE(m_pLine->length(), line);
    QTest::mouseClick(buttonOf(m_pDialog.get(), QStringLiteral("useLine")), Qt::LeftButton);
    QVERIFY(qFuzzyCompare(store()->factor(kId), factor));
}

// Objects 2 and 3 take a typed length, in millimetres and in inches. Rows with a message expect no
// new factor, so their 0.0 is not compared.
void TestDialogCalibration::typedLengths_data()
{
    QTest::addColumn<int>("object");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("message");
    QTest::newRow("mm") << 2 << "50" << 236 << 236 * 25.4 / (50 * 96) << QString();
    // 240 px for 2 inches: 240 / (2 * 96) = 1.25.
    QTest::newRow("inches") << 3 << "2" << 240 << 1.25 << QString();
    QTest::newRow("zero") << 2 << "0" << 236 << 0.0 << "greater than zero";
    QTest::newRow("negative") << 3 << "-3" << 236 << 0.0 << "greater than zero";
    QTest::newRow("absurd") << 2 << "90000" << 236 << 0.0 << "not plausible";
    QTest::newRow("not a number") << 2 << "five" << 236 << 0.0 << "is not a length";
    // The length itself is accepted here, but 100 * 25.4 / (300 * 96) is about 0.09, below the
    // smallest factor of 0.25.
    QTest::newRow("factor out of range") << 2 << "300" << 100 << 0.0 << "between 0.25 and 4";
    // Still a finite double as typed, but 1e308 * 25.4 is beyond the largest one, about 1.8e308,
    // so a conversion to millimetres gives infinity. The same number in millimetres, in the next
    // row, stays finite.
    QTest::newRow("huge inches") << 3 << "1e308" << 236 << 0.0 << "not plausible";
    QTest::newRow("huge mm") << 2 << "1e308" << 236 << 0.0 << "not plausible";
    // U+202E reverses the direction of the text after it. The message wraps the input in U+2068
    // and U+2069, which isolate it, so the rest of the sentence keeps its order.
    QTest::newRow("override in the text")
        << 2 << "\u202Efive" << 236 << 0.0 << "\"\u2068\u202Efive\u2069\" is not a length.";
}

// Bad input shows a message and leaves the calibration as it was.
void TestDialogCalibration::typedLengths()
{
    QFETCH(int, object);
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(double, factor);
    QFETCH(QString, message);
    // A start value other than 1 makes it visible whether bad input left the factor alone or reset
    // it.
    store()->setFactor(kId, 1.1);
    showDialog(screenMetrics());
    auto *pObject = m_pDialog->findChild<QComboBox *>();
    auto *pTyped = m_pDialog->findChild<QLineEdit *>(QStringLiteral("typedLength"));
    // The field is hidden until an object is chosen that needs a typed length.
    QVERIFY(!pTyped->isVisible());
    pObject->setCurrentIndex(object);
    QVERIFY(pTyped->isVisible());
    // Set after the object, since choosing one may give an untouched line a new length.
    m_pLine->setLength(line);
    TestSupport::enterText(pTyped, text);
    QTest::keyClick(pTyped, Qt::Key_Return);
    if (message.isEmpty()) {
        QVERIFY(qFuzzyCompare(store()->factor(kId), factor));
        QVERIFY(labelText(m_pDialog.get(), "message").isEmpty());
    } else {
        QCOMPARE(store()->factor(kId), 1.1);
        QVERIFY2(labelText(m_pDialog.get(), "message").contains(message),
                 qPrintable(labelText(m_pDialog.get(), "message")));
    }
}

void TestDialogCalibration::monitorSizeAndReset_data()
{
    QTest::addColumn<double>("physical");
    QTest::addColumn<QString>("monitor");
    QTest::addColumn<QString>("state");
    // 120 / 2.54 = 47.2 px for 1 cm, and 120 / 96 = 1.250.
    QTest::newRow("denser") << 120.0
                            << "The monitor reports 120.0 dpi: 1 cm = 47.2 px on this screen."
                            << "1 cm = 47.2 px on this screen (calibrated, 1.250 times the logical "
                               "96 dpi)";
    // The factor is 1 here, yet it is stored: the state says "calibrated", and Reset becomes
    // available as for any other factor.
    QTest::newRow("as logical")
        << 96.0 << "The monitor reports 96.0 dpi, which matches the logical resolution."
        << "1 cm = 37.8 px on this screen (calibrated: matches the logical resolution, 96 dpi)";
}

// The monitor's own size is one click; Reset returns to the logical scale.
void TestDialogCalibration::monitorSizeAndReset()
{
    QFETCH(double, physical);
    QFETCH(QString, monitor);
    QFETCH(QString, state);
    showDialog(screenMetrics(physical));
    QCOMPARE(labelText(m_pDialog.get(), "monitor"), monitor);
    QPushButton *pMonitor = buttonOf(m_pDialog.get(), QStringLiteral("useMonitor"));
    QVERIFY(pMonitor && pMonitor->isVisible());
    QPushButton *pReset = buttonOf(m_pDialog.get(), QStringLiteral("reset"));
    // Nothing is stored for this screen yet, so there is nothing to reset.
    QVERIFY(!pReset->isEnabled());
    QTest::mouseClick(pMonitor, Qt::LeftButton);
    QCOMPARE(store()->factor(kId), physical / 96);
    QCOMPARE(labelText(m_pDialog.get(), "state"), state);
    QVERIFY(pReset->isEnabled());
    QTest::mouseClick(pReset, Qt::LeftButton);
    QVERIFY(!store()->contains(kId));
    QVERIFY(labelText(m_pDialog.get(), "state").startsWith("1 cm = 37.8 px on this screen"));
}

void TestDialogCalibration::noMonitorChoiceWithoutPlausibleSize()
{
    // No reported size, and one that cannot be used: 900 / 96 = 9.4 lies beyond the largest factor
    // of 4.
    for (double rPhysical : {0.0, 900.0}) {
        showDialog(screenMetrics(rPhysical));
        QPushButton *pMonitor = buttonOf(m_pDialog.get(), QStringLiteral("useMonitor"));
        // The button may be absent or hidden; both keep the choice from the user.
        QVERIFY(!pMonitor || !pMonitor->isVisible());
        QCOMPARE(labelText(m_pDialog.get(), "monitor"),
                 QStringLiteral("The monitor reports no usable physical size."));
        m_pDialog.reset();
    }
}

// "Calibrate..." follows "Settings..." in the menu and opens the dialog for
// the ruler's screen; the settings dialog states the factor and has a
// button to the same dialog.
void TestDialogCalibration::openedFromMenuAndSettings()
{
    MainWindow window(TestSupport::settings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window takes its metrics from the real screen, so the factor is stored under that
    // screen's key and not under kId.
    const QString strId = window.findChild<QtRuler *>()->screenMetrics().id();
    QStringList listNames;
    for (QAction *pAction : window.findChild<QMenu *>()->actions())
        listNames << pAction->objectName();
    auto *pCalibrate = window.findChild<QAction *>(QStringLiteral("actionCalibrate"));
    QVERIFY(pCalibrate);
    QCOMPARE(listNames.indexOf("actionCalibrate"), listNames.indexOf("actionSettings") + 1);

    bool bSeen = false;
    TestSupport::onNextModal([&](QWidget *pModal) {
        bSeen = pModal->inherits("QtDialogCalibration");
        // The keys go to the focus widget, the line, as they would for a user. Shift+Right makes
        // 324 + 10 = 334 px, Return stores the factor, and Escape then ends the dialog so that
        // trigger() can return.
        QTest::keyClick(pModal->focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(pModal->focusWidget(), Qt::Key_Return);
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    pCalibrate->trigger();
    QVERIFY(bSeen);
    // 334 * 25.4 / (85.6 * 96) is about 1.032, which makes 37.795 px per cm into the 39.0 px that
    // the settings dialog states next.
    QVERIFY(qFuzzyCompare(store()->factor(strId), 334 * 25.4 / (85.6 * 96)));

    auto *pSettings = new QtDialogSettings(TestSupport::settings(), window.findChild<QtRuler *>());
    auto *pState = pSettings->findChild<QLabel *>(QStringLiteral("calibration"));
    QCOMPARE(pState->text(),
             QStringLiteral("1 cm = 39.0 px on this screen (calibrated, 1.032 times the logical "
                            "96 dpi)"));
    QPushButton *pButton = buttonOf(pSettings, QStringLiteral("calibrate"));
    QVERIFY(pButton);
    bSeen = false;
    TestSupport::onNextModal([&](QWidget *pModal) {
        bSeen = pModal->inherits("QtDialogCalibration");
        QTest::mouseClick(buttonOf(pModal, QStringLiteral("reset")), Qt::LeftButton);
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    // The settings dialog is never shown, so the button is pressed by click() and not by a mouse
    // event. The call returns when the calibration dialog has closed.
    pButton->click();
    QVERIFY(bSeen);
    QVERIFY(!store()->contains(strId));
    // The same label as before: the settings dialog must take over the reset without being opened
    // again.
    QCOMPARE(pState->text(),
             QStringLiteral("1 cm = 37.8 px on this screen (the logical 96 dpi, not calibrated)"));
    // Deleted while the window still exists, as the dialog was given the window's ruler.
    delete pSettings;
}

// The settings dialog and the calibration dialog, open while the desktop
// changes the resolution, state the scale at the new one; a line used then
// gives its factor against the new resolution.
void TestDialogCalibration::statesFollowResolution()
{
    MainWindow window(TestSupport::settings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *pRuler = window.findChild<QtRuler *>();
    const QtScreenMetrics metricsBefore = pRuler->screenMetrics();
    // The texts and factors below are worked out for a start at 96 dpi.
    QCOMPARE(metricsBefore.dpiX(), 96);
    // Same size and id, so the same entry in the store; just the resolution differs.
    const QtScreenMetrics metricsAfter(144, 144, metricsBefore.size(), metricsBefore.id());

    auto *pSettings = new QtDialogSettings(TestSupport::settings(), pRuler);
    auto *pState = pSettings->findChild<QLabel *>(QStringLiteral("calibration"));
    QVERIFY(pState->text().startsWith("1 cm = 37.8 px on this screen"));
    QString strCalibrationState;
    TestSupport::onNextModal([&](QWidget *pModal) {
        auto *pLine = pModal->findChild<QtCalibrationLine *>();
        // Changed while both dialogs are open. The state is read before the line is used, so it
        // shows the uncalibrated scale: 144 / 2.54 = 56.7 px.
        window.followScreenMetrics(metricsAfter);
        strCalibrationState = labelText(pModal, "state");
        // The card at 144 dpi is 485.3 px long, so 486 px gives a factor of about 1.001. Reckoned
        // against the old 96 dpi it would be 1.502, which tells the two apart.
        pLine->setLength(486);
        QTest::keyClick(pLine, Qt::Key_Return);
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    buttonOf(pSettings, QStringLiteral("calibrate"))->click();
    QCOMPARE(strCalibrationState,
             QStringLiteral("1 cm = 56.7 px on this screen (the logical 144 dpi, not calibrated)"));
    QVERIFY(qFuzzyCompare(store()->factor(metricsAfter.id()), 486 * 25.4 / (85.6 * 144)));
    QVERIFY2(pState->text().startsWith("1 cm = 56.8 px on this screen (calibrated, 1.001 times"),
             qPrintable(pState->text()));

    // Takes back both the factor and the resolution; the label must follow the two and end at its
    // uncalibrated 96 dpi text.
    store()->reset(metricsAfter.id());
    window.followScreenMetrics(metricsBefore);
    QCOMPARE(pState->text(),
             QStringLiteral("1 cm = 37.8 px on this screen (the logical 96 dpi, not calibrated)"));
    delete pSettings;
}

TAVIMET_TEST_MAIN(TestDialogCalibration)
#include "tst_dialogcalibration.moc"

#include "support/TestPointer.h"
#include "support/TestSupport.h"

#include "app/QtCalibrationStore.h"
#include "dialogs/QtCalibrationLine.h"
#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtDialogSettings.h"
#include "ruler/QtCalibration.h"
#include "ruler/QtRuler.h"
#include "window/MainWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

QPushButton *buttonOf(QWidget *pDialog, const QString &strText)
{
    const QList<QPushButton *> listButtons = pDialog->findChildren<QPushButton *>();
    for (QPushButton *pButton : listButtons)
        if (pButton->text().remove(QLatin1Char('&')) == strText)
            return pButton;
    return nullptr;
}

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
    void typedLengths_data();
    void typedLengths();
    void monitorSizeAndReset();
    void noMonitorChoiceWithoutPlausibleSize();
    void openedFromMenuAndSettings();

private:
    void showDialog(const QtScreenMetrics &metrics);
    QtScreenMetrics screenMetrics(double rPhysicalDpi = 0.0) const;
    QtCalibrationStore *store() const { return QtApplication::instance()->calibration(); }

    std::unique_ptr<QtDialogCalibration> m_pDialog;
    QtCalibrationLine *m_pLine = nullptr;
};

const QString kId = QStringLiteral("test_800x600");

void TestDialogCalibration::init()
{
    store()->reset(kId);
}

void TestDialogCalibration::cleanup()
{
    m_pDialog.reset();
    store()->reset(kId);
    store()->reset(QtScreenMetrics::of(QGuiApplication::primaryScreen()).id());
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QtScreenMetrics TestDialogCalibration::screenMetrics(double rPhysicalDpi) const
{
    return QtScreenMetrics(96, 96, QSize(800, 600), kId, rPhysicalDpi);
}

void TestDialogCalibration::showDialog(const QtScreenMetrics &metrics)
{
    m_pDialog = std::make_unique<QtDialogCalibration>(metrics, nullptr);
    m_pDialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pDialog.get()));
    m_pLine = m_pDialog->findChild<QtCalibrationLine *>();
    QVERIFY(m_pLine);
    QTRY_COMPARE(QApplication::focusWidget(), m_pLine);
}

// The line starts at the card's length at the logical resolution; arrows
// stretch it by 1 px, Shift+arrows by 10; Enter uses it.
void TestDialogCalibration::lineByKeysGivesFactor()
{
    showDialog(screenMetrics());
    QCOMPARE(m_pLine->length(), 324);
    QVERIFY(labelText(m_pDialog.get(), "state").contains("1 cm = 37.8 px on this screen"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(m_pLine, Qt::Key_Right);
    QTest::keyClick(m_pLine, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(m_pLine, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(m_pLine, Qt::Key_Left);
    QCOMPARE(m_pLine->length(), 348);
    QCOMPARE(labelText(m_pDialog.get(), "lineLength"), QStringLiteral("Line: 348 px"));
    QVERIFY(!store()->contains(kId));

    QTest::keyClick(m_pLine, Qt::Key_Return);
    QVERIFY(store()->contains(kId));
    const double rFactor = 348 * 25.4 / (85.6 * 96);
    QVERIFY(qFuzzyCompare(store()->factor(kId), rFactor));
    QVERIFY2(labelText(m_pDialog.get(), "state").startsWith("1 cm = 40.7 px on this screen"),
             qPrintable(labelText(m_pDialog.get(), "state")));
    QVERIFY(m_pDialog->isVisible());

    // A drag puts the line's end under the pointer.
    TestPointer pointer(m_pDialog.get());
    pointer.press(Qt::LeftButton, m_pLine->mapToGlobal(QPoint(100, 5)));
    QCOMPARE(m_pLine->length(), 100 - QtCalibrationLine::kStart);
    pointer.move(m_pLine->mapToGlobal(QPoint(QtCalibrationLine::kStart + 200, 6)));
    pointer.release(Qt::LeftButton,
                    m_pLine->mapToGlobal(QPoint(QtCalibrationLine::kStart + 200, 6)));
    QCOMPARE(m_pLine->length(), 200);
    // The 10 cm stretch of a ruler starts at its length for the current
    // factor.
    auto *pObject = m_pDialog->findChild<QComboBox *>();
    pObject->setCurrentIndex(1);
    QCOMPARE(m_pLine->length(), QtCalibration(96).lineFor(100.0, rFactor));
}

void TestDialogCalibration::typedLengths_data()
{
    QTest::addColumn<int>("object");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("message");
    QTest::newRow("mm") << 2 << "50" << 236 << 236 * 25.4 / (50 * 96) << QString();
    QTest::newRow("inches") << 3 << "2" << 240 << 1.25 << QString();
    QTest::newRow("zero") << 2 << "0" << 236 << 0.0 << "greater than zero";
    QTest::newRow("negative") << 3 << "-3" << 236 << 0.0 << "greater than zero";
    QTest::newRow("absurd") << 2 << "90000" << 236 << 0.0 << "not plausible";
    QTest::newRow("not a number") << 2 << "five" << 236 << 0.0 << "is not a length";
    QTest::newRow("factor out of range") << 2 << "300" << 100 << 0.0 << "between 0.25 and 4";
}

// Bad input shows a message and leaves the calibration as it was.
void TestDialogCalibration::typedLengths()
{
    QFETCH(int, object);
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(double, factor);
    QFETCH(QString, message);
    store()->setFactor(kId, 1.1);
    showDialog(screenMetrics());
    auto *pObject = m_pDialog->findChild<QComboBox *>();
    auto *pTyped = m_pDialog->findChild<QLineEdit *>(QStringLiteral("typedLength"));
    QVERIFY(!pTyped->isVisible());
    pObject->setCurrentIndex(object);
    QVERIFY(pTyped->isVisible());
    m_pLine->setLength(line);
    QTest::keyClicks(pTyped, text);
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

// The monitor's own size is one click; Reset returns to the logical scale.
void TestDialogCalibration::monitorSizeAndReset()
{
    showDialog(screenMetrics(120.0));
    QPushButton *pMonitor = buttonOf(m_pDialog.get(), QStringLiteral("Use the monitor's size"));
    QVERIFY(pMonitor);
    QPushButton *pReset = buttonOf(m_pDialog.get(), QStringLiteral("Reset"));
    QVERIFY(!pReset->isEnabled());
    QTest::mouseClick(pMonitor, Qt::LeftButton);
    QCOMPARE(store()->factor(kId), 1.25);
    QVERIFY(labelText(m_pDialog.get(), "state").startsWith("1 cm = 47.2 px on this screen"));
    QVERIFY(pReset->isEnabled());
    QTest::mouseClick(pReset, Qt::LeftButton);
    QVERIFY(!store()->contains(kId));
    QVERIFY(labelText(m_pDialog.get(), "state").startsWith("1 cm = 37.8 px on this screen"));
}

void TestDialogCalibration::noMonitorChoiceWithoutPlausibleSize()
{
    showDialog(screenMetrics(0.0));
    QVERIFY(!buttonOf(m_pDialog.get(), QStringLiteral("Use the monitor's size")));
    m_pDialog.reset();
    showDialog(screenMetrics(900.0));
    QVERIFY(!buttonOf(m_pDialog.get(), QStringLiteral("Use the monitor's size")));
}

// "Calibrate..." follows "Settings..." in the menu and opens the dialog for
// the ruler's screen; the settings dialog states the factor and has a
// button to the same dialog.
void TestDialogCalibration::openedFromMenuAndSettings()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString strId = window.findChild<QtRuler *>()->screenMetrics().id();
    QStringList listTexts;
    QAction *pCalibrate = nullptr;
    for (QAction *pAction : window.findChild<QMenu *>()->actions()) {
        listTexts << pAction->text();
        if (pAction->text() == QStringLiteral("Calibrate..."))
            pCalibrate = pAction;
    }
    QVERIFY(pCalibrate);
    QCOMPARE(listTexts.indexOf("Calibrate..."), listTexts.indexOf("Settings...") + 1);

    bool bSeen = false;
    TestSupport::onNextModal([&](QWidget *pModal) {
        bSeen = pModal->inherits("QtDialogCalibration");
        QTest::keyClick(pModal->focusWidget(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(pModal->focusWidget(), Qt::Key_Return);
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    pCalibrate->trigger();
    QVERIFY(bSeen);
    QVERIFY(qFuzzyCompare(store()->factor(strId), 334 * 25.4 / (85.6 * 96)));

    auto *pSettings = new QtDialogSettings(window.findChild<QtRuler *>());
    auto *pState = pSettings->findChild<QLabel *>(QStringLiteral("calibration"));
    QVERIFY2(pState->text().contains("factor 1.032, 1 cm = 39.0 px on this screen"),
             qPrintable(pState->text()));
    QPushButton *pButton = buttonOf(pSettings, QStringLiteral("Calibrate..."));
    QVERIFY(pButton);
    bSeen = false;
    TestSupport::onNextModal([&](QWidget *pModal) {
        bSeen = pModal->inherits("QtDialogCalibration");
        QTest::mouseClick(buttonOf(pModal, QStringLiteral("Reset")), Qt::LeftButton);
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    pButton->click();
    QVERIFY(bSeen);
    QVERIFY(!store()->contains(strId));
    QVERIFY2(pState->text().startsWith("not calibrated, 1 cm = 37.8 px"), qPrintable(pState->text()));
    delete pSettings;
}

TAVIMET_TEST_MAIN(TestDialogCalibration)
#include "tst_dialogcalibration.moc"

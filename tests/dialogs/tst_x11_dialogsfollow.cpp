/*
 * Switches the desktop between 96 and 144 dpi through an XSETTINGS daemon and compares the scale
 * text that each of two dialogs shows with the expected wording. main() starts the daemon before
 * it builds the application and leaves the outcome in two globals; a failed start becomes a skip
 * in initTestCase(). Each test gets a new main window at 96 dpi from init(), and its ruler is what
 * the dialogs are opened on.
 */
#include "support/TestSupport.h"
#include "support/XSettingsDaemon.h"

#include "dialogs/QtDialogCalibration.h"
#include "dialogs/QtDialogSettings.h"
#include "ruler/QtRuler.h"
#include "settings/QtSettings.h"
#include "window/MainWindow.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The desktop's announcer of the resolution: it must be there before the
// application connects to the server, which reads it only then.
XSettingsDaemon *g_pXSettings = nullptr;
bool g_bXSettings = false;

// An inch is 2.54 cm, so 96 / 2.54 = 37.795 reads 37.8, and 144 / 2.54 = 56.69 reads 56.7 below.
const QString kAt96 = QStringLiteral("1 cm = 37.8 px on this screen (the logical 96 dpi, not "
                                     "calibrated)");
const QString kAt144 = QStringLiteral("1 cm = 56.7 px on this screen (the logical 144 dpi, not "
                                      "calibrated)");

// A label that is not found gives an empty text, so the comparison fails with a readable message
// instead of a crash.
QString labelText(const QWidget *pDialog, const char *pszName)
{
    const auto *pLabel = pDialog->findChild<QLabel *>(QLatin1String(pszName));
    return pLabel ? pLabel->text() : QString();
}

} // namespace

// The settings dialog and the calibration dialog on a real X server while
// the desktop changes the logical resolution (as when the user changes the
// scaling): what they state of the scale follows at once.
class TestX11DialogsFollow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsDialogFollows();
    void calibrationDialogFollows();

private:
    std::unique_ptr<MainWindow> m_pWindow;
};

void TestX11DialogsFollow::initTestCase()
{
    if (!g_bXSettings)
        QSKIP("xsettingsd is not installed or did not start");
}

void TestX11DialogsFollow::init()
{
    // The calibration test ends at 144 dpi, so each test has to set 96 again itself.
    QVERIFY(g_pXSettings->setDpi(96));
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    // The new resolution reaches the application through the event loop; a dialog opened before
    // the ruler has it could start from the old scale.
    QTRY_COMPARE(m_pWindow->findChild<QtRuler *>()->screenMetrics().dpiX(), 96);
}

void TestX11DialogsFollow::settingsDialogFollows()
{
    QtDialogSettings dialog(TestSupport::settings(), m_pWindow->findChild<QtRuler *>());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(labelText(&dialog, "calibration"), kAt96);
    QVERIFY(g_pXSettings->setDpi(144));
    QTRY_COMPARE(labelText(&dialog, "calibration"), kAt144);
    QVERIFY(g_pXSettings->setDpi(96));
    QTRY_COMPARE(labelText(&dialog, "calibration"), kAt96);
}

void TestX11DialogsFollow::calibrationDialogFollows()
{
    QString strState;
    // The handler is registered before run(), which it has to end by closing the dialog. The text
    // is read before the closing and kept for the comparison after run() returns.
    TestSupport::onNextModal([&](QWidget *pModal) {
        if (g_pXSettings->setDpi(144))
            (void)QTest::qWaitFor([&] { return labelText(pModal, "state") == kAt144; });
        // Read even when the wait timed out, so that the final comparison shows the text that was
        // there instead.
        strState = labelText(pModal, "state");
        pModal->close();
    });
    QtDialogCalibration::run(m_pWindow->findChild<QtRuler *>(),
                             TestSupport::settings()->calibration());
    QCOMPARE(strState, kAt144);
}

void TestX11DialogsFollow::cleanup()
{
    m_pWindow.reset();
}

int main(int argc, char **argv)
{
    // Declared before the application, so it is also destroyed after it.
    XSettingsDaemon xsettings;
    g_pXSettings = &xsettings;
    g_bXSettings = xsettings.start(96);
    TestSupport::removeIniFile(argv[0]);
    QtApplication app(argc, argv);
    Q_INIT_RESOURCE(Tavimet);
    TestX11DialogsFollow tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_x11_dialogsfollow.moc"

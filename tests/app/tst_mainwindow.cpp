/*
 * Builds main windows on the settings object that all tests here share, and reads back what the
 * window made of it: frame, layout, minimum size, opacity, stay-on-top flag and a ruler for each
 * window. Settings are written either before the window is built, to test its start, or while it
 * lives, to test that it follows. As the settings outlast each window, cleanup() has to put back
 * what the tests change.
 */
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "window/MainWindow.h"

#include <QGridLayout>

// The main window's own set-up: frame, size limits, opacity and stay-on-top.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void frameAndLayout();
    void minimumIsOneLogicalInch();
    void opacityFollowsModel();
    void opacityNeverBelowSmallestStep_data();
    void opacityNeverBelowSmallestStep();
    void stayOnTopFromModel_data();
    void stayOnTopFromModel();
    void windowsOfTheirOwn();
};

// Runs after every test function and every data row, also after a failed one. The 0.8 is what
// opacityFollowsModel() expects of a new window. The windows are local to the tests and so are
// gone by now; one still found here has leaked.
void TestMainWindow::cleanup()
{
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kOpacity, 0.8);
    pApp->settings()->setValue(Settings::kStayOnTop, false);
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestMainWindow::frameAndLayout()
{
    MainWindow window(TestSupport::settings());
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tavimet"));
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.isWindow());
    QCOMPARE(window.contextMenuPolicy(), Qt::CustomContextMenu);
    auto *pLayout = qobject_cast<QGridLayout *>(window.layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(pLayout->spacing(), 0);
}

void TestMainWindow::minimumIsOneLogicalInch()
{
    MainWindow window(TestSupport::settings());
    // An unset variable reads as 0 and fails the first comparison. With 96 the minimum has to be
    // 96 by 96 pixels.
    const int nDpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    QCOMPARE(window.logicalDpiX(), nDpi);
    QCOMPARE(window.minimumSize(), QSize(nDpi, nDpi));
    QCOMPARE(window.minimumSizeHint(), QSize(nDpi, nDpi));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Asks for less than the minimum on purpose. Only the lower bound is checked, as the window
    // system may give a larger size.
    window.resize(10, 10);
    QCOMPARE(window.size().width() >= nDpi && window.size().height() >= nDpi, true);
}

void TestMainWindow::opacityFollowsModel()
{
    QtApplication *pApp = TestSupport::application();
    MainWindow window(TestSupport::settings());
    QCOMPARE(window.windowOpacity(), 0.8);
    pApp->settings()->setValue(Settings::kOpacity, 0.5);
    // Opacity is kept in steps of 1/255. The 0.8 above is exactly step 204 and can be compared
    // directly, while 0.5 would be step 127.5 and comes back slightly off.
    QVERIFY(qAbs(window.windowOpacity() - 0.5) <= 1.0 / 255);
    pApp->settings()->setValue(Settings::kOpacity, 3.0); // the window clamps
    QCOMPARE(window.windowOpacity(), 1.0);
}

void TestMainWindow::opacityNeverBelowSmallestStep_data()
{
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<qreal>("shown");
    QTest::newRow("zero") << 0.0 << 0.1;
    QTest::newRow("negative") << -1.0 << 0.1;
    // Greater than zero, so a check for "zero or less" alone would let it through and the window
    // could not be seen.
    QTest::newRow("denormal") << 1e-320 << 0.1;
    QTest::newRow("below the smallest step") << 0.05 << 0.1;
    QTest::newRow("minus infinity") << -qInf() << 0.1;
    QTest::newRow("smallest step") << 0.1 << 0.1;
    // Has to come through as it is: the limit raises low values but does not round to tenths.
    QTest::newRow("above it") << 0.15 << 0.15;
}

// A hand-edited opacity of zero or below never hides the only window; the
// model keeps the value.
void TestMainWindow::opacityNeverBelowSmallestStep()
{
    QFETCH(qreal, opacity);
    QFETCH(qreal, shown);
    const qreal rStep = 1.0 / 255; // the window system's opacity steps
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kOpacity, opacity);
    MainWindow window(TestSupport::settings());
    QVERIFY2(qAbs(window.windowOpacity() - shown) <= rStep,
             qPrintable(QString::number(window.windowOpacity())));
    // The first part tested the value a window starts with, this one a change while it is open.
    // Going to 0.5 in between makes the second call a real change.
    pApp->settings()->setValue(Settings::kOpacity, 0.5);
    pApp->settings()->setValue(Settings::kOpacity, opacity);
    QVERIFY(qAbs(window.windowOpacity() - shown) <= rStep);
    QCOMPARE(pApp->settings()->value(Settings::kOpacity), opacity);
}

void TestMainWindow::stayOnTopFromModel_data()
{
    QTest::addColumn<bool>("stayOnTop");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestMainWindow::stayOnTopFromModel()
{
    QFETCH(bool, stayOnTop);
    // Set before the window is built, so this tests the flag it starts with, not a later change.
    TestSupport::settings()->setValue(Settings::kStayOnTop, stayOnTop);
    MainWindow window(TestSupport::settings());
    QCOMPARE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint), stayOnTop);
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Each window is a ruler of its own on the settings it shares.
void TestMainWindow::windowsOfTheirOwn()
{
    QtSettings *pSettings = TestSupport::settings();
    MainWindow first(pSettings);
    MainWindow second(pSettings, Qt::Vertical);
    QVERIFY(first.isWindow());
    QVERIFY(second.isWindow());
    auto *pFirst = first.findChild<QtRuler *>();
    auto *pSecond = second.findChild<QtRuler *>();
    QVERIFY(pFirst && pSecond && pFirst != pSecond);
    QCOMPARE(pFirst->model()->orientation(), Qt::Horizontal);
    QCOMPARE(pSecond->model()->orientation(), Qt::Vertical);
}

TAVIMET_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

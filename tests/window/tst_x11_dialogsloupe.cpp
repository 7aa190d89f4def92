#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"
#include "support/TestSupport.h"
#include "support/X11Session.h"
#include "window/MainWindow.h"
#include "window/QtLoupe.h"

#include <QDialog>
#include <QMenu>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

const QPoint kWindow(300, 300);
// The span "Set scale..." is set from: a marker and the pointer, along the
// ruler.
constexpr int kMarkerAt = 200;
constexpr int kPointerAt = 500;

} // namespace

// The program's dialogs on a real X server with a window manager, opened
// from the context menu while the loupe shows: none of them lies beneath
// the loupe, which comes back when the dialog closes; "Set scale..." opens
// clear of the ruler and of the span it is set from.
class TestX11DialogsLoupe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void dialogsAboveLoupe_data();
    void dialogsAboveLoupe();
    void scaleDialogClearOfSpan();

private:
    void showRuler();
    void pointAt(int nPlace);
    QAction *menuAction(const QString &strName) const;

    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    QtLoupe *m_pLoupe = nullptr;
};

// One ruler for all the cases, as a user keeps it while opening one dialog
// after another.
void TestX11DialogsLoupe::initTestCase()
{
    TestSupport::settings()->resetToDefaults();
    TestSupport::settings()->setValue(Settings::kLoupe, true);
    showRuler();
}

void TestX11DialogsLoupe::cleanupTestCase()
{
    m_pWindow.reset();
    TestSupport::settings()->resetToDefaults();
}

void TestX11DialogsLoupe::init()
{
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_Escape);
    X11Session::mouseMove(QPoint(1900, 1060));
}

void TestX11DialogsLoupe::showRuler()
{
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->setWindowFlag(Qt::BypassWindowManagerHint);
    m_pWindow->move(kWindow);
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    QApplication::setActiveWindow(m_pWindow.get());
    QTRY_COMPARE(m_pWindow->frameGeometry().topLeft(), kWindow);
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    m_pLoupe = m_pWindow->findChild<QtLoupe *>();
    QVERIFY(m_pRuler && m_pLoupe);
    QTRY_VERIFY(X11Session::isViewable(QString::number(m_pLoupe->winId())));
}

void TestX11DialogsLoupe::pointAt(int nPlace)
{
    const QPoint pt(nPlace, m_pRuler->height() - 5);
    X11Session::mouseMove(m_pRuler->mapToGlobal(pt + QPoint(1, 0)));
    X11Session::mouseMove(m_pRuler->mapToGlobal(pt));
    QTRY_COMPARE(m_pRuler->model()->pointer(), QPointF(pt));
}

QAction *TestX11DialogsLoupe::menuAction(const QString &strName) const
{
    return m_pWindow->findChild<QAction *>(strName);
}

void TestX11DialogsLoupe::dialogsAboveLoupe_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("settings") << "actionSettings";
    QTest::newRow("calibration") << "actionCalibrate";
    QTest::newRow("scale") << "actionSetScale";
    QTest::newRow("about") << "actionAbout";
}

// While a dialog is open no window of the loupe's lies over it.
void TestX11DialogsLoupe::dialogsAboveLoupe()
{
    QFETCH(QString, entry);
    pointAt(kPointerAt);
    QAction *pAction = menuAction(entry);
    QVERIFY(pAction);
    bool bSeen = false;
    QString strCovered;
    TestSupport::onNextModal([&](QWidget *pModal) {
        bSeen = true;
        QVERIFY(QTest::qWaitForWindowExposed(pModal));
        const QRect rectDialog = pModal->frameGeometry();
        if (X11Session::isViewable(QString::number(m_pLoupe->winId())) &&
            m_pLoupe->geometry().intersects(rectDialog))
            strCovered = QStringLiteral("the loupe at %1,%2 lies on the dialog at %3,%4")
                             .arg(m_pLoupe->x())
                             .arg(m_pLoupe->y())
                             .arg(rectDialog.x())
                             .arg(rectDialog.y());
        static_cast<QDialog *>(pModal)->reject();
    });
    pAction->trigger();
    QVERIFY(bSeen);
    QVERIFY2(strCovered.isEmpty(), qPrintable(strCovered));
    // Back once the dialog has closed.
    QTRY_VERIFY(X11Session::isViewable(QString::number(m_pLoupe->winId())));
}

// Clear of the ruler's window and of a band an inch deep either side of it
// along the span, where the length it is set from lies.
void TestX11DialogsLoupe::scaleDialogClearOfSpan()
{
    pointAt(kMarkerAt);
    QTest::keyClick(m_pWindow->windowHandle(), Qt::Key_M);
    pointAt(kPointerAt);
    const int nInch = m_pRuler->logicalDpiY();
    const QRect rectRuler = m_pWindow->frameGeometry();
    const QRect rectSpan(m_pRuler->mapToGlobal(QPoint(kMarkerAt, -nInch)),
                         m_pRuler->mapToGlobal(QPoint(kPointerAt, m_pRuler->height() + nInch)));
    QRect rectDialog;
    TestSupport::onNextModal([&](QWidget *pModal) {
        QVERIFY(QTest::qWaitForWindowExposed(pModal));
        rectDialog = pModal->frameGeometry();
        static_cast<QDialog *>(pModal)->reject();
    });
    menuAction(QStringLiteral("actionSetScale"))->trigger();
    QVERIFY(rectDialog.isValid());
    QVERIFY2(!rectDialog.intersects(rectRuler) && !rectDialog.intersects(rectSpan),
             qPrintable(QStringLiteral("dialog at %1,%2 %3x%4")
                            .arg(rectDialog.x())
                            .arg(rectDialog.y())
                            .arg(rectDialog.width())
                            .arg(rectDialog.height())));
    QVERIFY(m_pWindow->screen()->availableGeometry().contains(rectDialog));
}

TAVIMET_TEST_MAIN(TestX11DialogsLoupe)

#include "tst_x11_dialogsloupe.moc"

/*
 * Runs the main window's two dialog commands and checks the state around the modal run. A callback
 * registered beforehand acts inside the open dialog, closes it with Escape and keeps what it saw
 * in local variables, which the test compares once the trigger has returned. Each test gets its
 * own window, but the settings are shared, so the changed one is put back afterwards.
 */
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "dialogs/QtDialogAbout.h"
#include "dialogs/QtDialogSettings.h"
#include "ruler/QtRuler.h"
#include "window/MainWindow.h"

#include <QCheckBox>
#include <QMenu>

// The main window's "Settings..." and "About..." commands: a fresh dialog
// for one modal run, stay-on-top applied once the settings dialog is closed,
// and the dialog gone afterwards.
class TestDialogOpening : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void settingsAppliesStayOnTopAfterClosing_data();
    void settingsAppliesStayOnTopAfterClosing();
    void aboutRunsOnce();

private:
    QAction *action(const QString &strName) const;

    MainWindow *m_pWindow = nullptr;
};

void TestDialogOpening::init()
{
    m_pWindow = new MainWindow(TestSupport::settings());
    m_pWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pWindow));
}

void TestDialogOpening::cleanup()
{
    // Deleted before the check for leftover top-level widgets, which would otherwise find this
    // window.
    delete m_pWindow;
    m_pWindow = nullptr;
    TestSupport::settings()->setValue(Settings::kStayOnTop, false);
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QAction *TestDialogOpening::action(const QString &strName) const
{
    return m_pWindow->findChild<QAction *>(strName);
}

// "before" is the stay-on-top state at the start, and "tick" says whether the box is clicked, so
// "unticked" is a click on a box already set.
void TestDialogOpening::settingsAppliesStayOnTopAfterClosing_data()
{
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("tick");
    QTest::newRow("ticked") << false << true;
    QTest::newRow("unticked") << true << true;
    QTest::newRow("left alone") << false << false;
}

void TestDialogOpening::settingsAppliesStayOnTopAfterClosing()
{
    QFETCH(bool, before);
    QFETCH(bool, tick);
    TestSupport::settings()->setValue(Settings::kStayOnTop, before);
    m_pWindow->setWindowFlag(Qt::WindowStaysOnTopHint, before);
    // Changing a window flag hides a visible window in Qt, so it has to be shown again.
    m_pWindow->show();
    QAction *pSettings = action(QStringLiteral("actionSettings"));
    QVERIFY(pSettings);

    QWidget *pParent = nullptr;
    // Starts as the wrong answer, so the comparison below fails if the callback never ran.
    bool bFlagWhileOpen = !before;
    TestSupport::onNextModal([&](QWidget *pModal) {
        pParent = pModal->parentWidget();
        // A missing box leaves the setting as it was, which the checks below catch.
        auto *pStayOnTop = pModal->findChild<QCheckBox *>(QStringLiteral("stayOnTop"));
        if (tick && pStayOnTop)
            pStayOnTop->click();
        bFlagWhileOpen = m_pWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    pSettings->trigger();

    // The settings dialog's parent is the ruler inside the window, while the about dialog's is the
    // window itself.
    QVERIFY(qobject_cast<QtRuler *>(pParent));
    QCOMPARE(pParent->window(), m_pWindow);
    QCOMPARE(bFlagWhileOpen, before);
    // A click inverts the state: true with a click gives false, false with a click gives true, and
    // without a click it stays.
    const bool bAfter = before != tick;
    QCOMPARE(TestSupport::settings()->value(Settings::kStayOnTop), bAfter);
    QCOMPARE(m_pWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint), bAfter);
    // Applying the flag hides the window, so this proves that the command showed it again.
    QVERIFY(m_pWindow->isVisible());
    QVERIFY(!m_pWindow->findChild<QtDialogSettings *>());
}

void TestDialogOpening::aboutRunsOnce()
{
    QAction *pAbout = action(QStringLiteral("actionAbout"));
    QVERIFY(pAbout);
    bool bAbout = false;
    QWidget *pParent = nullptr;
    TestSupport::onNextModal([&](QWidget *pModal) {
        bAbout = qobject_cast<QtDialogAbout *>(pModal);
        pParent = pModal->parentWidget();
        QTest::keyClick(pModal, Qt::Key_Escape);
    });
    pAbout->trigger();
    QVERIFY(bAbout);
    QCOMPARE(pParent, m_pWindow);
    // The dialog was a child of the window, so not finding it means it was destroyed and not
    // merely hidden.
    QVERIFY(!m_pWindow->findChild<QtDialogAbout *>());
    QVERIFY(m_pWindow->isVisible());
}

TAVIMET_TEST_MAIN(TestDialogOpening)
#include "tst_dialogopening.moc"

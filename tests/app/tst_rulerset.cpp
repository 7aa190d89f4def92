#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "app/QtRulerSet.h"
#include "measure/QtMeasureLayer.h"
#include "measure/QtMeasureWindow.h"
#include "ruler/QtRuler.h"
#include "window/MainWindow.h"
#include "window/QtTray.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

// Several rulers on the same settings: "New ruler" opens one crossing the
// ruler it was asked in; each keeps its own orientation, marker and place;
// a change of the settings shows in all; closing one leaves the others.
class TestRulerSet : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void newRulerCrosses_data();
    void newRulerCrosses();
    void rulersKeepTheirOwnState();
    void settingShowsInAll();
    void closingOneKeepsTheOther();
    void closedRulerGoesWithTheSet();
    void stayOnTopReachesAll();
    void oneTrayIcon();
    void trayHidesAndRestoresAll();
    void measuringHidesAll();

private:
    // Shows the set's first ruler and opens a second one from its menu.
    static MainWindow *openSecond(QtRulerSet &set);
    static QtRuler *rulerOf(MainWindow *pWindow) { return pWindow->findChild<QtRuler *>(); }
};

void TestRulerSet::cleanup()
{
    TestSupport::settings()->resetToDefaults();
    QVERIFY(TestSupport::noTopLevelWidgets());
}

MainWindow *TestRulerSet::openSecond(QtRulerSet &set)
{
    MainWindow *pFirst = set.first();
    pFirst->show();
    if (!QTest::qWaitForWindowExposed(pFirst))
        return nullptr;
    auto *pAction = pFirst->findChild<QAction *>(QStringLiteral("actionNewRuler"));
    if (!pAction)
        return nullptr;
    pAction->trigger();
    if (set.rulers().size() != 2)
        return nullptr;
    MainWindow *pSecond = set.rulers().at(1);
    return QTest::qWaitForWindowExposed(pSecond) ? pSecond : nullptr;
}

void TestRulerSet::newRulerCrosses_data()
{
    QTest::addColumn<bool>("firstVertical");
    QTest::newRow("beside a horizontal ruler") << false;
    QTest::newRow("beside a vertical ruler") << true;
}

// The new ruler turns the other way and shares the zero corner.
void TestRulerSet::newRulerCrosses()
{
    QFETCH(bool, firstVertical);
    QtRulerSet set(TestSupport::settings());
    if (firstVertical)
        rulerOf(set.first())->model()->setOrientation(Qt::Vertical);
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    QCOMPARE(rulerOf(pSecond)->model()->orientation(),
             firstVertical ? Qt::Horizontal : Qt::Vertical);
    QCOMPARE(rulerOf(set.first())->model()->orientation(),
             firstVertical ? Qt::Vertical : Qt::Horizontal);
    QCOMPARE(pSecond->pos(), set.first()->pos());
    QVERIFY(pSecond->isVisible());
}

void TestRulerSet::rulersKeepTheirOwnState()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    QtRuler *pFirst = rulerOf(set.first());
    QtRuler *pOther = rulerOf(pSecond);
    const QPoint ptSecond = pSecond->pos();

    pFirst->model()->movePointer(QPointF(120, 10));
    pFirst->model()->toggleMarker();
    set.first()->move(set.first()->pos() + QPoint(30, 40));
    pFirst->model()->setOrientation(Qt::Vertical);

    QVERIFY(pFirst->model()->marker().has_value());
    QVERIFY(!pOther->model()->marker().has_value());
    QCOMPARE(pSecond->pos(), ptSecond);
    QCOMPARE(pOther->model()->orientation(), Qt::Vertical);
    pOther->model()->setOrientation(Qt::Horizontal);
    QCOMPARE(pFirst->model()->orientation(), Qt::Vertical);
}

void TestRulerSet::settingShowsInAll()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    const QImage before1 = rulerOf(set.first())->image().copy();
    const QImage before2 = rulerOf(pSecond)->image().copy();
    TestSupport::settings()->setValue(Settings::kBackground1, QColor(Qt::cyan));
    QVERIFY(rulerOf(set.first())->image() != before1);
    QVERIFY(rulerOf(pSecond)->image() != before2);
}

void TestRulerSet::closingOneKeepsTheOther()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    QPointer<MainWindow> pClosed = pSecond;
    pSecond->close();
    QTRY_VERIFY(!pClosed);
    QCOMPARE(set.rulers().size(), 1);
    QVERIFY(set.first()->isVisible());
    // The last one stays in the set when it closes: the program ends then.
    set.first()->close();
    QCOMPARE(set.rulers().size(), 1);
}

// Stay-on-top changed (in another ruler's settings dialog, say) reaches
// every ruler at once, and each stays shown.
// A ruler closed just before the set goes (no event loop in between) is
// deleted with the set, not left waiting for a deletion that never comes.
void TestRulerSet::closedRulerGoesWithTheSet()
{
    QPointer<MainWindow> pClosed;
    {
        QtRulerSet set(TestSupport::settings());
        pClosed = openSecond(set);
        QVERIFY(pClosed);
        pClosed->close();
        QCOMPARE(set.rulers().size(), 1);
        QVERIFY(pClosed);
    }
    QVERIFY(!pClosed);
}

void TestRulerSet::stayOnTopReachesAll()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    for (const bool bOnTop : {true, false}) {
        TestSupport::settings()->setValue(Settings::kStayOnTop, bOnTop);
        for (MainWindow *pRuler : set.rulers()) {
            QCOMPARE(pRuler->windowFlags().testFlag(Qt::WindowStaysOnTopHint), bOnTop);
            QVERIFY(pRuler->isVisible());
        }
    }
}

// However many rulers, one icon, made on first use; its menu holds the
// first open ruler's "Measure on screen", the next one's once it closes.
void TestRulerSet::oneTrayIcon()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    QVERIFY(!set.first()->findChild<QSystemTrayIcon *>());
    QVERIFY(!pSecond->findChild<QSystemTrayIcon *>());
    QSystemTrayIcon *pIcon = set.tray()->icon();
    QVERIFY(pIcon);
    QCOMPARE(
        set.first()->findChildren<QtTray *>().size() + pSecond->findChildren<QtTray *>().size(), 0);
    const auto measureOf = [](MainWindow *pWindow) {
        return pWindow->findChild<QAction *>(QStringLiteral("actionMeasureOnScreen"));
    };
    QCOMPARE(pIcon->contextMenu()->actions(), QList<QAction *>{measureOf(set.first())});
    QPointer<MainWindow> pFirst = set.first();
    pFirst->close();
    QTRY_VERIFY(!pFirst);
    QCOMPARE(set.tray()->icon(), pIcon);
    QCOMPARE(pIcon->contextMenu()->actions(), QList<QAction *>{measureOf(pSecond)});
}

// "Minimize to tray" in one ruler puts all of them away (minimised where
// there is no notification area, as here); a double click on the icon shows
// all of them again where they were.
void TestRulerSet::trayHidesAndRestoresAll()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    pSecond->move(pSecond->pos() + QPoint(50, 20));
    const QRect rectFirst = set.first()->geometry();
    const QRect rectSecond = pSecond->geometry();
    pSecond->findChild<QAction *>(QStringLiteral("actionMinimizeToTray"))->trigger();
    QVERIFY(set.first()->isMinimized());
    QVERIFY(pSecond->isMinimized());

    set.first()->hide();
    pSecond->hide();
    QSystemTrayIcon *pIcon = set.tray()->icon();
    pIcon->show();
    emit pIcon->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(set.first()->isVisible());
    QVERIFY(pSecond->isVisible());
    QVERIFY(!pIcon->isVisible());
    QCOMPARE(set.first()->geometry(), rectFirst);
    QCOMPARE(pSecond->geometry(), rectSecond);
}

// The layer's picture shows the screen without any ruler on it, whichever
// ruler opened it, and closing it brings them all back.
void TestRulerSet::measuringHidesAll()
{
    QtRulerSet set(TestSupport::settings());
    MainWindow *pSecond = openSecond(set);
    QVERIFY(pSecond);
    pSecond->measureOnScreen();
    QVERIFY(!set.first()->isVisible());
    QVERIFY(!pSecond->isVisible());
    auto *pLayer = pSecond->findChild<QtMeasureLayer *>();
    QVERIFY(pLayer);
    QTRY_COMPARE(pLayer->windows().size(), 1);
    QPointer<QtMeasureWindow> pLayerWindow = pLayer->windows().first();
    QVERIFY(QTest::qWaitForWindowExposed(pLayerWindow));
    QTest::keyClick(pLayerWindow, Qt::Key_Escape);
    QTRY_VERIFY(set.first()->isVisible());
    QVERIFY(pSecond->isVisible());
    QTRY_VERIFY(!pLayerWindow);
}

TAVIMET_TEST_MAIN(TestRulerSet)
#include "tst_rulerset.moc"

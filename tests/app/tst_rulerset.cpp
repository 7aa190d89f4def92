#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "app/QtRulerSet.h"
#include "ruler/QtRuler.h"
#include "window/MainWindow.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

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

TAVIMET_TEST_MAIN(TestRulerSet)
#include "tst_rulerset.moc"

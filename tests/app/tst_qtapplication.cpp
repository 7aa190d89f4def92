#include "support/TestSupport.h"

#include "app/QtSettingsTable.h"
#include "ruler/Metric.h"

#include <QSignalSpy>

#include <memory>
#include <vector>

// The settings model: defaults, the signals of its setters and the reset.
class TestQtApplication : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersStoreAndAnnounce_data();
    void settersStoreAndAnnounce();
    void orientationAnnouncesItself();
    void resetToDefaults();
};

void TestQtApplication::defaults()
{
    const QtApplication *pApp = QtApplication::instance();
    QVERIFY(pApp);
    QCOMPARE(pApp->objectName(), QStringLiteral("QtApplication"));
    QCOMPARE(pApp->indicator(), true);
    QCOMPARE(pApp->stayOnTop(), false);
    QCOMPARE(pApp->verticalUp(), false);
    QCOMPARE(int(pApp->metric()), int(Centimeter));
    QCOMPARE(pApp->background1(), QColor(0xff, 0xff, 0x00));
    QCOMPARE(pApp->background2(), QColor(0xff, 0xff, 0x7f));
    QCOMPARE(pApp->textColor(), QColor(0, 0, 0));
    QCOMPARE(pApp->textFont(), QFont());
    QCOMPARE(pApp->opacity(), 0.8);
    QCOMPARE(pApp->orientation(), Qt::Horizontal);
    QCOMPARE(pApp->showPixels(), false);
    QVERIFY(pApp->iniFile().endsWith(QStringLiteral("/tst_qtapplication.ini")));
}

void TestQtApplication::settersStoreAndAnnounce_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");

    const QByteArray changed = SIGNAL(changed());
    const QByteArray metricChanged = SIGNAL(metricChanged());
    const QByteArray opacityChanged = SIGNAL(opacityChanged(qreal));
    QTest::newRow("indicator") << "m_bIndicator" << QVariant(false)
                               << QByteArray(SIGNAL(indicatorChanged(bool)));
    QTest::newRow("verticalUp") << "m_bVerticalUp" << QVariant(true)
                                << QByteArray(SIGNAL(verticalUpChanged(bool)));
    QTest::newRow("stay on top") << "m_bStayOnTop" << QVariant(true) << QByteArray();
    QTest::newRow("metric") << "m_eMetric" << QVariant(int(Inch)) << metricChanged;
    QTest::newRow("metric out of range") << "m_eMetric" << QVariant(-7) << metricChanged;
    QTest::newRow("background1") << "m_cBackground1" << QVariant(QColor(Qt::red)) << changed;
    QTest::newRow("background2") << "m_cBackground2" << QVariant(QColor(Qt::green)) << changed;
    QTest::newRow("text colour") << "m_cText" << QVariant(QColor(Qt::blue)) << changed;
    QTest::newRow("invalid colour") << "m_cText" << QVariant(QColor()) << changed;
    QTest::newRow("font") << "m_fontText" << QVariant(QFont(QStringLiteral("Serif"), 21))
                          << changed;
    QTest::newRow("opacity") << "m_rOpacity" << QVariant(0.5) << opacityChanged;
    QTest::newRow("opacity above one") << "m_rOpacity" << QVariant(3.0) << opacityChanged;
    QTest::newRow("show pixels") << "m_bShowPixels" << QVariant(true) << changed;
}

// A new value is stored and announced once, by its own signal and no other;
// the same value again announces nothing; the old value back announces it
// again.
void TestQtApplication::settersStoreAndAnnounce()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);

    QtApplication *pApp = QtApplication::instance();
    const QtSettingsTable::Key *pKey = QtSettingsTable::find(key);
    QVERIFY(pKey);
    const QVariant old = pKey->fnGet(*pApp);
    QVERIFY(old != value);
    const QList<QByteArray> signalList = {SIGNAL(changed()),
                                          SIGNAL(metricChanged()),
                                          SIGNAL(opacityChanged(qreal)),
                                          SIGNAL(indicatorChanged(bool)),
                                          SIGNAL(verticalUpChanged(bool)),
                                          SIGNAL(orientationChanged(Qt::Orientation))};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray &one : signalList)
        spies.push_back(std::make_unique<QSignalSpy>(pApp, one.constData()));
    const auto fnCounts = [&] {
        QMap<QByteArray, int> map;
        for (size_t i = 0; i < spies.size(); ++i)
            map[signalList.at(int(i))] = spies.at(i)->count();
        return map;
    };
    const auto fnExpected = [&](int nCount) {
        QMap<QByteArray, int> map;
        for (const QByteArray &one : signalList)
            map[one] = one == signal ? nCount : 0;
        return map;
    };

    pKey->fnSet(*pApp, value);
    QCOMPARE(pKey->fnGet(*pApp), value);
    QCOMPARE(fnCounts(), fnExpected(1));
    pKey->fnSet(*pApp, value);
    QCOMPARE(fnCounts(), fnExpected(1));
    pKey->fnSet(*pApp, old);
    QCOMPARE(pKey->fnGet(*pApp), old);
    QCOMPARE(fnCounts(), fnExpected(2));
    if (signal == QByteArray(SIGNAL(opacityChanged(qreal))))
        QCOMPARE(spies.at(2)->at(0).at(0).toReal(), value.toReal());
}

// The orientation announces itself alone, with the new orientation.
void TestQtApplication::orientationAnnouncesItself()
{
    QtApplication *pApp = QtApplication::instance();
    QSignalSpy orientation(pApp, &QtApplication::orientationChanged);
    QSignalSpy others(pApp, &QtApplication::changed);
    pApp->setOrientation(Qt::Vertical);
    pApp->setOrientation(Qt::Vertical);
    pApp->setIndicator(!pApp->indicator());
    pApp->setVerticalUp(!pApp->verticalUp());
    QCOMPARE(orientation.count(), 1);
    QCOMPARE(orientation.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(others.count(), 0);
    pApp->resetToDefaults();
    QCOMPARE(orientation.count(), 2);
    QCOMPARE(pApp->orientation(), Qt::Horizontal);
}

// Every key of the table back at the default the first start has.
void TestQtApplication::resetToDefaults()
{
    QtApplication *pApp = QtApplication::instance();
    pApp->setMetric(Inch);
    pApp->setTextColor(Qt::red);
    pApp->setOpacity(0.3);
    pApp->setStayOnTop(true);
    pApp->setShowPixels(true);
    pApp->resetToDefaults();
    defaults();
}

TAVIMET_TEST_MAIN(TestQtApplication)
#include "tst_qtapplication.moc"

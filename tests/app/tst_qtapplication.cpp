#include "support/TestSupport.h"

#include "ruler/Metric.h"

#include <QSignalSpy>

// The settings model: defaults and the signals of its setters.
class TestQtApplication : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersStoreAndEmit_data();
    void settersStoreAndEmit();
    void stayOnTopEmitsNothing();
    void flagsAnnounceCurrentOrientation();
    void singleInstance();
};

void TestQtApplication::defaults()
{
    const QtApplication *pApp = QtApplication::instance();
    QVERIFY(pApp);
    QCOMPARE(pApp->objectName(), QStringLiteral("QtApplication"));
    QCOMPARE(pApp->indicator(), true);
    QCOMPARE(pApp->stayOnTop(), false);
    QCOMPARE(pApp->verticalUp(), false);
    QCOMPARE(pApp->metric(), int(Centimeter));
    QCOMPARE(pApp->background1(), QColor(0xff, 0xff, 0x00));
    QCOMPARE(pApp->background2(), QColor(0xff, 0xff, 0x7f));
    QCOMPARE(pApp->textColor(), QColor(0, 0, 0));
    QCOMPARE(pApp->textFont(), QFont());
    QCOMPARE(pApp->opacity(), 0.8);
    QCOMPARE(pApp->orientation(), Qt::Horizontal);
    QCOMPARE(pApp->showPixels(), false);
    QVERIFY(pApp->iniFile().endsWith(QStringLiteral("/tst_qtapplication.ini")));
}

enum Setter
{
    Indicator,
    VerticalUp,
    Metric_,
    Background1,
    Background2,
    TextColor,
    TextFont,
    Opacity,
    Orientation,
    ShowPixels
};

void TestQtApplication::settersStoreAndEmit_data()
{
    QTest::addColumn<int>("setter");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("signal");

    const QByteArray orientationChanged = SIGNAL(orientationChanged(Qt::Orientation));
    const QByteArray changed = SIGNAL(changed());
    QTest::newRow("indicator") << int(Indicator) << QVariant(false) << orientationChanged;
    QTest::newRow("verticalUp") << int(VerticalUp) << QVariant(true) << orientationChanged;
    QTest::newRow("metric") << int(Metric_) << QVariant(int(Inch))
                            << QByteArray(SIGNAL(metricChanged()));
    QTest::newRow("metric out of range")
        << int(Metric_) << QVariant(-7) << QByteArray(SIGNAL(metricChanged()));
    QTest::newRow("background1") << int(Background1) << QVariant(QColor(Qt::red)) << changed;
    QTest::newRow("background2") << int(Background2) << QVariant(QColor(Qt::green)) << changed;
    QTest::newRow("text colour") << int(TextColor) << QVariant(QColor(Qt::blue)) << changed;
    QTest::newRow("invalid colour") << int(TextColor) << QVariant(QColor()) << changed;
    QTest::newRow("font") << int(TextFont) << QVariant(QFont(QStringLiteral("Serif"), 21))
                          << changed;
    QTest::newRow("opacity") << int(Opacity) << QVariant(0.5)
                             << QByteArray(SIGNAL(opacityChanged(qreal)));
    QTest::newRow("opacity above one")
        << int(Opacity) << QVariant(3.0) << QByteArray(SIGNAL(opacityChanged(qreal)));
    QTest::newRow("orientation") << int(Orientation) << QVariant(int(Qt::Vertical))
                                 << orientationChanged;
    QTest::newRow("show pixels") << int(ShowPixels) << QVariant(true) << changed;
}

static void applySetter(QtApplication *pApp, int setter, const QVariant &value)
{
    switch (setter) {
    case Indicator:
        pApp->setIndicator(value.toBool());
        break;
    case VerticalUp:
        pApp->setVerticalUp(value.toBool());
        break;
    case Metric_:
        pApp->setMetric(value.toInt());
        break;
    case Background1:
        pApp->setBackground1(value.value<QColor>());
        break;
    case Background2:
        pApp->setBackground2(value.value<QColor>());
        break;
    case TextColor:
        pApp->setTextColor(value.value<QColor>());
        break;
    case TextFont:
        pApp->setTextFont(value.value<QFont>());
        break;
    case Opacity:
        pApp->setOpacity(value.toReal());
        break;
    case Orientation:
        pApp->setOrientation(Qt::Orientation(value.toInt()));
        break;
    case ShowPixels:
        pApp->setShowPixels(value.toBool());
        break;
    }
}

static QVariant readGetter(const QtApplication *pApp, int setter)
{
    switch (setter) {
    case Indicator:
        return pApp->indicator();
    case VerticalUp:
        return pApp->verticalUp();
    case Metric_:
        return pApp->metric();
    case Background1:
        return pApp->background1();
    case Background2:
        return pApp->background2();
    case TextColor:
        return pApp->textColor();
    case TextFont:
        return pApp->textFont();
    case Opacity:
        return pApp->opacity();
    case Orientation:
        return int(pApp->orientation());
    case ShowPixels:
        return pApp->showPixels();
    }
    return QVariant();
}

void TestQtApplication::settersStoreAndEmit()
{
    QFETCH(int, setter);
    QFETCH(QVariant, value);
    QFETCH(QByteArray, signal);

    QtApplication *pApp = QtApplication::instance();
    QSignalSpy spy(pApp, signal.constData());
    QSignalSpy anyOther(pApp, SIGNAL(changed()));

    // The same value twice: every call emits, also an unchanged one.
    applySetter(pApp, setter, value);
    QCOMPARE(readGetter(pApp, setter), value);
    applySetter(pApp, setter, value);
    QCOMPARE(spy.count(), 2);

    if (signal.contains("opacityChanged")) {
        QCOMPARE(spy.at(0).at(0).toReal(), value.toReal());
        QCOMPARE(spy.at(1).at(0).toReal(), value.toReal());
    }
    if (signal.contains("orientationChanged")) {
        QCOMPARE(spy.at(1).at(0).value<Qt::Orientation>(), pApp->orientation());
    }
    if (signal != QByteArray(SIGNAL(changed())))
        QCOMPARE(anyOther.count(), 0);

    pApp->setOrientation(Qt::Horizontal);
}

void TestQtApplication::stayOnTopEmitsNothing()
{
    QtApplication *pApp = QtApplication::instance();
    QSignalSpy changed(pApp, &QtApplication::changed);
    QSignalSpy metric(pApp, &QtApplication::metricChanged);
    QSignalSpy opacity(pApp, &QtApplication::opacityChanged);
    QSignalSpy orientation(pApp, &QtApplication::orientationChanged);

    pApp->setStayOnTop(true);
    QCOMPARE(pApp->stayOnTop(), true);
    pApp->setStayOnTop(false);
    QCOMPARE(pApp->stayOnTop(), false);
    QCOMPARE(changed.count() + metric.count() + opacity.count() + orientation.count(), 0);
}

void TestQtApplication::flagsAnnounceCurrentOrientation()
{
    QtApplication *pApp = QtApplication::instance();
    pApp->setOrientation(Qt::Vertical);
    QSignalSpy spy(pApp, &QtApplication::orientationChanged);
    pApp->setIndicator(false);
    pApp->setVerticalUp(true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<Qt::Orientation>(), Qt::Vertical);
    QCOMPARE(spy.at(1).at(0).value<Qt::Orientation>(), Qt::Vertical);
    pApp->setIndicator(true);
    pApp->setVerticalUp(false);
    pApp->setOrientation(Qt::Horizontal);
}

void TestQtApplication::singleInstance()
{
    QCOMPARE(QtApplication::instance(), qobject_cast<QtApplication *>(qApp));
    QVERIFY(QtApplication::instance()->inherits("QtApplication"));
    QCOMPARE(QtApplication::instance()->metaObject()->className(), "QtApplication");
}

TAVIMET_TEST_MAIN(TestQtApplication)
#include "tst_qtapplication.moc"

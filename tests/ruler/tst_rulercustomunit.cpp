#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"

#include "settings/QtCustomScaleStore.h"
#include "support/TestSupport.h"
#include "window/MainWindow.h"

#include <QLocale>

#include <cmath>

using namespace RulerTest;

namespace {

// The labelled step a scale should get, from what it is asked to be: the
// smallest of 1, 2 and 5 times a power of ten that is at least a logical
// centimetre long.
double expectedStep(double rPixelsPerUnit, double rDpi)
{
    const double rCentimetre = rDpi / 2.54;
    for (int nPower = -6; nPower <= 6; ++nPower) {
        for (const double rMantissa : {1.0, 2.0, 5.0}) {
            const double rStep = rMantissa * std::pow(10.0, nPower);
            if (rStep * rPixelsPerUnit >= rCentimetre * (1 - 1e-9))
                return rStep;
        }
    }
    return 0.0;
}

QtCustomScaleStore *store()
{
    return TestSupport::settings()->customScale();
}

} // namespace

// The ruler reading in a custom scale's unit (ticks, numbers, label,
// reading) and counting pixels at 100 % scaling.
class TestRulerCustomUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void customScaleDrawn_data();
    void customScaleDrawn();
    void pixelsAt100();
    void pixelsAt100FollowsScreen();

private:
    QtRuler *showRuler();
    QStringList scaleTexts();
    double dpi() const { return m_pRuler->logicalDpiX(); }

    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
};

void TestRulerCustomUnit::init()
{
    TestSupport::settings()->resetToDefaults();
    store()->clear();
    QLocale::setDefault(QLocale::c());
}

void TestRulerCustomUnit::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    TestSupport::settings()->resetToDefaults();
    store()->clear();
    QLocale::setDefault(QLocale::c());
    QVERIFY(TestSupport::noTopLevelWidgets());
}

QtRuler *TestRulerCustomUnit::showRuler()
{
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pWindow->show();
    if (!QTest::qWaitForWindowExposed(m_pWindow.get()))
        return nullptr;
    m_pRuler = m_pWindow->findChild<QtRuler *>();
    return m_pRuler;
}

// The numbers and the label, as the scale painter draws them (each number
// twice, once at each edge).
QStringList TestRulerCustomUnit::scaleTexts()
{
    RecordingPaintDevice device(m_pRuler->size(), m_pRuler->logicalDpiX(), m_pRuler->logicalDpiY());
    {
        QPainter painter(&device);
        m_pRuler->scaleDrawing().draw(&painter, m_pRuler->model()->frame());
    }
    return device.texts();
}

void TestRulerCustomUnit::customScaleDrawn_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("pixelsPerUnit");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("reading");
    // 1:500 at 96 dpi; labelled every 5 m at 96 dpi, 10 m at 144 dpi.
    QTest::newRow("map") << "m" << 7.559 << "en_US"
                         << "";
    QTest::newRow("feet") << "ft" << 12.5 << "de_DE"
                          << "";
    // 1:25 000 at 96 dpi: numbers in the thousands of metres.
    QTest::newRow("hiking map") << "m" << 0.15118 << "en_US"
                                << "";
    QTest::newRow("hiking map German") << "m" << 0.15118 << "de_DE"
                                       << "";
    // Steps of 0.005 m (0.01 m at 144 dpi), minor ticks 0.001 m: the
    // reading in three decimals.
    QTest::newRow("fine") << "m" << 10000.0 << "de_DE"
                          << "0,003 m";
    QTest::newRow("fine English") << "m" << 10000.0 << "en_US"
                                  << "0.003 m";
}

// Ticks every minor step of 1, 2 or 5 times a power of ten, at least a
// logical centimetre between labelled ones; the numbers count the unit in
// the user's notation; the label is the unit's name with the custom mark.
void TestRulerCustomUnit::customScaleDrawn()
{
    QFETCH(QString, unit);
    QFETCH(double, pixelsPerUnit);
    QFETCH(QString, locale);
    QFETCH(QString, reading);
    QLocale::setDefault(QLocale(locale));
    QVERIFY(showRuler());
    store()->setScale(QtCustomScale(unit, pixelsPerUnit, QtCustomScale::Definition::Length));

    const double rStep = expectedStep(pixelsPerUnit, dpi());
    const double rMantissa = rStep / std::pow(10.0, std::floor(std::log10(rStep) + 1e-9));
    const int nSubdivisions = qRound(rMantissa) == 5 ? 5 : 10;
    QCOMPARE(m_pRuler->scaleDrawing().ticks().size(), nSubdivisions);
    QVERIFY(
        qFuzzyCompare(m_pRuler->scaleDrawing().spacing(), rStep * pixelsPerUnit / nSubdivisions));
    const QStringList listTexts = scaleTexts();
    QCOMPARE(listTexts.last(), unit + QStringLiteral(" (scale)"));
    QCOMPARE(listTexts.value(0), QStringLiteral("0"));
    const int nDecimals = qMax(0, -int(std::floor(std::log10(rStep) + 1e-9)));
    QCOMPARE(listTexts.value(2), QLocale().toString(rStep, 'f', nDecimals));
    // Written as the reading is, without group separators ("1000").
    QVERIFY2(!listTexts.join(QLatin1Char(' ')).contains(QLocale().groupSeparator()),
             qPrintable(listTexts.join(QLatin1Char(' '))));

    // The reading in the unit, as the value box shows it and as it is copied.
    if (reading.isEmpty())
        reading = QLocale().toString(2.5, 'f', 1) + QLatin1Char(' ') + unit;
    const double rZero = scaleOf(*m_pRuler).margin(Qt::Horizontal);
    const double rValue = reading.section(QLatin1Char(' '), 0, 0).replace(',', '.').toDouble();
    m_pRuler->model()->movePointer(QPointF(rZero + rValue * pixelsPerUnit, 40));
    QCOMPARE(m_pRuler->model()->measurement().strCopied, reading);
    RecordingPaintDevice device(m_pRuler->size(), dpi(), dpi());
    recordPaint(*m_pRuler, &device);
    QCOMPARE(device.texts().join(QString()), reading);

    // Another unit keeps the scale for later.
    store()->setSelected(false);
    QCOMPARE(scaleTexts().last(), QStringLiteral("Cm"));
    store()->setSelected(true);
    QCOMPARE(scaleTexts().last(), unit + QStringLiteral(" (scale)"));
}

// Hundreds of pixels counted at 100 %: ticks every 10 such pixels, the
// reading and the pixel count in them, the label marked.
void TestRulerCustomUnit::pixelsAt100()
{
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kMetric, HundredPixels);
    pApp->settings()->setValue(Settings::kShowPixels, true);
    QVERIFY(showRuler());
    const double rDevice = 10.0 * dpi() / 96;
    pApp->settings()->setValue(Settings::kPixelsAt100, true);
    QVERIFY(qFuzzyCompare(m_pRuler->scaleDrawing().spacing(), rDevice));
    QCOMPARE(scaleTexts().last(), QStringLiteral("100 px (at 100 %)"));

    // 150 device pixels at 144 dpi are 100 pixels at 100 %.
    const double rZero = scaleOf(*m_pRuler).margin(Qt::Horizontal);
    m_pRuler->model()->movePointer(QPointF(rZero, 40));
    m_pRuler->model()->toggleMarker();
    m_pRuler->model()->movePointer(QPointF(rZero + 150, 40));
    const int nAt100 = qRound(150 * 96 / dpi());
    QCOMPARE(m_pRuler->model()->measurement().strCopied,
             QStringLiteral("\u0394 %1 px").arg(nAt100));
    RecordingPaintDevice device(m_pRuler->size(), dpi(), dpi());
    recordPaint(*m_pRuler, &device);
    QCOMPARE(device.texts().join(QString()), QStringLiteral("\u0394 %1 | %2 px")
                                                 .arg(QString::number(nAt100 / 100.0, 'f', 1))
                                                 .arg(nAt100));

    pApp->settings()->setValue(Settings::kPixelsAt100, false);
    QCOMPARE(m_pRuler->scaleDrawing().spacing(), 10.0);
    QCOMPARE(m_pRuler->model()->measurement().strCopied, QStringLiteral("\u0394 150 px"));
    QCOMPARE(scaleTexts().last(), QStringLiteral("100 px"));
}

// On a screen of another resolution the count follows that screen's.
void TestRulerCustomUnit::pixelsAt100FollowsScreen()
{
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kMetric, HundredPixels);
    pApp->settings()->setValue(Settings::kPixelsAt100, true);
    QVERIFY(showRuler());
    const QtScreenMetrics here = m_pRuler->screenMetrics();
    for (const int nDpi : {120, 144, 96}) {
        m_pWindow->followScreenMetrics(QtScreenMetrics(nDpi, nDpi, here.size(), here.id()));
        QVERIFY(qFuzzyCompare(m_pRuler->scaleDrawing().spacing(), 10.0 * nDpi / 96));
        QVERIFY(qFuzzyCompare(m_pRuler->model()->unit().valueFunction()(nDpi), 0.96));
    }
}

TAVIMET_TEST_MAIN(TestRulerCustomUnit)
#include "tst_rulercustomunit.moc"

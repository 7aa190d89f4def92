#include "base/QtRulerScale.h"
#include "ruler/QtRulerModel.h"

#include <QFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {

constexpr double kDpi = 96.0;
constexpr double kZero = 15.0;
constexpr int kLength = 400;
const QString kDelta = QStringLiteral("\u0394 ");

QtRulerUnit centimetres(Qt::Orientation eOrientation)
{
    QtRulerUnit::Choice choice;
    choice.eMetric = Centimeter;
    return QtRulerUnit(QtRulerScale(kDpi, kDpi), eOrientation, kDpi, choice);
}

QSize sizeFor(Qt::Orientation eOrientation)
{
    const QSize size(kLength, int(kDpi));
    return eOrientation == Qt::Horizontal ? size : size.transposed();
}

// The ruler's part: lays the model out for its orientation, as the ruler
// does whenever the orientation changes.
void layOut(QtRulerModel &model)
{
    model.setUnit(centimetres(model.orientation()));
    model.setBounds(sizeFor(model.orientation()), kZero);
}

} // namespace

// A ruler's model apart from any widget: what it measures from the pointer,
// the place where the indicator stands, the marker and the unit, and that
// every change is measured once and handed on.
class TestRulerModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void measurement_data();
    void measurement();
    void oneMeasurementPerChange();
    void orientationLaidOutInOneMeasurement();
    void measurementKeepsItsLine();

private:
    void makeModel(Qt::Orientation eOrientation, bool bUpward);

    std::unique_ptr<QtRulerModel> m_pModel;
};

void TestRulerModel::init()
{
    QLocale::setDefault(QLocale::c());
    qRegisterMetaType<QtRulerMeasurement>();
    qRegisterMetaType<Qt::Orientation>();
    makeModel(Qt::Horizontal, false);
}

void TestRulerModel::makeModel(Qt::Orientation eOrientation, bool bUpward)
{
    m_pModel = std::make_unique<QtRulerModel>(eOrientation);
    m_pModel->setVerticalUp(bUpward);
    m_pModel->setResolution(kDpi, kDpi);
    m_pModel->setBoxFont(QFont(), QFont());
    layOut(*m_pModel);
}

void TestRulerModel::measurement_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<double>("place");
    QTest::addColumn<double>("marker");
    QTest::addColumn<QPoint>("indicator");
    // From the marker while one is set, else from the zero.
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("copied");
    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    const double none = -1.0;
    // An inch past the zero is 2.54 cm; 96.5 px are 2.55 cm.
    QTest::newRow("horizontal") << h << false << QPointF(111.5, 30) << none << none
                                << QPoint(111, 30) << 96.5 << "2.6 cm";
    QTest::newRow("horizontal, snapped")
        << h << false << QPointF(109.5, 30) << 111.0 << none << QPoint(111, 30) << 96.0 << "2.5 cm";
    QTest::newRow("horizontal, before the zero")
        << h << false << QPointF(5.0, 30) << none << none << QPoint(5, 30) << -10.0 << "-0.3 cm";
    QTest::newRow("horizontal, from a marker") << h << false << QPointF(111.0, 30) << none << 192.0
                                               << QPoint(111, 30) << -96.0 << kDelta + "-2.5 cm";
    QTest::newRow("downward") << v << false << QPointF(30, 111.5) << none << none << QPoint(30, 111)
                              << 96.5 << "2.6 cm";
    QTest::newRow("upward") << v << true << QPointF(30, 288.5) << none << none << QPoint(30, 288)
                            << 96.5 << "2.6 cm";
    QTest::newRow("upward, snapped")
        << v << true << QPointF(30, 290.5) << 289.0 << none << QPoint(30, 289) << 96.0 << "2.5 cm";
    QTest::newRow("upward, from a marker") << v << true << QPointF(30, 385.0) << none << 0.0
                                           << QPoint(30, 385) << 0.0 << kDelta + "0.0 cm";
}

// Where the indicator stands (the pointer, or the edge it snapped to), its
// distance from the zero along the scale's direction, and what that reads,
// from the marker while one is set: value, pixel count, span and texts come
// from the same distance.
void TestRulerModel::measurement()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(QPointF, pointer);
    QFETCH(double, place);
    QFETCH(double, marker);
    QFETCH(QPoint, indicator);
    QFETCH(double, distance);
    QFETCH(QString, copied);
    makeModel(Qt::Orientation(orientation), upward);
    const bool bHorizontal = orientation == Qt::Horizontal;
    if (marker >= 0.0) {
        // The marker where the pointer stands that far past the zero.
        const double rAlong = kZero + marker;
        m_pModel->movePointer(bHorizontal ? QPointF(rAlong, 30)
                              : upward    ? QPointF(30, kLength - rAlong)
                                          : QPointF(30, rAlong));
        m_pModel->toggleMarker();
        QCOMPARE(m_pModel->marker().value_or(-1), marker);
    }
    QSignalSpy spy(m_pModel.get(), &QtRulerModel::measurementChanged);
    if (place >= 0.0)
        m_pModel->movePointer(pointer, place);
    else
        m_pModel->movePointer(pointer);

    QCOMPARE(spy.count(), 1);
    const QtRulerMeasurement measurement = spy.at(0).at(0).value<QtRulerMeasurement>();
    QCOMPARE(measurement.ptPointer, pointer);
    QCOMPARE(measurement.ptIndicator, indicator);
    QCOMPARE(measurement.rDistance - qMax(marker, 0.0), distance);
    QCOMPARE(measurement.rSpan, qAbs(distance));
    QVERIFY(qFuzzyCompare(1.0 + measurement.rValue, 1.0 + distance / kDpi * 2.54));
    QCOMPARE(measurement.nPixels, qRound(distance));
    QCOMPARE(measurement.strCopied, copied);
    QCOMPARE(measurement.strText, copied + QStringLiteral(" | %1 px").arg(qRound(distance)));
    // The box shows the value without its symbol.
    QCOMPARE(measurement.box.strText, copied.chopped(3));
}

// Each change is measured and handed on once; changes made in a batch, or
// in batches nested in it, once at its end. Nothing is measured before the
// unit is known, and a snapped edge's mark that stays where it was is no
// change.
void TestRulerModel::oneMeasurementPerChange()
{
    QtRulerModel model(Qt::Horizontal);
    QSignalSpy spy(&model, &QtRulerModel::measurementChanged);
    model.setBounds(sizeFor(Qt::Horizontal), kZero);
    model.movePointer(QPointF(100, 30));
    QCOMPARE(spy.count(), 0);
    model.setUnit(centimetres(Qt::Horizontal));
    QCOMPARE(spy.count(), 1);

    model.movePointer(QPointF(120, 30));
    model.toggleMarker();
    model.setNotice(QStringLiteral("Why not"));
    QCOMPARE(spy.count(), 4);

    spy.clear();
    {
        const QtRulerModel::Batch batch(model);
        model.movePointer(QPointF(150, 30));
        {
            const QtRulerModel::Batch inner(model);
            model.clearMarker();
            model.setShowPixels(true);
        }
        QCOMPARE(spy.count(), 0);
        model.setBounds(QSize(300, 96), kZero);
    }
    QCOMPARE(spy.count(), 1);
    const auto measurement = spy.at(0).at(0).value<QtRulerMeasurement>();
    QCOMPARE(measurement.ptPointer, QPointF(150, 30));
    QVERIFY(!measurement.optMarker);
    QCOMPARE(measurement.frame.length(), 300.0);
    // The pointer's move cleared the notice; the box shows the reading.
    QVERIFY(measurement.strNotice.isEmpty());
    QVERIFY(measurement.box.strText.endsWith(QLatin1String(" px")));

    spy.clear();
    const QPolygonF polyMark({QPointF(145, 0), QPointF(155, 0), QPointF(150, 5)});
    model.setSnapMark(polyMark);
    model.setSnapMark(polyMark);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(model.measurement().polySnapMark, polyMark);
}

// A new orientation is announced before it is measured: what its listeners
// change for it (the ruler lays itself out afresh) comes in the same one
// measurement. The marker keeps its distance from the zero.
void TestRulerModel::orientationLaidOutInOneMeasurement()
{
    m_pModel->movePointer(QPointF(kZero + 60, 30));
    m_pModel->toggleMarker();
    connect(m_pModel.get(), &QtRulerModel::orientationChanged, this, [this] { layOut(*m_pModel); });
    QSignalSpy spyOrientation(m_pModel.get(), &QtRulerModel::orientationChanged);
    QSignalSpy spy(m_pModel.get(), &QtRulerModel::measurementChanged);

    m_pModel->setOrientation(Qt::Vertical);
    m_pModel->setOrientation(Qt::Vertical);
    QCOMPARE(spyOrientation.count(), 1);
    QCOMPARE(spy.count(), 1);
    const auto measurement = spy.at(0).at(0).value<QtRulerMeasurement>();
    QCOMPARE(measurement.frame.length(), double(kLength));
    QCOMPARE(measurement.frame.thickness(), kDpi);
    QCOMPARE(measurement.optMarker.value_or(-1), 60.0);

    QSignalSpy spyMarker(m_pModel.get(), &QtRulerModel::markerChanged);
    QVERIFY(m_pModel->setVerticalUp(true));
    QVERIFY(!m_pModel->setVerticalUp(true));
    m_pModel->movePointer(QPointF(30, kLength - kZero - 60));
    m_pModel->toggleMarker();
    QCOMPARE(spyMarker.count(), 1);
    QCOMPARE(spyMarker.at(0).at(0).toBool(), false);
    QVERIFY(!m_pModel->marker());
}

// A measurement handed on keeps its value box, laid-out line and all, while
// the model measures on: whoever holds it (the loupe, a paint) reads what
// was measured, and drawing it changes nothing.
void TestRulerModel::measurementKeepsItsLine()
{
    m_pModel->movePointer(QPointF(kZero + 96, 30));
    const QtRulerMeasurement kept = m_pModel->measurement();
    QVERIFY(kept.box.pLayout);
    QCOMPARE(kept.box.pLayout->text(), QStringLiteral("2.5"));

    m_pModel->movePointer(QPointF(kZero + 192, 30));
    m_pModel->setNotice(QStringLiteral("No edge"));
    QCOMPARE(m_pModel->measurement().box.pLayout->text(), QStringLiteral("No edge"));
    QCOMPARE(kept.box.strText, QStringLiteral("2.5"));
    QCOMPARE(kept.box.pLayout->text(), QStringLiteral("2.5"));

    // The same text again is laid out once.
    m_pModel->movePointer(QPointF(kZero + 192.2, 30));
    const QtRulerMeasurement again = m_pModel->measurement();
    m_pModel->movePointer(QPointF(kZero + 192.4, 30));
    QCOMPARE(m_pModel->measurement().box.pLayout, again.box.pLayout);
}

QTEST_MAIN(TestRulerModel)
#include "tst_rulermodel.moc"

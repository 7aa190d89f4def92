#include "RulerWindowHelpers.h"
#include "settings/QtSettings.h"

#include "support/TestSupport.h"
#include "window/MainWindow.h"

#include <QClipboard>
#include <QLocale>
#include <QMenu>

using namespace RulerTest;

// Measuring between two points: a marker set with M or a middle click, the
// reading taken from it, the marker line in the picture, the pixel count
// beside the reading and the reading copied to the clipboard.
class TestRulerMarker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void readingFromMarker_data();
    void readingFromMarker();
    void clearing_data();
    void clearing();
    void keepsPlaceOnScale();
    void markerLinePainted_data();
    void markerLinePainted();
    void pixelsBesideReading_data();
    void pixelsBesideReading();
    void copiedText_data();
    void copiedText();
    void valueBoxInsideRuler_data();
    void valueBoxInsideRuler();

private:
    void showRuler(Qt::Orientation eOrientation, bool bUpward);
    // Moves the pointer to a distance along the scale from its starting edge.
    void pointAt(double rAlong);
    void sendMouse(QEvent::Type eType, Qt::MouseButton eButton);
    void pressKey(Qt::Key eKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier);
    QString valueBoxText();
    // The zero's distance from the starting edge: 4 mm.
    double zero() const;
    double dpi() const { return m_pRuler->logicalDpiY(); }

    std::unique_ptr<MainWindow> m_pWindow;
    QtRuler *m_pRuler = nullptr;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
    bool m_bUpward = false;
    QPointF m_ptPointer;
};

namespace {

enum Unit
{
    HundredPixelsUnit = 0,
    CentimeterUnit = 1,
    InchUnit = 2
};

// What a distance of some inches reads in a unit, worked out from the
// definitions of the units rather than from the ruler's value functions.
QString expectedValue(int eUnit, double rInches, double rDpi)
{
    double rValue = rInches;
    if (eUnit == CentimeterUnit)
        rValue = rInches * 2.54;
    else if (eUnit == HundredPixelsUnit)
        rValue = rInches * rDpi / 100.0;
    return QString::number(rValue, 'f', 1);
}

// The three ways the scale runs.
struct Direction
{
    const char *pszName;
    Qt::Orientation eOrientation;
    bool bUpward;
};
const Direction kDirections[] = {{"horizontal", Qt::Horizontal, false},
                                 {"downward", Qt::Vertical, false},
                                 {"upward", Qt::Vertical, true}};

// Before a reading taken from the marker.
const QString kDelta = QStringLiteral("\u0394 ");

bool isRed(QRgb rgb)
{
    return qRed(rgb) > 200 && qGreen(rgb) < 80 && qBlue(rgb) < 80;
}

} // namespace

void TestRulerMarker::init()
{
    TestSupport::settings()->resetToDefaults();
    QLocale::setDefault(QLocale::c());
}

void TestRulerMarker::cleanup()
{
    m_pWindow.reset();
    m_pRuler = nullptr;
    TestSupport::settings()->resetToDefaults();
    QLocale::setDefault(QLocale::c());
    QVERIFY(TestSupport::noTopLevelWidgets());
}

void TestRulerMarker::showRuler(Qt::Orientation eOrientation, bool bUpward)
{
    m_eOrientation = eOrientation;
    m_bUpward = bUpward;
    m_pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    m_pRuler = showRulerWindow(*m_pWindow, eOrientation, bUpward);
    QVERIFY(m_pRuler);
}

double TestRulerMarker::zero() const
{
    const double rDpi =
        m_eOrientation == Qt::Horizontal ? m_pRuler->logicalDpiX() : m_pRuler->logicalDpiY();
    return 40.0 * rDpi / 254.0;
}

void TestRulerMarker::pointAt(double rAlong)
{
    const double rMiddleX = m_pRuler->width() / 2.0;
    if (m_eOrientation == Qt::Horizontal)
        m_ptPointer = QPointF(rAlong, m_pRuler->height() / 2.0);
    else if (m_bUpward)
        m_ptPointer = QPointF(rMiddleX, m_pRuler->height() - rAlong);
    else
        m_ptPointer = QPointF(rMiddleX, rAlong);
    sendMouse(QEvent::MouseMove, Qt::NoButton);
}

void TestRulerMarker::sendMouse(QEvent::Type eType, Qt::MouseButton eButton)
{
    const QPointF ptScreen = m_ptPointer + QPointF(m_pRuler->mapToGlobal(QPoint(0, 0)));
    const Qt::MouseButtons buttons = eType == QEvent::MouseButtonPress ? eButton : Qt::NoButton;
    QMouseEvent event(eType, m_ptPointer, m_ptPointer, ptScreen, eButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(m_pRuler, &event);
}

void TestRulerMarker::pressKey(Qt::Key eKey, Qt::KeyboardModifiers eModifiers)
{
    QTest::keyClick(m_pWindow->windowHandle(), eKey, eModifiers);
}

QString TestRulerMarker::valueBoxText()
{
    return RulerTest::valueBoxText(*m_pRuler);
}

void TestRulerMarker::readingFromMarker_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("inches");
    const char *units[] = {"100 px", "cm", "inch"};
    for (const Direction &direction : kDirections) {
        for (int eUnit : {HundredPixelsUnit, CentimeterUnit, InchUnit}) {
            for (double rInches : {1.0, -0.5}) {
                QTest::addRow("%s, %s, %+.1f in", direction.pszName, units[eUnit], rInches)
                    << int(direction.eOrientation) << direction.bUpward << eUnit << rInches;
            }
        }
    }
}

// Marker set with M, pointer moved on: the value box reads pointer minus
// marker along the scale's direction, negative before the marker.
void TestRulerMarker::readingFromMarker()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(int, unit);
    QFETCH(double, inches);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(unit));
    showRuler(Qt::Orientation(orientation), upward);

    const double rMarker = zero() + 100.0;
    pointAt(rMarker);
    pressKey(Qt::Key_M);
    QVERIFY(m_pRuler->model()->marker().has_value());
    QCOMPARE(valueBoxText(), kDelta + QStringLiteral("0.0"));

    pointAt(rMarker + inches * dpi());
    QCOMPARE(valueBoxText(), kDelta + expectedValue(unit, inches, dpi()));
    // The same place read from the zero, once the marker is gone.
    pressKey(Qt::Key_Escape);
    QCOMPARE(valueBoxText(), expectedValue(unit, (100.0 + inches * dpi()) / dpi(), dpi()));
}

void TestRulerMarker::clearing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("M at the same place") << "M at marker" << true;
    QTest::newRow("middle click at the same place") << "middle at marker" << true;
    QTest::newRow("M elsewhere") << "M elsewhere" << false;
    QTest::newRow("middle click elsewhere") << "middle elsewhere" << false;
    QTest::newRow("Shift+M") << "Shift+M" << false;
}

// Escape, or a second M or middle click where the marker is, clears it; M or
// a middle click elsewhere moves it there.
void TestRulerMarker::clearing()
{
    QFETCH(QString, how);
    QFETCH(bool, cleared);
    TestSupport::settings()->setValue(Settings::kMetric, Metric(InchUnit));
    showRuler(Qt::Horizontal, false);
    const double rMarker = zero() + 2 * dpi();
    pointAt(rMarker);
    sendMouse(QEvent::MouseButtonPress, Qt::MiddleButton);
    sendMouse(QEvent::MouseButtonRelease, Qt::MiddleButton);
    QVERIFY(m_pRuler->model()->marker().has_value());
    const double rElsewhere = zero() + 0.5 * dpi();
    pointAt(rElsewhere);
    QCOMPARE(valueBoxText(), kDelta + QStringLiteral("-1.5"));

    if (how.endsWith(QLatin1String("at marker")))
        pointAt(rMarker);
    if (how == QLatin1String("Escape"))
        pressKey(Qt::Key_Escape);
    else if (how == QLatin1String("Shift+M"))
        pressKey(Qt::Key_M, Qt::ShiftModifier);
    else if (how.startsWith(QLatin1Char('M')))
        pressKey(Qt::Key_M);
    else
        sendMouse(QEvent::MouseButtonPress, Qt::MiddleButton);

    QCOMPARE(m_pRuler->model()->marker().has_value(), !cleared);
    pointAt(zero() + 1.0 * dpi());
    QString strExpected = QStringLiteral("1.0"); // from the zero
    if (how == QLatin1String("Shift+M"))
        strExpected = kDelta + QStringLiteral("-1.0"); // from the marker left where it was
    else if (!cleared)
        strExpected = kDelta + QStringLiteral("0.5"); // from the marker moved to half an inch
    QCOMPARE(valueBoxText(), strExpected);
    // A middle click leaves the window where it was.
    QCOMPARE(m_pWindow->pos(), QPoint(50, 60));
}

// The marker keeps its distance from the zero when the unit, the orientation
// or the direction changes.
void TestRulerMarker::keepsPlaceOnScale()
{
    QtApplication *pApp = TestSupport::application();
    showRuler(Qt::Horizontal, false);
    const double rMarker = zero() + 60.0;
    pointAt(rMarker);
    pressKey(Qt::Key_M);
    pointAt(rMarker + dpi());
    QCOMPARE(valueBoxText(), kDelta + QStringLiteral("2.5"));
    pApp->settings()->setValue(Settings::kMetric, Metric(InchUnit));
    QCOMPARE(valueBoxText(), kDelta + QStringLiteral("1.0"));

    pressKey(Qt::Key_O, Qt::ControlModifier);
    m_eOrientation = Qt::Vertical;
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    pointAt(zero() + 60.0 + dpi());
    QCOMPARE(valueBoxText(), kDelta + QStringLiteral("1.0"));

    pApp->settings()->setValue(Settings::kVerticalUp, true);
    m_bUpward = true;
    QTRY_COMPARE(m_pRuler->size(), rulerArea(*m_pWindow));
    pointAt(zero() + 60.0 - 0.5 * dpi());
    QCOMPARE(valueBoxText(), kDelta + QStringLiteral("-0.5"));
    QVERIFY(m_pRuler->model()->marker().has_value());
}

void TestRulerMarker::markerLinePainted_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<bool>("indicator");
    QTest::newRow("horizontal") << int(Qt::Horizontal) << false << true;
    QTest::newRow("downward") << int(Qt::Vertical) << false << true;
    QTest::newRow("upward") << int(Qt::Vertical) << true << true;
    QTest::newRow("horizontal, indicator off") << int(Qt::Horizontal) << false << false;
    QTest::newRow("upward, indicator off") << int(Qt::Vertical) << true << false;
}

// A dashed line in the scale's colour across the ruler at the marker's place
// along the scale, and nowhere else; it stays while the pointer moves on,
// and shows with the indicator switched off too, since the reading that
// Ctrl+C copies is still taken from it.
void TestRulerMarker::markerLinePainted()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(bool, indicator);
    TestSupport::settings()->setValue(Settings::kTextColor, Qt::red);
    TestSupport::settings()->setValue(Settings::kIndicator, indicator);
    showRuler(Qt::Orientation(orientation), upward);
    const double rAlong = 120.25;
    pointAt(rAlong);
    pressKey(Qt::Key_M);
    pointAt(250.0);

    const QImage image = renderRuler(*m_pRuler);
    const QImage &cached = m_pRuler->image();
    const bool bHorizontal = orientation == Qt::Horizontal;
    const int nLength = bHorizontal ? image.width() : image.height();
    const int nThickness = bHorizontal ? image.height() : image.width();
    // The middle of the ruler across, clear of ticks and numbers.
    const int nBandStart = nThickness * 35 / 100;
    const int nBandEnd = nThickness * 65 / 100;
    QMap<int, int> mapMarked; // place along the ruler -> pixels drawn red there
    for (int nAlong = 0; nAlong < nLength; ++nAlong) {
        for (int nAcross = nBandStart; nAcross < nBandEnd; ++nAcross) {
            const QPoint pt = bHorizontal ? QPoint(nAlong, nAcross) : QPoint(nAcross, nAlong);
            if (isRed(image.pixel(pt)) && !isRed(cached.pixel(pt)))
                ++mapMarked[nAlong];
        }
    }
    const double rWidget = bHorizontal || !upward ? rAlong : image.height() - rAlong;
    QCOMPARE(mapMarked.keys(), QList<int>{qFloor(rWidget)});
    const int nBand = nBandEnd - nBandStart;
    const int nDrawn = mapMarked.first();
    QVERIFY2(nDrawn > nBand * 4 / 10 && nDrawn < nBand * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(nDrawn).arg(nBand)));

    pressKey(Qt::Key_Escape);
    QCOMPARE(renderRuler(*m_pRuler).pixel(bHorizontal ? QPoint(qFloor(rWidget), nThickness / 2)
                                                      : QPoint(nThickness / 2, qFloor(rWidget))),
             cached.pixel(bHorizontal ? QPoint(qFloor(rWidget), nThickness / 2)
                                      : QPoint(nThickness / 2, qFloor(rWidget))));
}

void TestRulerMarker::pixelsBesideReading_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("marker");
    QTest::newRow("cm") << int(CentimeterUnit) << false;
    QTest::newRow("cm from a marker") << int(CentimeterUnit) << true;
    QTest::newRow("100 px") << int(HundredPixelsUnit) << false;
    QTest::newRow("inch") << int(InchUnit) << false;
}

// "3.8 | 144 px" at 96 dpi; the box stays inside the ruler at both ends,
// with the pixel count or without it.
void TestRulerMarker::pixelsBesideReading()
{
    QFETCH(int, unit);
    QFETCH(bool, marker);
    QtApplication *pApp = TestSupport::application();
    pApp->settings()->setValue(Settings::kMetric, Metric(unit));
    pApp->settings()->setValue(Settings::kShowPixels, true);
    showRuler(Qt::Horizontal, false);
    double rFrom = zero();
    if (marker) {
        rFrom = zero() + 30.0;
        pointAt(rFrom);
        pressKey(Qt::Key_M);
    }
    pointAt(rFrom + 1.5 * dpi());
    QCOMPARE(valueBoxText(),
             (marker ? kDelta : QString()) + QStringLiteral("%1 | %2 px")
                                                 .arg(expectedValue(unit, 1.5, dpi()))
                                                 .arg(qRound(1.5 * dpi())));

    const int nWidth = m_pRuler->width();
    for (const double rAt : {0.0, nWidth - 1.0}) {
        for (const bool bShowPixels : {true, false}) {
            pApp->settings()->setValue(Settings::kShowPixels, bShowPixels);
            pointAt(rAt);
            RecordingPaintDevice device(m_pRuler->size(), m_pRuler->logicalDpiX(),
                                        m_pRuler->logicalDpiY());
            recordPaint(*m_pRuler, &device);
            const PaintRecord text = device.records(PaintRecord::Text).value(0);
            const double rLeft = text.ptPosition.x();
            const double rRight = rLeft + QFontMetricsF(text.font).horizontalAdvance(text.strText);
            QVERIFY(rLeft > 0 && rRight < nWidth);
            // The line stays under the pointer.
            for (const PaintRecord &line : device.records(PaintRecord::Lines)) {
                if (line.eMode == QPainter::RasterOp_SourceXorDestination)
                    QCOMPARE(line.vLines.first().x1(), rAt);
            }
        }
    }
}

void TestRulerMarker::copiedText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("marker");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QString>("text");
    // Pixel counts (%1) are filled in from the resolution.
    const struct
    {
        const char *pszLocale;
        const char *pszTexts[3][3]; // unit -> without marker, with marker, not moved
    } locales[] = {{"en_US",
                    {{"%1 px", "\u0394 %1 px", "%1 px"},
                     {"3.8 cm", "\u0394 -2.5 cm", "-0.4 cm"},
                     {"1.5 in", "\u0394 -1.0 in", "-0.2 in"}}},
                   {"de_DE",
                    {{"%1 px", "\u0394 %1 px", "%1 px"},
                     {"3,8 cm", "\u0394 -2,5 cm", "-0,4 cm"},
                     {"1,5 in", "\u0394 -1,0 in", "-0,2 in"}}}};
    const char *units[] = {"100 px", "cm", "inch"};
    for (const auto &locale : locales) {
        for (int eUnit : {HundredPixelsUnit, CentimeterUnit, InchUnit}) {
            QTest::addRow("%s, %s", locale.pszLocale, units[eUnit])
                << locale.pszLocale << eUnit << false << true << locale.pszTexts[eUnit][0];
            QTest::addRow("%s, %s, from a marker", locale.pszLocale, units[eUnit])
                << locale.pszLocale << eUnit << true << true << locale.pszTexts[eUnit][1];
            QTest::addRow("%s, %s, pointer not moved yet", locale.pszLocale, units[eUnit])
                << locale.pszLocale << eUnit << false << false << locale.pszTexts[eUnit][2];
        }
    }
}

// Ctrl+C and the menu's "Copy reading" put the reading on the clipboard: the
// number as the value box shows it, with the user's decimal separator, and
// the unit; hundreds of pixels as the whole pixel count.
void TestRulerMarker::copiedText()
{
    QFETCH(QString, locale);
    QFETCH(int, unit);
    QFETCH(bool, marker);
    QFETCH(bool, moved);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    TestSupport::settings()->setValue(Settings::kMetric, Metric(unit));
    showRuler(Qt::Horizontal, false);
    // 1.5 inches past the zero, 1 inch before the marker, or the starting edge.
    const double rPixels = moved ? (marker ? -dpi() : 1.5 * dpi()) : -zero();
    const QString strExpected = unit == HundredPixelsUnit ? text.arg(qRound(rPixels)) : text;
    if (marker) {
        pointAt(zero() + 1.5 * dpi());
        pressKey(Qt::Key_M);
        pointAt(zero() + 0.5 * dpi());
    } else if (moved) {
        pointAt(zero() + 1.5 * dpi());
    }
    QClipboard *pClipboard = QGuiApplication::clipboard();
    pClipboard->clear();
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(pClipboard->text(), strExpected);

    pClipboard->clear();
    auto *pCopy = m_pWindow->findChild<QAction *>(QStringLiteral("actionCopyReading"));
    QVERIFY(pCopy);
    pCopy->trigger();
    QCOMPARE(pClipboard->text(), strExpected);
}

void TestRulerMarker::valueBoxInsideRuler_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("upward");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    for (const Direction &direction : kDirections) {
        QTest::addRow("%s, starting edge", direction.pszName)
            << int(direction.eOrientation) << direction.bUpward << "start"
            << "-0.4";
        QTest::addRow("%s, far end", direction.pszName)
            << int(direction.eOrientation) << direction.bUpward << "end" << QString();
    }
    QTest::newRow("horizontal, pointer not moved yet") << int(Qt::Horizontal) << false << "unmoved"
                                                       << "-0.4";
}

// At either end of the ruler the value box stays whole inside it, so that a
// reading near the zero keeps its sign ("-0.4", not ".4").
void TestRulerMarker::valueBoxInsideRuler()
{
    QFETCH(int, orientation);
    QFETCH(bool, upward);
    QFETCH(QString, where);
    QFETCH(QString, text);
    showRuler(Qt::Orientation(orientation), upward);
    const int nLength = orientation == Qt::Horizontal ? m_pRuler->width() : m_pRuler->height();
    if (where == QLatin1String("start"))
        pointAt(0.0);
    else if (where == QLatin1String("end"))
        pointAt(nLength - 1.0);

    RecordingPaintDevice device(m_pRuler->size(), m_pRuler->logicalDpiX(), m_pRuler->logicalDpiY());
    recordPaint(*m_pRuler, &device);
    const QVector<PaintRecord> vTexts = device.records(PaintRecord::Text);
    QVERIFY(!vTexts.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(valueBoxText(), text);
    const PaintRecord &first = vTexts.first();
    const PaintRecord &last = vTexts.last();
    const QPointF ptEnd =
        last.ptPosition + QPointF(QFontMetricsF(last.font).horizontalAdvance(last.strText), 0);
    const QRectF rectRuler(m_pRuler->rect());
    for (const QPointF &pt : {first.map(first.ptPosition), last.map(ptEnd)})
        QVERIFY2(rectRuler.contains(pt),
                 qPrintable(QStringLiteral("text reaches %1, %2").arg(pt.x()).arg(pt.y())));
}

TAVIMET_TEST_MAIN(TestRulerMarker)
#include "tst_rulermarker.moc"

/*
 * Checks the loupe in two independent halves, the arithmetic that places it and the picture it
 * paints, from rectangles and small generated images rather than a real screen. The placement rows
 * go through input() into QtLoupePlacement::place(), and the result is compared with coordinates
 * worked out by hand. The drawing tests set up a QtLoupeDrawing, paint it into an image through
 * render() and read the pixels back. Each test builds its own objects, so the order of the tests
 * doesn't matter.
 */
#include "base/QtLoupePlacement.h"
#include "ruler/QtLoupeDrawing.h"

#include <QPainter>
#include <QtTest>

// Needed for addColumn and QFETCH to carry the struct as a data column.
Q_DECLARE_METATYPE(QtLoupePlacement::Input)

namespace {

const QRect kScreen(0, 0, 1920, 1080);
constexpr int kPixels = 21;
// Size for a horizontal ruler; input() swaps width and height for an upright one, giving 214 x
// 180.
const QSize kWindow(180, 214);

// ptPixel is the place the loupe shows and ptPointer is where the mouse is. They are separate
// because the two can differ, as in the row where the zero is followed.
QtLoupePlacement::Input input(const QRect &rectRuler, Qt::Orientation eOrientation,
                              const QPoint &ptPixel, const QPoint &ptPointer)
{
    QtLoupePlacement::Input in;
    in.rectRuler = rectRuler;
    in.eOrientation = eOrientation;
    in.ptPixel = ptPixel;
    in.ptPointer = ptPointer;
    in.rectScreen = kScreen;
    in.nSourcePixels = kPixels;
    in.sizeWindow =
        eOrientation == Qt::Horizontal ? kWindow : QSize(kWindow.height(), kWindow.width());
    return in;
}

// A small source of distinct colours, one per pixel.
QImage pattern(int nSize)
{
    QImage image(nSize, nSize, QImage::Format_RGB32);
    for (int y = 0; y < nSize; ++y) {
        // Sizes up to 5 keep the channels within 255 (red reaches 180, green 230). Larger ones
        // would wrap, and the colours might no longer be distinct.
        for (int x = 0; x < nSize; ++x)
            image.setPixel(x, y, qRgb(20 + 40 * x, 30 + 50 * y, (x + y) % 2 ? 250 : 5));
    }
    return image;
}

// Every pixel of the block's rectangle has exactly the colour.
bool blockIs(const QImage &image, const QRect &rect, QRgb rgb)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // The mask drops the alpha byte, so only red, green and blue count.
            if ((image.pixel(x, y) & RGB_MASK) != (rgb & RGB_MASK))
                return false;
        }
    }
    return true;
}

// The image isn't filled beforehand, so any pixel a test reads has to have been painted by draw().
QImage render(const QtLoupeDrawing &drawing, int nPixels, int nMagnification)
{
    QImage image(drawing.size(nPixels, nMagnification), QImage::Format_RGB32);
    QPainter painter(&image);
    drawing.draw(&painter, QPalette(Qt::lightGray));
    return image;
}

} // namespace

// Where the loupe reads and where its window goes, and what it draws.
class TestLoupe : public QObject
{
    Q_OBJECT

private slots:
    void placement_data();
    void placement();
    void sourcePixels();
    void blocksAndColour_data();
    void blocksAndColour();
    void emptyGrab();
};

void TestLoupe::placement_data()
{
    QTest::addColumn<QtLoupePlacement::Input>("in");
    QTest::addColumn<QRect>("rectSource");
    QTest::addColumn<QPoint>("ptWindow");
    QTest::addColumn<QPoint>("ptMarked");
    QTest::addColumn<int>("nEdge");

    // The ruler covers y 300 to 395. In the first row the area starts at 391, so its rows 0 to 4
    // lie on the ruler and nEdge 5 is the first row past it. The area ends before 412, and the
    // window follows after a gap of 8, at 420. Across, it is centred on the pixel: 400 - 90 = 310.
    const QRect rectRuler(100, 300, 960, 96);
    // A quarter of the area (5 rows) on the ruler, 16 beyond its edge.
    QTest::newRow("below, pointer in the lower half")
        << input(rectRuler, Qt::Horizontal, {400, 390}, {400, 390}) << QRect(390, 391, 21, 21)
        << QPoint(310, 420) << QPoint(10, 5) << 5;
    // Mirrored: 16 rows above the ruler put the area at 300 - 16 = 284 and the window at 284 - 8 -
    // 214 = 62. The marked row 15 is y 299, the last one before the ruler.
    QTest::newRow("above, pointer in the upper half")
        << input(rectRuler, Qt::Horizontal, {400, 310}, {400, 310}) << QRect(390, 284, 21, 21)
        << QPoint(310, 62) << QPoint(10, 15) << 16;
    // The pixel sits on the ruler's top row, yet the area goes below: the pointer chooses the
    // side, the pixel only the place along the ruler.
    QTest::newRow("zero followed, pointer below the ruler")
        << input(rectRuler, Qt::Horizontal, {118, 300}, {1500, 700}) << QRect(108, 391, 21, 21)
        << QPoint(28, 420) << QPoint(10, 5) << 5;
    QTest::newRow("no room for the area below: above")
        << input(QRect(100, 984, 960, 96), Qt::Horizontal, {400, 1070}, {400, 1070})
        << QRect(390, 968, 21, 21) << QPoint(310, 746) << QPoint(10, 15) << 16;
    // The area still fits below, but the window would end at 970 + 214 = 1184. It alone changes
    // sides, to 850 - 8 - 214 = 628.
    QTest::newRow("no room for the window below: above the ruler")
        << input(QRect(100, 850, 960, 96), Qt::Horizontal, {400, 940}, {400, 940})
        << QRect(390, 941, 21, 21) << QPoint(310, 628) << QPoint(10, 5) << 5;
    // Centring would start the area at 3 - 10 = -7. It is held at 0, so the marked column moves
    // from 10 to 3 to stay on the same pixel.
    QTest::newRow("screen's left end: the area stays on it")
        << input(QRect(0, 300, 960, 96), Qt::Horizontal, {3, 390}, {3, 390})
        << QRect(0, 391, 21, 21) << QPoint(0, 420) << QPoint(3, 5) << 5;
    // The area lies wholly on the ruler here, so nEdge 21 is one past its last row. The window
    // goes to 390 + 21 + 8 = 419 and is pushed up to 1080 - 214 = 866.
    QTest::newRow("ruler as high as the screen: beside the area")
        << input(QRect(100, 0, 960, 1080), Qt::Horizontal, {400, 1000}, {400, 1000})
        << QRect(390, 1059, 21, 21) << QPoint(419, 866) << QPoint(10, 20) << 21;
    QTest::newRow("upright, right of the ruler")
        << input(QRect(300, 100, 96, 960), Qt::Vertical, {390, 400}, {390, 400})
        << QRect(391, 390, 21, 21) << QPoint(420, 310) << QPoint(5, 10) << 5;
    QTest::newRow("upright at the screen's right end: left of the ruler")
        << input(QRect(1824, 100, 96, 960), Qt::Vertical, {1910, 400}, {1910, 400})
        << QRect(1808, 390, 21, 21) << QPoint(1586, 310) << QPoint(15, 10) << 16;
}

// Each row also keeps the rules that hold everywhere: on the screen, never
// over the area read, the marked pixel in the area.
void TestLoupe::placement()
{
    QFETCH(QtLoupePlacement::Input, in);
    QFETCH(QRect, rectSource);
    QFETCH(QPoint, ptWindow);
    QFETCH(QPoint, ptMarked);
    QFETCH(int, nEdge);

    const QtLoupePlacement::Result result = QtLoupePlacement::place(in);
    QCOMPARE(result.rectSource, rectSource);
    // Only the corner is compared; the window's size comes into play in the screen and overlap
    // checks below.
    QCOMPARE(result.rectWindow.topLeft(), ptWindow);
    QCOMPARE(result.ptMarked, ptMarked);
    QCOMPARE(result.nEdge, nEdge);
    QVERIFY(kScreen.contains(result.rectWindow));
    QVERIFY(kScreen.contains(result.rectSource));
    QVERIFY(!result.rectWindow.intersects(result.rectSource));
}

void TestLoupe::sourcePixels()
{
    // The counts are odd, which leaves a middle pixel, and they keep the view about equally large:
    // 21 * 8 = 168, 41 * 4 = 164, 11 * 16 = 176. A higher resolution gets more pixels.
    QCOMPARE(QtLoupePlacement::sourcePixels(8, 96), 21);
    QCOMPARE(QtLoupePlacement::sourcePixels(4, 96), 41);
    QCOMPARE(QtLoupePlacement::sourcePixels(16, 96), 11);
    QCOMPARE(QtLoupePlacement::sourcePixels(8, 144), 31);
    // Out of range magnifications are held to 4x..16x.
    QCOMPARE(QtLoupePlacement::sourcePixels(40, 96), 11);
    QCOMPARE(QtLoupePlacement::clampedMagnification(1), 4);
}

void TestLoupe::blocksAndColour_data()
{
    QTest::addColumn<int>("nMagnification");
    QTest::addColumn<Qt::Orientation>("eOrientation");
    QTest::addColumn<int>("nCore");
    // With the grid every block keeps its own colour but for its last row
    // and column; without it (below 6x) whole blocks but those the edge and
    // the marked pixel's frame cross.
    QTest::newRow("8x with grid") << 8 << Qt::Horizontal << 7;
    QTest::newRow("16x upright") << 16 << Qt::Vertical << 15;
    QTest::newRow("4x, no grid") << 4 << Qt::Horizontal << 4;
}

void TestLoupe::blocksAndColour()
{
    QFETCH(int, nMagnification);
    QFETCH(Qt::Orientation, eOrientation);
    QFETCH(int, nCore);

    constexpr int nPixels = 5;
    const QImage source = pattern(nPixels);
    QtLoupeDrawing drawing;
    drawing.setSource(source, nMagnification);
    drawing.setOrientation(eOrientation);
    const QPoint ptMarked(2, 3);
    // Edge 3 suits both orientations: the marked pixel is in the first row past it when
    // horizontal, and in the last column before it when upright.
    drawing.setMarked(ptMarked, 3);
    drawing.setReading(QStringLiteral("7.5 cm | 283 px"));
    const QImage image = render(drawing, nPixels, nMagnification);

    const QPoint ptView = QtLoupeDrawing::viewRect(nPixels, nMagnification).topLeft();
    for (int y = 0; y < nPixels; ++y) {
        for (int x = 0; x < nPixels; ++x) {
            // Below the grid the edge takes the last row (column) before it,
            // and the frame the rows and columns around the marked pixel.
            if (nCore == nMagnification && (y == 2 || y == 3 || x == 1 || x == 2))
                continue;
            // At 8x a core of 7 leaves out the block's last row and column, where the grid runs.
            // The marked block is checked as well, so its frame must stay off the core.
            const QRect rectBlock(ptView + QPoint(x, y) * nMagnification, QSize(nCore, nCore));
            QVERIFY2(blockIs(image, rectBlock, source.pixel(x, y)),
                     qPrintable(QStringLiteral("block %1,%2").arg(x).arg(y)));
        }
    }
    // Pixel (2, 3) of the pattern is 100, 180, 250, so the text reads #64B4FA.
    QCOMPARE(drawing.markedColour(), QColor(source.pixel(ptMarked)));
    QCOMPARE(drawing.colourText(), QColor(source.pixel(ptMarked)).name().toUpper());
    QVERIFY(drawing.colourText().startsWith(QLatin1Char('#')));
}

// No screen content: nothing black where the blocks would be, the words
// instead, and no colour to copy.
void TestLoupe::emptyGrab()
{
    QtLoupeDrawing drawing;
    drawing.setSource(QImage(), 8);
    drawing.setMarked(QPoint(10, 5), 5);
    QVERIFY(!drawing.hasContent());
    QVERIFY(!drawing.markedColour().isValid());
    QVERIFY(drawing.colourText().isEmpty());
    const QImage image = render(drawing, kPixels, 8);
    const QRect rectView = QtLoupeDrawing::viewRect(kPixels, 8);
    int nBlack = 0;
    int nInk = 0;
    // Ink is whatever differs from the palette's window colour, so the count shows that something
    // was painted but not which words.
    const QRgb rgbBackground = QPalette(Qt::lightGray).window().color().rgb();
    for (int y = rectView.top(); y <= rectView.bottom(); ++y) {
        for (int x = rectView.left(); x <= rectView.right(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            nBlack += qGray(rgb) < 8 ? 1 : 0;
            nInk += rgb != rgbBackground ? 1 : 0;
        }
    }
    // One pixel in twenty may be nearly black, which leaves room for the strokes of dark text but
    // not for blocks filled with black.
    QVERIFY(nBlack < rectView.width() * rectView.height() / 20);
    QVERIFY(nInk > 0);
}

QTEST_MAIN(TestLoupe)

#include "tst_loupe.moc"

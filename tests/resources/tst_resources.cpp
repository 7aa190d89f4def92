/*
 * Checks that the pictures built into the program decode as expected and that Qt can read a fixed
 * list of image formats. Table functions supply rows, and the matching test runs once per row
 * through QImageReader. The tray icon is also read picture by picture and then through QIcon,
 * because a single read gives just its first picture. Both picture tests use hasOpaquePixel to
 * show that something is visible.
 */
#include "support/TestSupport.h"

#include <QIcon>
#include <QImageReader>

namespace {

// Stops at the first pixel with alpha 255. An image without pixels, such as a null one, gives
// false because the loops never run.
bool hasOpaquePixel(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                return true;
        }
    }
    return false;
}

} // namespace

// The pictures compiled into the program and the image formats it reads.
class TestResources : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its table by name: the slot with the suffix _data runs first, then
    // the test once for each row.
    void picturesLoad_data();
    void picturesLoad();
    void trayIconHasSquareSizes();
    void imageFormatsAvailable_data();
    void imageFormatsAvailable();
};

void TestResources::picturesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("tray") << ":/Tavimet.ico" << QByteArray("ico") << QSize(130, 64);
    QTest::newRow("ruler") << ":/icon/ruler.png" << QByteArray("png") << QSize(106, 28);
    QTest::newRow("orientation") << ":/icon/orientation.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("settings") << ":/icon/settings.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("copy") << ":/icon/copy.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("calibrate") << ":/icon/calibrate.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("scale") << ":/icon/scale.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("font") << ":/icon/font.png" << QByteArray("png") << QSize(64, 64);
    QTest::newRow("toolkit") << ":/icon/qt.png" << QByteArray("png") << QSize(600, 600);
}

void TestResources::picturesLoad()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Transparent around the artwork, opaque somewhere in it.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QVERIFY(hasOpaquePixel(image));
}

// The ruler's own 130 x 64 picture first, then square ones: the
// notification area and Explorer take a square of their size, not the
// ruler's strip squeezed into one.
void TestResources::trayIconHasSquareSizes()
{
    QImageReader reader(QStringLiteral(":/Tavimet.ico"));
    QList<QSize> listSizes;
    // The reader starts at the first picture, so that one is read before any jump; jumpToNextImage
    // returns false after the last picture and ends the loop.
    do {
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.depth(), 32);
        QVERIFY(hasOpaquePixel(image));
        listSizes << image.size();
    } while (reader.jumpToNextImage());
    // Order counts here: adding, dropping or moving a picture in the icon means changing this list
    // too.
    const QList<QSize> listExpected{QSize(130, 64), QSize(16, 16), QSize(20, 20),  QSize(24, 24),
                                    QSize(32, 32),  QSize(48, 48), QSize(256, 256)};
    QCOMPARE(listSizes, listExpected);

    const QIcon icon(QStringLiteral(":/Tavimet.ico"));
    // The icon holds no picture of 22 x 22, so that size must be scaled from another one and still
    // come out as a full square.
    for (const int nSize : {16, 22, 32}) {
        const QPixmap pixmap = icon.pixmap(QSize(nSize, nSize));
        QCOMPARE(pixmap.size(), QSize(nSize, nSize));
        // Opaque from top to bottom in the middle column: the ruler and its
        // indicator fill the square's height, not a strip of it.
        const QImage image = pixmap.toImage();
        int nOpaque = 0;
        for (int y = 0; y < nSize; ++y)
            nOpaque += qAlpha(image.pixel(nSize / 2, y)) > 0 ? 1 : 0;
        // For size 22, at least 11 of the 22 pixels in column 11 must have an alpha above zero.
        QVERIFY2(nOpaque >= nSize / 2, qPrintable(QString::number(nOpaque)));
    }
}

void TestResources::imageFormatsAvailable_data()
{
    QTest::addColumn<QByteArray>("format");
    // Each name is both the row's name and the key looked up. The supported list depends on the
    // image plugins found at run time, so a missing plugin fails its row.
    for (const char *pszFormat : {"ico", "gif", "icns", "jpeg", "tga", "tiff", "wbmp", "webp"})
        QTest::newRow(pszFormat) << QByteArray(pszFormat);
}

void TestResources::imageFormatsAvailable()
{
    QFETCH(QByteArray, format);
    QVERIFY(QImageReader::supportedImageFormats().contains(format));
}

TAVIMET_TEST_MAIN(TestResources)
#include "tst_resources.moc"

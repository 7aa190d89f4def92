#include "support/TestSupport.h"

#include <QIcon>
#include <QImageReader>

namespace {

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
    void picturesLoad_data();
    void picturesLoad();
    void trayIconIsOneImage();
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

void TestResources::trayIconIsOneImage()
{
    QImageReader reader(QStringLiteral(":/Tavimet.ico"));
    QCOMPARE(reader.imageCount(), 1);
    const QImage image = reader.read();
    QCOMPARE(image.depth(), 32);
    const QIcon icon(QStringLiteral(":/Tavimet.ico"));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(130, 64)});
}

void TestResources::imageFormatsAvailable_data()
{
    QTest::addColumn<QByteArray>("format");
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

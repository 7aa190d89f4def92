// Draws Tavimet's pictures into the given resources directory.
#include "IcoWriter.h"
#include "IconPainter.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QTextStream>

namespace {

// Replaces an existing file. A write that takes fewer bytes than given counts as a failure.
bool saveBytes(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size();
}

// The pictures are painted with premultiplied alpha, while PNG stores plain colour values beside
// the alpha.
bool savePng(const QString &path, const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
}

} // namespace

// Returns 2 for wrong usage, 1 when a directory or file could not be written, and 0 otherwise.
int main(int argc, char **argv)
{
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: tavimet-icons RESOURCES_DIRECTORY\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also creates missing parents, so the given directory need not exist, and it succeeds
    // when the path is already there.
    if (!dir.mkpath(QStringLiteral("icon")) || !dir.mkpath(QStringLiteral("linux"))) {
        err << "cannot create the icon directories\n";
        return 1;
    }

    struct Picture
    {
        const char *pszPath;
        QImage image;
    };
    const Picture pngs[] = {
        {"icon/ruler.png", IconPainter::rulerIcon()},
        {"icon/orientation.png", IconPainter::orientationIcon()},
        {"icon/settings.png", IconPainter::settingsIcon()},
        {"icon/copy.png", IconPainter::copyIcon()},
        {"icon/calibrate.png", IconPainter::calibrateIcon()},
        {"icon/scale.png", IconPainter::scaleIcon()},
        {"icon/font.png", IconPainter::fontIcon()},
        {"icon/qt.png", IconPainter::toolkitLogo()},
        {"linux/tavimet.png", IconPainter::desktopIcon()},
    };
    // The ruler's own shape first, then the squares that the notification
    // area and Explorer ask for.
    QList<QImage> listIcons{IconPainter::trayIcon()};
    // Of these sizes only 256 reaches the limit for the tilted ruler.
    for (const int nSize : {16, 20, 24, 32, 48, 256})
        listIcons << IconPainter::squareIcon(nSize);
    bool bOk = saveBytes(dir.filePath(QStringLiteral("Tavimet.ico")), IcoWriter::encode(listIcons));
    // savePng stands before bOk so that it runs even after a failure; the other way round, the
    // first failure would skip the remaining pictures.
    for (const Picture &picture : pngs)
        bOk = savePng(dir.filePath(QString::fromLatin1(picture.pszPath)), picture.image) && bOk;
    if (!bOk)
        err << "some pictures could not be written\n";
    return bOk ? 0 : 1;
}

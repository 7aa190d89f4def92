#include "support/TestSupport.h"

#include "window/MainWindow.h"
#include "window/QtIconEngineDeferred.h"

#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

namespace {

// The image-format plug-ins mapped into this process.
QStringList imageFormatPlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
    }
    plugins.removeDuplicates();
    return plugins;
}

QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage();
}

} // namespace

// What a start makes and what it leaves for later: the menu and its
// shortcuts are there at once, its icons are read when first looked at, and
// the tray icon is made when first needed.
class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    // First: no other test may have read a picture yet.
    void startReadsNoPicture();
    void deferredIconIsMadeOnFirstLook();
    void deferredIconCopiesChangeApart();
};

void TestStartup::startReadsNoPicture()
{
    if (!QFile::exists(QStringLiteral("/proc/self/maps")))
        QSKIP("needs /proc/self/maps");
    MainWindow window(TestSupport::settings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(imageFormatPlugins(), QStringList());
    QVERIFY(!window.findChild<QSystemTrayIcon *>());

    // The menu is complete; its icons are there when looked at.
    const QMenu *pMenu = window.findChild<QMenu *>();
    QVERIFY(pMenu);
    for (QAction *pAction : pMenu->actions()) {
        if (!pAction->isSeparator())
            QVERIFY2(!imageOf(pAction->icon()).isNull(), qPrintable(pAction->text()));
    }
}

void TestStartup::deferredIconIsMadeOnFirstLook()
{
    int nMade = 0;
    const QIcon icon = QtIconEngineDeferred::icon([&nMade] {
        ++nMade;
        return QIcon(QStringLiteral(":/icon/settings.png"));
    });
    const QIcon copy = icon;
    QCOMPARE(nMade, 0);
    QVERIFY(!icon.isNull());
    QCOMPARE(nMade, 1);
    const QIcon direct(QStringLiteral(":/icon/settings.png"));
    QCOMPARE(imageOf(copy), imageOf(direct));
    QCOMPARE(icon.availableSizes(), direct.availableSizes());
    QCOMPARE(icon.actualSize(QSize(16, 16)), direct.actualSize(QSize(16, 16)));
    QCOMPARE(nMade, 1);

    QImage painted(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QImage expected = painted;
    {
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
    }
    {
        QPainter painter(&expected);
        direct.paint(&painter, expected.rect());
    }
    QCOMPARE(painted, expected);

    // A factory that makes nothing makes a null icon.
    QVERIFY(QtIconEngineDeferred::icon([] { return QIcon(); }).isNull());
}

void TestStartup::deferredIconCopiesChangeApart()
{
    const QSize size(16, 16);
    QPixmap red(size);
    red.fill(Qt::red);
    QPixmap blue(size);
    blue.fill(Qt::blue);
    for (bool bLookFirst : {false, true}) {
        const QIcon icon = QtIconEngineDeferred::icon([red] { return QIcon(red); });
        if (bLookFirst)
            QVERIFY(!icon.isNull());
        QIcon copy = icon;
        copy.addPixmap(blue, QIcon::Disabled);
        QCOMPARE(copy.pixmap(size, QIcon::Disabled).toImage().pixel(0, 0), QColor(Qt::blue).rgb());
        // The original keeps its own pictures.
        QVERIFY(icon.pixmap(size, QIcon::Disabled).toImage().pixel(0, 0) != QColor(Qt::blue).rgb());
        QCOMPARE(icon.pixmap(size).toImage().pixel(0, 0), QColor(Qt::red).rgb());
    }
}

TAVIMET_TEST_MAIN(TestStartup)
#include "tst_startup.moc"

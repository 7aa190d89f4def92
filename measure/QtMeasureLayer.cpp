/*
 * Runs the measuring layer from opening to closing. open() hides the program's own windows and, if
 * there were any, lets the settle timer call showLayer(), which takes the pictures and makes a
 * window for each screen, all sharing one board. The windows' signals come back here for tools,
 * copying, saving and closing. tearDown() is the one way out, from any state but closed, and
 * brings the hidden windows back.
 */
#include "measure/QtMeasureLayer.h"

#include "measure/QtFreedMemory.h"
#include "measure/QtMeasureBoard.h"
#include "measure/QtMeasureWindow.h"
#include "platform/QtScreenSource.h"
#include "ruler/QtEdgeSnap.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <cmath>

namespace {

// The quoted parts are taken literally, so their letters are not read as date fields; MM is the
// month and mm the minutes.
const QString kFilePattern = QStringLiteral("'Tavimet-'yyyy-MM-dd-hhmmss'.png'");
const QString kSuffix = QStringLiteral("png");
// What a screen without content shows.
const QColor kNoPicture(64, 64, 64);

// The asker used unless another is set. It returns an empty string when the user cancels.
QString askWithDialog(QWidget *pParent, const QString &strProposed)
{
    return QFileDialog::getSaveFileName(
        pParent, QtMeasureLayer::tr("Save the picture with its measurements"), strProposed,
        QtMeasureLayer::tr("PNG pictures (*.png)"));
}

// A picture of the screen's size in one colour, where no content came.
QImage emptyPicture(const QScreen *pScreen)
{
    // The geometry is in device-independent pixels while pictures are in the screen's own: a width
    // of 1536 at a ratio of 1.25 gives 1920.
    const double rRatio = pScreen->devicePixelRatio();
    QImage image(int(std::lround(pScreen->geometry().width() * rRatio)),
                 int(std::lround(pScreen->geometry().height() * rRatio)), QImage::Format_RGB32);
    image.fill(kNoPicture);
    return image;
}

} // namespace

QtMeasureLayer::QtMeasureLayer(QtScreenSource *pSource, QObject *pParent)
    : QObject(pParent), m_pSource(pSource), m_fnAsk(askWithDialog),
      m_fnClock([] { return QDateTime::currentDateTime(); })
{
    setObjectName(QStringLiteral("QtMeasureLayer"));
    // One shot per opening, since each run of showLayer() makes a new board and new windows.
    m_timerSettle.setSingleShot(true);
    m_timerSettle.setInterval(kSettleMs);
    connect(&m_timerSettle, &QTimer::timeout, this, &QtMeasureLayer::showLayer);
}

QtMeasureLayer::~QtMeasureLayer()
{
    // Deletes at once instead of waiting for the event loop. If the layer was still open, closed()
    // is emitted from here too.
    tearDown(true);
}

void QtMeasureLayer::setSavePathAsker(const SavePathAsker &fnAsk)
{
    m_fnAsk = fnAsk;
}

void QtMeasureLayer::setClock(const Clock &fnClock)
{
    m_fnClock = fnClock;
}

void QtMeasureLayer::setPicturesFolder(const QString &strFolder)
{
    m_strPicturesFolder = strFolder;
}

QList<QtMeasureWindow *> QtMeasureLayer::windows() const
{
    QList<QtMeasureWindow *> listWindows;
    for (const QPointer<QtMeasureWindow> &pWindow : m_listWindows) {
        if (pWindow)
            listWindows.append(pWindow);
    }
    return listWindows;
}

// Null when the layer is closed or the screen got no window; callers check for it.
QtMeasureWindow *QtMeasureLayer::windowOf(int nScreen) const
{
    for (QtMeasureWindow *pWindow : windows()) {
        if (pWindow->screenNumber() == nScreen)
            return pWindow;
    }
    return nullptr;
}

void QtMeasureLayer::open(const std::vector<Screen> &vScreens, int nTolerance, MeasureTool eTool,
                          const QList<QWidget *> &listOwnWindows)
{
    if (isOpen() || vScreens.empty())
        return;
    // Set before anything is hidden, so isOpen() is true during the wait and a second open() is
    // ignored.
    m_eState = State::Opening;
    m_vScreens = vScreens;
    m_nTolerance = nTolerance;
    m_eTool = eTool;
    hideOwnWindows(listOwnWindows);
    if (m_listHidden.isEmpty())
        showLayer();
    else
        m_timerSettle.start();
}

// Only those shown now are hidden, and shown again later.
void QtMeasureLayer::hideOwnWindows(const QList<QWidget *> &listOwnWindows)
{
    m_listHidden.clear();
    m_pActive = nullptr;
    for (QWidget *pWindow : listOwnWindows) {
        if (!pWindow || !pWindow->isVisible())
            continue;
        // Asked before hide(), after which the window would no longer be the active one.
        if (pWindow->isActiveWindow())
            m_pActive = pWindow;
        m_listHidden.append(pWindow);
        pWindow->hide();
    }
}

void QtMeasureLayer::showLayer()
{
    m_pBoard = new QtMeasureBoard(this);
    // The index in the caller's list is the screen's number throughout. Skipped screens leave a
    // gap: if the second of three is null, the windows are numbered 0 and 2.
    for (int i = 0; i < int(m_vScreens.size()); ++i) {
        const Screen &screen = m_vScreens.at(size_t(i));
        if (!screen.pScreen)
            continue;
        QtMeasureWindow::Setup setup;
        setup.pScreen = screen.pScreen;
        setup.nScreen = i;
        setup.pSource = m_pSource;
        // The windows are shown in a second loop below, when the pictures of all screens are
        // taken, so that no picture shows the layer itself.
        setup.picture = m_pSource->picture(screen.pScreen);
        const bool bEmpty = setup.picture.isNull();
        if (bEmpty)
            setup.picture = emptyPicture(screen.pScreen);
        setup.nTolerance = m_nTolerance;
        setup.eTool = m_eTool;
        auto *pWindow = new QtMeasureWindow(setup, screen.unit, m_pBoard);
        if (bEmpty)
            pWindow->setNotice(QtEdgeSnap::noScreenText());
        connect(pWindow, &QtMeasureWindow::toolChosen, this, &QtMeasureLayer::chooseTool);
        connect(pWindow, &QtMeasureWindow::copyTextRequested, this, &QtMeasureLayer::copyText);
        connect(pWindow, &QtMeasureWindow::copyPictureRequested, this,
                &QtMeasureLayer::copyPicture);
        connect(pWindow, &QtMeasureWindow::saveRequested, this, &QtMeasureLayer::save);
        connect(pWindow, &QtMeasureWindow::closeRequested, this, &QtMeasureLayer::close);
        // The signal is emitted here and not in setLoupe(), so a caller setting the loupe does not
        // hear its own change back.
        connect(pWindow, &QtMeasureWindow::loupeToggled, this, [this] {
            setLoupe(!m_bLoupe);
            emit loupeChanged(m_bLoupe);
        });
        m_listWindows.append(pWindow);
    }
    m_eState = State::Open;
    // Nothing to show: the layer closes again at once.
    if (m_listWindows.isEmpty()) {
        // Here closed() follows without opened() having been emitted.
        tearDown(false);
        return;
    }
    for (QtMeasureWindow *pWindow : windows()) {
        pWindow->showFullScreen();
        if (m_bLoupe)
            pWindow->setLoupe(true);
    }
    m_listWindows.first()->activateWindow();
    emit opened();
}

void QtMeasureLayer::close()
{
    tearDown(false);
}

// The pictures go with the windows, and their memory back to the system.
void QtMeasureLayer::tearDown(bool bNow)
{
    // Closing while still opening passes as well: the timer is stopped, there are no windows or
    // board yet, and the hidden windows return.
    if (!isOpen())
        return;
    m_timerSettle.stop();
    for (QtMeasureWindow *pWindow : windows()) {
        // Hidden right away, since deletion may wait for the event loop.
        pWindow->hide();
        if (bNow)
            delete pWindow;
        else
            pWindow->deleteLater();
    }
    m_listWindows.clear();
    // The board goes after the windows: then the pictures are freed.
    if (bNow) {
        delete m_pBoard;
        QtFreedMemory::release();
    } else if (m_pBoard) {
        // Deferred deletions run in the order they were asked for, so by the board's end the
        // windows are gone and the memory can be given back.
        connect(m_pBoard, &QObject::destroyed, [] { QtFreedMemory::release(); });
        m_pBoard->deleteLater();
    }
    // Cleared at once, though the board itself may live until the event loop deletes it.
    m_pBoard = nullptr;
    m_vScreens.clear();
    for (const QPointer<QWidget> &pWindow : qAsConst(m_listHidden)) {
        if (pWindow)
            pWindow->show();
    }
    if (m_pActive)
        m_pActive->activateWindow();
    m_listHidden.clear();
    m_pActive = nullptr;
    // State and lists are reset before the signal, so a slot on closed() may open the layer again.
    m_eState = State::Closed;
    emit closed();
}

void QtMeasureLayer::setLoupe(bool bLoupe)
{
    m_bLoupe = bLoupe;
    for (QtMeasureWindow *pWindow : windows())
        pWindow->setLoupe(bLoupe);
}

void QtMeasureLayer::chooseTool(MeasureTool eTool)
{
    for (QtMeasureWindow *pWindow : windows())
        pWindow->setTool(eTool);
    // The windows are all set first, so they agree on the tool; the signal goes out only for a
    // real change.
    if (eTool == m_eTool)
        return;
    m_eTool = eTool;
    emit toolChanged(eTool);
}

void QtMeasureLayer::copyText()
{
    QString strText;
    if (m_pBoard && !m_pBoard->isEmpty()) {
        const QtMeasureBoard::Entry &entry = m_pBoard->entries().last();
        // The text is written in the unit of the screen it was measured on, not of the one where
        // the key was pressed.
        if (const QtMeasureWindow *pWindow = windowOf(entry.nScreen))
            strText = entry.measurement.text(pWindow->unit());
    } else {
        for (const QtMeasureWindow *pWindow : windows()) {
            // If several windows have a complete draft, the last one's text is taken.
            if (pWindow->draft().isValid() && pWindow->draft().isComplete())
                strText = pWindow->draft().text(pWindow->unit());
        }
    }
    // With nothing to copy, the clipboard keeps what it had.
    if (!strText.isEmpty())
        QGuiApplication::clipboard()->setText(strText);
}

void QtMeasureLayer::copyPicture(int nScreen)
{
    if (const QtMeasureWindow *pWindow = windowOf(nScreen))
        QGuiApplication::clipboard()->setImage(pWindow->renderedPicture());
}

QString QtMeasureLayer::proposedPath() const
{
    QString strFolder = m_strPicturesFolder;
    // An explicitly set folder comes first, then the system's pictures folder, then the home
    // folder if the system names none.
    if (strFolder.isEmpty())
        strFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (strFolder.isEmpty())
        strFolder = QDir::homePath();
    return QDir(strFolder).filePath(m_fnClock().toString(kFilePattern));
}

// A name given without a suffix gets ".png"; the outcome shows on the
// toolbar of the screen saved.
void QtMeasureLayer::save(int nScreen)
{
    QtMeasureWindow *pWindow = windowOf(nScreen);
    if (!pWindow)
        return;
    QString strPath = m_fnAsk(pWindow, proposedPath());
    // The dialog may have closed the layer meanwhile.
    pWindow = windowOf(nScreen);
    if (strPath.isEmpty() || !pWindow)
        return;
    if (QFileInfo(strPath).suffix().isEmpty())
        strPath += QLatin1Char('.') + kSuffix;
    // The format is given outright, so PNG is written whatever suffix the name has.
    QImageWriter writer(strPath, kSuffix.toLatin1());
    if (writer.write(pWindow->renderedPicture()))
        pWindow->setNotice(tr("Saved %1").arg(QDir::toNativeSeparators(strPath)));
    else
        pWindow->setNotice(tr("Could not save %1: %2")
                               .arg(QDir::toNativeSeparators(strPath), writer.errorString()));
}

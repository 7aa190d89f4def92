#pragma once

#include "base/MeasureTool.h"
#include "measure/QtMeasureUnit.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QScreen;
class QWidget;
class QtMeasureBoard;
class QtMeasureWindow;
class QtScreenSource;

// Measuring on the screen: the entry point that opens the measuring layer
// over every screen and says when it closed. The caller hands in all it
// needs: where the pictures come from, each screen with the unit it is
// measured in, the edge tolerance, the tool to start with and the
// program's own windows, which are hidden while the pictures are taken and
// while the layer is open, and shown again when it closes.
//
// Opening takes a still picture of every screen and covers each with a
// QtMeasureWindow of its own; the measurements (a QtMeasureBoard) are kept
// until the layer closes. Ctrl+C copies the last measurement as text (the
// space at the pointer while none is kept), Ctrl+Shift+C the picture of the
// screen the key was pressed on with its measurements drawn, Ctrl+S saves
// that picture as PNG where a file dialog says, proposing
// "Tavimet-YYYY-MM-DD-hhmmss.png" in the user's pictures folder.
//
// While no layer was ever opened it holds nothing but itself.
class QtMeasureLayer : public QObject
{
    Q_OBJECT

public:
    struct Screen
    {
        QScreen *pScreen = nullptr;
        QtMeasureUnit unit;
    };
    // Asks where to save, proposing a path; an empty answer saves nothing.
    using SavePathAsker = std::function<QString(QWidget *pParent, const QString &strProposed)>;
    using Clock = std::function<QDateTime()>;

    // How long the screen is given to show what the hidden windows covered
    // before the pictures are taken, in milliseconds.
    static constexpr int kSettleMs = 150;

    // The source lives as long as the layer.
    explicit QtMeasureLayer(QtScreenSource *pSource, QObject *pParent = nullptr);
    ~QtMeasureLayer() override;

    // A file dialog, the system's clock and the user's pictures folder
    // unless set otherwise.
    void setSavePathAsker(const SavePathAsker &fnAsk);
    void setClock(const Clock &fnClock);
    void setPicturesFolder(const QString &strFolder);

    // Opens the layer, at once where no window needs hiding, else after
    // kSettleMs; does nothing while it is open or opening.
    void open(const std::vector<Screen> &vScreens, int nTolerance, MeasureTool eTool,
              const QList<QWidget *> &listOwnWindows = {});
    bool isOpen() const { return m_eState != State::Closed; }
    void close();

    MeasureTool tool() const { return m_eTool; }
    // The loupe beside the pointer, on or off (L on the layer toggles it);
    // set before opening, it holds for the next opening.
    void setLoupe(bool bLoupe);
    bool loupe() const { return m_bLoupe; }
    // The measurements kept, and the windows, while the layer is open.
    const QtMeasureBoard *board() const { return m_pBoard; }
    QList<QtMeasureWindow *> windows() const;
    // The path a save proposes now.
    QString proposedPath() const;

signals:
    // The windows are shown.
    void opened();
    // The user chose another tool: the caller keeps it for the next time.
    void toolChanged(MeasureTool eTool);
    // L turned the loupe on or off: the caller keeps it too.
    void loupeChanged(bool bLoupe);
    // The layer is gone and the windows hidden for it are back.
    void closed();

private:
    enum class State
    {
        Closed,
        Opening,
        Open
    };

    void hideOwnWindows(const QList<QWidget *> &listOwnWindows);
    // Closes the layer; its windows go at once, or once their events are
    // done (a key of theirs may have closed it).
    void tearDown(bool bNow);
    void showLayer();
    void chooseTool(MeasureTool eTool);
    void copyText();
    void copyPicture(int nScreen);
    void save(int nScreen);
    QtMeasureWindow *windowOf(int nScreen) const;

    QtScreenSource *m_pSource = nullptr;
    SavePathAsker m_fnAsk;
    Clock m_fnClock;
    QString m_strPicturesFolder;
    State m_eState = State::Closed;
    std::vector<Screen> m_vScreens;
    int m_nTolerance = 0;
    MeasureTool m_eTool = MeasureTool::Spacing;
    bool m_bLoupe = false;
    QTimer m_timerSettle;
    QList<QPointer<QWidget>> m_listHidden;
    QPointer<QWidget> m_pActive;
    QtMeasureBoard *m_pBoard = nullptr;
    QList<QPointer<QtMeasureWindow>> m_listWindows;
};

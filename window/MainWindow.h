#pragma once

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QGridLayout;
class QScreen;
class QWindow;
class QtScreenMetrics;
class QtBevelBottom;
class QtBevelRight;
class QtRuler;
class QtRulerWindowGeometry;
class QtLoupe;
class QtMeasureCommand;
class QtClock;
class QtScreenSource;
class QtSettings;
class QtPlaceKeeper;
class QtRulerMenu;
class QtTray;
enum class Setting : int;

// The ruler's window: frameless and translucent, it holds the ruler and its
// resize grips and owns the commands.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // The faintest the window ever shows: the settings dialog's smallest
    // opacity step.
    static constexpr qreal kMinimumOpacity = 0.1;

    // The ruler reads, and the commands change, the settings given. The
    // first ruler comes back where it was left and in the orientation it
    // had then; it is horizontal and centred on the primary screen where no
    // place was kept. It reads the real screen and pointer, on the system's
    // clock.
    explicit MainWindow(QtSettings *pSettings, QWidget *parent = nullptr)
        : MainWindow(pSettings, nullptr, nullptr, nullptr, std::nullopt, parent)
    {
    }
    // The same, reading the screen and the pointer from the source given, on
    // the clock given (the program's rulers share one of each; tests hand in
    // fixed pictures and a clock of their own).
    MainWindow(QtSettings *pSettings, QtScreenSource &source, QtClock &clock,
               QWidget *parent = nullptr)
        : MainWindow(pSettings, &source, &clock, nullptr, std::nullopt, parent)
    {
    }
    // A ruler of the orientation given, centred on the primary screen.
    MainWindow(QtSettings *pSettings, Qt::Orientation eOrientation, QWidget *parent = nullptr)
        : MainWindow(pSettings, nullptr, nullptr, nullptr, eOrientation, parent)
    {
    }
    MainWindow(QtSettings *pSettings, QtScreenSource &source, QtClock &clock,
               Qt::Orientation eOrientation, QWidget *parent = nullptr)
        : MainWindow(pSettings, &source, &clock, nullptr, eOrientation, parent)
    {
    }
    // The general form. Without an orientation, the window comes back where
    // it was left, else it starts centred in the orientation given (a
    // further ruler, which its keeper may place); without a source and a
    // clock, it reads the real screen on the system's clock; without a tray,
    // it has a tray icon of its own, else it shares the one given with the
    // other rulers.
    MainWindow(QtSettings *pSettings, QtScreenSource *pSource, QtClock *pClock, QtTray *pTray,
               std::optional<Qt::Orientation> optOrientation, QWidget *parent = nullptr);
    ~MainWindow() override;

    QSize minimumSizeHint() const override;

    // What a move to another screen, or a change of the screen's resolution
    // or size, does: the minimum of one logical inch, the grips, and the
    // ruler's scale, thickness and length limit follow the screen.
    void followScreenMetrics(const QtScreenMetrics &metrics);

    // "Measure on screen": the measuring layer over every screen, this
    // window and the other rulers hidden until it closes (measureClosed).
    void measureOnScreen();

    // Follows where the window is, for the settings file.
    QtPlaceKeeper *placeKeeper() const { return m_pPlaceKeeper; }
    Qt::Orientation orientation() const;

signals:
    void measureClosed();
    // "New ruler" (Ctrl+N): whoever keeps the rulers opens one crossing
    // this.
    void newRulerRequested();
    // The user closed this ruler.
    void closed();

protected:
    // Triggers every command whose shortcut is the pressed key with its
    // modifiers: the context menu's commands and the keys that have no menu
    // entry (placing the window, the marker).
    void keyPressEvent(QKeyEvent *e) override;
    // The window's screen is known once it is shown.
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    // Tests look at the tray icon, which is made on first use.
    friend class MainWindowTestAccess;

    void followSetting(Setting eSetting);
    void applyOpacity(qreal rOpacity);
    void applyStayOnTop();
    void createMenu();
    void createKeyCommands();
    void addKeyCommand(const QKeySequence &keys, const std::function<void()> &fnCommand);

    void showMenu(const QPoint &pt);
    void placeGrips();
    // Runs a dialog with the loupe out of its way.
    void runDialog(const std::function<void()> &fnRun);
    void watchScreen();
    void followScreen(QScreen *pScreen);

    // The commands.
    void toggleOrientation();
    void copyReading();
    void openSettings();
    void openCalibration();
    void openAbout();
    void setScale();

    // The loupe, made when it is first turned on.
    void createLoupeKeys();
    void applyLoupe(bool bLoupe);
    void copyColour();
    void magnifyLoupe(int nSteps);

    QtSettings *m_pSettings = nullptr;
    // The screen source and the clock of a window that was handed none.
    std::unique_ptr<QtScreenSource> m_pOwnSource;
    std::unique_ptr<QtClock> m_pOwnClock;
    QtScreenSource *m_pSource = nullptr;
    QtClock *m_pClock = nullptr;
    QtRulerMenu *m_pMenu = nullptr;
    // The tray icon this window shares with the other rulers, or its own.
    QtTray *m_pTray = nullptr;
    QtPlaceKeeper *m_pPlaceKeeper = nullptr;
    // Commands reached by key only; owned by the window but not added to it,
    // so that only the key handler triggers them.
    QList<QAction *> m_listKeyActions;
    QGridLayout *m_pLayout = nullptr;
    QtBevelBottom *m_pBevelBottom = nullptr;
    QtBevelRight *m_pBevelRight = nullptr;
    QtRuler *m_pRuler = nullptr;
    QtRulerWindowGeometry *m_pGeometry = nullptr;
    // One logical inch of the window's screen: the smallest size.
    QSize m_sizeInch;
    QPointer<QWindow> m_pWatchedWindow;
    QMetaObject::Connection m_connectionDpi;
    QMetaObject::Connection m_connectionGeometry;
    QtLoupe *m_pLoupe = nullptr;
    QtMeasureCommand *m_pMeasure = nullptr;
    // This window's settings dialog is open.
    bool m_bSettingsOpen = false;
};

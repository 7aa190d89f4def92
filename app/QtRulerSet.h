#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class MainWindow;
class QtClock;
class QtScreenSource;
class QtSettings;
class QtTray;

// The rulers on the screen, all reading the same settings and sharing one
// tray icon. The first comes back where it was left, and so do the further
// rulers that were open when the program last ended; "New ruler" in any of
// them opens another one crossing it (vertical beside a horizontal one, and
// the other way round), with the same zero corner. A ruler that is closed
// goes; the program ends when the last one closes. They read the one screen
// through one source, on one clock.
//
// Where each ruler is goes into the settings' place store as it changes:
// the first ruler open under the keys one ruler always had, the others
// after it, so that the save at the end finds them however the program
// ends.
class QtRulerSet : public QObject
{
    Q_OBJECT

public:
    explicit QtRulerSet(QtSettings *pSettings, QObject *parent = nullptr);
    ~QtRulerSet() override;

    // The ruler the program starts with.
    MainWindow *first() const { return m_listRulers.isEmpty() ? nullptr : m_listRulers.first(); }
    const QList<MainWindow *> &rulers() const { return m_listRulers; }
    QtTray *tray() const { return m_pTray.get(); }

    // Shows every ruler.
    void show();
    // Opens a ruler crossing the one given and returns it, shown.
    MainWindow *addCrossing(MainWindow *pRuler);

private:
    MainWindow *add(MainWindow *pRuler);
    void remove(MainWindow *pRuler);
    // The further rulers kept in the settings, where they were left.
    void restoreFurther();
    // Tells the place store where the rulers are now.
    void keepPlaces();

    QtSettings *m_pSettings = nullptr;
    std::unique_ptr<QtScreenSource> m_pSource;
    std::unique_ptr<QtClock> m_pClock;
    std::unique_ptr<QtTray> m_pTray;
    QList<MainWindow *> m_listRulers;
    // Rulers the user closed, deleted once their close has returned; the
    // set deletes those still waiting when it goes first.
    QList<QPointer<MainWindow>> m_listClosed;
    // The rulers are being deleted with the set: they are not closed by the
    // user, and their places stay as they were.
    bool m_bEnding = false;
};

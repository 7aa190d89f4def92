#pragma once

#include <QList>
#include <QObject>

#include <memory>

class MainWindow;
class QtClock;
class QtScreenSource;
class QtSettings;

// The rulers on the screen, all reading the same settings. The first comes
// back where it was left; "New ruler" in any of them opens another one
// crossing it (vertical beside a horizontal one, and the other way round),
// with the same zero corner. A ruler that is closed goes; the program ends
// when the last one closes. They read the one screen through one source, on
// one clock.
class QtRulerSet : public QObject
{
    Q_OBJECT

public:
    explicit QtRulerSet(QtSettings *pSettings, QObject *parent = nullptr);
    ~QtRulerSet() override;

    // The ruler the program starts with.
    MainWindow *first() const { return m_listRulers.isEmpty() ? nullptr : m_listRulers.first(); }
    const QList<MainWindow *> &rulers() const { return m_listRulers; }

    // Opens a ruler crossing the one given and returns it, shown.
    MainWindow *addCrossing(MainWindow *pRuler);

private:
    MainWindow *add(MainWindow *pRuler);

    QtSettings *m_pSettings = nullptr;
    std::unique_ptr<QtScreenSource> m_pSource;
    std::unique_ptr<QtClock> m_pClock;
    QList<MainWindow *> m_listRulers;
};

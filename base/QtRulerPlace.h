#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

// Where the ruler's window was left on a screen, as the settings file keeps
// it: the window's top-left corner counted from the screen's top-left
// corner, its length along the ruler and the ruler's orientation. Counted
// from the screen and not from the desktop, it stays true when the screen
// lies elsewhere in the desktop (a laptop's own screen, docked beside a
// monitor and undocked).
class QtRulerPlace
{
public:
    // The largest distance from the screen's corner and the longest length
    // that a place may give; a text beyond them is no place.
    static constexpr int kMaxPixels = 1 << 20;

    QtRulerPlace() = default;
    QtRulerPlace(const QPoint &ptOffset, int nLength, Qt::Orientation eOrientation);

    // The text form: x, y, length and orientation, separated by blanks,
    // such as "120 300 640 horizontal". Any other text gives an invalid
    // place.
    static QtRulerPlace fromText(const QString &strText);
    QString toText() const;

    bool isValid() const { return m_nLength > 0; }
    QPoint offset() const { return m_ptOffset; }
    int length() const { return m_nLength; }
    Qt::Orientation orientation() const { return m_eOrientation; }

    bool operator==(const QtRulerPlace &other) const;
    bool operator!=(const QtRulerPlace &other) const { return !(*this == other); }

private:
    QPoint m_ptOffset;
    int m_nLength = 0;
    Qt::Orientation m_eOrientation = Qt::Horizontal;
};

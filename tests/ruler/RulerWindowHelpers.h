#pragma once

#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "window/MainWindow.h"

#include <QtTest>

#include <memory>

namespace RulerTest {

// Shows the main window at a known place, active, with its ruler in the
// orientation and direction asked for; returns the ruler once it fills the
// window, or null.
inline QtRuler *showRulerWindow(MainWindow &window, Qt::Orientation eOrientation, bool bUpward)
{
    TestSupport::settings()->setValue(Settings::kVerticalUp, bUpward);
    window.move(50, 60);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    QApplication::setActiveWindow(&window);
    if (eOrientation == Qt::Vertical)
        QTest::keyClick(window.windowHandle(), Qt::Key_O, Qt::ControlModifier);
    auto *pRuler = window.findChild<QtRuler *>();
    if (!pRuler || !QTest::qWaitFor([&] { return pRuler->size() == rulerArea(window); }))
        return nullptr;
    return pRuler;
}

// A new main window with the settings as they are, shown; its ruler once it
// is exposed, or null.
inline QtRuler *showRulerWindow(std::unique_ptr<MainWindow> &pWindow)
{
    pWindow = std::make_unique<MainWindow>(TestSupport::settings());
    pWindow->show();
    if (!QTest::qWaitForWindowExposed(pWindow.get()))
        return nullptr;
    return pWindow->findChild<QtRuler *>();
}

// The value box's text with the pointer at a place on the ruler; runs of
// glyphs drawn apart are joined by '|'.
inline QString indicatorTextAt(QtRuler &ruler, const QPointF &ptPointer)
{
    ruler.model()->movePointer(ptPointer);
    RecordingPaintDevice device(ruler.size(), ruler.logicalDpiX(), ruler.logicalDpiY());
    recordPaint(ruler, &device);
    const QStringList listTexts = device.texts();
    return listTexts.size() == 1 ? listTexts.first() : listTexts.join(QLatin1Char('|'));
}

// The text the ruler's value box shows now, in one piece.
inline QString valueBoxText(QtRuler &ruler)
{
    RecordingPaintDevice device(ruler.size(), ruler.logicalDpiX(), ruler.logicalDpiY());
    recordPaint(ruler, &device);
    // The text may be drawn in more than one run of glyphs.
    return device.texts().join(QString());
}

} // namespace RulerTest

#pragma once

#include "RulerTestHelpers.h"
#include "settings/QtSettings.h"
#include "support/TestSupport.h"

#include "window/MainWindow.h"

#include <QtTest>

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

// The text the ruler's value box shows now, in one piece.
inline QString valueBoxText(QtRuler &ruler)
{
    RecordingPaintDevice device(ruler.size(), ruler.logicalDpiX(), ruler.logicalDpiY());
    recordPaint(ruler, &device);
    // The text may be drawn in more than one run of glyphs.
    return device.texts().join(QString());
}

} // namespace RulerTest

/*
 * Base class that opens the measuring layer over a known picture and turns clicks, drags and keys,
 * given in window coordinates, into input for its first window. A test class calls initLayerTest()
 * once, then initLayer() before and cleanupLayer() after each test. open() must have returned a
 * window before the input helpers are used, since they work through the pointer and window it
 * sets.
 */
#pragma once

#include "MeasureTestHelpers.h"

#include "measure/QtMeasureBoard.h"
#include "measure/QtMeasureWindow.h"
#include "support/TestPointer.h"

#include <QClipboard>
#include <QtTest>

#include <memory>

// What the widget tests of the measuring layer do with it: open it over
// the fixture on the offscreen screen, and work its first window with the
// pointer and the keys as a person does.
class MeasureLayerTest : public QObject
{
protected:
    void initLayerTest() { qRegisterMetaType<MeasureTool>(); }

    void initLayer()
    {
        // Texts such as "13.2 cm" depend on the default locale, so it is fixed here, and again in
        // cleanupLayer() for tests that change it.
        QLocale::setDefault(QLocale::c());
        m_sizeScreen = QGuiApplication::primaryScreen()->geometry().size();
    }

    void cleanupLayer()
    {
        // The reverse of the order in open(): the pointer was built on a window of the layer, and
        // the layer on the source, so each goes before what it was given.
        m_pPointer.reset();
        m_pLayer.reset();
        m_pSource.reset();
        m_pWindow = nullptr;
        QLocale::setDefault(QLocale::c());
    }

    // Opens the layer over the screen (listed once per unit given) with the
    // picture; returns its first window once it shows.
    QtMeasureWindow *open(MeasureTool eTool, const std::vector<QtMeasureUnit> &vUnits,
                          const QImage &picture)
    {
        m_pSource = std::make_unique<FixedScreen>(picture);
        m_pLayer = std::make_unique<QtMeasureLayer>(m_pSource.get());
        std::vector<QtMeasureLayer::Screen> vScreens;
        for (const QtMeasureUnit &unitScreen : vUnits)
            vScreens.push_back({QGuiApplication::primaryScreen(), unitScreen});
        m_pLayer->open(vScreens, QtEdgeFinder::kDefaultTolerance, eTool);
        // Without a window, or with one that is never exposed, the result is null and no new
        // pointer is made; callers check it before they click or drag.
        if (m_pLayer->windows().isEmpty())
            return nullptr;
        m_pWindow = m_pLayer->windows().first();
        if (!QTest::qWaitForWindowExposed(m_pWindow))
            return nullptr;
        m_pPointer = std::make_unique<TestPointer>(m_pWindow);
        return m_pWindow;
    }

    QtMeasureWindow *open(MeasureTool eTool = MeasureTool::Spacing)
    {
        return open(eTool, {MeasureTest::unit(HundredPixels, 96.0)},
                    MeasureTest::fixture(m_sizeScreen));
    }

    void moveTo(const QPoint &pt) { m_pPointer->move(m_pWindow->mapToGlobal(pt)); }

    void click(const QPoint &pt, Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
    {
        // Set before the move, so the modifiers are already held when the pointer arrives, and
        // cleared after the release so they don't leak into the next gesture.
        m_pPointer->setModifiers(eModifiers);
        moveTo(pt);
        m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(pt));
        m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(pt));
        m_pPointer->setModifiers(Qt::NoModifier);
    }

    // In steps, as a hand moves it.
    void drag(const QPoint &ptFrom, const QPoint &ptTo,
              Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
    {
        constexpr int kSteps = 4;
        m_pPointer->setModifiers(eModifiers);
        moveTo(ptFrom);
        m_pPointer->press(Qt::LeftButton, m_pWindow->mapToGlobal(ptFrom));
        // Multiplying before dividing makes the last step land exactly on ptTo. Over 10 pixels the
        // steps are at 3, 5, 8 and 10, as QPoint rounds the quotient.
        for (int i = 1; i <= kSteps; ++i)
            moveTo(ptFrom + (ptTo - ptFrom) * i / kSteps);
        m_pPointer->release(Qt::LeftButton, m_pWindow->mapToGlobal(ptTo));
        m_pPointer->setModifiers(Qt::NoModifier);
    }

    void key(int nKey, Qt::KeyboardModifiers eModifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_pWindow, Qt::Key(nKey), eModifiers);
    }

    QString copied()
    {
        // Emptied first, so an empty result means that Ctrl+C copied nothing and an earlier text
        // can't pass for a new one.
        QGuiApplication::clipboard()->clear();
        key(Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    // A layer without a board counts as 0 kept. last() has no such check and needs at least one
    // entry, so compare kept() first.
    int kept() const { return m_pLayer->board() ? m_pLayer->board()->entries().size() : 0; }
    QtMeasurement last() const { return m_pLayer->board()->entries().last().measurement; }

    // Declared in the order of dependence: members are destroyed from the last to the first, which
    // matches cleanupLayer().
    std::unique_ptr<FixedScreen> m_pSource;
    std::unique_ptr<QtMeasureLayer> m_pLayer;
    std::unique_ptr<TestPointer> m_pPointer;
    QtMeasureWindow *m_pWindow = nullptr;
    QSize m_sizeScreen;
};

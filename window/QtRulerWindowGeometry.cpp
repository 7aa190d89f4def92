#include "window/QtRulerWindowGeometry.h"

#include "base/QtRulerExtent.h"
#include "base/QtRulerPlacement.h"
#include "ruler/QtRuler.h"
#include "ruler/QtRulerModel.h"
#include "settings/QtSettings.h"

#include <QScreen>
#include <QWidget>

QtRulerWindowGeometry::QtRulerWindowGeometry(QWidget *pWindow, QtRuler *pRuler,
                                             QtSettings *pSettings)
    : QObject(pWindow), m_pWindow(pWindow), m_pRuler(pRuler), m_pSettings(pSettings)
{
    setObjectName(QStringLiteral("QtRulerWindowGeometry"));
    m_eSized = m_pRuler->model()->orientation();
    fit(m_pRuler->extent(true));
    connect(m_pRuler, &QtRuler::extentChanged, this, &QtRulerWindowGeometry::fit);
    connect(m_pRuler, &QtRuler::dragStarted, this,
            [this](const QPoint &ptGlobal) { m_ptDrag = m_pWindow->pos() - ptGlobal; });
    connect(m_pRuler, &QtRuler::dragged, this,
            [this](const QPoint &ptGlobal) { m_pWindow->move(ptGlobal + m_ptDrag); });
}

QtRulerWindowGeometry::~QtRulerWindowGeometry() = default;

// The length is half the screen's by default, or stays as it is (along the
// orientation the window was sized for) where the limit allows it.
void QtRulerWindowGeometry::fit(const QtRulerExtent &extent)
{
    const bool bHorizontal = extent.eOrientation == Qt::Horizontal;
    const QSize sizeNow = m_pWindow->size();
    const int nLength =
        extent.bDefaultLength
            ? extent.nLimit / 2
            : qMin(extent.nLimit, m_eSized == Qt::Horizontal ? sizeNow.width() : sizeNow.height());
    const bool bTurned = m_eSized != extent.eOrientation;
    m_eSized = extent.eOrientation;
    if (bHorizontal) {
        m_pWindow->setFixedHeight(extent.nThickness);
        m_pWindow->setMaximumWidth(extent.nLimit);
        m_pWindow->resize(nLength, extent.nThickness);
    } else {
        m_pWindow->setMaximumHeight(extent.nLimit);
        m_pWindow->setFixedWidth(extent.nThickness);
        m_pWindow->resize(extent.nThickness, nLength);
    }
    if (bTurned)
        keepLengthOnScreen();
}

// A length kept from the other orientation may reach past the screen's
// edge from where the window is: it moves back along the ruler, so that
// its far end and grip stay in reach.
void QtRulerWindowGeometry::keepLengthOnScreen()
{
    const QScreen *pScreen = m_pWindow->screen();
    if (!pScreen)
        return;
    const QRect rectScreen = pScreen->geometry();
    const QRect rectWindow = m_pWindow->frameGeometry();
    QPoint ptPlace = rectWindow.topLeft();
    if (m_eSized == Qt::Horizontal)
        ptPlace.setX(qMax(rectScreen.left(),
                          qMin(ptPlace.x(), rectScreen.right() + 1 - rectWindow.width())));
    else
        ptPlace.setY(qMax(rectScreen.top(),
                          qMin(ptPlace.y(), rectScreen.bottom() + 1 - rectWindow.height())));
    if (ptPlace != rectWindow.topLeft())
        m_pWindow->move(ptPlace);
}

void QtRulerWindowGeometry::moveBy(const QPoint &ptDelta)
{
    const QScreen *pScreen = m_pWindow->screen();
    if (!pScreen)
        return;
    const QtScreenMetrics metrics = m_pRuler->screenMetrics();
    const QSize sizeInch(metrics.dpiX(), metrics.dpiY());
    m_pWindow->move(QtRulerPlacement::moved(m_pWindow->frameGeometry(), ptDelta,
                                            pScreen->geometry(), sizeInch));
}

// An upward scale counts from the window's bottom edge: it grows and
// shrinks at its top.
void QtRulerWindowGeometry::lengthenBy(int nDelta)
{
    const Qt::Orientation eOrientation = m_pRuler->model()->orientation();
    const QSize size = QtRulerPlacement::lengthened(m_pWindow->size(), eOrientation, nDelta);
    const bool bUpward = eOrientation == Qt::Vertical && m_pSettings->value(Settings::kVerticalUp);
    if (!bUpward) {
        m_pWindow->resize(size);
        return;
    }
    const QSize sizeAllowed =
        size.expandedTo(m_pWindow->minimumSize()).boundedTo(m_pWindow->maximumSize());
    const QRect rect = m_pWindow->geometry();
    m_pWindow->setGeometry(
        QRect(QPoint(rect.left(), rect.bottom() + 1 - sizeAllowed.height()), sizeAllowed));
}

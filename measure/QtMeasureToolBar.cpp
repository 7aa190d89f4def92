/*
 * Lays out one checkable button per measuring tool and a notice label in a row. A tool's number
 * serves as its button's id in the group, so a click is turned back into a tool and reported by
 * toolChosen; setTool() goes the other way and presses the button.
 */
#include "measure/QtMeasureToolBar.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int kMargin = 3;

} // namespace

QtMeasureToolBar::QtMeasureToolBar(QWidget *pParent)
    : QFrame(pParent), m_pGroup(new QButtonGroup(this)), m_pNotice(new QLabel(this))
{
    setObjectName(QStringLiteral("QtMeasureToolBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    // Without its own cursor the bar would take over the one set on its parent.
    setCursor(Qt::ArrowCursor);
    auto *pLayout = new QHBoxLayout(this);
    pLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    pLayout->setSpacing(kMargin);
    for (MeasureTool eTool : MeasureTools::all()) {
        auto *pButton = new QToolButton(this);
        pButton->setObjectName(buttonName(eTool));
        //: A tool of the measuring layer with the key that chooses it.
        pButton->setText(
            tr("%1 %2").arg(MeasureTools::number(eTool)).arg(MeasureTools::name(eTool)));
        pButton->setCheckable(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        pButton->setAutoRaise(true);
        m_pGroup->addButton(pButton, MeasureTools::number(eTool));
        m_mapButtons.insert(eTool, pButton);
        pLayout->addWidget(pButton);
    }
    m_pNotice->setObjectName(QStringLiteral("measureNotice"));
    m_pNotice->hide();
    pLayout->addWidget(m_pNotice);
    // idClicked comes from clicks, not from setChecked(), so setTool() does not send toolChosen
    // back.
    connect(m_pGroup, &QButtonGroup::idClicked, this,
            [this](int nId) { emit toolChosen(MeasureTools::fromNumber(nId)); });
}

QString QtMeasureToolBar::buttonName(MeasureTool eTool)
{
    return QStringLiteral("measureTool%1").arg(MeasureTools::number(eTool));
}

void QtMeasureToolBar::setTool(MeasureTool eTool)
{
    // The tool must be one of MeasureTools::all(): for another the map yields a null button. The
    // group is exclusive, so the button pressed before is released.
    m_mapButtons.value(eTool)->setChecked(true);
}

void QtMeasureToolBar::setNotice(const QString &strNotice)
{
    m_pNotice->setText(strNotice);
    m_pNotice->setVisible(!strNotice.isEmpty());
    adjustSize();
}

QString QtMeasureToolBar::notice() const
{
    return m_pNotice->text();
}

#include "dialogs/QtPushButtonPicker.h"

#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>

QtPushButtonPicker::QtPushButtonPicker(QWidget *parent) : QPushButton(parent) {}

QtPushButtonPicker::~QtPushButtonPicker() = default;

void QtPushButtonPicker::setPicker(QDialog *pDialog, const char *pszValueProperty)
{
    m_pPicker = pDialog;
    m_pszValueProperty = pszValueProperty;
}

void QtPushButtonPicker::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
    runDialog();
}

// The keys that press a button. The dialog opens on the key's press, as it
// does on a mouse press; its release then goes to the dialog.
void QtPushButtonPicker::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Select:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            if (!event->isAutoRepeat())
                runDialog();
            return;
        }
        break;
    default:
        break;
    }
    QPushButton::keyPressEvent(event);
}

void QtPushButtonPicker::runDialog()
{
    const QVariant accepted = m_pPicker->property(m_pszValueProperty);
    const int nResult = m_pPicker->exec();
    // The release of the press went to the dialog, so the button would
    // otherwise stay drawn pressed.
    setDown(false);
    if (nResult != QDialog::Accepted) {
        m_pPicker->setProperty(m_pszValueProperty, accepted);
        return;
    }
    update();
    emit picked();
}

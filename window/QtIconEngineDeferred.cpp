/*
 * Puts off making an icon until its pictures or facts are asked for. icon() wraps a factory in an
 * engine, the forwarding methods go through made(), and made() runs the factory on the first call
 * and keeps the result. Neither key() nor clone() runs the factory.
 */
#include "window/QtIconEngineDeferred.h"

#include <QPainter>

#include <utility>

QIcon QtIconEngineDeferred::icon(Factory fnFactory)
{
    // The returned QIcon takes ownership of the engine.
    return QIcon(new QtIconEngineDeferred(std::move(fnFactory)));
}

QtIconEngineDeferred::QtIconEngineDeferred(Factory fnFactory) : m_fnFactory(std::move(fnFactory)) {}

QIcon &QtIconEngineDeferred::made() const
{
    // Even a null icon from the factory is kept, so this engine does not run the factory again.
    if (!m_pIcon)
        m_pIcon = std::make_unique<QIcon>(m_fnFactory());
    return *m_pIcon;
}

void QtIconEngineDeferred::paint(QPainter *pPainter, const QRect &rect, QIcon::Mode eMode,
                                 QIcon::State eState)
{
    made().paint(pPainter, rect, Qt::AlignCenter, eMode, eState);
}

QSize QtIconEngineDeferred::actualSize(const QSize &size, QIcon::Mode eMode, QIcon::State eState)
{
    return made().actualSize(size, eMode, eState);
}

// The program leaves Qt::AA_UseHighDpiPixmaps off, so the made icon answers
// for exactly the size asked here.
QPixmap QtIconEngineDeferred::pixmap(const QSize &size, QIcon::Mode eMode, QIcon::State eState)
{
    return made().pixmap(size, eMode, eState);
}

void QtIconEngineDeferred::addPixmap(const QPixmap &pixmap, QIcon::Mode eMode, QIcon::State eState)
{
    // The factory's icon is made first, so the pixmap joins its pictures.
    made().addPixmap(pixmap, eMode, eState);
}

void QtIconEngineDeferred::addFile(const QString &strFileName, const QSize &size, QIcon::Mode eMode,
                                   QIcon::State eState)
{
    made().addFile(strFileName, size, eMode, eState);
}

QString QtIconEngineDeferred::key() const
{
    return QStringLiteral("QtIconEngineDeferred");
}

// A copy, made before a change, gets its own icon: the factory's once it is
// looked at, or a copy of the icon already made.
QIconEngine *QtIconEngineDeferred::clone() const
{
    if (!m_pIcon)
        return new QtIconEngineDeferred(m_fnFactory);
    // The lambda holds its own copy, so the clone does not depend on this engine's lifetime.
    const QIcon icon = *m_pIcon;
    return new QtIconEngineDeferred([icon] { return icon; });
}

QList<QSize> QtIconEngineDeferred::availableSizes(QIcon::Mode eMode, QIcon::State eState) const
{
    return made().availableSizes(eMode, eState);
}

QString QtIconEngineDeferred::iconName() const
{
    return made().name();
}

void QtIconEngineDeferred::virtual_hook(int nId, void *pData)
{
    // QIcon::isNull() asks through this hook, with pData pointing to a bool, so even that question
    // makes the icon.
    if (nId == QIconEngine::IsNullHook) {
        *static_cast<bool *>(pData) = made().isNull();
        return;
    }
    QIconEngine::virtual_hook(nId, pData);
}

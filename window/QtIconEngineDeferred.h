#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>

// An icon that is made only when something first asks for its pictures or
// its facts: building an icon reads image files, which may load image-format
// plug-ins, or the icon theme, none of which a start needs for a menu that
// nobody has opened yet. Every request is answered by the made icon.
class QtIconEngineDeferred : public QIconEngine
{
public:
    using Factory = std::function<QIcon()>;

    // An icon that runs fnFactory the first time it is looked at.
    static QIcon icon(Factory fnFactory);

    explicit QtIconEngineDeferred(Factory fnFactory);

    void paint(QPainter *pPainter, const QRect &rect, QIcon::Mode eMode,
               QIcon::State eState) override;
    QSize actualSize(const QSize &size, QIcon::Mode eMode, QIcon::State eState) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode eMode, QIcon::State eState) override;
    void addPixmap(const QPixmap &pixmap, QIcon::Mode eMode, QIcon::State eState) override;
    void addFile(const QString &strFileName, const QSize &size, QIcon::Mode eMode,
                 QIcon::State eState) override;
    QString key() const override;
    QIconEngine *clone() const override;
    QList<QSize> availableSizes(QIcon::Mode eMode, QIcon::State eState) const override;
    QString iconName() const override;
    void virtual_hook(int nId, void *pData) override;

private:
    QIcon &made() const;

    Factory m_fnFactory;
    // Made on the first look.
    mutable std::unique_ptr<QIcon> m_pIcon;
};

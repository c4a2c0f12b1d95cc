#pragma once

#include <QColor>
#include <QHash>
#include <QIconEngine>
#include <QPixmapCache>

#include <array>

namespace theme {

// An SVG file and how it is coloured.
struct IconImage
{
    QString path;
    QColor tint;       // invalid: in its own colours
    bool grey = false; // a picture without its colours
};

// Renders one image a mode at exactly the pixel size asked for, and keeps the results in Qt's
// bounded pixmap cache.
class SvgIconEngine final : public QIconEngine
{
public:
    using Images = std::array<IconImage, 4>; // by QIcon::Mode

    SvgIconEngine(const QString &name, const Images &images);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override { return m_name; }
    QIconEngine *clone() const override;

private:
    const QString m_name;
    const Images m_images;
    const QSize m_designSize;
    QHash<quint64, QPixmapCache::Key> m_cacheKeys; // by size and mode
};

} // namespace theme

#pragma once

#include "svgpicture.h"

#include <QColor>
#include <QIconEngine>

#include <array>

namespace theme {

// An SVG file and how it is coloured.
struct IconImage
{
    QString path;
    QColor tint;              // invalid: in its own colours
    bool grey = false;        // a picture without its colours
    SharedSvgPicture picture; // of the path
};

// Renders one image a mode at exactly the pixel size asked for, and keeps the results in Qt's
// bounded pixmap cache. Icons that show the same file in the same tint and size share one
// rendering, whatever their names.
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
};

} // namespace theme

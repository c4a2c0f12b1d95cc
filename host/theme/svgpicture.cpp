#include "svgpicture.h"

#include <QPainter>

namespace theme {

namespace {

void removeColors(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::transform(line, line + image.width(), line, [](QRgb pixel) {
            const int grey = qGray(pixel);
            return qRgba(grey, grey, grey, qAlpha(pixel));
        });
    }
}

} // namespace

SvgPicture::SvgPicture(const QString &path)
    : m_path(path)
    , m_renderer(std::make_unique<QSvgRenderer>(path))
    , m_designSize(m_renderer->defaultSize())
{}

QImage SvgPicture::render(const QSize &size, const QColor &tint, bool grey) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    {
        const QMutexLocker locker(&m_lock);
        m_renderer->render(&painter);
    }
    if (tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), tint);
    }
    painter.end();
    if (grey)
        removeColors(image);
    return image;
}

} // namespace theme

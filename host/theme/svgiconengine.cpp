#include "svgiconengine.h"

#include <QPainter>
#include <QSvgRenderer>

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

QImage render(const IconImage &source, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(source.path).render(&painter);
    if (source.tint.isValid()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), source.tint);
    }
    painter.end();
    if (source.grey)
        removeColors(image);
    return image;
}

} // namespace

SvgIconEngine::SvgIconEngine(const QString &name, const Images &images)
    : m_name(name)
    , m_images(images)
    , m_designSize(QSvgRenderer(images[QIcon::Normal].path).defaultSize())
{}

void SvgIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state)
{
    painter->drawPixmap(rect,
                        pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
}

QPixmap SvgIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize fitted = actualSize(size, mode, state);
    if (fitted.isEmpty())
        return {};

    const quint64 variant = quint64(fitted.width()) << 32 | quint64(fitted.height()) << 2 | mode;
    QPixmapCache::Key &key = m_cacheKeys[variant];
    QPixmap result;
    if (!QPixmapCache::find(key, &result)) {
        result = QPixmap::fromImage(render(m_images[mode], fitted));
        key = QPixmapCache::insert(result);
    }
    return result;
}

QSize SvgIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    return m_designSize.scaled(size, Qt::KeepAspectRatio);
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State) const
{
    return {m_designSize};
}

QIconEngine *SvgIconEngine::clone() const
{
    return new SvgIconEngine(m_name, m_images);
}

} // namespace theme

#include "svgiconengine.h"

#include <QPainter>
#include <QPixmapCache>

namespace theme {

namespace {

// Names a rendering by what it shows, so that every icon of the same file, tint and size finds it.
QString renderingKey(const IconImage &image, const QSize &size)
{
    return QStringLiteral("theme:%1:%2:%3:%4x%5")
        .arg(image.path)
        .arg(image.tint.isValid() ? image.tint.rgba() : 0, 0, 16)
        .arg(int(image.grey))
        .arg(size.width())
        .arg(size.height());
}

} // namespace

SvgIconEngine::SvgIconEngine(const QString &name, const Images &images)
    : m_name(name)
    , m_images(images)
    , m_designSize(images[QIcon::Normal].picture->designSize())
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

    const IconImage &image = m_images[mode];
    const QString key = renderingKey(image, fitted);
    QPixmap result;
    if (!QPixmapCache::find(key, &result)) {
        result = QPixmap::fromImage(image.picture->render(fitted, image.tint, image.grey));
        QPixmapCache::insert(key, result);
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

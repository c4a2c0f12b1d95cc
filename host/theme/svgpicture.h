#pragma once

#include <QColor>
#include <QImage>
#include <QMutex>
#include <QSvgRenderer>

#include <memory>

namespace theme {

// One SVG file, read and parsed once for all the icons that show it, in any mode or tint.
// Thread-safe.
class SvgPicture final
{
public:
    explicit SvgPicture(const QString &path);

    const QString &path() const { return m_path; }
    QSize designSize() const { return m_designSize; }
    // Drawn to fill the size, then painted over in the tint where one is valid, then without its
    // colours where grey.
    QImage render(const QSize &size, const QColor &tint, bool grey) const;

private:
    const QString m_path;
    mutable QMutex m_lock; // QSvgRenderer draws from one thread at a time
    const std::unique_ptr<QSvgRenderer> m_renderer;
    const QSize m_designSize;
};

using SharedSvgPicture = std::shared_ptr<const SvgPicture>;

} // namespace theme

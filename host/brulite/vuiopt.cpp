#include <brulite/vuiopt.h>

namespace vuiopt {

namespace {

int offsetIn(int room, bool atStart, bool atEnd)
{
    if (atStart)
        return 0;
    return atEnd ? room : room / 2;
}

} // namespace

QRect calcSubRect(const QRect &rect, const QSize &size, Qt::Alignment alignment)
{
    const QSize room = rect.size() - size;
    const int x = offsetIn(room.width(), alignment & Qt::AlignLeft, alignment & Qt::AlignRight);
    const int y = offsetIn(room.height(), alignment & Qt::AlignTop, alignment & Qt::AlignBottom);
    return {rect.topLeft() + QPoint(x, y), size};
}

QRect calcCenterRect(const QRect &rect, const QSize &size)
{
    return calcSubRect(rect, size, Qt::AlignCenter);
}

QRect calcVCenterRect(const QRect &rect, int height)
{
    return calcCenterRect(rect, {rect.width(), height});
}

QRect cutRectTop(QRect &rect, const QSize &size)
{
    const QRect cut = calcSubRect(rect, size, Qt::AlignTop);
    rect.setTop(rect.top() + size.height());
    return cut;
}

} // namespace vuiopt

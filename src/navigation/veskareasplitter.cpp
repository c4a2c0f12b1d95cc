#include "veskareasplitter.h"

#include "widgets/dpiscaling.h"

#include <brulite/vdrawhelper.h>

#include <QPainter>
#include <QStyleOption>

namespace {

const QString ThemeClass = QStringLiteral("VeskAreaSplitter");
const QString SeparatorKey = QStringLiteral("separator");

QBrush separatorBrush()
{
    const QColor color = VDrawHelper::getColorFromTheme(ThemeClass, SeparatorKey, QColor());
    if (color.isValid())
        return color;
    const QGradient gradient = VDrawHelper::getGradientFromTheme(ThemeClass, SeparatorKey);
    return gradient.type() == QGradient::NoGradient ? QBrush(QColor("#e5e5e5")) : QBrush(gradient);
}

// A plain line: the style's own handle has a grip, which one pixel cannot show.
class HairlineHandle final : public QSplitterHandle
{
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (VDrawHelper::hasThemeClass(ThemeClass))
            QPainter(this).fillRect(contentsRect(), separatorBrush());
    }
};

} // namespace

VeskAreaSplitter::VeskAreaSplitter(QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
{
    setChildrenCollapsible(false);
    setHandleWidth(dpiScaledInt(1));
    setContentsMargins({});
    setAttribute(Qt::WA_NoSystemBackground);
    setProperty("qtspyName", "qs_pn_VeskAreaSplitter");
}

void VeskAreaSplitter::addStretchWidget(QWidget *widget)
{
    if (!widget)
        return;
    addWidget(widget);
    setStretchFactor(indexOf(widget), 1);
}

QSplitterHandle *VeskAreaSplitter::createHandle()
{
    return new HairlineHandle(orientation(), this);
}

void VeskAreaSplitter::paintEvent(QPaintEvent *)
{
    if (!VDrawHelper::hasThemeClass(ThemeClass))
        return;
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    VDrawHelper::drawBackGround(&painter, rect(), ThemeClass, &option);
}

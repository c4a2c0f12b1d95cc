/*
 * Lays out the columns of the file list, and gives the rows their cell geometry through cellRect.
 * Both column sets go through useColumns, which passes the roles to the header model, sizes the
 * sections and keeps the sort arrow on its column. Widths that the user drags are stored in
 * m_sectionWidths, and m_arranging keeps the header's own resizing out of that store. As long as
 * it is empty, the name column takes the room that the others leave; after that, the stored widths
 * hold.
 */
#include "veskfilelistviewheader.h"

#include "veskfilelistviewheadermodel.h"
#include "widgets/dpiscaling.h"
#include "widgets/skinchange.h"
#include "widgets/veskstyle.h"

#include <brulite/vdrawhelper.h>
#include <vyn/product.h>

#include <QMouseEvent>
#include <QScopedValueRollback>

namespace {

constexpr int ButtonsRole = VeskFileListViewHeaderModel::ButtonsColumnRole;

// Design values.
constexpr int Height = 24;
constexpr int NameWidth = 350;
constexpr int LeastFittedNameWidth = 200;
constexpr int TimeWidth = 156;
constexpr int SizeWidth = 82;
constexpr int OverseasSizeWidth = 156;
constexpr int PathWidth = 208;
constexpr int TimeWidthBesidePath = 120;
constexpr int SizeWidthBesidePath = 80;
constexpr int OverseasSizeWidthBesidePath = 180;
constexpr int ButtonsWidth = 76;
constexpr int ScrollBarRoom = 16;

} // namespace

VeskFileListViewHeader::VeskFileListViewHeader(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
    setStyle(VeskStyle::sharedInstance());
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(dpiScaledInt(Height));
    setMinimumSectionSize(dpiScaledInt(ButtonsWidth));
    applyTheme();

    // The model has to be in place before the columns are chosen, as useColumns does nothing
    // without it.
    setModel(new VeskFileListViewHeaderModel(this));
    useNormalColumns();
    setSortEnabled(true);
    setSortIndicator(0, Qt::AscendingOrder);

    connect(this, &QHeaderView::sectionResized, this, &VeskFileListViewHeader::slot_sectionResized);
    connectToSkinChange(this, &VeskFileListViewHeader::slot_skinChanged);
}

void VeskFileListViewHeader::setSortEnabled(bool enabled)
{
    setSectionsClickable(enabled);
    setSortIndicatorShown(enabled);
}

void VeskFileListViewHeader::useNormalColumns()
{
    // The name width given here is only a start: until widths are stored, fitNameSection replaces
    // it at once.
    useColumns({{DisplayNameRole, NameWidth},
                {ModifyTimeRole, TimeWidth},
                {SizeRole, vyn::product::isOverseasVersion() ? OverseasSizeWidth : SizeWidth},
                {ButtonsRole, ButtonsWidth}});
}

void VeskFileListViewHeader::usePathColumns()
{
    useColumns({{DisplayNameRole, NameWidth},
                {PathRole, PathWidth},
                {ModifyTimeRole, TimeWidthBesidePath},
                {SizeRole, vyn::product::isOverseasVersion() ? OverseasSizeWidthBesidePath
                                                             : SizeWidthBesidePath},
                {ButtonsRole, ButtonsWidth}});
}

int VeskFileListViewHeader::sectionWidth(int section, int defaultWidth) const
{
    // A stored width wins as it is. Only a default is raised to the minimum, so at 100 % a default
    // of 60 would become 76.
    return m_sectionWidths.value(section, qMax(minimumSectionSize(), defaultWidth));
}

int VeskFileListViewHeader::sectionRole(int section) const
{
    return model()
        ->headerData(section, Qt::Horizontal, VeskFileListViewHeaderModel::SectionRole)
        .toInt();
}

QRect VeskFileListViewHeader::cellRect(const QRect &row, int section) const
{
    // One wider than the section, so that neighbouring cells share a pixel: a section at 350 that
    // is 156 wide gives 350 to 506, and the next one starts at 506.
    return {sectionViewportPosition(section), row.top(), sectionSize(section) + 1, row.height()};
}

void VeskFileListViewHeader::applyTheme()
{
    const QString themeClass = QLatin1String(staticMetaObject.className());
    const QColor background =
        VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Background);
    // QPalette works out its other colors from this one, so the arrow's color has to be set
    // afterwards.
    QPalette colors(background);
    colors.setColor(QPalette::WindowText,
                    VDrawHelper::getColorFromTheme(themeClass, "arrow-background"));
    setPalette(colors);
}

void VeskFileListViewHeader::mousePressEvent(QMouseEvent *event)
{
    const int section = logicalIndexAt(event->pos());
    // The buttons column cannot be clicked or sorted by. Its first pixel is let through, as the
    // border with the column before it is dragged there.
    if (!isButtonsSection(section) || event->x() == sectionViewportPosition(section))
        QHeaderView::mousePressEvent(event);
}

void VeskFileListViewHeader::resizeEvent(QResizeEvent *event)
{
    QHeaderView::resizeEvent(event);
    fitNameSection();
}

void VeskFileListViewHeader::paintSection(QPainter *painter, const QRect &rect,
                                          int logicalIndex) const
{
    if (!isButtonsSection(logicalIndex))
        QHeaderView::paintSection(painter, rect, logicalIndex);
}

void VeskFileListViewHeader::slot_sectionResized(int logicalIndex, int, int newSize)
{
    // Only a change by the user is to be kept. Hiding a section also reports a resize, to 0, which
    // would otherwise be stored as its width.
    if (m_arranging || isSectionHidden(logicalIndex) || newSize <= 0)
        return;
    // The first stored width ends the fitting of the name column, so its present width is kept
    // along with it. Dragging section 1 to 180 beside a name of 420 stores both; if the name
    // itself was dragged, the next line stores its new width.
    m_sectionWidths.insert(0, sectionSize(0));
    m_sectionWidths.insert(logicalIndex, newSize);
}

void VeskFileListViewHeader::slot_skinChanged()
{
    applyTheme();
}

void VeskFileListViewHeader::useColumns(const QVector<Column> &columns)
{
    auto *headerModel = qobject_cast<VeskFileListViewHeaderModel *>(model());
    if (!headerModel)
        return;

    const QScopedValueRollback arranging(m_arranging, true);
    // Read before the roles change, because the section numbers mean other columns afterwards:
    // time is section 1 in the normal set and section 2 beside the path.
    const int sortedRole = sectionRole(sortIndicatorSection());
    QList<int> roles;
    for (const Column &column : columns)
        roles.append(column.role);
    headerModel->setColumnRoles(roles);

    setSectionResizeMode(Interactive);
    for (int section = 0; section < columns.size(); ++section) {
        resizeSection(section, sectionWidth(section, dpiScaledInt(columns[section].width)));
    }
    fitNameSection();

    // The arrow stays with the column that the list is sorted by. If that is gone, the name's
    // takes over.
    if (const int section = roles.indexOf(sortedRole); section >= 0)
        setSortIndicator(section, sortIndicatorOrder());
    else
        setSortIndicator(0, Qt::AscendingOrder);
}

void VeskFileListViewHeader::fitNameSection()
{
    if (!m_sectionWidths.isEmpty())
        return;
    // When called from useColumns the flag is already true, and the rollback puts back that value,
    // not false.
    const QScopedValueRollback arranging(m_arranging, true);
    // At 100 % the normal columns other than the name take 156 + 82 + 76 = 314, or 330 with the
    // scroll bar's room. A header 800 wide leaves 470 for the name; one 500 wide leaves 170, which
    // is raised to 200.
    const int others = length() - sectionSize(0) + dpiScaledInt(ScrollBarRoom);
    resizeSection(0, qMax(width() - others, dpiScaledInt(LeastFittedNameWidth)));
}

bool VeskFileListViewHeader::isButtonsSection(int section) const
{
    // Goes by role, since the position of the column depends on the set in use.
    return sectionRole(section) == ButtonsRole;
}

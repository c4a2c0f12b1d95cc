/*
 * Paints the cells of the file table by hand: first the row's background, then the content of the
 * column. fileKind() sorts an entry into a kind by its folder state and suffix, and that kind
 * indexes both the icons loaded in the constructor and the type names in Looks. Hover is a single
 * row number kept here, while selection and keyboard focus are read from the option and its view
 * at paint time.
 */
#include "vthirdcloudfilelistdelegate.h"

#include "thirdcloudrules.h"
#include "vthirdcloudfiletablemodel.h"
#include "widgets/dpiscaling.h"
#include "widgets/namemarks.h"

#include <brulite/vlitestyle.h>

#include <QAbstractItemView>
#include <QPainter>

using Model = VThirdCloudFileTableModel;

namespace {

constexpr QRgb HoverFill = 0xe5f3ff;
constexpr QRgb SelectionFill = 0xcde8ff;
constexpr QRgb SelectionFrame = 0x99d1ff;
constexpr QRgb NameColor = 0x36425a;
constexpr QRgb DetailColor = 0x8b97af;

constexpr QPoint IconOffset(5, 3);
constexpr QSize IconSize(16, 16);
constexpr int TextIndent = 6;
constexpr int TextSize = 12;
constexpr int BytesPerKilobyte = 1000;

// The type names are only marked for translation here; drawType() looks them up through
// QObject::tr(), so their context has to stay QObject.
struct KindLook
{
    const char *icon;
    const char *typeName;
};

// In the order of the kinds.
constexpr KindLook Looks[] = {
    {"filelist_type_other.svg", ""},
    {"filelist_type_tev.svg", QT_TRANSLATE_NOOP("QObject", "DOC")},
    {"filelist_type_ub.svg", QT_TRANSLATE_NOOP("QObject", "XLSX")},
    {"filelist_type_rol.svg", QT_TRANSLATE_NOOP("QObject", "PPTX")},
    {"filelist_type_pdf.svg", QT_TRANSLATE_NOOP("QObject", "PDF")},
    {"filelist_folder.svg", QT_TRANSLATE_NOOP("QObject", "Folder")},
};

void drawCellText(QPainter *painter, const QRect &rect, const MarkedText &text, QRgb color)
{
    const QRect area = rect.adjusted(dpiScaledInt(TextIndent), 0, 0, 0);
    painter->setPen(QColor(color));
    VeskDraw::drawMarkedText(painter, area, text,
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Qt::ElideRight);
}

void drawCellText(QPainter *painter, const QRect &rect, const QString &text, QRgb color)
{
    drawCellText(painter, rect, MarkedText{text, {}}, color);
}

} // namespace

VThirdCloudFileListDelegate::VThirdCloudFileListDelegate(QObject *parent)
    : QItemDelegate(parent)
{
    for (size_t kind = 0; kind < m_icons.size(); ++kind)
        m_icons[kind] = QIcon(QStringLiteral(":/vliteui/filedialog/") + Looks[kind].icon);
}

VThirdCloudFileListDelegate::Kind VThirdCloudFileListDelegate::fileKind(const QModelIndex &index)
{
    if (!index.model())
        return OtherKind;
    const Model::Fields fields = index.model()->itemData(index);
    // A folder is settled before its name is looked at, so a folder called "a.pdf" keeps the
    // folder icon.
    if (Model::isFolder(fields))
        return FolderKind;

    const QString name = fields[Model::NameField].toString();
    // Only what follows the last dot counts, in lower case: "Report.final.PDF" gives "pdf". A name
    // without a dot is handled apart, as section() would return the whole name for it.
    const QString suffix = name.contains('.') ? name.section('.', -1).toLower() : QString();
    const QString customSuffix = fields[Model::CustomSuffixField].toString().toLower();
    const auto isIn = [&](const QStringList &suffixes) {
        return suffixes.contains(suffix) || suffixes.contains(customSuffix);
    };
    // The name's own suffix comes first here: "a.pdf" stays a PDF whatever its custom suffix says.
    if (suffix == QLatin1String("pdf"))
        return PdfKind;
    if (isIn(V3rdCloud::documentSuffixes()))
        return DocumentKind;
    if (isIn(V3rdCloud::spreadsheetSuffixes()))
        return SpreadsheetKind;
    return isIn(V3rdCloud::presentationSuffixes()) ? PresentationKind : OtherKind;
}

QString VThirdCloudFileListDelegate::sizeText(const QModelIndex &index)
{
    // The division drops the rest, so 1999 bytes read 1KB and 999 bytes read 0KB. A size of zero,
    // or none at all, leaves a folder's cell blank and gives a file two dashes.
    if (const qint64 size = index.data().toLongLong())
        return QString::number(size / BytesPerKilobyte) + "KB";
    return fileKind(index) == FolderKind ? QString() : QStringLiteral("--");
}

void VThirdCloudFileListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    // The view paints its cells with one painter, so the font and pen set here must not leak into
    // the next cell.
    painter->save();
    QFont font = painter->font();
    font.setPixelSize(dpiScaledInt(TextSize));
    painter->setFont(font);

    if (option.state & QStyle::State_Selected)
        drawSelection(painter, option.rect, index.column());
    else if (index.row() == m_hoverRow)
        painter->fillRect(option.rect, QColor(HoverFill));
    // A selected row has its frame from drawSelection() already.
    if (isKeyboardRow(option, index) && !(option.state & QStyle::State_Selected))
        drawRowFrame(painter, option.rect, index.column());

    switch (index.column()) {
    case Model::NameColumn:
        drawName(painter, index, option.rect);
        break;
    case Model::ModifiedColumn:
        drawDate(painter, index, option.rect);
        break;
    case Model::TypeColumn:
        drawType(painter, index, option.rect);
        break;
    case Model::SizeColumn:
        drawCellText(painter, option.rect, sizeText(index), DetailColor);
        break;
    }
    painter->restore();
}

void VThirdCloudFileListDelegate::setHoverRow(int row)
{
    m_hoverRow = row;
}

void VThirdCloudFileListDelegate::onEntered(const QModelIndex &index)
{
    // An invalid index has row -1, the same as NoRow, and so clears the hover.
    setHoverRow(index.row());
}

// The cells of a row share one frame, so only the outer ones have a side.
QMargins VThirdCloudFileListDelegate::rowFrame(int column)
{
    const int line = dpiScaledInt(1);
    // The order is left, top, right, bottom. With a line of 1 the name cell gets (1, 1, 0, 1), a
    // middle cell (0, 1, 0, 1) and the size cell (0, 1, 1, 1).
    return {column == Model::NameColumn ? line : 0, line, column == Model::SizeColumn ? line : 0,
            line};
}

void VThirdCloudFileListDelegate::drawSelection(QPainter *painter, const QRect &rect, int column)
{
    painter->fillRect(rect, QColor(SelectionFrame));
    painter->fillRect(rect - rowFrame(column), QColor(SelectionFill));
}

// The frame alone marks the row that the arrow keys move from.
void VThirdCloudFileListDelegate::drawRowFrame(QPainter *painter, const QRect &rect, int column)
{
    const QRegion frame = QRegion(rect).subtracted(rect - rowFrame(column));
    for (const QRect &edge : frame)
        painter->fillRect(edge, QColor(SelectionFrame));
}

// As in the file list, only once the keyboard has moved the focus.
bool VThirdCloudFileListDelegate::isKeyboardRow(const QStyleOptionViewItem &option,
                                                const QModelIndex &index)
{
    // Without a view in the option there is no keyboard row. An invalid current index has row -1,
    // which matches no cell.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return view && view->hasFocus() && view->window()->testAttribute(Qt::WA_KeyboardFocusChange)
           && view->currentIndex().row() == index.row();
}

void VThirdCloudFileListDelegate::drawName(QPainter *painter, const QModelIndex &index,
                                           const QRect &rect) const
{
    const QRect iconRect(rect.topLeft() + VLiteStyle::dpiScaledPoint(IconOffset),
                         VLiteStyle::dpiScaledSize(IconSize));
    m_icons[fileKind(index)].paint(painter, iconRect);

    QRect textRect = rect;
    // QRect::right() is the last pixel inside, so in a cell that starts at 0, at a scale of 1, the
    // icon spans 5 to 20 and the text starts at 20 + 6 = 26.
    textRect.setLeft(iconRect.right());
    drawCellText(painter, textRect, markedName(index.data().toString()), NameColor);
}

void VThirdCloudFileListDelegate::drawDate(QPainter *painter, const QModelIndex &index,
                                           const QRect &rect)
{
    // An invalid date turns into an empty string, so its cell stays blank.
    drawCellText(painter, rect, index.data().toDateTime().toString(u"yyyy/MM/dd hh:mm"),
                 DetailColor);
}

void VThirdCloudFileListDelegate::drawType(QPainter *painter, const QModelIndex &index,
                                           const QRect &rect)
{
    drawCellText(painter, rect, QObject::tr(Looks[fileKind(index)].typeName), DetailColor);
}

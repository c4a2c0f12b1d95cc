/*
 * Joins the entries model, the filter proxy and the delegate into one table, and turns a file
 * type's wildcard patterns into the expression the proxy filters by. The view's indexes are the
 * proxy's, so entries are read through the proxy and never by a view row in the source model. The
 * delegate keeps the hovered row; the view resets it whenever the mouse is over no row or the
 * listing is replaced.
 */
#include "vthirdcloudfiletableview.h"

#include "thirdcloudrules.h"
#include "thirdcloudstyle.h"
#include "vthirdcloudfilelistdelegate.h"
#include "vthirdcloudfiletableheaderview.h"
#include "vthirdcloudfiletableproxymodel.h"
#include "widgets/dpiscaling.h"

#include <QScrollBar>

using namespace V3rdCloud;

namespace {

constexpr int RowHeight = 22;
// In the order of the Column enum and before scaling. The header stretches its last section, so
// the fourth width gives way to the space left over.
constexpr int ColumnWidths[VThirdCloudFileTableModel::ColumnCount] = {280, 156, 108, 90};

constexpr char ScrollBarSheet[] =
    "QScrollBar:vertical {border: none;width: 4px;}"
    "QScrollBar::handle:vertical {border: none;border-radius: 2px;"
    "background: rgba(54, 66, 90, 0.1);min-height: 48px;}"
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical "
    "{border: none;background: none;}"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical "
    "{border: none;background: none;}"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical {background: none;}";

QStringList officePatterns()
{
    QStringList suffixes = documentSuffixes() + spreadsheetSuffixes() + presentationSuffixes();
    suffixes.append("pdf");
    // Replacing the empty match at the start puts "*." before each suffix: "pdf" becomes "*.pdf".
    return suffixes.replaceInStrings(QRegularExpression("^"), "*.");
}

QString patternToRegExp(const QString &pattern)
{
    const bool isSuffixPattern = pattern.startsWith("*.");
    // Escaping comes first, so that the name's own dots stay literal and the wildcards can be
    // found as "\*" and "\?". "*.doc" becomes "[.]doc$", and "*.tar.*" becomes "[.]tar\..*$".
    QString literal = QRegularExpression::escape(isSuffixPattern ? pattern.mid(2) : pattern);
    literal.replace("\\*", ".*").replace("\\?", ".");
    return (isSuffixPattern ? "[.]" : "") + literal + '$';
}

} // namespace

VThirdCloudFileTableView::VThirdCloudFileTableView(QWidget *parent)
    : QTableView(parent)
    , m_model(new VThirdCloudFileTableModel(this))
    , m_proxy(new VThirdCloudFileTableProxyModel(this))
    , m_delegate(new VThirdCloudFileListDelegate(this))
{
    initUi();
    // Without tracking, entered() would come only while a mouse button is held down.
    setMouseTracking(true);
    connect(this, &QTableView::entered, m_delegate, &VThirdCloudFileListDelegate::onEntered);
    connect(this, &QTableView::entered, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QTableView::viewportEntered, this, &VThirdCloudFileTableView::clearHover);
    // After a reset the remembered row number would highlight a different entry.
    connect(m_model, &QAbstractItemModel::modelReset, this, &VThirdCloudFileTableView::clearHover);
}

QString VThirdCloudFileTableView::filterToRegExp(const QString &fileType)
{
    // The label is compared in its translated form, so it must carry the same translation as this
    // one.
    const QStringList patterns =
        fileType.startsWith(tr("Normal Files")) ? officePatterns() : wildcardPatterns(fileType);
    // The empty expression makes the proxy accept every row.
    if (patterns.contains("*") || patterns.contains("*.*"))
        return {};

    QStringList alternatives;
    for (const QString &pattern : patterns)
        alternatives.append(patternToRegExp(pattern));
    // "*.doc" and "*.pdf" together give "[.]doc$|[.]pdf$".
    return alternatives.join('|');
}

VThirdCloudFileTableModel::Fields VThirdCloudFileTableView::selectedEntry() const
{
    // Without a selection value(0) is an invalid index, which the proxy answers with an empty map.
    // Any cell will do, as the fields depend on the row alone.
    return m_proxy->itemData(selectedIndexes().value(0));
}

bool VThirdCloudFileTableView::selectFolder(const QString &name)
{
    // Searching the shown rows misses no folder, because the filter lets all folders through.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QModelIndex index = m_proxy->index(row, VThirdCloudFileTableModel::NameColumn);
        if (index.data() == name && VThirdCloudFileTableModel::isFolder(m_proxy->itemData(index))) {
            setCurrentIndex(index);
            selectRow(row);
            return true;
        }
    }
    return false;
}

void VThirdCloudFileTableView::setFileTypeFilter(const QString &fileType)
{
    m_proxy->setFilterRegularExpression(
        QRegularExpression(filterToRegExp(fileType), QRegularExpression::CaseInsensitiveOption));
}

// Qt would select a neighbour, which the user never chose.
void VThirdCloudFileTableView::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    // This must precede the base call, which is what moves the current index. It serves a cleared
    // model as well as a filter that hides the chosen row. Without a current index the row is -1
    // and nothing is cleared.
    if (const int row = currentIndex().row(); row >= first && row <= last)
        selectionModel()->clear();
    QTableView::rowsAboutToBeRemoved(parent, first, last);
}

void VThirdCloudFileTableView::leaveEvent(QEvent *event)
{
    // Leaving the table emits neither entered() nor viewportEntered(), so the highlight would
    // otherwise stay.
    clearHover();
    QTableView::leaveEvent(event);
}

void VThirdCloudFileTableView::initUi()
{
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(dpiScaledInt(RowHeight));
    verticalHeader()->hide();
    setHorizontalHeader(new VThirdCloudFileTableHeaderView(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setShowGrid(false);
    setStyleSheet("border: none;");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setStyleSheet(scaledSheet(ScrollBarSheet));
    setItemDelegate(m_delegate);

    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    // The widths can be set only now: the header has no sections until the model is attached, and
    // a header installed later would not have them.
    for (int column = 0; column < VThirdCloudFileTableModel::ColumnCount; ++column)
        setColumnWidth(column, dpiScaledInt(ColumnWidths[column]));
}

void VThirdCloudFileTableView::clearHover()
{
    m_delegate->setHoverRow(VThirdCloudFileListDelegate::NoRow);
    viewport()->update();
}

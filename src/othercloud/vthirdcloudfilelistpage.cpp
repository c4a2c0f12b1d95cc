/*
 * Lets the user walk through the folders of a drive and pick a file to download or a name to
 * upload under. Entering or leaving a folder changes m_folderId and m_folderName, marks the
 * listing as pending and emits sig_openFolder(); showListing() brings the answer and ends the
 * wait. Until then the OK button is disabled and changes of the selection are ignored. OK, or a
 * double click that counts as OK, opens a selected folder or emits sig_cloudFileSelected() with
 * the file to fetch or the target to write.
 */
#include "vthirdcloudfilelistpage.h"

#include "thirdcloudrules.h"
#include "thirdcloudstyle.h"
#include "vthirdcloudconfirmdialog.h"
#include "vthirdcloudfiletableview.h"
#include "widgets/dpiscaling.h"
#include "widgets/namemarks.h"

#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>

using namespace V3rdCloud;
using Model = VThirdCloudFileTableModel;

namespace {

constexpr int TableGap = 15;
constexpr int RowGap = 6;
constexpr int ButtonGap = 8;
constexpr int RightMargin = 24;
constexpr int MaxVisibleTypes = 20;

constexpr char CaptionSheet[] = "min-width: 73px;font-size: 12px;color: #242f44;";
// The fields take the accent colour of the OK button while they have the keyboard.
constexpr char EditSheet[] =
    "QLineEdit {border: 1px solid #d4dbe9;border-radius: 2px;min-height: 26px;color: #242f44;}"
    "QLineEdit:focus {border-color: #417FF9;}";
constexpr char OkSheet[] =
    "QPushButton { background:#417FF9; border-radius: 2px; font-size: 12px; min-height: 27px; "
    "min-width: 115px; color:#FFFFFF;}QPushButton:disabled{background:#B3CCFD;}";
constexpr char CancelSheet[] =
    "background: #ffffff;color: #4f5d79;border-radius: 2px;font-size: 12px;min-height: 26px;"
    "border: 1px solid;min-width: 114px;border-color: #c2c6cd;";
constexpr char FileTypeSheet[] =
    "QComboBox {min-height: 26px;border: 1px solid #d4dbe9;border-radius: 2px;color: #242f44;}"
    "QComboBox:focus {border-color: #417FF9;}"
    "QComboBox::drop-down {subcontrol-origin: padding;subcontrol-position: right center;"
    "width: 16px;height: 16px;margin-right: 5px;border: none;"
    "border-image: url(:/vliteui/filedialog/dropdown_arrow.svg);}"
    "QComboBox QAbstractItemView::item {height: 14px;}";

void addRow(QGridLayout *grid, const QString &caption, QWidget *field, QPushButton *button)
{
    // An empty grid already reports one row, so the first caption needs its own case to land in
    // row 0.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    grid->addWidget(createLabel(caption, scaledSheet(CaptionSheet)), row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(button, row, 2);
}

} // namespace

VThirdCloudFileListPage::VThirdCloudFileListPage(QWidget *parent)
    : QWidget(parent)
    , m_view(new VThirdCloudFileTableView(this))
    , m_fileNameEdit(new QLineEdit(this))
    , m_nameMarks(new LineEditMarks(m_fileNameEdit, LineEditMarks::Edits::AreLiteral))
    , m_fileTypeBox(new QComboBox(this))
{
    initUi();
    // This binds to the current selection model; a view that is given another model gets a new one
    // and would need the connection again.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &VThirdCloudFileListPage::onSelectionChanged);
    connect(m_view, &QTableView::clicked, this, &VThirdCloudFileListPage::onListViewClicked);
    connect(m_view, &QTableView::doubleClicked, this,
            &VThirdCloudFileListPage::onListViewDoubleClicked);
}

void VThirdCloudFileListPage::setDownloadMode(bool download)
{
    m_downloadMode = download;
    // A download is always the selected row, so the box must not show another name.
    m_fileNameEdit->setReadOnly(download);
    // Giving the page the focus puts it on the list for a download and in the name box for an
    // upload; awaitListing() relies on this.
    setFocusProxy(download ? static_cast<QWidget *>(m_view) : m_fileNameEdit);
    updateOkButton();
}

void VThirdCloudFileListPage::setFileTypeFilters(const QString &filters, int index)
{
    const QStringList parts = filters.split('|');
    // Labels and patterns alternate: "Text|*.txt|All|*.*" gives two entries, each with its pattern
    // as data, and a last label without a pattern is dropped. Entries are added to those already
    // in the box.
    for (int i = 1; i < parts.size(); i += 2)
        m_fileTypeBox->addItem(parts[i - 1], parts[i]);
    m_fileTypeBox->setCurrentIndex(index >= 0 && index < m_fileTypeBox->count() ? index : 0);
}

void VThirdCloudFileListPage::setFileName(const QString &name)
{
    if (m_downloadMode)
        return;
    m_proposedBaseName = proposedBaseName(name);
    setNameText(m_proposedBaseName);
}

// The field shows a name as it is drawn; the name itself stays as it is until the user edits it.
void VThirdCloudFileListPage::setNameText(const QString &name)
{
    m_setName = name;
    m_nameMarks->setName(name);
    m_fileNameEdit->setText(shownName(name));
}

QString VThirdCloudFileListPage::nameText() const
{
    const QString shown = m_fileNameEdit->text();
    // Text equal to the drawn form counts as unedited, so the exact name given to setNameText()
    // comes back even where it is drawn differently.
    return shown == shownName(m_setName) ? m_setName : shown;
}

QString VThirdCloudFileListPage::fileTypeIndex() const
{
    // Counts from 1, whereas setFileTypeFilters() takes an index from 0; an empty box yields "0".
    return QString::number(m_fileTypeBox->currentIndex() + 1);
}

// Goes back to the root but asks for no listing; the caller has to fetch it and pass it to
// showListing().
void VThirdCloudFileListPage::reset()
{
    m_folderName = RootName;
    m_folderId.clear();
    m_view->entries()->clearHistory();
    awaitListing();
}

void VThirdCloudFileListPage::showListing(const QList<VCloudFileItemInfo> &items)
{
    // The pending flag is cleared only after the rows are swapped, so during a wait
    // onSelectionChanged() ignores what the swap does to the selection; it then runs once for the
    // finished list.
    m_view->entries()->clear();
    m_view->entries()->addItems(items);
    m_listingPending = false;
    onSelectionChanged();
}

bool VThirdCloudFileListPage::isHistoryEmpty() const
{
    return m_view->entries()->isHistoryEmpty();
}

void VThirdCloudFileListPage::onLastAccessPath()
{
    m_view->entries()->popHistory(m_folderId, m_folderName);
    requestFolder();
}

void VThirdCloudFileListPage::onOpenParentFolder()
{
    onLastAccessPath();
}

void VThirdCloudFileListPage::onOkBtnClicked()
{
    // A double click comes here without passing through the button, so the disabled state has to
    // be checked.
    if (!m_okButton->isEnabled())
        return;
    if (Model::isFolder(m_view->selectedEntry()))
        enterSelectedFolder();
    else if (m_downloadMode)
        emitDownloadSelection();
    else
        emitUploadSelection();
}

void VThirdCloudFileListPage::initUi()
{
    m_fileNameEdit->setStyleSheet(scaledSheet(EditSheet));
    initFileTypeBox();

    m_okButton = createButton({}, scaledSheet(OkSheet));
    m_okButton->setObjectName("thirdcloud_ok_button");
    connect(m_okButton, &QPushButton::clicked, this, &VThirdCloudFileListPage::onOkBtnClicked);
    QPushButton *cancel = createButton(tr("Cancel"), scaledSheet(CancelSheet));
    connect(cancel, &QPushButton::clicked, this, &VThirdCloudFileListPage::sig_cancelBtnClicked);

    auto *bottom = new QGridLayout;
    bottom->setContentsMargins(VLiteStyle::dpiScaledMargins(0, TableGap, RightMargin, 0));
    bottom->setHorizontalSpacing(dpiScaledInt(ButtonGap));
    bottom->setVerticalSpacing(dpiScaledInt(RowGap));

    QBoxLayout *layout = tight(new QVBoxLayout(this));
    layout->addWidget(m_view);
    layout->addLayout(bottom);
    addRow(bottom, tr("File Name(N):"), m_fileNameEdit, m_okButton);
    addRow(bottom, tr("File Type(T):"), m_fileTypeBox, cancel);
}

void VThirdCloudFileListPage::initFileTypeBox()
{
    m_fileTypeBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fileTypeBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_fileTypeBox->setMaxVisibleItems(MaxVisibleTypes);
    m_fileTypeBox->setView(new QListView);
    m_fileTypeBox->setStyleSheet(scaledSheet(FileTypeSheet));
    connect(m_fileTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VThirdCloudFileListPage::onCurrentIndexChanged);
}

void VThirdCloudFileListPage::onSelectionChanged()
{
    if (m_listingPending)
        return;

    const Model::Fields entry = m_view->selectedEntry();
    // Without a selection a download empties the name box, while an upload keeps what was typed. A
    // folder empties it in both modes.
    if (m_downloadMode || !entry.isEmpty()) {
        setNameText(Model::isFolder(entry) ? QString() : entry[Model::NameField].toString());
    }
    updateOkButton();
}

// A click on the row that is selected already puts its name back over what was typed.
void VThirdCloudFileListPage::onListViewClicked()
{
    onSelectionChanged();
}

void VThirdCloudFileListPage::onListViewDoubleClicked()
{
    // A double click on a file in upload mode only takes over its name; sending it still needs OK.
    if (m_downloadMode || Model::isFolder(m_view->selectedEntry()))
        onOkBtnClicked();
}

void VThirdCloudFileListPage::onCurrentIndexChanged()
{
    m_view->setFileTypeFilter(m_fileTypeBox->currentData().toString());
}

void VThirdCloudFileListPage::updateOkButton()
{
    const Model::Fields entry = m_view->selectedEntry();
    const QString transfer = m_downloadMode ? tr("Download") : tr("Upload");
    m_okButton->setText(Model::isFolder(entry) ? tr("Open") : transfer);
    m_okButton->setEnabled(!m_listingPending && (!m_downloadMode || !entry.isEmpty()));
}

void VThirdCloudFileListPage::enterSelectedFolder()
{
    const Model::Fields folder = m_view->selectedEntry();
    const QString name = folder[Model::NameField].toString();
    // The folder's name becomes part of the local path of an upload.
    if (!m_downloadMode && !isSinglePathElement(name))
        return;

    // The folder being left has to go on the history before the fields take the new one.
    m_view->entries()->pushHistory(m_folderId, m_folderName);
    m_folderName = name;
    m_folderId = folder[Model::FileIdField].toString();
    requestFolder();
}

void VThirdCloudFileListPage::requestFolder()
{
    awaitListing();
    emit sig_openFolder(m_folderId, folderPath());
}

void VThirdCloudFileListPage::awaitListing()
{
    // The flag is set before the selection is cleared, or onSelectionChanged() would empty the
    // name box of a download.
    m_listingPending = true;
    ++m_listingSerial;
    m_view->clearSelection();
    // Disabling a focused button makes Qt move the focus on to some other widget, so it goes to
    // the page's focus proxy first.
    if (m_okButton->hasFocus())
        setFocus();
    updateOkButton();
}

QString VThirdCloudFileListPage::folderPath() const
{
    return isHistoryEmpty() ? QString() : m_view->entries()->historyPath() + '/' + m_folderName;
}

QString VThirdCloudFileListPage::composeUploadName(const QString &text) const
{
    // A dot that is left in the proposed name, as in "plan v1.2", does not start a suffix.
    const bool hasSuffix = text.contains('.') && text != m_proposedBaseName;
    // "report" gets the extension of the chosen type, "report.txt" stays as typed, and a proposed
    // "plan v1.2" gets the extension despite its dot.
    return hasSuffix ? text : text + extensionOf(m_fileTypeBox->currentData().toString());
}

bool VThirdCloudFileListPage::confirmOverwrite()
{
    // exec() runs an event loop, so the folder may change or the page be hidden while the question
    // is open. A changed serial turns even a yes into a refusal, since it was given for another
    // listing.
    const int serial = m_listingSerial;
    emit sig_blockLeftBar(true);
    const QPointer<QDialog> question = new VThirdCloudConfirmDialog(this);
    const bool accepted = question->exec() == QDialog::Accepted;
    // The dialog is a child of the page; when it is gone the page may be too, so no member is
    // touched and nothing is emitted.
    if (!question)
        return false;
    delete question;
    emit sig_blockLeftBar(false);
    return accepted && serial == m_listingSerial && isVisible();
}

void VThirdCloudFileListPage::emitDownloadSelection()
{
    // onOkBtnClicked() has ruled out a folder, and the enabled button a missing selection.
    const Model::Fields file = m_view->selectedEntry();
    emit sig_cloudFileSelected({{SelectionKey::FileName, file[Model::NameField]},
                                {SelectionKey::FileSize, file[Model::SizeField]},
                                {SelectionKey::FilePath, file[Model::PathField]},
                                {SelectionKey::FileId, file[Model::FileIdField]}},
                               true);
}

void VThirdCloudFileListPage::emitUploadSelection()
{
    const QString text = nameText();
    if (text.trimmed().isEmpty())
        return;
    const QString name = composeUploadName(text);
    // The check looks at the typed text, but the signal carries the composed name. A text such as
    // "a\b" is refused for its backslash.
    if (!isSinglePathElement(text) || text.contains('\\')) {
        emit sig_invalidFileName(name);
        return;
    }
    // A folder cannot be overwritten; naming one enters it, as in a local save.
    if (m_view->selectFolder(name)) {
        enterSelectedFolder();
        return;
    }
    if (m_view->entries()->containsName(name) && !confirmOverwrite())
        return;

    emit sig_cloudFileSelected({{SelectionKey::FileName, name},
                                {SelectionKey::TargetPath, QString(folderPath() + '/')},
                                {SelectionKey::FolderId, m_folderId}},
                               false);
}

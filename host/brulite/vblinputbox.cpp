/*
 * Runs a QFileDialog that is set up from string parameters, and reports the choice both as a list
 * and as string parameters. init() must come before showModal(), which otherwise returns an empty
 * list. The two parameter maps are kept as plain pointers, so they must live until showModal() has
 * returned. A cancelled dialog leaves the output map as it was.
 */
#include <brulite/vblinputbox.h>

#include <platform/files.h>

#include <QFileDialog>
#include <QVariant>

namespace {

// "Description|*.a;*.b|..." in the form that Qt takes.
QStringList nameFilters(const QString &filters)
{
    const QStringList parts = filters.split('|');
    QStringList result;
    // Steps over pairs; a last label without patterns is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        // The label's own parentheses are cut, as the patterns get theirs in the next step: "Text
        // (*.txt)|*.txt;*.md" becomes "Text (*.txt *.md)".
        const QString label = parts[i].section('(', 0, 0).trimmed();
        result.append(QString("%1 (%2)").arg(label, QString(parts[i + 1]).replace(';', ' ')));
    }
    return result;
}

bool isOn(const DialogParams &params, const char *key, bool fallback = false)
{
    // A missing value and an empty one both mean the fallback; otherwise "0" and "false" are off
    // and other texts are on.
    const QString value = params.value(key);
    return value.isEmpty() ? fallback : QVariant(value).toBool();
}

// Qt's dialog follows no link to a file, so an open that wants targets follows them here.
QStringList chosenFiles(const QFileDialog &dialog, const DialogParams &params, bool isOpen)
{
    QStringList files = dialog.selectedFiles();
    if (!isOpen || !isOn(params, "DereferenceLinks", true) || isOn(params, "IsOpenDirDialog"))
        return files;
    return platform::withLinksFollowed(files);
}

void describe(QFileDialog &dialog, const DialogParams &params, bool isOpen)
{
    const auto isOn = [&](const char *key) { return ::isOn(params, key); };

    dialog.setNameFilters(nameFilters(params.value("Filters")));
    // The index counts from 1, so 2 selects the second filter. A missing or excessive index makes
    // value() return an empty string instead of reading outside the list.
    dialog.selectNameFilter(
        dialog.nameFilters().value(params.value("DefaultFilterIndex").toInt() - 1));
    dialog.setDefaultSuffix(params.value("DefaultExt"));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !isOn("IsConfirmOverwrite"));
    // Choosing a directory takes precedence over isOpen, so the save mode is not set for it.
    if (isOn("IsOpenDirDialog")) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else if (isOpen) {
        dialog.setFileMode(isOn("AllowMultiSel") ? QFileDialog::ExistingFiles
                                                 : QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }
    dialog.selectFile(params.value("InitialName"));
}

} // namespace

void VblInputBox::init(IFileDialogHostEx *, IPluginExControlBase *, DialogParams *inParams,
                       DialogParams *outParams, bool)
{
    m_inParams = inParams;
    m_outParams = outParams;
}

void VblInputBox::setThemePalette(const QPalette &palette)
{
    m_palette = palette;
}

void VblInputBox::setQuillonMode(bool enabled)
{
    m_quillonMode = enabled;
}

QStringList VblInputBox::showModal(QWidget *parent, int isOpen,
                                   const DialogCustomizer & /*callback*/)
{
    if (!m_inParams || !m_outParams)
        return {};

    QFileDialog dialog(parent, m_inParams->value("Title"), m_inParams->value("InitialDir"));
    dialog.setObjectName("VblInputBox");
    // A native dialog would not take the palette, so the two settings go together.
    if (m_quillonMode) {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setPalette(m_palette);
    }
    describe(dialog, *m_inParams, isOpen);
    if (dialog.exec() != QDialog::Accepted)
        return {};

    const QStringList files = chosenFiles(dialog, *m_inParams, isOpen);
    // Counted from 1 like DefaultFilterIndex; 0 means that the selected filter is not in the list.
    const int chosenType = dialog.nameFilters().indexOf(dialog.selectedNameFilter()) + 1;
    // The map receives the first file only; a multiple selection is complete only in the returned
    // list.
    m_outParams->insert(isOpen ? "OpenFileNames" : "SaveFileName", files.value(0));
    m_outParams->insert("GetFileExtendSel", QString::number(chosenType));
    return files;
}

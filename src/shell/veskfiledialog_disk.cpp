// What the flows need of the local disk, asked on a worker so that the window never waits for it.

#include "veskfiledialog.h"

#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilterwidget.h"

// The answer is acted on unless the user has since gone elsewhere or changed the name or the
// type, or the rows that the action works on; a second press while the disk is asked starts
// nothing.
void VeskFileDialog::_askDiskFor(DiskQuestion::Query query,
                                 const std::function<void(const QVariant &)> &resume,
                                 bool onSelection)
{
    const auto choice = [this, onSelection] {
        const DialogLocation shown = location();
        QStringList chosen{bottomRow()->fileNameText(), bottomRow()->fileTypeIndexText(),
                           shown.path, shown.id, m_column->isFolderShown() ? "shown" : ""};
        for (const QModelIndex &index : onSelection ? list()->selectedIndexes() : QModelIndexList())
            chosen.append(index.data(FilePathRole).toString());
        return chosen;
    };
    list()->diskQuestion()->ask(std::move(query),
                                [=, confirmed = choice()](const QVariant &answer) {
                                    if (isVisible() && choice() == confirmed)
                                        resume(answer);
                                });
}

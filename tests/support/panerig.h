#pragma once

#include "listmodel.h"
#include "testing.h"

#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "widgets/veskmessagedlg.h"

#include <QApplication>

namespace test {

// A content pane in a window of its own, set up as the dialog does it.
class PaneRig
{
public:
    explicit PaneRig(int dialogType = VeskFileListUtil::OpenDialog)
    {
        VeskFileListUtil::setFileDialogType(dialogType);
        VeskFileListUtil::setOpenDirDialog(false);
        pane.setSelectionMode(QAbstractItemView::ExtendedSelection);
        pane.resize(760, 400);
        pane.show();
        activate();

        QObject::connect(&m_boxWatcher, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<VeskMessageDlg *>(QApplication::activeModalWidget())) {
                ++boxCount;
                answer(*box);
            }
        });
        m_boxWatcher.start(1);
    }

    // The offscreen platform does not hand the focus back when a box closes.
    void activate()
    {
        pane.activateWindow();
        if (!QTest::qWaitForWindowActive(&pane))
            qWarning("The pane's window did not become active");
        if (!view->isRenaming())
            view->setFocus();
    }

    [[nodiscard]] bool waitUntilLoaded() const
    {
        return waitFor([this] { return !view->isLoading(); });
    }

    QStringList names() const { return displayNames(*pane.viewModel()); }

    VeskContentWidget pane;
    VeskFileListView *const view = pane.findChild<VeskFileListView *>();

    // Is given every message box that opens, and must close it.
    std::function<void(VeskMessageDlg &)> answer = [](VeskMessageDlg &box) {
        box.done(QMessageBox::Ok);
    };
    int boxCount = 0;

private:
    QTimer m_boxWatcher;
};

} // namespace test

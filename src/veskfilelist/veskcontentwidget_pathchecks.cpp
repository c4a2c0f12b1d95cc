// Looking at a local path before a location opens on it, without waiting on the GUI thread.

#include "veskcontentwidget.h"

#include "veskfileview/tasks/diskquestion.h"
#include "veskfileview/tasks/localpathfacts.h"
#include "veskfileview/views/veskfilelistview.h"

void VeskContentWidget::checkLocalPath(const QString &path, const PathAnswer &answer)
{
    checkLocalPaths({path}, [answer](const QVector<LocalPathFacts> &facts) { answer(facts[0]); });
}

void VeskContentWidget::checkLocalPaths(const QStringList &paths, const PathsAnswer &answer)
{
    cancelPathCheck();
    m_listView->setLoading(true);
    m_checkedPath = paths.value(0);

    m_pathQuestion->ask<QVector<LocalPathFacts>>(
        [paths](const platform::CancelTest &) {
            QVector<LocalPathFacts> facts;
            for (const QString &path : paths)
                facts.append(describeLocalPath(path));
            return facts;
        },
        [this, answer](const QVector<LocalPathFacts> &facts) {
            endPathCheck();
            answer(facts);
        },
        [this] { endPathCheck(true); });
}

bool VeskContentWidget::isCheckingPath() const
{
    return m_pathQuestion->isBusy();
}

bool VeskContentWidget::isCheckingPath(const QString &path) const
{
    return isCheckingPath() && m_checkedPath == path;
}

// A check counts as a listing on its way: the folder that it leads to is not there yet.
VeskContentWidget::ListingState VeskContentWidget::listingState() const
{
    return isCheckingPath() ? Loading : m_listingState;
}

// The list goes back to what it showed before; a location that follows says otherwise.
void VeskContentWidget::endPathCheck(bool givenUp)
{
    m_checkedPath.clear();
    m_listView->setLoading(isShownListLoading());
    emit pathCheckEnded(givenUp);
}

// The folder listing's state is the folder's alone: the recent list has none, and a search has
// its own. A look at a recent file may end before any folder has been listed.
bool VeskContentWidget::isShownListLoading() const
{
    if (isFolderListShown())
        return m_listingState == Loading;
    return isSearchModelActive() && m_searchTimer.isActive();
}

void VeskContentWidget::cancelPathCheck()
{
    if (!m_pathQuestion->isBusy())
        return;
    m_pathQuestion->cancel();
    endPathCheck();
}

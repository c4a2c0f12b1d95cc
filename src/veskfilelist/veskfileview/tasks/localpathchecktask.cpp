#include "localpathchecktask.h"

#include <platform/blocking.h>

#include <memory>

namespace {

// As many as the system follows; more means a loop.
constexpr int MostLinksFollowed = 40;

// To the end of a chain, keeping the spelling of the last link's target.
QString followLinks(QString path)
{
    for (int links = 0; links < MostLinksFollowed && path.startsWith('/'); ++links) {
        const QString target = platform::linkTarget(path);
        if (target.isEmpty())
            break;
        path = target;
    }
    return path;
}

} // namespace

LocalPathCheckTask::LocalPathCheckTask(VThreadTaskPoster *poster, const QString &path)
    : VeskFileListAsyncTask(poster)
{
    qRegisterMetaType<LocalPathFacts>("LocalPathFacts");
    m_facts.path = m_facts.followed = path;
}

LocalPathFacts LocalPathCheckTask::describe(const QString &path)
{
    LocalPathFacts facts;
    facts.path = path;
    facts.followed = path.startsWith('/') ? followLinks(path) : path;
    facts.kind = platform::fileKind(facts.followed);
    facts.resolved = platform::resolvedPath(path);
    facts.accessDenied =
        facts.kind != platform::FileKind::Missing && platform::isAccessDenied(facts.followed);
    return facts;
}

void LocalPathCheckTask::doRun(bool)
{
    // The thread that is left behind owns what it writes.
    const auto facts = std::make_shared<LocalPathFacts>(m_facts);
    const QString path = m_facts.path;
    const auto look = [facts, path](const platform::CancelTest &) { *facts = describe(path); };
    if (platform::runUnlessStuck(look, [this] { return isCancelled(); }))
        m_facts = *facts;
}

void LocalPathCheckTask::emitResult()
{
    if (!isCancelled())
        emit sig_checked(m_facts);
}

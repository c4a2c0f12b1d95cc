#include "localpathfacts.h"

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

LocalPathFacts describeLocalPath(const QString &path)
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

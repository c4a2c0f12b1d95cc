#include "filenamesearch.h"

#include <platform/listing.h>

#include <QSet>

#include <algorithm>

namespace search {

namespace {

// The dialog shows the first hundred; nobody is served by a walk that goes on for minutes.
constexpr int MostResults = 1000;

struct Query
{
    explicit Query(QString text)
    {
        const QLatin1String modifier(" file:");
        filesOnly = text.endsWith(modifier);
        if (filesOnly)
            text.chop(modifier.size());
        words = text.simplified().split(' ', Qt::SkipEmptyParts);
    }

    bool matches(const platform::FolderEntry &entry) const
    {
        const bool isOfWantedKind =
            entry.kind == platform::FileKind::Regular || (entry.isFolder() && !filesOnly);
        return isOfWantedKind
               && std::all_of(words.cbegin(), words.cend(), [&](const QString &word) {
                      return entry.name.contains(word, Qt::CaseInsensitive);
                  });
    }

    QStringList words;
    bool filesOnly = false;
};

} // namespace

QList<VSearchResultInfo> findNames(const QStringList &roots, const QString &text,
                                   const platform::CancelTest &isCancelled)
{
    const Query query(text);
    QList<VSearchResultInfo> results;
    if (query.words.isEmpty())
        return results;

    // One root may lie inside another, or be a link to it.
    QStringList folders;
    QSet<QString> resolvedRoots;
    for (const QString &root : roots) {
        const QString resolved = platform::resolvedPath(root);
        if (!resolved.isEmpty() && !resolvedRoots.contains(resolved)) {
            resolvedRoots.insert(resolved);
            folders.append(resolved);
        }
    }

    platform::ListOptions options;
    options.isCancelled = [&] { return results.size() >= MostResults || isCancelled(); };
    while (!folders.isEmpty() && !options.isCancelled()) {
        const QString folder = folders.takeFirst();
        const QString prefix = folder.endsWith('/') ? folder : folder + '/';
        platform::forEachEntry(folder, options, [&](platform::FolderEntry &&entry) {
            if (query.matches(entry))
                results.append({entry.name, prefix + entry.name, entry.size, false});
            if (entry.isFolder() && !entry.isLink() && !resolvedRoots.contains(prefix + entry.name))
                folders.append(prefix + entry.name);
        });
    }
    return results;
}

} // namespace search

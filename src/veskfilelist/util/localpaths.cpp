/*
 * Answers questions about a path, some from its spelling and some by asking the platform layer.
 * The existence and kind tests go through kindOf and differ only in which FileKind values they
 * accept. Nothing is remembered between calls, so each such test asks again. childPath and
 * isChildPath share one separator rule and have to change together.
 */
#include "localpaths.h"

#include "drives.h"
#include "filetypes.h"
#include "veskfilelist/locationidentifiers.h"

#include <brulite/paths.h>
#include <platform/files.h>

#include <QDir>

using platform::FileKind;

namespace VeskFileListUtil {
namespace {

FileKind kindOf(const QString &path)
{
    return platform::fileKind(toExtendedLengthPath(path));
}

} // namespace

QString toNativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString toExtendedLengthPath(const QString &path)
{
    // The size test keeps "/" whole. Only one slash goes, so "/a//" becomes "/a/".
    return path.size() > 1 && path.endsWith('/') ? path.chopped(1) : path;
}

QString childPath(const QString &folder, const QString &name)
{
    const QChar separator = isUncPath(folder) ? u'\\' : u'/';
    // A root that ends with its separator gets no second one: "/" and "a" give "/a".
    return folder.endsWith(separator) ? folder + name : folder + separator + name;
}

bool isChildPath(const QString &path, const QString &folder, const QString &name)
{
    const QChar separator = isUncPath(folder) ? u'\\' : u'/';
    const int gap = folder.endsWith(separator) ? 0 : 1;
    // The length is compared first, which keeps at() in range and the two parts from overlapping:
    // for "/a" and "b" it must be 2 + 1 + 1 = 4, as in "/a/b".
    return path.size() == folder.size() + gap + name.size() && path.endsWith(name)
           && path.startsWith(folder) && (gap == 0 || path.at(folder.size()) == separator);
}

bool pathExists(const QString &path)
{
    return kindOf(path) != FileKind::Missing;
}

bool isDirectory(const QString &path)
{
    return kindOf(path) == FileKind::Folder;
}

bool isFile(const QString &path)
{
    const FileKind kind = kindOf(path);
    return kind == FileKind::Regular || kind == FileKind::Special;
}

bool isContentLocal(const QString &path)
{
    const FileKind kind = kindOf(path);
    // Unknown is refused here, although pathExists accepts it.
    return kind != FileKind::Missing && kind != FileKind::Unknown;
}

bool isPathAccessible(const QString &path)
{
    return !platform::isAccessDenied(path);
}

QString shortcutTarget(const QString &path)
{
    return platform::linkTarget(path);
}

bool isValidShortcut(const QString &path)
{
    return !shortcutTarget(path).isEmpty();
}

bool isImageFile(const QString &path, bool resolveShortcut)
{
    const QString target = resolveShortcut ? shortcutTarget(path) : QString();
    // A link is judged by its target's suffix, anything else by its own.
    const QString suffix = suffixOf(target.isEmpty() ? path : target);
    return isImageSuffix(suffix) || isThumbnailVideoSuffix(suffix);
}

bool isCloudCacheFile(const QString &path)
{
    return brulite::checkIsCloudFile(path);
}

bool isOtherLocation(const QString &path)
{
    return path.compare(LocationIdentifier::OtherLocation, Qt::CaseInsensitive) == 0;
}

QStringList splitQuotedFileNames(const QString &text)
{
    constexpr QChar Quote = u'"';

    QStringRef rest = QStringRef(&text).trimmed();
    // Without a leading quote the whole text is one name, inner spaces included.
    if (!rest.isEmpty() && !rest.startsWith(Quote))
        return {rest.toString()};

    QStringList names;
    while (!rest.isEmpty()) {
        const int opening = rest.indexOf(Quote);
        const int closing = rest.indexOf(Quote, opening + 1);
        // Stray text or an open quote also discards the names already collected.
        if (opening != 0 || closing < 0)
            return {};
        // An empty pair of quotes, where closing is 1, adds no name.
        if (closing > 1)
            names.append(rest.mid(1, closing - 1).toString());
        rest = rest.mid(closing + 1).trimmed();
    }
    return names;
}

} // namespace VeskFileListUtil

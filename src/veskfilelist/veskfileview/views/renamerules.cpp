/*
 * Judges a typed text by rebuilding the name and path that it would give. The constructor splits
 * the suffix off the old name once; nameOf() puts it back where the editor hides it, and
 * suffixStart() finds it where it is edited. Local names are measured in encoded bytes against the
 * platform's limits, cloud ones in characters against the limits below.
 */
#include "renamerules.h"

#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"

#include <platform/files.h>

namespace {

constexpr int MaxCloudNameLength = 240;
constexpr int MaxCloudPathLength = 260;

} // namespace

RenameRules::RenameRules(const QString &name, int kind, const QString &location, bool keepSuffix)
    : m_name(name)
    , m_location(location)
    , m_local(kind & LocalMask)
    , m_keepSuffix(keepSuffix)
    , m_dotFile(name.lastIndexOf('.') == 0)
{
    // Without a suffix suffixStart() is the length, and mid() from beyond the end gives an empty
    // string. A folder's dot starts no suffix.
    if (!(kind & FolderLikeMask))
        m_suffix = name.mid(suffixStart(name) + 1);
    // "a.txt" is then edited as "a", and nameOf() adds ".txt" again.
    if (!keepSuffix && !m_suffix.isEmpty())
        m_hiddenEnding = '.' + m_suffix;
}

RenameRules RenameRules::forItem(const QModelIndex &index, bool keepSuffix)
{
    const int kind = index.data(KindRole).toInt();
    QString name = index.data(FileNameRole).toString();
    // A cloud link goes by the name of what it links to; the pane puts its ending back.
    if (kind == CloudFileKind && VeskFileListUtil::isLinkFile(name))
        name = VeskFileListUtil::completeBaseNameOf(name);
    return {name, kind, VeskFileListUtil::itemLocationText(index), keepSuffix};
}

int RenameRules::baseNameLength(const QString &text) const
{
    return m_keepSuffix && !m_suffix.isEmpty() ? suffixStart(text) : text.size();
}

bool RenameRules::isEmptyName(const QString &text) const
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String("..")
           || (m_keepSuffix && suffixStart(text) == 0);
}

bool RenameRules::changesSuffix(const QString &text) const
{
    // For "a.txt", typing "b.TXT" changes nothing, while "b" loses the suffix and counts as a
    // change.
    return m_keepSuffix
           && text.midRef(suffixStart(text) + 1).compare(m_suffix, Qt::CaseInsensitive) != 0;
}

int RenameRules::maxNameLength() const
{
    return m_local ? platform::MaxNameBytes : MaxCloudNameLength;
}

RenameRules::Length RenameRules::length(const QString &text) const
{
    const QString name = nameOf(text);
    if ((m_local ? platform::encodedLength(name) : name.size()) > maxNameLength())
        return Length::NameTooLong;
    // Only a local path is warned of; a cloud item's path is first measured in isTooLong().
    if (m_local && platform::encodedLength(pathOf(text)) > platform::MaxPathBytes)
        return Length::PathTooLong;
    return Length::Fits;
}

bool RenameRules::isTooLong(const QString &text) const
{
    return m_local ? length(text) != Length::Fits
                   : pathOf(text).size() + m_suffix.size() > MaxCloudPathLength;
}

QString RenameRules::forbiddenCharacters()
{
    return QStringLiteral("\\/:*?\"<>|");
}

QString RenameRules::withoutForbiddenCharacters(QString text)
{
    // The two Unicode separators break lines too, and a null would end the name early wherever a C
    // string is taken.
    const QString unwanted =
        forbiddenCharacters() + QStringLiteral("\n\r\t\u2028\u2029") + QChar(QChar::Null);
    for (const QChar character : unwanted)
        text.remove(character);
    return text;
}

int RenameRules::suffixStart(const QString &text) const
{
    const int dot = text.lastIndexOf('.');
    // Whether a leading dot counts depends on the old name. ".profile" has no suffix, so its
    // length is returned; "a.txt" cut down to ".txt" gives 0, by which isEmptyName() knows that
    // only the suffix is left.
    return dot < 0 || (dot == 0 && m_dotFile) ? text.size() : dot;
}

// Of a cloud item only the length of this is of use.
QString RenameRules::pathOf(const QString &text) const
{
    return m_location.isEmpty() ? nameOf(text) : m_location + '/' + nameOf(text);
}

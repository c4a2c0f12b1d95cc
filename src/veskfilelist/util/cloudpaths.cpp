/*
 * Builds, takes apart and classifies cloud locations, working on the display path and the id path
 * purely as text. The builders put node keys below fixed virtual roots, and the strippers undo
 * that by cutting a known root off the front. The predicates mostly require both paths to match,
 * because a translated name alone or an id alone does not settle the area. Some answers also
 * depend on the account and on the document centre mode, which are asked for at the time of the
 * call, so one pair of paths can be classified differently once either changes.
 */
#include "cloudpaths.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudproxy.h"
#include "cloudnames.h"
#include "common/featureswitches.h"
#include "common/paths.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/locationidentifiers.h"

#include <optional>

namespace VeskFileListUtil {
namespace {

constexpr QChar Separator = u'\\';

const QString GroupPrefix = QStringLiteral("0@");
const QString DocCenterCompanyPrefix = QStringLiteral("0C@");
// TeamsPath and MyCloudLinksPath begin with myCloudVirtualId(), and ShareLinksPath with
// shareVirtualPath(). A prefix test against one of those roots therefore accepts these paths too.
const QString TeamsPath = QStringLiteral("0@virutal_item\\teams@virutal_item");
const QString MyCloudLinksPath = QStringLiteral("0@virutal_item\\links@virutal_item");
const QString ShareLinksPath = QStringLiteral("share@virutal_item\\links@virutal_item");

bool startsWith(const QString &path, const QString &prefix)
{
    return path.startsWith(prefix, Qt::CaseInsensitive);
}

// What follows the first of the roots that the path starts with.
std::optional<QString> below(const QString &path, std::initializer_list<QString> roots,
                             Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive)
{
    // The first match wins, so a root that extends another has to be listed before it. A path
    // equal to a root gives an empty text, while a path below none of them gives nullopt; callers
    // treat the two differently.
    for (const QString &root : roots) {
        if (path.startsWith(root, sensitivity)) {
            const QString rest = path.mid(root.size());
            // One separator is dropped so that the rest begins with an element:
            // "companies@virutal_item\0@5\7@5" below the companies is "0@5\7@5".
            return rest.startsWith(Separator) ? rest.mid(1) : rest;
        }
    }
    return std::nullopt;
}

std::optional<QString> belowGroupRoot(const QString &idPath)
{
    return below(idPath, {TeamsPath, companiesVirtualId()});
}

QString firstElement(const QString &path)
{
    // Without a separator indexOf gives -1, and left() with a negative length returns the whole
    // text, so a single element comes back as it is.
    return path.left(path.indexOf(Separator));
}

void replacePrefix(QString &path, const QString &prefix, const QString &replacement)
{
    if (startsWith(path, prefix))
        path.replace(0, prefix.size(), replacement);
}

// A company account sees its own documents and its teams without the company above them.
QString withoutCompany(const QString &displayPath)
{
    // "Acme\My Cloud Document\Work" becomes "My Cloud Document\Work": the text is cut where the
    // known name begins, at whatever depth that is.
    for (const QString &root : {myCloudDocumentName(), cloudTeamName()}) {
        if (const int position = displayPath.indexOf(root); position >= 0)
            return displayPath.mid(position);
    }
    // Otherwise the first element is taken to be the company and gives way to the team root:
    // "Acme\Sales" becomes "Cloud Team\Sales". A lone "Acme" has nothing below it and stays.
    const int separator = displayPath.indexOf(Separator);
    return separator < 0 ? displayPath : cloudTeamName() + displayPath.mid(separator);
}

QString groupRootDisplayPath(const QString &displayPath, bool team)
{
    // For a display path outside the team and company roots the node is empty and the result ends
    // in a backslash, "Cloud Company\", so such a path does not match it.
    return team ? cloudTeamName() : companyDisplayPath(groupNodeOfDisplayPath(displayPath));
}

QString groupRootVirtualPath(const QString &idPath)
{
    // A group below the teams is mapped to the companies as well:
    // "0@virutal_item\teams@virutal_item\0@7" gives "companies@virutal_item\0@7".
    return companyChildVirtualPath(groupNodeOfVirtualPath(idPath));
}

} // namespace

QString myCloudVirtualId()
{
    return QStringLiteral("0@virutal_item");
}

QString sysDialogVirtualPath()
{
    return QStringLiteral("0@virutal_item\\sys_dialog");
}

QString companiesVirtualId()
{
    return QStringLiteral("companies@virutal_item");
}

QString companySpecialGroupVirtualPath()
{
    return QStringLiteral("companies@virutal_item\\special_group@virutal_item");
}

QString companyRootGroupVirtualPath()
{
    return QStringLiteral("companies@virutal_item\\0@0");
}

QString shareVirtualPath()
{
    return QStringLiteral("share@virutal_item");
}

QString shareFolderVirtualPath()
{
    return QStringLiteral("share@virutal_item\\sharefolder@virutal_item");
}

QString transferVirtualId()
{
    return QStringLiteral("transfer@virutal_item");
}

QString rootFileId()
{
    return QStringLiteral("0");
}

QString favoriteItemsLocationIdentifier()
{
    return LocationIdentifier::FavoriteItems;
}

QString localRootDirIdentifier()
{
    return LocationIdentifier::LocalRootDir;
}

bool isFavoriteItemsLocation(const QString &a, const QString &b)
{
    return a == LocationIdentifier::FavoriteItems || b == LocationIdentifier::FavoriteItems;
}

QString companyVirtualPath(const QString &companyId)
{
    // Company 5 is "companies@virutal_item\0C@5" in document centre mode and
    // "companies@virutal_item\0@5" otherwise. The mode is read on each call, so a path kept across
    // a change of mode no longer equals a new one.
    return companyChildVirtualPath((isDocCenterMode() ? DocCenterCompanyPrefix : GroupPrefix)
                                   + companyId);
}

QString companyGroupVirtualPath(const QString &companyId, const QString &groupId)
{
    // Only the company's prefix depends on the mode; the group has "0@" in both.
    return childCloudPath(companyVirtualPath(companyId), GroupPrefix + groupId);
}

QString companySubGroupVirtualPath(const QString &companyId, const QString &groupId)
{
    return childCloudPath(companyChildVirtualPath(GroupPrefix + companyId), GroupPrefix + groupId);
}

QString companyChildVirtualPath(const QString &node)
{
    return childCloudPath(companiesVirtualId(), node);
}

QString joinHashKey(const QString &a, const QString &b)
{
    return a + '#' + b;
}

QString trimCompanyVirtualPath(const QString &idPath)
{
    // The special group comes first because its path extends the companies' path. In the other
    // order, the first element of a path inside it would be "special_group@virutal_item" instead
    // of the group's key.
    const std::optional<QString> rest =
        below(idPath, {companySpecialGroupVirtualPath(), companiesVirtualId()}, Qt::CaseSensitive);
    QString id = rest ? firstElement(*rest) : idPath;
    for (const QString &prefix : {GroupPrefix, DocCenterCompanyPrefix}) {
        if (id.startsWith(prefix))
            id.remove(prefix);
    }
    // "companies@virutal_item\0C@C12" has become "C12" by now and ends as "12". An id that is just
    // "C" is kept, since cutting it would leave nothing.
    return id.size() > 1 && id.startsWith('C') ? id.mid(1) : id;
}

QString groupNodeOfVirtualPath(const QString &idPath)
{
    const std::optional<QString> rest = belowGroupRoot(idPath);
    return rest ? firstElement(*rest) : idPath;
}

QString groupNodeOfDisplayPath(const QString &displayPath)
{
    const std::optional<QString> rest = below(
        displayPath, {teamDocumentDisplayPath(), cloudTeamDocumentName(), cloudCompanyName()});
    return rest ? firstElement(*rest) : QString();
}

QString stripGroupRootPrefix(const QString &idPath)
{
    // The bare root of the teams or companies gives an empty text, while a path outside both is
    // returned whole.
    return belowGroupRoot(idPath).value_or(idPath);
}

QString stripVirtualRootPrefix(const QString &companyId, const QString &groupId,
                               const QString &idPath)
{
    // By whole elements: the root of group 3 is no prefix of a path in group 34.
    const QString root = companyGroupVirtualPath(companyId, groupId);
    const bool inside = idPath == root || idPath.startsWith(root + Separator);
    // When the path is the root itself, the start lies past the end and mid() gives an empty text.
    return inside ? idPath.mid(root.size() + 1) : idPath;
}

QString teamCompanyDisplayPath(const QString &displayPath)
{
    const std::optional<QString> rest =
        below(displayPath, {teamDocumentDisplayPath(), cloudTeamDocumentName(), cloudCompanyName(),
                            companyWord()});
    if (!rest)
        return displayPath;
    // "Cloud Company\Acme\Sales" is shown as "Acme\Sales", or as "Cloud Team\Sales" to a company
    // account.
    return isCompanyAccount() ? withoutCompany(*rest) : *rest;
}

void virtualPathToDisplayPath(QString &displayPath, QString &idPath)
{
    // The bare "Cloud Company" strips down to nothing, and its name is then kept so that the
    // location still has a text to show.
    if (const QString shown = teamCompanyDisplayPath(displayPath); !shown.isEmpty())
        displayPath = shown;
    // The inner node disappears from the id path, so
    // "companies@virutal_item\special_group@virutal_item\0@9" becomes
    // "companies@virutal_item\0@9". A path that lacks the prefix is left alone.
    replacePrefix(idPath, companySpecialGroupVirtualPath(), companiesVirtualId());
    replacePrefix(idPath, shareFolderVirtualPath(), shareVirtualPath());
    replacePrefix(displayPath, shareFolderDisplayPath(), sharesName());
}

bool linkVirtualPathToDisplayPath(QString &displayPath, QString &idPath)
{
    const QString linksDisplayPath = myCloudSharesToMeDisplayPath();
    // Both prefixes are checked before either path is changed, so a false result leaves the pair
    // untouched and the two paths never end up in different areas.
    if (!startsWith(displayPath, linksDisplayPath) || !startsWith(idPath, MyCloudLinksPath))
        return false;
    replacePrefix(displayPath, linksDisplayPath, sharesToMeDisplayPath());
    replacePrefix(idPath, MyCloudLinksPath, ShareLinksPath);
    return true;
}

bool splitVirtualNode(const QString &idPath, QString &first, QString &second)
{
    // Without a separator lastIndexOf gives -1, so the last element starts at 0 and is the whole
    // path.
    const QString last = idPath.mid(idPath.lastIndexOf(Separator) + 1);
    const QStringList parts = (last.isEmpty() ? idPath : last).split('@');
    // Exactly one "@" is accepted: "7@5" gives "7" and "5". On failure both outputs keep what the
    // caller had in them.
    if (parts.size() != 2)
        return false;
    first = parts.first();
    second = parts.last();
    return true;
}

int toFileState(int state)
{
    // The range test relies on the states from NotDownloaded to UploadCanceled being consecutive,
    // so a state added to CloudState has to fall between these two to pass.
    const bool known = state >= CloudState::NotDownloaded && state <= CloudState::UploadCanceled;
    return known ? state : CloudState::Unknown;
}

bool isCloudLocation(const QString &displayPath, const QString &idPath)
{
    // This also accepts the teams' list and the groups below it, as their display paths start with
    // "My Cloud Document" and their id paths with "0@virutal_item".
    if (isMyCloudDocumentPath(displayPath, idPath))
        return true;
    if (startsWith(displayPath, sharesName()) && startsWith(idPath, shareVirtualPath()))
        return true;
    if (!startsWith(idPath, companiesVirtualId()))
        return false;

    const bool companyAccount = isCompanyAccount();
    if (isCompanySpacePath(displayPath, idPath, companyAccount))
        return true;
    // The bare companies root fails here: its group node is empty, so the root to match is
    // "companies@virutal_item\", which is longer than the path. In document centre mode the id
    // path decides alone; otherwise the display path must lie under the matching group root too.
    return startsWith(idPath, groupRootVirtualPath(idPath))
           && (isDocCenterMode()
               || startsWith(displayPath, groupRootDisplayPath(displayPath, companyAccount)));
}

bool isMyCloudDocumentRoot(const QString &displayPath, const QString &idPath)
{
    return equalIgnoringCase(displayPath, myCloudDocumentName())
           && equalIgnoringCase(idPath, myCloudVirtualId());
}

bool isMyCloudDocumentPath(const QString &displayPath, const QString &idPath)
{
    // The user's own documents are reached by two ids, the virtual root or the group of the
    // private space, and either will do once the display path fits.
    return startsWith(displayPath, myCloudDocumentName())
           && (startsWith(idPath, myCloudVirtualId())
               || startsWith(idPath,
                             GroupPrefix + VeskCloudProxy::instance()->privateSpaceGroupId()));
}

bool isSharesRoot(const QString &displayPath, const QString &idPath)
{
    return equalIgnoringCase(displayPath, sharesName())
           && equalIgnoringCase(idPath, shareVirtualPath());
}

bool isCompanyPath(const QString &displayPath, const QString &idPath)
{
    return (startsWith(displayPath, cloudCompanyName()) || startsWith(displayPath, companyWord()))
           && startsWith(idPath, companiesVirtualId());
}

bool isTeamPath(const QString &displayPath, const QString &idPath)
{
    return startsWith(displayPath, teamDocumentDisplayPath()) && startsWith(idPath, TeamsPath);
}

bool isCompanyOrTeamPath(const QString &displayPath, const QString &idPath)
{
    return isCompanyPath(displayPath, idPath) || isTeamPath(displayPath, idPath);
}

bool isTransferAssistancePath(const QString &displayPath, const QString &idPath)
{
    return startsWith(displayPath, transferAssistanceName())
           && startsWith(idPath, transferVirtualId());
}

bool isTeamRootPath(const QString &displayPath, const QString &idPath, bool team)
{
    // The expected roots are derived from the given paths themselves, so this asks whether
    // anything follows the group's element. "Cloud Company\Acme" with "companies@virutal_item\0@5"
    // is a root; one more element on either path makes it false.
    return equalIgnoringCase(displayPath, groupRootDisplayPath(displayPath, team))
           && equalIgnoringCase(idPath, groupRootVirtualPath(idPath));
}

bool isCompanySpacePath(const QString &displayPath, const QString &idPath, bool companyAccount)
{
    // A company account has its space directly at "My Cloud Document", while any other account has
    // it below the company, as in "Cloud Company\Acme\My Cloud Document".
    const QString root = companyAccount ? myCloudDocumentName()
                                        : childCloudPath(groupRootDisplayPath(displayPath, false),
                                                         myCloudDocumentName());
    return startsWith(displayPath, root) && startsWith(idPath, companiesVirtualId());
}

bool isSysDialogVirtualPath(const QString &idPath)
{
    return equalIgnoringCase(idPath, sysDialogVirtualPath());
}

bool isTeamListPath(const QString &idPath)
{
    // Equality, not a prefix, so a group inside the list does not count as the list.
    return equalIgnoringCase(idPath, TeamsPath);
}

bool isSharesToMePath(const QString &displayPath)
{
    // Looks at the start only, so "My Cloud Document\Shares To Me" and "Shares\Shares To Me" do
    // not match.
    return displayPath.startsWith(sharesToMeName());
}

} // namespace VeskFileListUtil

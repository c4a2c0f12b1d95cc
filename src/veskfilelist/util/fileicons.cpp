/*
 * Picks the icon for a file from its suffix and program family, and for a well-known place or
 * drive from the desktop theme. A file goes through a chain in chooseIcon: the host's icon, a
 * table of document suffixes, the program family, then broad groups of suffixes, where an empty
 * name passes the choice on. Local files add a last resort and a cache by suffix, so files of one
 * type share one icon. Places have a separate cache, filled only once the theme has answered.
 */
#include "fileicons.h"

#include "filetypes.h"
#include "localpaths.h"

#include <brulite/vdrawhelper.h>
#include <vyn/product.h>

#include <QFileInfo>
#include <QHash>
#include <QMutex>

using platform::Place;

namespace VeskFileListUtil {
namespace {

using NameTable = QHash<QString, QString>;

// From rows of blank-separated keys and the icon name that they share.
NameTable makeTable(std::initializer_list<std::pair<QString, const char *>> rows)
{
    NameTable table;
    for (const auto &[keys, name] : rows) {
        // A row such as "epub mobi" becomes two entries with one icon. If a key is repeated, the
        // later row wins, as insert() replaces the value.
        for (const QString &key : keys.split(' '))
            table.insert(key, QLatin1String(name));
    }
    return table;
}

QString documentIconName(const QString &suffix)
{
    static const NameTable names = makeTable({
        {"docx", "esk_docx_16"},
        {"pptx", "esk_pptx_16"},
        {"xlsx", "esk_xlsx_16"},
        {"pdf", "esk_pdf_16"},
        {"epub mobi", "esk_ebook_24"},
        {"doc rtf docm dotm", "esk_doc_16"},
        {"ppt key pptm potm ppsm", "esk_ppt_16"},
        {"xls xlsm xltm", "esk_xls_16"},
        {"dot dotx", "esk_dot_16"},
        {"pot potx", "esk_pot_16"},
        {"xlt xltx", "esk_xlt_16"},
        {"pof", "esk_pof_16"},
        {"pos", "esk_pos_16"},
        {"ofd", "esk_ofd_16"},
        {"tev odt", "esk_tev_16"},
        {"jom odp", "esk_jom_16"},
        {"ub ods xlsb csv", "esk_ub_16"},
        {"tez", "esk_tez_16"},
        {"joz pps ppsx", "esk_joz_16"},
        {"ubz", "esk_ubz_16"},
        {"resh", "esk_resh_16"},
        {"otl motl", "esk_otl_16"},
        {"dbt", "esk_dbt_16"},
    });
    // The product setting has to be asked before the table, which has an entry for "ofd" too.
    if (suffix == QLatin1String("ofd") && vyn::product::isSupported("EnableNonfinanceOFDIcon"))
        return QStringLiteral("esk_ofd_nonfinance_16");
    // A UOF suffix becomes part of the icon's name, so an icon must exist under "esk_" and that
    // suffix. An unlisted suffix gives an empty name, which sends chooseIcon on to the family.
    return isUofSuffix(suffix) ? "esk_" + suffix : names.value(suffix);
}

QString familyIconName(const QString &family, const QString &suffix)
{
    static const NameTable names = makeTable({
        {AppType::Writer, "esk_tev_16"},
        {AppType::Presentation, "esk_joz_16"},
        {AppType::Spreadsheet, "esk_ub_16"},
        {AppType::Pdf, "esk_pdf_16"},
        {AppType::MindMap, "esk_pof_16"},
        {AppType::Flowchart, "esk_pos_16"},
    });
    const bool isBook = suffix == QLatin1String("epub") || suffix == QLatin1String("mobi");
    // Books can belong to the Pdf family, and the suffix is checked so that they keep their own
    // icon even when the choice is by program.
    return family == AppType::Pdf && isBook ? QStringLiteral("esk_ebook_24") : names.value(family);
}

QString typeGroupIconName(const QString &suffix)
{
    // These come before the large groups: "rpm" is an archive, though it is a video suffix too.
    static const NameTable names = makeTable({
        {"tevnote", "esk_note_24"},
        {"form", "esk_form_24"},
        {"h5", "esk_h5_24"},
        {"xml", "esk_xml_24"},
        {"url webloc", "esk_url_24"},
        {"msi exe", "format_fill_msi"},
        {"svg ps eps ai wmf emf", "format_fill_pic"},
        {"ttf otf ttc font", "esk_ttf_24"},
        {"zip rar 7z gz deb rpm", "esk_zip_16"},
    });
    constexpr std::pair<bool (*)(const QString &), const char *> Groups[] = {
        {isTextSuffix, "esk_txt_16"},         {isHtmlSuffix, "esk_html_24"},
        {isImageSuffix, "format_fill_pic"},   {isAudioSuffix, "format_fill_audio"},
        {isVideoSuffix, "format_fill_video"},
    };

    if (names.contains(suffix))
        return names.value(suffix);
    // The tests run in this order and the first that holds decides, so a suffix that two groups
    // claim takes the icon of the earlier one.
    for (const auto &[holds, name] : Groups) {
        if (holds(suffix))
            return QLatin1String(name);
    }
    return {};
}

QIcon chooseIcon(const QString &family, const QString &suffix, bool byAppType)
{
    QString name;
    // With byAppType the host and the document table are skipped: a "docx" of the Writer family
    // then gets "esk_tev_16", where the table would give "esk_docx_16".
    if (!byAppType) {
        if (QIcon hostIcon = VDrawHelper::loadFileIconBySuffix(suffix, false, false);
            !hostIcon.isNull())
            return hostIcon;
        name = documentIconName(suffix);
    }
    if (name.isEmpty())
        name = familyIconName(family, suffix);
    // Reached when the family has no icon either, as for a "zip" with an empty family, which gets
    // "esk_zip_16" here.
    if (name.isEmpty())
        name = typeGroupIconName(suffix);
    // A null icon tells the caller that nothing fitted, and chooseLocalIcon() depends on this to
    // try its own fallback.
    return name.isEmpty() ? QIcon() : VDrawHelper::loadIcon(name);
}

// The host is shown a made-up name, so that its answer holds for every file of the type.
QIcon chooseLocalIcon(const QString &suffix)
{
    const QIcon icon = chooseIcon(appTypeOfSuffix(suffix), suffix, false);
    return icon.isNull() ? VDrawHelper::loadIcon(QFileInfo("file." + suffix), true, false) : icon;
}

QIcon localIconOfSuffix(const QString &suffix)
{
    // A folder of numbered parts has as many suffixes as files.
    constexpr int MostSuffixes = 1024;
    static QMutex mutex;
    static QHash<QString, QIcon> icons;

    // The lock is held while an icon is being made too, so two threads asking for the same new
    // suffix do not both make it. The price is that a slow load holds up the others.
    const QMutexLocker locker(&mutex);
    if (const auto found = icons.constFind(suffix); found != icons.cend())
        return *found;
    // At the limit the whole cache is emptied before the insertion, so it never exceeds 1024
    // entries; icons already handed out stay valid, because QIcon shares its data by reference
    // count.
    if (icons.size() >= MostSuffixes)
        icons.clear();
    return *icons.insert(suffix, chooseLocalIcon(suffix));
}

const char *placeIconName(Place place)
{
    switch (place) {
    case Place::Home:
        return "place_home";
    case Place::Desktop:
        return "place_desktop";
    case Place::Documents:
        return "place_documents";
    case Place::Downloads:
        return "place_downloads";
    case Place::Music:
        return "place_music";
    case Place::Pictures:
        return "place_pictures";
    case Place::Videos:
        return "place_videos";
    case Place::FixedDrive:
        return "drive_fixed";
    case Place::RemovableDrive:
        return "drive_removable";
    case Place::RemoteDrive:
        return "drive_remote";
    case Place::OpticalDrive:
        return "drive_optical";
    case Place::Folder:
        break;
    }
    // A plain folder, and any value without a case above, gets the general folder icon.
    return "format_fill_folder";
}

} // namespace

QIcon fileIcon(const QString &appType, const QString &path, bool byAppType)
{
    // The tables are keyed in lower case and looked up exactly, so "DOCX" has to be lowered before
    // the search.
    return chooseIcon(appType.toLower(), suffixOf(path).toLower(), byAppType);
}

QIcon localFileIcon(const QString &path, bool resolveShortcut)
{
    if (path.isEmpty())
        return {};
    // Without resolveShortcut the target is empty, and a shortcut then gets the icon of its own
    // suffix.
    return localFileIconOfTarget(path, resolveShortcut ? shortcutTarget(path) : QString());
}

QIcon localFileIconOfTarget(const QString &path, const QString &linkTarget)
{
    if (path.isEmpty())
        return {};
    // A known target decides by its suffix, so a link to "a.pdf" looks like a PDF whatever the
    // link is called. Lowering here keeps "PDF" and "pdf" in one cache entry.
    return localIconOfSuffix(suffixOf(linkTarget.isEmpty() ? path : linkTarget).toLower());
}

QIcon defaultFolderIcon()
{
    // Loaded on the first call and kept until the program ends, so later calls cost only a shared
    // copy.
    static const QIcon icon = VDrawHelper::loadIcon(QStringLiteral("format_fill_folder"));
    return icon;
}

QIcon iconOfPlace(Place place)
{
    static QHash<int, QIcon> icons;
    if (const auto known = icons.constFind(int(place)); known != icons.cend())
        return *known;
    // Until the theme can be asked, the host's own icon stands in, and is not kept.
    const std::optional<QIcon> themed = platform::placeIcon(place);
    // A theme that answered without a usable icon also leads to the host's icon, but that result
    // is kept below, since the answer is final. Only a missing answer makes the next call ask
    // again.
    const QIcon icon = themed && !themed->isNull()
                           ? *themed
                           : VDrawHelper::loadIcon(QString::fromLatin1(placeIconName(place)));
    if (themed)
        icons.insert(int(place), icon);
    return icon;
}

QIcon desktopFolderIcon()
{
    return iconOfPlace(Place::Desktop);
}

QIcon documentsFolderIcon()
{
    return iconOfPlace(Place::Documents);
}

QIcon downloadsFolderIcon()
{
    return iconOfPlace(Place::Downloads);
}

} // namespace VeskFileListUtil

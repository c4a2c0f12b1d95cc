#include "filetypes.h"

#include "common/storedsettings.h"
#include "dialogflags.h"
#include "veskfilelist/fileinfo.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace VeskFileListUtil {
namespace {

QStringList words(const char *text)
{
    return QString::fromLatin1(text).split(' ');
}

class SuffixSet
{
public:
    explicit SuffixSet(const char *suffixes)
    {
        for (const QString &suffix : words(suffixes))
            m_suffixes.insert(suffix);
    }

    bool contains(const QString &suffix) const { return m_suffixes.contains(suffix.toLower()); }

private:
    QSet<QString> m_suffixes;
};

QHash<QString, QString> familiesBySuffix()
{
    const std::pair<QString, const char *> families[] = {
        {AppType::Writer, "tev tez doc dot docx dotx docm dotm tevq"},
        {AppType::Spreadsheet,
         "ub ubz xls xlt xlsx xlsm xltx xltm xlsb xlam xla xlw odc dbf csv ubq"},
        {AppType::Presentation, "jom joz ppt pps pot pptx ppsx potx pptm ppsm potm wpd jomq"},
        {AppType::Pdf, "pdf epub mobi"},
        {AppType::Ofd, "ofd"},
        {AppType::MindMap, "pof"},
        {AppType::Flowchart, "pom"},
        {AppType::Note, "tevnote"},
    };
    QHash<QString, QString> bySuffix;
    for (const auto &[family, suffixes] : families) {
        for (const QString &suffix : words(suffixes))
            bySuffix.insert(suffix, family);
    }
    return bySuffix;
}

QStringList readOnlineFormatSuffixes()
{
    QStringList suffixes = words(".tdoc .txls .tppt .h5");
    suffixes += storedSetting(SettingsFile::CloudProgram, "onlineFileFormat")
                    .toString()
                    .split(';', Qt::SkipEmptyParts);
    suffixes.removeDuplicates();
    return suffixes;
}

QString itemSuffix(const QModelIndex &index)
{
    return suffixOf(index.data(FileNameRole).toString()).toLower();
}

// The position of the dot before the suffix, or -1.
int suffixDot(const QString &path)
{
    const int dot = path.lastIndexOf('.');
    return dot >= 0 && path.indexOf('/', dot) < 0 ? dot : -1;
}

} // namespace

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString suffixOf(const QString &path)
{
    const int dot = suffixDot(path);
    return dot < 0 ? QString() : path.mid(dot + 1);
}

QString completeBaseNameOf(const QString &path)
{
    const QString name = fileNameOf(path);
    return name.left(suffixDot(name));
}

QString appTypeOfSuffix(const QString &suffix)
{
    static const QHash<QString, QString> families = familiesBySuffix();
    return families.value(suffix.toLower());
}

bool isTextSuffix(const QString &suffix)
{
    static const SuffixSet set("txt log");
    return set.contains(suffix);
}

bool isHtmlSuffix(const QString &suffix)
{
    static const SuffixSet set("html htm mht mhtml");
    return set.contains(suffix);
}

bool isImageSuffix(const QString &suffix)
{
    static const SuffixSet set("png jpg jpeg bmp tga tif tiff psd ico heic gif webp wdp");
    return set.contains(suffix);
}

bool isAudioSuffix(const QString &suffix)
{
    static const SuffixSet set("aac ac3 amr ape cda dts flac m1a m2a m4a mid midi mka mp2 mp3 ogg "
                               "ra tak tta wav wma wv aif m3u aiff rmi snd wax au aifc audio");
    return set.contains(suffix);
}

bool isVideoSuffix(const QString &suffix)
{
    static const SuffixSet set(
        "asf avi wm wmp wmv ram rm rmvb rp rpm rt smi smil dat m1v m2p m2t m2ts m2v mp2v mpe mpeg "
        "mpg mpv2 pss pva tp tpr ts m4b m4p m4v mp4 mpeg4 3g2 3gp 3gp2 3gpp mov qt f4v flv hlv swf "
        "ifo vob amv bik csf divx evo ivm mkv mod mts ogm pmp scm tod vp6 webm xlmv tts dvrms wmz "
        "mp4v wvx wmx wmd asx mpa wpl mpv dvr-ms");
    return set.contains(suffix);
}

bool isThumbnailVideoSuffix(const QString &suffix)
{
    static const SuffixSet set("avi wmp wmv rmvb m1v mpeg m4v mp4 mpeg4 3gp 3gp2 3gpp flv hlv swf "
                               "mkv webm dvrms mp4v mpa dvr-ms");
    return set.contains(suffix);
}

bool isUofSuffix(const QString &suffix)
{
    static const SuffixSet set("uop3 uopt3 uos3 uost3 uot3 uott3");
    return set.contains(suffix);
}

QStringList specialDocumentSuffixes()
{
    static const QStringList suffixes = words("otl motl vsheet form pom pof ckt dbt vt");
    return suffixes;
}

QStringList onlineFormatSuffixes()
{
    static const QStringList suffixes = readOnlineFormatSuffixes();
    return suffixes;
}

bool isOfficeFileSuffix(const QString &path)
{
    static const SuffixSet set("xls xlt ub xlsx xltx csv xlsm xltm doc dotx txt dot tev tez docx "
                               "docm dotm ppt pptx pptm ppsx ppsm pps potx potm joz jom");
    return set.contains(suffixOf(path));
}

bool isOfficeDocument(const QString &path)
{
    static const QStringList families = {AppType::Writer, AppType::Spreadsheet,
                                         AppType::Presentation, AppType::Pdf, AppType::Ofd};
    return families.contains(appTypeOfSuffix(suffixOf(path)));
}

bool isNoteOrReshFile(const QString &path)
{
    static const QStringList suffixes = specialDocumentSuffixes() + words("tevnote resh");
    return suffixes.contains(suffixOf(path).toLower());
}

bool isLinkFile(const QString &path)
{
    return suffixOf(path).toLower() == linkTypeName();
}

bool isFormItem(const QModelIndex &index)
{
    return itemSuffix(index) == QLatin1String("form");
}

bool isNoteItem(const QModelIndex &index)
{
    return itemSuffix(index) == QLatin1String("tevnote");
}

bool isMindMapOrFlowchartItem(const QModelIndex &index)
{
    QString family = index.data(AppTypeRole).toString().toLower();
    if (family.isEmpty())
        family = appTypeOfSuffix(itemSuffix(index));
    return family == AppType::MindMap || family == AppType::Flowchart;
}

bool isOnlineFormatItem(const QModelIndex &index)
{
    return onlineFormatSuffixes().contains('.' + itemSuffix(index), Qt::CaseInsensitive);
}

bool isWebLinkItem(const QModelIndex &index)
{
    const QString origin = index.data(OriginTypeRole).toString();
    return origin.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0;
}

QString linkTypeName()
{
    return QStringLiteral("link");
}

QString linkFolderTypeName()
{
    return QStringLiteral("linkfolder");
}

bool isTemplateFilter(const QString &filterText)
{
    static const QHash<QString, QStringList> patternsByProgram = {
        {AppType::Writer, words("*.tez *.dot *.uott3 *.crtx")},
        {AppType::Spreadsheet, words("*.ubz *.xlt *.uost3 *.crtx")},
        {AppType::Presentation, words("*.joz *.pot *.crtx")},
    };
    const QStringList patterns = patternsByProgram.value(appName().toLower());
    return std::any_of(patterns.cbegin(), patterns.cend(), [&](const QString &pattern) {
        return filterText.contains(pattern, Qt::CaseInsensitive);
    });
}

void buildFileFilter(QString &label, QString &patterns)
{
    const int closingBracket = label.lastIndexOf(')');
    if (closingBracket < 0)
        return;
    label.insert(closingBracket,
                 ';' + QCoreApplication::translate("VeskFileListUtil", "doc online"));

    for (const QString &suffix : specialDocumentSuffixes())
        patterns += "; *." + suffix;
    for (const QString &pattern : patterns.split(';', Qt::SkipEmptyParts))
        patterns += ';' + pattern + '.' + linkTypeName();
}

QString itemKindName(int kind)
{
    if (kind & FileMask)
        return QCoreApplication::translate("VeskFileListUtil", "file");
    if (kind & FolderLikeMask)
        return QCoreApplication::translate("VeskFileListUtil", "folder");
    return {};
}

} // namespace VeskFileListUtil

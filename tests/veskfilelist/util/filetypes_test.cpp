/*
 * Checks how a file's name, its row in a list and the calling program decide its kind, and which
 * filter texts and icons follow from that. Names are split first, the suffix then gives a family,
 * and an application type stored in a row takes precedence over the name. Stored settings and the
 * program's name are state shared by the whole process, so the tests set them before asking.
 */
#include "common/storedsettings.h"
#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"

#include <QFileInfo>
#include <QSettings>

using namespace VeskFileListUtil;

TEST(FileTypes, NamesSplitAsQtSplitsThem)
{
    // QFileInfo gives the expected answers, so no results are written out. The paths cover a dot
    // in a folder's name, a leading or trailing dot and a backslash, which is an ordinary
    // character in a Linux name.
    for (const char *path :
         {"", "a", "a.b", "a.tar.gz", ".profile", "a.", "/x.y/a", "/x.y/a.b", "/x.y/", "a\\b.c"}) {
        const QFileInfo file(path);
        EXPECT_EQ(fileNameOf(path), file.fileName()) << path;
        EXPECT_EQ(suffixOf(path), file.suffix()) << path;
        EXPECT_EQ(completeBaseNameOf(path), file.completeBaseName()) << path;
    }
}

TEST(FileTypes, SuffixesIgnoreCase)
{
    const std::pair<const char *, const char *> families[] = {
        {"DOCX", "tev"}, {"csv", "ub"},      {"ppsx", "rol"},    {"epub", "pdf"},
        {"txt", ""},     {"pof", "po_mind"}, {"pom", "po_flow"}, {"", ""},
    };
    for (const auto &[suffix, family] : families)
        EXPECT_EQ(appTypeOfSuffix(suffix), family) << suffix;

    // These take a file name, not a bare suffix: "doc" has no dot and is therefore refused.
    EXPECT_TRUE(isOfficeFileSuffix("x.TXT") && isOfficeDocument("x.OFD"));
    EXPECT_FALSE(isOfficeDocument("x.txt") || isOfficeDocument("x.pof")
                 || isOfficeFileSuffix("doc"));
    EXPECT_TRUE(isNoteOrReshFile("a.RESH") && isNoteOrReshFile("a.vsheet") && isLinkFile("a.Link"));
    EXPECT_FALSE(isNoteOrReshFile("a.doc"));
}

TEST(FileTypes, RowsAreToldByFamilyThenByName)
{
    // The list is matched without regard to case, so a.two fits .TWO. The settings are held in
    // memory, and without the reread the new value might not be seen.
    QSettings("halvoren", "tevcloud").setValue("onlineFileFormat", ".one;.TWO;");
    rereadStoredSettings();
    FileInfoList rows = test::items({"a.TEVNOTE", "form", "a.POM", "a.pof", "a.two", "a.h5"});
    // The stored type outweighs the suffix: this row is a.pof, yet it no longer counts as a mind
    // map.
    rows[3].details.edit().appType = AppType::Writer;
    const test::ListModel model(rows);

    EXPECT_TRUE(isNoteItem(model.index(0)));
    EXPECT_FALSE(isFormItem(model.index(1)) || isOnlineFormatItem(model.index(1)));
    EXPECT_TRUE(isMindMapOrFlowchartItem(model.index(2)));
    EXPECT_FALSE(isMindMapOrFlowchartItem(model.index(3)));
    EXPECT_TRUE(isOnlineFormatItem(model.index(4)) && isOnlineFormatItem(model.index(5)));
}

TEST(FileTypes, TemplatesDependOnTheCallingProgram)
{
    // The answer depends on the program's name, which has to be set before each group of checks;
    // *.crtx is a template filter for UB but not for pdf.
    setAppName("UB");
    EXPECT_TRUE(isTemplateFilter("Template (*.XLTX)") && isTemplateFilter("*.crtx"));
    EXPECT_FALSE(isTemplateFilter("*.dotx"));
    setAppName("pdf");
    EXPECT_FALSE(isTemplateFilter("*.crtx"));
}

TEST(FileTypes, AFilterGainsTheSpecialKindsAndTheirLinks)
{
    // A label without patterns in parentheses leaves the patterns as they are.
    QString label = "Common Files";
    QString patterns = "*.tev;*.doc";
    buildFileFilter(label, patterns);
    EXPECT_EQ(patterns, "*.tev;*.doc");

    // The patterns still hold *.tev;*.doc from the first call. The addition goes into the last
    // parentheses, not into "(all)". Nine kinds join the two patterns, then all eleven are
    // repeated with .link, which makes 22.
    label = "Common (all) Files(*.tev)";
    buildFileFilter(label, patterns);
    EXPECT_EQ(label, "Common (all) Files(*.tev;doc online)");
    EXPECT_EQ(patterns,
              "*.tev;*.doc; *.otl; *.motl; *.vsheet; *.form; *.pom; *.pof; *.ckt; *.dbt; *.vt;"
              "*.tev.link;*.doc.link; *.otl.link; *.motl.link; *.vsheet.link; *.form.link;"
              " *.pom.link; *.pof.link; *.ckt.link; *.dbt.link; *.vt.link");
}

TEST(FileIcons, ComeFromTheSuffixThenTheFamilyThenTheGroup)
{
    test::setOption("switches/EnableNonfinanceOFDIcon", true);
    // Each case gives the family, the name, whether the family goes first, and the icon's name.
    // With "tev" and x.PPSX the suffix wins and gives the joz icon; with "ROL" and x.docx the flag
    // lets the family win. For x.txt the family ub is used before any icon of the suffix's group.
    const std::tuple<const char *, const char *, bool, const char *> cases[] = {
        {"tev", "x.PPSX", false, "esk_joz_16"},    {"ROL", "x.docx", true, "esk_joz_16"},
        {"", "x.uot3", false, "esk_uot3"},         {"pdf", "book.EPUB", true, "esk_ebook_24"},
        {"ub", "x.txt", false, "esk_ub_16"},       {"", "x.ofd", false, "esk_ofd_nonfinance_16"},
        {"", "x.rpm", false, "esk_zip_16"},        {"", "x.tar", false, "esk_zip_16"},
        {"", "x.mkv", false, "format_fill_video"}, {"", "README", false, ""},
    };
    for (const auto &[family, name, byFamily, icon] : cases)
        EXPECT_EQ(fileIcon(family, name, byFamily).name(), icon) << name;

    // With true the icon follows the link's target, a.pdf; with false it follows the link's own
    // name.
    const QString link = test::makeLink("link.txt", "a.pdf");
    EXPECT_EQ(localFileIcon(link, true).name(), "esk_pdf_16");
    EXPECT_EQ(localFileIcon(link, false).name(), "esk_txt_16");
    EXPECT_TRUE(localFileIcon({}, false).isNull());
}

TEST(FileIcons, TheThemeHasAPictureForEveryType)
{
    // An icon that finds no picture gives a null image, which must be ruled out before a pixel is
    // read. A picture with a transparent centre counts as missing too.
    const auto isDrawn = [](const QIcon &icon) {
        const QImage image = icon.pixmap(32).toImage();
        return !image.isNull() && qAlpha(image.pixel(image.rect().center())) > 0;
    };
    const QString suffixes = "docx pptx xlsx pdf epub doc ppt xls dot pot xlt pof pos ofd tev jom "
                             "ub tez joz ubz uop3 uopt3 uos3 uost3 uot3 uott3 resh otl dbt tevnote "
                             "form h5 txt xml htm url exe png svg ttf zip mp3 avi unknown";
    for (const QString &suffix : suffixes.split(' '))
        EXPECT_TRUE(isDrawn(localFileIcon("a." + suffix, false))) << suffix.toStdString();
    // Counts through the enumerators as numbers from 0 to OpticalDrive, so a place declared after
    // that one would go untested.
    for (int place = 0; place <= int(platform::Place::OpticalDrive); ++place)
        EXPECT_TRUE(isDrawn(iconOfPlace(platform::Place(place)))) << place;
}

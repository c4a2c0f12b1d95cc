/*
 * Checks, without opening a window, the rules by which a file dialog reads type filters, completes
 * and numbers names, resolves typed paths, finds rows and fits itself to a screen. Most tests walk
 * a table and compare one call per row with the expected value. Case, Patterns and Rows are shared
 * by the tests on names and types. The history test depends on the order of its calls, because the
 * records that it adds stay stored for its later checks.
 */
#include "support/testing.h"

#include "shell/cloudspacereminder.h"
#include "shell/filenamehistory.h"
#include "shell/rules/filetypefilters.h"
#include "shell/rules/savenames.h"
#include "shell/rules/typednames.h"
#include "shell/windowgeometry.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/filetypes.h"

#include <QStandardItemModel>

using testing::ElementsAre;

namespace {

// Each test decides what the middle string means: an extension, a type pattern, a taken name or a
// folder. Several loops unpack the fields by position, so their order must stay.
struct Case
{
    QString input;
    QString argument;
    QString expected;
};

// Docx, doc, pdf and txt count as on offer; odt and final do not. The tables below rest on that
// difference.
const QStringList Patterns = filterPatterns("Word|*.docx; *.doc|PDF|*.pdf|Text|*.txt");

class Rows : public QStandardItemModel
{
public:
    Rows(const QStringList &names, int kind)
    {
        for (const QString &name : names) {
            auto *item = new QStandardItem;
            item->setData(name, DisplayNameRole);
            item->setData(VeskFileListUtil::completeBaseNameOf(name), BaseNameRole);
            // A name without a dot becomes a folder whatever kind is passed, so "notes" and
            // "notes.txt" give a folder and a file in one model.
            item->setData(name.contains('.') ? kind : LocalFolderKind, KindRole);
            appendRow(item);
        }
    }

    QString find(const QStringList &names) const
    {
        QStringList found;
        for (const QModelIndex &index : indexesForNames(*this, names))
            found.append(index.data(DisplayNameRole).toString());
        return found.join(',');
    }
};

} // namespace

TEST(FileTypes, AreReadLeniently)
{
    // The pair without a name is dropped, which leaves two types, and the last name gets empty
    // patterns because nothing follows it.
    const QVector<FileTypeFilter> types = parseFileTypes("|*.x|B (*.b; *.*)|*.b; *.*|C");
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(fileTypeLabel(types[0].name), "B (*.b *)");
    EXPECT_EQ(types[0].patterns, "*.b; *.*");
    EXPECT_EQ(types[1].patterns, "");

    const QString filters = "Word(*.docx;*.doc)|*.docx;*.doc|PDF(*.pdf)|*.pdf";
    EXPECT_TRUE(isSuffixInFilters("PDF", filterPatterns(filters)));
    EXPECT_TRUE(isSuffixInFilters(".doc", filterPatterns(filters, true)));
    EXPECT_FALSE(isSuffixInFilters("pdf", filterPatterns(filters, true)));
    EXPECT_TRUE(isSuffixInFilters("any", filterPatterns("All|*.*")));
}

TEST(FileTypes, TheProposedNameGetsTheDefaultExtension)
{
    const Case cases[] = {
        {"report", "docx", "report.docx"},
        {"report.pdf", "docx", "report.docx"},
        {"report.final", "docx", "report.final.docx"},
        {"report.pdf", ".docx", "report.pdf"},
        {"report.pdf", "", "report.pdf"},
        {"", "docx", ""},
    };
    for (const auto &[name, extension, expected] : cases)
        EXPECT_EQ(initialFileName(name, extension, Patterns), expected);
}

TEST(FileTypes, ChoosingATypeReplacesOnlyASuffixThatIsOnOffer)
{
    // Of several chosen patterns the last that is not empty gives the suffix: "*.docx; *.doc"
    // turns report.TXT into report.doc, and "*.tez; " gives tez. A wildcard leaves the name alone.
    // A suffix that only resembles one on offer, as "do" does, is kept and the new one appended.
    const Case cases[] = {
        {"report.txt", "*.docx", "report.docx"},
        {"report.TXT", "*.docx; *.doc", "report.doc"},
        {"report.final", "*.docx", "report.final.docx"},
        {"plan.do", "*.docx", "plan.do.docx"},
        {"v1.x", "*.docx", "v1.x.docx"},
        {"report", "all", "report.all"},
        {"", "*.docx", ".docx"},
        {"report.txt", "*.tez; ", "report.tez"},
        {"report.txt", "*.*", "report.txt"},
        {"report.txt", "*", "report.txt"},
        {"report.txt", "*.do?", "report.txt"},
        {"report.txt", "", "report.txt"},
    };
    for (const auto &[name, chosen, expected] : cases)
        EXPECT_EQ(fileNameForType(name, chosen, Patterns), expected);
    EXPECT_EQ(fileNameForType("report.odt", "*.docx", Patterns, true), "report.docx");
}

TEST(FileTypes, ASavedNameEndsInASuffixThatIsOnOffer)
{
    // Here the first chosen pattern is appended, and a suffix of another type on offer is enough:
    // report.doc stays under "*.pdf". In the last row the first pattern has a wildcard, so nothing
    // is added although txt follows.
    const Case cases[] = {
        {"report", "*.docx; *.doc", "report.docx"},
        {"a.odt", "*.docx; *.doc", "a.odt.docx"},
        {"Report.DOCX", "*.docx", "Report.DOCX"},
        {"report.doc", "*.pdf", "report.doc"},
        {"", "*.docx", ".docx"},
        {"a.tar.gz", "*.tar.gz", "a.tar.gz"},
        {"report", "*.*", "report"},
        {"report", "*", "report"},
        {"report", "*.do?;*.txt", "report"},
    };
    for (const auto &[typed, chosen, expected] : cases)
        EXPECT_EQ(completedFileName(typed, chosen, Patterns), expected);
}

TEST(SaveNames, ADuplicateContinuesOnlyACounterAtTheEnd)
{
    const Case cases[] = {
        {"report.DOCX", "", "report(1).docx"},
        {"report.docx", "report(1).docx", "report(2).docx"},
        {"report(2).docx", "", "report(3).docx"},
        {"Budget (2024).docx", "", "Budget (2024)(1).docx"},
        {"a(2)final.docx", "", "a(2)final(1).docx"},
        {"a(999).docx", "", "a(999)(1).docx"},
        {"(3).docx", "", "(3)(1).docx"},
        {"name", "", "name(1)"},
        {"report(998).docx", "report(999).docx", ""},
    };
    for (const Case &row : cases) {
        // The input's own name is not reported as taken, yet it gets a number. Continuing from 998
        // with 999 taken yields an empty name instead of 1000.
        const auto isTaken = [&](const QString &name) { return name == row.argument; };
        EXPECT_EQ(freeDuplicateName(row.input, isTaken).fileName(), row.expected);
    }
}

TEST(SaveNames, LimitsCountBytesAndNamesMustTravel)
{
    EXPECT_EQ(exceededLengthLimit("/a", QString(255, 'x')), 0);
    // Each of these characters takes three bytes in UTF-8, so 90 of them make 270 and exceed 255.
    EXPECT_EQ(exceededLengthLimit("/a", QString(90, u'文')), 255);
    EXPECT_EQ(exceededLengthLimit('/' + QString(4092, 'd'), "x"), 0);
    // The folder has 4093 characters. A slash and one more make 4095, which fits; two more make
    // 4096.
    EXPECT_EQ(exceededLengthLimit('/' + QString(4092, 'd'), "xy"), 4095);

    for (const QChar character : QString("\\/:*?\"<>|\n\t\r"))
        EXPECT_FALSE(isValidFileName('a' + QString(character))) << character.unicode();
    EXPECT_TRUE(isValidFileName("50% #1 & ü.docx"));
}

TEST(TypedNames, OnlyASlashOrTwoLeadingBackslashesMakeAPath)
{
    for (const char *path : {"a/b", "/", R"(\\srv\a)", ".."})
        EXPECT_TRUE(isTypedPath(path)) << path;
    for (const char *name : {R"(a\b)", R"(\a)", "c:", "..."})
        EXPECT_FALSE(isTypedPath(name)) << name;

    const Case cases[] = {
        {"/x/./y/../a.docx", "", "/x/a.docx"},
        {"//x", "/w", "/x"},
        {"sub/a\\b", "/w", "/w/sub/a\\b"},
        {"sub/a", "/", "/sub/a"},
        {"../../../a", "/w", "/a"},
        {"..", "/", "/"},
        {"sub/a", "", ""},
        {"sub/a", ":FileList_LocalRootDirIdentifier", ""},
    };
    for (const auto &[typed, folder, expected] : cases)
        EXPECT_EQ(absoluteTypedPath(typed, folder), expected);
}

TEST(TypedNames, AnExactNameWinsAndAnAmbiguousOneFindsNothing)
{
    const QStringList names{"Report.docx", "report.docx", "Plan.pdf", "notes", "notes.txt"};
    const Rows local(names, LocalFileKind);
    EXPECT_EQ(local.find({"report.docx", "plan.PDF"}), "report.docx,Plan.pdf");
    EXPECT_EQ(local.find({"plan", "notes", "report"}), "Plan.pdf,notes,report.docx");
    // Two rows differ from this name in letter case alone and neither is exact, so none is chosen.
    // Among cloud rows, below, the first of them is taken.
    EXPECT_EQ(local.find({"REPORT.docx"}), "");
    EXPECT_EQ(local.find({"report.doc"}), "");
    EXPECT_EQ(local.find({"Plan.pdf", "none"}), "");
    EXPECT_EQ(Rows(names, CloudFileKind).find({"REPORT.docx"}), "Report.docx");
}

TEST(TypedNames, ASelectionIsQuotedOnlyWhenItHasSeveralRows)
{
    const Rows rows({"a.docx", "folder", QString(32767, 'x') + ".pdf"}, LocalFileKind);
    const auto row = [&](int number) { return rows.index(number, 0); };
    const auto text = [](const QModelIndexList &indexes) {
        return fileNameTextOfSelection(SelectedIndexes::of(indexes));
    };
    EXPECT_EQ(text({row(0)}), "a.docx");
    // The folder is left out of the text but still counts as a selected row, so the file is
    // quoted.
    EXPECT_EQ(text({row(1), row(0)}), "\"a.docx\" ");
    EXPECT_EQ(text({row(1)}), "");
    EXPECT_EQ(text({row(0), row(2)}), "");
}

TEST(History, KeepsTheTenNewestWholeRecords)
{
    for (const char *record : {"/a.docx", "/a.doc", "/a.docx", ""})
        addHistoryRecord(record, SaveHistoryRecords);
    // The newest comes first. Adding /a.docx again does not move it to the front, and the empty
    // record is not kept.
    EXPECT_THAT(historyRecords(SaveHistoryRecords), ElementsAre("/a.doc", "/a.docx"));
    EXPECT_THAT(historyRecords(OpenHistoryRecords), ElementsAre());

    for (int number = 0; number < 9; ++number)
        addHistoryRecord(QString("/%1").arg(number), SaveHistoryRecords);
    // Nine more records make eleven, so the oldest, /a.docx, falls out.
    EXPECT_EQ(historyRecords(SaveHistoryRecords).join(""), "/8/7/6/5/4/3/2/1/0/a.doc");
}

TEST(Geometry, AWindowIsCutToTheScreenAndMovedOntoIt)
{
    const QRect screen(100, 20, 1000, 700);
    EXPECT_EQ(fittedInto({200, 50, 800, 600}, screen), QRect(200, 50, 800, 600));
    // The screen ends at 100 + 1000 = 1100, so a width of 800 has to start at 300 or before.
    EXPECT_EQ(fittedInto({900, -50, 800, 600}, screen), QRect(300, 20, 800, 600));
    EXPECT_EQ(fittedInto({0, 500, 2000, 600}, screen), QRect(100, 120, 1000, 600));
}

TEST(CloudSpace, TheReminderStartsAtNinetyPercent)
{
    EXPECT_EQ(cloudSpaceTipText(89, 100), "");
    EXPECT_EQ(cloudSpaceTipText(5, 0), "");
    EXPECT_TRUE(cloudSpaceTipText(90, 100).contains("running out"));
    EXPECT_TRUE(cloudSpaceTipText(100, 100).contains("is full"));
    EXPECT_TRUE(cloudSpaceTipText(101, 100).contains("is full"));
}

TEST(SaveNames, OnlyARegularFileOrAFreeNameTakesADocument)
{
    using platform::FileKind;
    // A name that is taken although nothing is found behind it is a link without a target, and is
    // told apart from a free name.
    const struct
    {
        FileKind kind;
        bool isNameTaken;
        WriteTarget target;
    } cases[] = {
        {FileKind::Regular, true, WriteTarget::Writable},
        {FileKind::Missing, false, WriteTarget::Writable},
        {FileKind::Missing, true, WriteTarget::DanglingLink},
        {FileKind::Special, true, WriteTarget::NoFile},
        {FileKind::Unknown, true, WriteTarget::NoFile},
        {FileKind::Folder, true, WriteTarget::NoFile},
    };
    for (const auto &c : cases)
        EXPECT_EQ(writeTargetOf(c.kind, c.isNameTaken), c.target) << int(c.kind);
}

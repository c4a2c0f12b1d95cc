/*
 * Checks the texts shown for a row, namely sizes, times, places and elided names, and the settings
 * a dialog keeps between uses. The text functions are compared with fixed tables, for which the
 * time zone and the current day are pinned. The settings tests share process-wide state: the
 * dialog type picks the slot for a location, locations are written in the background, and switches
 * have both a kept and a fresh reading.
 */
#include "support/listmodel.h"
#include "support/testing.h"

#include "common/backgroundwriter.h"
#include "common/storedsettings.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/itemtexts.h"

#include <brulite/vsettings.h>

#include <QFont>
#include <QFontMetrics>

using namespace VeskFileListUtil;

TEST(ItemTexts, SizesChangeUnitAtPowersOf1024)
{
    // The unit is chosen before rounding: 1048575 bytes are still below 1 MB, and 1023.999 KB
    // rounds to 1024.00KB. PB is the last unit, so the largest value gives 2^64 / 2^50 =
    // 16384.00PB.
    const std::pair<quint64, const char *> cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1536, "1.50KB"},
        {1048575, "1024.00KB"},
        {1048576, "1.00MB"},
        {(1ULL << 40) - 1, "1024.00GB"},
        {1ULL << 50, "1.00PB"},
        {~0ULL, "16384.00PB"},
    };
    for (const auto &[size, text] : cases)
        EXPECT_EQ(formatFileSize(size), text);
}

TEST(ItemTexts, TimesAreLocalAlsoWhenTheClocksChange)
{
    // One hour ahead of UTC, and two from the last Sunday of March, here 28 March 2021 at 01:00
    // UTC. It is set before the first conversion to local time.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const auto utc = [](const char *text) { return QDateTime::fromString(text, Qt::ISODate); };
    RelativeTimeFormatter formatter(QDate(2021, 3, 29));
    // On the day of the change 00:30 UTC is 01:30, one hour ahead, while 21:59:59 UTC is 23:59:59,
    // two hours ahead. Using one offset for the whole day would get one of them wrong. Tomorrow
    // gets a plain date, like the days before yesterday.
    const std::pair<const char *, const char *> cases[] = {
        {"2021-03-29T13:04:05Z", "today 15:04:05"},
        {"2021-03-28T22:00:00Z", "today 00:00:00"},
        {"2021-03-28T21:59:59Z", "yesterday 23:59:59"},
        {"2021-03-28T00:30:00Z", "yesterday 01:30:00"},
        {"2021-03-27T22:59:59Z", "2021-03-27"},
        {"2021-03-29T22:00:00Z", "2021-03-30"},
        {"1960-01-01T12:00:00Z", "1960-01-01"},
        {"invalid", ""},
    };
    for (const auto &[time, text] : cases)
        EXPECT_EQ(formatter.format(utc(time)), text) << time;
    // A long list holds one text for the files saved in one second.
    EXPECT_TRUE(formatter.format(utc("2021-03-29T13:04:06.100Z"))
                    .isSharedWith(formatter.format(utc("2021-03-29T13:04:06.900Z"))));

    EXPECT_EQ(formatDateTime(utc("2021-03-29T13:04:05Z")), "2021/03/29 15:04");
    EXPECT_EQ(formatDateTime({}), "");
}

TEST(ItemTexts, PlaceAndIdentityDependOnTheKind)
{
    // The texts are the location, the identity and the folder path, in that order. A cloud folder
    // is identified by its item key 1@2, a cloud file by its file id 1.
    const std::pair<int, QStringList> cases[] = {
        {LocalFolderKind, {"/folder", "/folder/a", "/folder/a"}},
        {LocalFileKind, {"/folder", "", ""}},
        {CloudFolderKind, {"Shares", "1@2", "Shares"}},
        {CloudFileKind, {"Shares", "1", ""}},
        {SpecialLocationKind, {"", "", ""}},
    };
    for (const auto &[kind, texts] : cases) {
        FileInfo info = test::item("a", kind);
        FileDetails &details = info.details.edit();
        details.locationPath = "Shares";
        details.itemKey = "1@2";
        details.fileId = "1";
        const test::ListModel model({info});
        const QModelIndex row = model.index(0);
        EXPECT_EQ(QStringList({itemLocationText(row), itemIdentity(row), folderLocationPath(row)}),
                  texts);
    }
}

TEST(ItemTexts, OnlyTheLastLineIsElided)
{
    const QFontMetrics metrics{QFont()};
    // Room for five digits and two spare pixels, so that a full line holds 00000.
    const int width = 5 * metrics.horizontalAdvance('0') + 2;
    const QString text(30, '0');
    const QString elided = metrics.elidedText(text, Qt::ElideRight, width);

    EXPECT_EQ(elideToLines(metrics, "000", width, 2), "000");
    EXPECT_EQ(elideToLines(metrics, text, width, 0), elided);
    EXPECT_EQ(elideToLines(metrics, text, width, 3), "00000\n00000\n" + elided);
    // Even a width that fits no character must end, with text on three lines and thus two breaks.
    EXPECT_EQ(elideToLines(metrics, text, 0, 3).count('\n'), 2);
}

TEST(HostSettings, EachKindOfDialogRemembersItsOwnLocation)
{
    const QString opener = "FD_Tev_OpenFileMenu";
    // The empty name and FD_Other share one slot. The second save gives no LastId, and the load
    // below expects it empty, so a save must also clear what it does not mention.
    saveLastLocation({{"LastPath", "/insert"}, {"LastId", "stale"}}, "");
    saveLastLocation({{"LastPath", "/a/b\\c"}}, "FD_Other");
    saveLastLocation({{"LastPath", "/open"}}, opener);
    // From here the same opener writes to the slot for saving; its /open must survive.
    setFileDialogType(SaveDialog);
    saveLastLocation({{"LastPath", "/save"}}, opener);

    // Saving returns before the settings are written, so reading them directly has to wait.
    ASSERT_TRUE(BackgroundWriter::waitUntilWritten(std::chrono::minutes(1)));
    EXPECT_EQ(VCommonSettings().value("EskPicker/PathMemoryInfo/saveTypeCommonPathInfo/LastPath"),
              "/save");
    setFileDialogType(OpenDialog);
    EXPECT_EQ(loadLastLocation(opener).value("LastPath"), "/open");
    const QMap<QString, QString> expected = {
        {"LastPath", "/a/b\\c"}, {"LastId", ""}, {"LastGroupId", ""}, {"LastFileId", ""}};
    EXPECT_EQ(loadLastLocation(""), expected);
}

TEST(HostSettings, SwitchesAreKeptFromTheirFirstReading)
{
    // The case of the stored text counts: "False" leaves the switch on, "false" turns it off.
    VTEVCloudSettings().setValue("usercenter/recentFile2020", "False");
    VCommonSettings().setValue("enableTransferAssistance", true);
    rereadStoredSettings();
    EXPECT_TRUE(isRecentFile2020() && isTransferAssistanceOn());

    VTEVCloudSettings().setValue("usercenter/recentFile2020", "false");
    // The stored enableTransferAssistance is still true, so it is this option that turns the fresh
    // reading off.
    test::setOption("switches/TEVLiteVersion", true);
    rereadStoredSettings();
    EXPECT_FALSE(isRecentFile2020Enabled() || isTransferAssistanceEnabled());
    EXPECT_TRUE(isRecentFile2020() && isTransferAssistanceOn());
}

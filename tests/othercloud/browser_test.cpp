/*
 * Drives the browser for other cloud drives in both its modes, download and upload, against a test
 * cloud whose drives are plain folders in the test profile. A test opens a provider, clicks rows
 * and presses Return, lets the cloud come to rest, and then reads the title, the rows, the current
 * page or the recorded download and upload signals. Faults set on the cloud and events sent
 * through it stand for slow, broken or lost services. The last tests grab widgets as images to
 * check centred text and visible focus.
 */
#include "images.h"
#include "support/testcloud.h"

#include "othercloud/vthirdcloudconfirmdialog.h"
#include "othercloud/vthirdcloudctrl.h"
#include "othercloud/vthirdcloudfiletableview.h"

#include <cloudservice/vlumoeventobject.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

using testing::ElementsAre;

class OtherCloud : public WithBrowserImages
{
protected:
    static QString drive(const QString &path) { return test::profilePath("cloud/" + path); }

    // The browser asks for the accounts as it is made, so the drive must be there before it.
    static bool fillDrive()
    {
        for (const char *file : {"a.docx", "b.docx", "c.pdf", "Docs/inner.docx", "Docs/Deep/x.pdf"})
            test::writeFile(drive("dropbox/") + file, "content");
        // Gives m_driveFilled a value to be initialised with, which is what makes the call run
        // among the member initialisers.
        return true;
    }

    void open(bool download, const QString &source = "dropbox")
    {
        m_browser.setDownloadMode(download);
        // Name and patterns alternate, so the type box has index 0 for Documents, 1 for PDF and 2
        // for All; the tests switch by these numbers.
        m_browser.setFileTypeFilters("Documents|*.doc;*.docx|PDF|*.pdf|All|*.*", 0);
        m_browser.setFileName("/home/u/plan v1.2.docx");
        m_browser.resize(760, 520);
        m_browser.show();
        m_browser.onShowThirdCloudPage(source);
        settle();
    }

    // A failed ASSERT leaves only this function, and the calling test goes on.
    void settle() { ASSERT_TRUE(m_cloud.waitUntilIdle()); }

    QString page() const
    {
        // The class name comes from the meta object of the page itself, so it tells the pages
        // apart through a plain QWidget pointer.
        return m_browser.findChild<QStackedWidget *>()->currentWidget()->metaObject()->className();
    }

    QString title() const { return m_browser.findChild<QLabel *>("thirdcloud_title")->text(); }

    // Read from the table's model, so files that the current type filters out are not in the list.
    QStringList rows() const
    {
        QStringList names;
        for (int row = 0; row < m_table->model()->rowCount(); ++row)
            names.append(m_table->model()->index(row, 0).data().toString());
        return names;
    }

    void clickRow(const QString &name)
    {
        // The name must be among the rows: otherwise the index is invalid and the click goes to no
        // meaningful place.
        const QRect cell = m_table->visualRect(m_table->model()->index(rows().indexOf(name), 0));
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    void clickButton(const QString &textOrName)
    {
        for (QPushButton *button : m_browser.findChildren<QPushButton *>()) {
            // Buttons such as last_folder are found by object name, others such as Download by
            // their text. The first match is clicked.
            if (button->text() == textOrName || button->objectName() == textOrName)
                return QTest::mouseClick(button, Qt::LeftButton);
        }
        ADD_FAILURE() << "No button " << qPrintable(textOrName);
    }

    // The key goes to the table in upload mode as well, where it saves under the name in the
    // field.
    void pressReturn() { QTest::keyClick(m_table, Qt::Key_Return); }

    void enter(const QString &folder)
    {
        clickRow(folder);
        pressReturn();
        settle();
    }

    void broadcast(const QString &step, const QString &details)
    {
        // The details travel as a string of JSON inside the map, not as a nested map.
        emit m_cloud.events()->signal_broadcastEx(
            QVariantMap{{"action", "othercloud"}, {"step", step}, {"res", details}});
        settle();
    }

    // Empty, and a failure, when nothing was uploaded.
    QString savedPath() const
    {
        if (m_uploads.isEmpty()) {
            ADD_FAILURE() << "Nothing was uploaded";
            return {};
        }
        // The signal brings the bare file name and the browser the folder, and a test compares the
        // two joined.
        return m_browser.selectedFilePath() + '/'
               + m_uploads.last()[0].toMap()["fileName"].toString();
    }

    test::Cloud m_cloud;
    // Members are initialised in the order of their declaration, so this has to stay between the
    // cloud and the browser.
    const bool m_driveFilled = fillDrive();
    VThirdCloudCtrl m_browser;
    QTableView *m_table = m_browser.findChild<QTableView *>();
    QLineEdit *m_name = m_browser.findChild<QLineEdit *>();
    QComboBox *m_types = m_browser.findChild<QComboBox *>();
    // The spies come after the browser they watch, since they connect to it as they are made.
    QSignalSpy m_downloads{&m_browser, &VThirdCloudCtrl::sigDownloadThirdCloudFile};
    QSignalSpy m_uploads{&m_browser, &VThirdCloudCtrl::sigUploadThirdCloudFile};
};

TEST_F(OtherCloud, BrowsesFiltersAndGoesBack)
{
    open(true);
    EXPECT_THAT(rows(), ElementsAre("Docs", "a.docx", "b.docx"));
    enter("Docs");
    enter("Deep");
    m_types->setCurrentIndex(1);
    EXPECT_EQ(title(), "Dropbox/Docs/Deep");
    EXPECT_THAT(rows(), ElementsAre("x.pdf"));

    // The first button goes back from Deep to Docs, the second up from Docs to the root. The PDF
    // filter chosen in Deep still holds there, so c.pdf is listed and the .docx files are not.
    clickButton("last_folder");
    clickButton("parent_folder");
    settle();
    EXPECT_EQ(title(), "Dropbox/");
    EXPECT_THAT(rows(), ElementsAre("Docs", "c.pdf"));
    EXPECT_FALSE(m_browser.findChild<QPushButton *>("parent_folder")->isEnabled());
}

TEST_F(OtherCloud, DownloadsTheHighlightedFileAndNoHiddenOne)
{
    // Above 2,147,483,647, the largest signed 32-bit number, so a size squeezed through an int
    // would come out wrong.
    constexpr qint64 HugeSize = 3'000'000'000;
    ASSERT_TRUE(QFile::resize(drive("dropbox/b.docx"), HugeSize));
    open(true);
    clickRow("a.docx");
    // Moves the highlight from a.docx to b.docx, so the download must follow the highlight and not
    // the last click.
    QTest::keyClick(m_table, Qt::Key_Down);
    clickButton("Download");
    ASSERT_EQ(m_downloads.size(), 1);
    const QVariantMap chosen = m_downloads[0][0].toMap();
    EXPECT_EQ(chosen["fileName"], "b.docx");
    EXPECT_EQ(chosen["filePath"], "/b.docx");
    EXPECT_EQ(chosen["fileSize"], HugeSize);

    // The PDF filter hides b.docx, the file highlighted until now. Return must then neither
    // download it again nor enter Docs.
    m_types->setCurrentIndex(1);
    pressReturn();
    settle();
    EXPECT_EQ(m_downloads.size(), 1);
    EXPECT_EQ(title(), "Dropbox/");
}

TEST_F(OtherCloud, UploadsIntoTheOpenFolderUnderAPlainName)
{
    open(false);
    // Saves under the name given to setFileName in open(), of which only the part after the last
    // slash counts.
    pressReturn();
    EXPECT_EQ(savedPath(), drive("dropbox/plan v1.2.docx"));

    enter("Docs");
    for (const char *refused : {"", " ", ".", "..", "../x.docx", "a\\b"}) {
        m_name->setText(refused);
        pressReturn();
    }
    // The one upload is the first, into the root; none of the refused names has added another.
    EXPECT_EQ(m_uploads.size(), 1);

    // Under Documents a name without a suffix gets .docx, so "a" becomes a.docx, while
    // "report.final" already has one and stays. All files adds nothing to "notes".
    const std::tuple<int, QString, QString> cases[] = {
        {0, "a", "a.docx"}, {0, "report.final", "report.final"}, {2, "notes", "notes"}};
    for (const auto &[type, typed, saved] : cases) {
        m_types->setCurrentIndex(type);
        m_name->setText(typed);
        pressReturn();
        EXPECT_EQ(savedPath(), drive("dropbox/Docs/" + saved));
    }
    // The index is reported as text and counts from one: the box stands at 2, so it reads "3".
    EXPECT_EQ(m_browser.fileTypeIndex(), "3");
}

// A character that turns the text around shows as a mark in the title and in the name field, so
// that the name cannot pass for another; the name is uploaded as it is.
TEST_F(OtherCloud, ANameShowsItsMarksInTheTitleAndTheFieldAndIsUploadedAsItIs)
{
    const QString turned = QStringLiteral("inv\u202excod");
    const QString shown = QStringLiteral("inv<U+202E>xcod");
    // Written before open() lists the root, so that the folder is among the rows.
    test::writeFile(drive("dropbox/") + turned + "/inner.docx");
    open(false);
    m_browser.setFileName("/home/u/" + turned + ".docx");
    EXPECT_EQ(m_name->text(), shown);
    pressReturn();
    EXPECT_EQ(savedPath(), drive("dropbox/") + turned + ".docx");

    // The row is found by its raw name, so the table's data keeps the character and only the title
    // shows the mark.
    enter(turned);
    EXPECT_EQ(title(), "Dropbox/" + shown);
}

TEST_F(OtherCloud, AsksBeforeOverwritingEvenAHiddenFile)
{
    open(false);
    m_name->setText("c.pdf");
    // The question runs its own event loop inside pressReturn(), which does not return until it is
    // answered. The answer therefore has to be queued beforehand.
    QTimer::singleShot(0, [] {
        QTest::keyClick(QApplication::activeModalWidget()->focusWidget(), Qt::Key_Return);
    });
    pressReturn();

    for (const char *answer : {"No", "Yes"}) {
        // Checks the answer given before this turn: first the plain Return on the question, which
        // must count as No, then the click on No.
        EXPECT_EQ(m_uploads.size(), 0);
        QTimer::singleShot(0, [&] { clickButton(answer); });
        pressReturn();
    }
    ASSERT_EQ(m_uploads.size(), 1);
    EXPECT_EQ(savedPath(), drive("dropbox/c.pdf"));
}

TEST_F(OtherCloud, AnUploadNamedLikeAFolderEntersIt)
{
    open(false);
    // With All files no suffix is added. Under Documents the name would become Docs.docx and no
    // longer match the folder.
    m_types->setCurrentIndex(2);
    m_name->setText("Docs");
    pressReturn();
    settle();
    EXPECT_EQ(m_uploads.size(), 0);
    EXPECT_EQ(title(), "Dropbox/Docs");
}

TEST_F(OtherCloud, OldRowsAreInertAndALateListingIsDropped)
{
    open(false);
    m_cloud.setFault("loadOtherCloudFiles", "delay:200");
    clickRow("Docs");
    // enter() is not used here, because it would wait for the delayed listing. The clicks and keys
    // that follow must arrive while that listing is still on its way.
    pressReturn();
    clickRow("Docs");
    pressReturn();
    m_name->setText("inner.docx");
    pressReturn();
    EXPECT_EQ(title(), "Dropbox/Docs");
    EXPECT_EQ(m_uploads.size(), 0);

    m_cloud.setFault("loadOtherCloudFiles", {});
    // The root is asked for while the answer for Docs may be outstanding. Were that answer taken
    // when it comes, the rows would show inner.docx.
    clickButton("parent_folder");
    settle();
    EXPECT_THAT(rows(), ElementsAre("Docs", "a.docx", "b.docx"));
}

TEST_F(OtherCloud, AFailedListingIsAnErrorAndARetryStartsAtTheRoot)
{
    open(false);
    // An unreadable answer and a reported failure must end on the same page.
    for (const char *fault : {"garbage", "fail"}) {
        m_cloud.setFault("loadOtherCloudFiles", fault);
        enter("Docs");
        EXPECT_EQ(page(), "VThirdCloudErrorPage") << fault;
        m_name->setText("new");
        // Return with a name in the field uploads nothing while no folder is listed.
        pressReturn();
        EXPECT_EQ(m_uploads.size(), 0);

        m_cloud.setFault("loadOtherCloudFiles", {});
        m_browser.findChild<QStackedWidget *>()
            ->currentWidget()
            ->findChild<QPushButton *>()
            ->click();
        settle();
        EXPECT_EQ(page(), "VThirdCloudFileListPage");
        // The retry leads to the root and not back to Docs, which also lets the next turn enter
        // Docs again.
        EXPECT_EQ(title(), "Dropbox/");
    }
}

TEST_F(OtherCloud, NewsOfAnotherProviderNeverSwitchTheDrive)
{
    open(false, "google");
    // fillDrive() makes a drive for Dropbox only, so Google starts with the page that asks to
    // authorize.
    EXPECT_EQ(page(), "VThirdCloudInitPage");
    clickButton("Authorize");
    settle();
    EXPECT_EQ(page(), "VThirdCloudFileListPage");
    EXPECT_EQ(title(), "Google Drive/");

    m_browser.onShowThirdCloudPage("dropbox");
    settle();
    enter("Docs");
    // Both messages concern Google while Dropbox is open, so the open folder must stay as it is.
    broadcast("login", R"({"source": "google", "svrId": "x", "cachePath": "/x"})");
    broadcast("logout", R"({"source": "google"})");
    EXPECT_EQ(title(), "Dropbox/Docs");

    broadcast("logout", R"({"source": "dropbox"})");
    EXPECT_EQ(page(), "VThirdCloudInitPage");
    // Docs had been entered, so there was a folder to go back to; the logout has to clear that
    // history.
    EXPECT_FALSE(m_browser.findChild<QPushButton *>("last_folder")->isEnabled());
}

TEST_F(OtherCloud, LosingTheServiceForgetsTheAccounts)
{
    open(true);
    emit m_cloud.events()->SocketDisConnected();
    // Read without settle(), so the page must change while the signal is being handled.
    EXPECT_EQ(page(), "VThirdCloudErrorPage");
    m_browser.onShowThirdCloudPage("dropbox");
    // Dropbox was open a moment ago, yet it now asks for authorization again.
    EXPECT_EQ(page(), "VThirdCloudInitPage");
}

// Each line of a wrapped text has as much room on its left as on its right.
TEST_F(OtherCloud, TheInvitationToAuthorizeIsCentredLineByLine)
{
    open(true, "google");
    ASSERT_EQ(page(), "VThirdCloudInitPage");
    const QList<QLabel *> labels = m_browser.findChildren<QLabel *>();
    const auto text = std::find_if(labels.begin(), labels.end(),
                                   [](const QLabel *label) { return label->wordWrap(); });
    ASSERT_NE(text, labels.end());

    // A line is a run of pixel rows with ink in them.
    const QImage image = (*text)->grab().toImage();
    // The corner pixel is taken as the background; whatever differs from it counts as ink.
    const QRgb paper = image.pixel(0, 0);
    QList<QPair<int, int>> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        // Start values for a row without ink: right stays -1, which marks the row as blank below.
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != paper) {
                left = qMin(left, x);
                right = x;
            }
        }
        // The exchange runs only on a row with ink. The first such row opens a line, later ones
        // widen it, and a blank row closes it: rows of 40 to 200 and 38 to 202 make one line of 38
        // to 202.
        if (right >= 0 && !std::exchange(inLine, true))
            lines.append({left, right});
        else if (right >= 0)
            lines.last() = {qMin(lines.last().first, left), qMax(lines.last().second, right)};
        else
            inLine = false;
    }
    // Text on a single line would not show whether wrapped lines are centred one by one.
    ASSERT_GT(lines.size(), 1);
    for (const auto &[left, right] : lines) {
        constexpr int Tolerance = 2;
        // The right margin is counted from the last pixel: in an image 300 wide, ink from 40 to
        // 259 leaves 40 on either side.
        EXPECT_NEAR(left, image.width() - 1 - right, Tolerance);
    }
}

// A ring of changed pixels, not a hint of one, tells that the button takes Return and Space.
bool showsFocus(QPushButton *button)
{
    button->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(button->window()));
    // Some styles draw the focus ring only when the focus comes from the keyboard, so the reason
    // matters.
    button->setFocus(Qt::TabFocusReason);
    const QImage focused = button->grab().toImage();
    button->clearFocus();
    const QImage plain = button->grab().toImage();
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x)
            changed += plain.pixel(x, y) != focused.pixel(x, y);
    }
    // The sum of the sides is about half the outline: a button of 100 by 30 needs 130 changed
    // pixels of some 256 on its edge.
    return changed >= button->width() + button->height();
}

TEST_F(OtherCloud, ThePagesButtonsShowWhenTheyHaveTheKeyboard)
{
    // Looked up anew at each call, because the current page changes within the test.
    const auto pageButton = [this] {
        return m_browser.findChild<QStackedWidget *>()->currentWidget()->findChild<QPushButton *>();
    };
    open(true, "google");
    ASSERT_EQ(page(), "VThirdCloudInitPage");
    EXPECT_TRUE(showsFocus(pageButton()));
    emit m_cloud.events()->SocketDisConnected();
    ASSERT_EQ(page(), "VThirdCloudErrorPage");
    EXPECT_TRUE(showsFocus(pageButton()));

    VThirdCloudConfirmDialog question(nullptr);
    question.show();
    const QList<QPushButton *> answers = question.findChildren<QPushButton *>();
    for (QPushButton *answer : answers) {
        // A button that cannot take the keyboard has no focus to show.
        if (answer->focusPolicy() != Qt::NoFocus) {
            EXPECT_TRUE(showsFocus(answer)) << qPrintable(answer->text());
        }
    }
}

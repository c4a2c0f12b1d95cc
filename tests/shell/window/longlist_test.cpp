#include "windowtest.h"

#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"

// A folder long enough that its rows are put in order on a worker, while the window goes on.
class LongList : public WindowTest
{
protected:
    static constexpr int Files = 25'000;

    LongList()
    {
        for (int file = 0; file < Files; ++file)
            QFile(path(name(file))).open(QIODevice::WriteOnly);
    }

    static QString name(int file) { return QString("f%1.docx").arg(file, 5, 10, QChar('0')); }

    const VeskSortFilterProxyModel &rows() const
    {
        return *static_cast<const VeskSortFilterProxyModel *>(dialog.list()->viewModel());
    }
    QString currentName() const
    {
        return dialog.fileView()->currentIndex().data(DisplayNameRole).toString();
    }
    void waitForOrder() const
    {
        ASSERT_TRUE(test::waitFor([&] { return !rows().isOrdering(); }));
    }

    const QString chosen = name(3);
};

TEST_F(LongList, TheChosenFileStaysChosenThroughASortAndIsTheOneOpened)
{
    test::writeFile(path("a.pdf"));
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
        ASSERT_EQ(dialog.rows().size(), Files + 5);
        dialog.clickRow(chosen);
        auto *header = static_cast<VeskFileListView *>(dialog.fileView())->header();

        header->setSortIndicator(0, Qt::DescendingOrder);
        EXPECT_TRUE(rows().isOrdering());
        EXPECT_EQ(rows().itemAt(1).fileName, "a.docx");
        waitForOrder();

        EXPECT_EQ(rows().itemAt(1).fileName, name(Files - 1));
        EXPECT_EQ(currentName(), chosen);
        EXPECT_EQ(dialog.nameBox()->currentText(), chosen);
        dialog.clickButton("open");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path(chosen)));
}

TEST_F(LongList, AChangeOfTypeShowsOnlyItsFilesAndKeepsTheChosenOne)
{
    const DialogParams options = {{"Filters", "All files|*.*|PDF|*.pdf|Word|*.docx"}};
    const DialogOutcome outcome = dialog.open(Dialog::in(folder, options), [&] {
        dialog.clickRow(chosen);

        dialog.typeBox()->setCurrentIndex(1);
        waitForOrder();
        EXPECT_THAT(dialog.rows(), ElementsAre("sub", "c.pdf"));

        dialog.typeBox()->setCurrentIndex(2);
        waitForOrder();
        EXPECT_EQ(dialog.rows().size(), Files + 3);
        EXPECT_EQ(dialog.nameBox()->currentText(), chosen);
        dialog.clickButton("open");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path(chosen)));
}

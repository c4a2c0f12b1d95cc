/*
 * Checks what a cloud file table shows under a file type filter, and which kind and size text the
 * list delegate derives for a cell. Both tests fill a model with items from one helper and read
 * the result back through model indexes, so no painting is involved.
 */
#include "images.h"

#include "othercloud/vthirdcloudfilelistdelegate.h"
#include "othercloud/vthirdcloudfiletableview.h"

#include <QAbstractItemModelTester>

using Delegate = VThirdCloudFileListDelegate;
using OtherCloudTable = WithBrowserImages;
using V3rdCloud::VCloudFileItemInfo;

namespace {

VCloudFileItemInfo file(const QString &name, const QString &customSuffix = {}, qint64 size = 0)
{
    VCloudFileItemInfo item;
    item.name = name;
    item.customSuffix = customSuffix;
    item.size = size;
    return item;
}

} // namespace

TEST_F(OtherCloudTable, AFileTypeShowsExactlyItsFiles)
{
    VThirdCloudFileTableView view;
    const QAbstractItemModelTester tester(view.model(),
                                          QAbstractItemModelTester::FailureReportingMode::Warning);
    // A custom suffix stands in where the name has none, so "online" is filtered as a docx file.
    view.entries()->addItems({file("a.doc"), file("b.DOCX"), file("c.docx.bak"), file("d.c++"),
                              file("online", "docx"), file("README")});

    // Patterns match the whole last suffix in any case: *.docx keeps b.DOCX but not c.docx.bak.
    // The type called Normal Files shows the documents, although its own pattern names only c++.
    const std::pair<QString, QString> cases[] = {
        {"*.doc;*.docx", "a.doc b.DOCX online"},
        {"Documents (*.doc *.c++ )", "a.doc d.c++"},
        {"Normal Files (*.c++)", "a.doc b.DOCX online"},
        {"*.doc;*.*", "a.doc b.DOCX c.docx.bak d.c++ online README"},
    };
    for (const auto &[type, expected] : cases) {
        view.setFileTypeFilter(type);
        QStringList shown;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            shown.append(view.model()->index(row, 0).data().toString());
        EXPECT_EQ(shown.join(' '), expected) << qPrintable(type);
    }
}

TEST_F(OtherCloudTable, KindsGoByWholeSuffixesAndSizesStayPlain)
{
    // Sizes count whole thousands of bytes, rounded down and never turned into a larger unit: 999
    // gives 0KB and 5,000,000,000 gives 5000000KB. A size of zero shows as dashes.
    const std::tuple<VCloudFileItemInfo, Delegate::Kind, QString> cases[] = {
        {file("a.DOCX", {}, 999), Delegate::DocumentKind, "0KB"},
        {file("a.pdf", {}, 5'000'000'000), Delegate::PdfKind, "5000000KB"},
        {file("online", "xlsx"), Delegate::SpreadsheetKind, "--"},
        {file("main.c"), Delegate::OtherKind, "--"},
        {file("name."), Delegate::OtherKind, "--"},
        {file("doc"), Delegate::OtherKind, "--"},
    };
    for (const auto &[item, kind, size] : cases) {
        VThirdCloudFileTableModel model;
        model.addItems({item});
        const QModelIndex cell = model.index(0, VThirdCloudFileTableModel::SizeColumn);
        EXPECT_EQ(Delegate::fileKind(cell), kind) << qPrintable(item.name);
        EXPECT_EQ(Delegate::sizeText(cell), size);
    }
}

/*
 * Builds a navigation tree for a test and gives it helpers to read rows, click them and see what
 * the tree asks for. open() and save() both go through start(), which throws away the previous
 * tree, resets the parameters, sets the dialog type and only then builds and shows a new one.
 * Requests from the tree's signals gather in one list in the order they come, and the helpers that
 * depend on later answers wait for them with a time limit.
 */
#pragma once

#include "common/dialogkeys.h"
#include "common/veskdialogexproxy.h"
#include "navigation/locations/vesklocationlistspecialmodel.h"
#include "navigation/locations/vesklocationlistview.h"
#include "navigation/vesknavigationtree.h"
#include "support/testcloud.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/hostsettings.h"

#include <memory>

// A navigation tree, set up as the window does it, over the stand-in cloud.
class TreeTest : public testing::Test
{
protected:
    // Put into requests for the signal that asks for recent files, which is recorded without a
    // path.
    static inline const QString Recent = "<recent files>";

    void open(const QVariantMap &options = {}) { start(VeskFileListUtil::OpenDialog, options); }
    void save(const QVariantMap &options = {}) { start(VeskFileListUtil::SaveDialog, options); }

    void start(int type, const QVariantMap &options)
    {
        using namespace DialogKey;
        // The tree goes before params is reset, because it was given the address of params.
        tree.reset();
        requests.clear();
        params = {};
        for (const char *key : {IsShowRecentTab, IsShowCloudTab, IsShowShareFolderTab,
                                IsShowFavoriteTab, IsShowCompanyCloudTab, IsShowOrgDocButton}) {
            params.setValue(key, true);
        }
        // Applied after the defaults, so a caller's false wins over the true set above.
        for (auto option = options.begin(); option != options.end(); ++option)
            params.setValue(option.key(), option.value());
        // Dialog type and recent tab are global settings, not parameters of the tree, so they are
        // set before it is built.
        VeskFileListUtil::setFileDialogType(type);
        VeskFileListUtil::setShowRecentTab(params.value(IsShowRecentTab).toBool());

        tree = std::make_unique<VeskNavigationTree>();
        tree->setParamMap(&params);
        tree->init();
        tree->setInitialDir(params.value(InitialDir).toString());
        // Both pointers belong to the tree and are stale once the next start() resets it.
        view = tree->findChild<VeskLocationListView *>();
        model = tree->findChild<VeskLocationListSpecialModel *>();
        QObject::connect(tree.get(), &VeskNavigationTree::requestLocationFiles,
                         [this](const QString &path) { requests << path; });
        QObject::connect(tree.get(), &VeskNavigationTree::recentFilesRequested,
                         [this] { requests << Recent; });
        tree->resize(220, 900);
        tree->show();
    }

    // The first place that the tree asks for.
    QString firstRequest()
    {
        EXPECT_TRUE(test::waitFor([this] { return !requests.isEmpty(); }));
        // After a timeout the list is empty, and value(0) then gives an empty string where first()
        // would be invalid.
        return requests.value(0);
    }

    // A separator is "-".
    QStringList rows() const
    {
        QStringList names;
        for (const FileInfo &entry : model->items())
            names << (entry.displayName.isEmpty() ? "-" : entry.displayName);
        return names;
    }

    [[nodiscard]] bool waitForRow(const QString &name) const
    {
        return test::waitFor([&] { return rows().contains(name); });
    }

    QString highlight() const
    {
        // With nothing selected value(0) is an invalid index, whose data reads as an empty string.
        return view->selectedIndexes().value(0).data(DisplayNameRole).toString();
    }

    QPoint centerOf(const QString &name) const
    {
        EXPECT_THAT(rows(), testing::Contains(name));
        // Takes the first row of that name, so "-" means the topmost separator.
        return view->visualRect(model->index(rows().indexOf(name))).center();
    }

    // And the wait for the look at its folders.
    void click(const QString &name, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mouseClick(view->viewport(), button, {}, centerOf(name));
        EXPECT_TRUE(test::waitFor([this] { return !tree->isLookingAtFolders(); }));
    }

    static void remember(int type, const QString &path, const QString &id = {},
                         const QString &groupId = {}, const QString &fileId = {})
    {
        // The type is set before the location is stored, and stays set until the next start() or
        // remember().
        VeskFileListUtil::setFileDialogType(type);
        VeskFileListUtil::saveLastLocation({{LastLocationKey::Path, path},
                                            {LastLocationKey::Id, id},
                                            {LastLocationKey::GroupId, groupId},
                                            {LastLocationKey::FileId, fileId}},
                                           {});
    }

    test::Cloud cloud;
    const QString desktop = test::makeFolder("Desktop");
    const QString documents = test::makeFolder("Documents");
    // Declared before tree, and so destroyed after it: the tree holds a pointer to it.
    VeskDialogExProxy params;
    QStringList requests;
    std::unique_ptr<VeskNavigationTree> tree;
    VeskLocationListView *view = nullptr;
    VeskLocationListSpecialModel *model = nullptr;
};

// Creating, renaming and removing.

#include "servicetest.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Creates, renames and removes items through the service, then checks the answer, the resulting
// files and the pushed notices. The helpers build each request from a parent path and a name and
// wait for its result. Two spies count the notices: creations for new files and folders, actions
// for renames and removals. Refused requests must leave both the disk and the spies untouched.
class CloudChanges : public CloudService
{
protected:
    CreateFolderResult createFolder(const QString &parent, const std::string &name)
    {
        auto arg = request<lumo::CreateFolderArg>();
        arg.groupId = groupId(parent);
        arg.parentId = id(parent);
        arg.folderName = name;
        return ask<CreateFolderResult>("createFolder", "CreateFolderArg", arg);
    }

    CreateFileResult createFile(const QString &parent, const std::string &name)
    {
        auto arg = request<lumo::CreateFileArg>();
        arg.groupId = groupId(parent);
        arg.parentId = id(parent);
        arg.fileName = name;
        return ask<CreateFileResult>("createFile", "CreateFileArg", arg);
    }

    int remove(const QString &path) { return client.result<RemoveResult>(sendRemove(path)).state; }

    // As members, both spies listen before the test's first request.
    QSignalSpy actions{cloud.events(), &VLumoEventObject::signal_notifyFileAction};
    QSignalSpy creations{cloud.events(), &VLumoEventObject::signal_notifyFileCreation};
};

TEST_F(CloudChanges, EachIsMadeAndPushedWithItsParent)
{
    const std::string folder = createFolder("my", "Notes").id;
    EXPECT_EQ(folder, id("my/Notes"));
    const std::string file = createFile("my/Notes", "a.docx").item.id;
    ASSERT_EQ(creations.size(), 2);
    // The first index picks the push, the second its argument, so this is the notice for the file
    // made inside the new folder.
    EXPECT_EQ(creations[1][0].value<NotifyFileCreationArg>().item.parentId, folder);

    // The new name differs only in case. Names are compared without regard to case, so the check
    // for taken names must not count the file itself.
    EXPECT_EQ(rename("my/Notes/a.docx", "A.docx").item.id, file);
    EXPECT_THAT(names("my/Notes"), ElementsAre("A.docx"));
    EXPECT_EQ(remove("my/Notes/A.docx"), 0);
    EXPECT_THAT(names("my/Notes"), ElementsAre());

    // One push for the rename and one for the removal, each naming the folder that a client has to
    // refresh.
    ASSERT_EQ(actions.size(), 2);
    for (const QVariantList &push : qAsConst(actions)) {
        const auto entry = push[0].value<NotifyFileActionArg>().entries.at(0);
        EXPECT_EQ(std::tie(entry.parentId, entry.groupId), std::tuple(folder, groupId("my")));
    }
}

TEST_F(CloudChanges, BadAndTakenNamesAreRefused)
{
    cloud.addFile("my/a.docx", "a");
    cloud.addFile("my/b.docx", "b");
    // Saved in the cache but not yet in the cloud. The name has to count as taken all the same, or
    // a new file could displace the save.
    test::writeFile(cloud.cachePath("my/just saved.docx"), "saved");

    // "B.DOCX" is taken because of "b.docx". The name with a zero byte needs its length given, as
    // it would otherwise end after "x". The last is one longer than the 255 bytes that Linux file
    // systems commonly allow.
    const std::string names[] = {"just saved.docx",
                                 "",
                                 ".",
                                 "..",
                                 "../x",
                                 "x/y",
                                 "x\\y",
                                 "b.docx",
                                 "B.DOCX",
                                 std::string("x\0y", 3),
                                 std::string(256, 'x')};
    for (const std::string &name : names) {
        EXPECT_NE(rename("my/a.docx", name).state, 0) << name;
        EXPECT_NE(createFile("my", name).state, 0) << name;
        EXPECT_NE(createFolder("my", name).state, 0) << name;
    }
    // The save has reached the cloud by now, and nothing else was added or renamed.
    EXPECT_EQ(test::namesIn(cloud.backingPath("my")),
              QStringList({"a.docx", "b.docx", "just saved.docx"}));
    EXPECT_THAT(contentsBelow("cloud"), UnorderedElementsAre("a", "b", "saved"));
    EXPECT_TRUE(actions.isEmpty() && creations.isEmpty());
}

TEST_F(CloudChanges, AGroupsTopAndAReadOnlyGroupStayAsTheyAre)
{
    cloud.addFolder("teams/Design");
    // The folder is itself the group, so it cannot be handled like an item within one.
    EXPECT_NE(rename("teams/Design", "Other").state, 0);
    EXPECT_NE(remove("teams/Design"), 0);

    test::setOption("cloud/readOnlyGroups", "Archive");
    cloud.addFile("teams/Archive/a.docx");
    test::writeFile(cloud.cachePath("teams/Archive/saved.docx"));
    EXPECT_NE(rename("teams/Archive/a.docx", "b.docx").state, 0);
    EXPECT_NE(remove("teams/Archive/a.docx"), 0);
    EXPECT_NE(createFolder("teams/Archive", "New").state, 0);
    // The file saved into the cache above is missing here, because a read-only group takes no
    // uploads either.
    EXPECT_THAT(names("teams/Archive"), ElementsAre("a.docx"));
}

TEST_F(CloudChanges, WhatIsRemovedStaysGoneButCanBeRecovered)
{
    cloud.addFile("my/Notes/a.docx", "in the cloud");
    // Exists only in the cache, so removing the cloud's folder alone would miss it.
    test::writeFile(cloud.cachePath("my/Notes/b.docx"), "not uploaded yet");

    EXPECT_EQ(remove("my/Notes"), 0);
    // A copy left in the cache would be uploaded by this listing and bring the folder back.
    EXPECT_THAT(names("my"), ElementsAre());
    // The unsent save is kept as well. The order is left open, as reading a folder promises none.
    EXPECT_THAT(contentsBelow("cloudstate/trash"),
                UnorderedElementsAre("in the cloud", "not uploaded yet"));
}

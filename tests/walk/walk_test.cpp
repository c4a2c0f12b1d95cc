// A random walk through the real dialog. It must not crash, hang or warn, must lose no file, and
// may return only sound paths. VESK_WALK_SEED and VESK_WALK_STEPS choose another or a longer walk,
// and VESK_WALK_TRACE prints each step. A failed walk prints its last steps and, after an open,
// what each cloud file that it handed back met on the way. A seed fixes the choices, but not when
// replies arrive.

#include "confinement.h"
#include "walker.h"

#include "support/testdialog.h"

#include <platform/files.h>

#include <QFileInfo>

#include <iostream>

using platform::FileKind;
using test::World;

namespace {

constexpr int DefaultSteps = 300;
constexpr int FadeMs = 400;
constexpr int MaxStepsInOneDialog = 150;

enum class Purpose { Open, Save, PickFolder };

struct Edition
{
    const char *name;
    QStringList options;
};

const Edition Editions[] = {
    {"Personal", {}},
    {"Overseas", {"product/overseas"}},
    {"Company", {"product/enterprise", "cloud/companyAccount"}},
    {"DocumentCentre", {"product/docCenter", "cloud/companyAccount"}},
    {"Intranet", {"product/intranet", "switches/IntranetVersion", "switches/ShowHiddenFiles"}},
};

int setting(const char *variable, int fallback)
{
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : fallback;
}

DialogParams anyInput(Purpose purpose, test::Dice &dice, const World &world)
{
    DialogParams input{{"Filters", "All|*.*|Word|*.docx|PDF|*.pdf"}};
    for (const char *flag : {"AllowMultiSel", "returnFilePath", "IsConfirmOverwrite", "isSaveAs",
                             "ShowEncryptBtn", "GetGroupType"}) {
        if (dice.oneIn(2))
            input.insert(flag, "1");
    }
    if (purpose == Purpose::PickFolder)
        input.insert("IsOpenDirDialog", "1");
    if (purpose == Purpose::Save && dice.oneIn(2))
        input.insert("InitialName", "a.docx");
    if (dice.oneIn(5))
        return input;
    return dice.oneIn(2) ? test::Dialog::in(world.folder(), input) : test::Dialog::inCloud(input);
}

void expectSound(const QString &path, Purpose purpose, const DialogParams &input)
{
    SCOPED_TRACE("returned " + path.toStdString());
    const FileKind kind = platform::fileKind(path);
    const bool isLocal = path.startsWith('/') && !path.startsWith(test::profilePath());
    switch (purpose) {
    case Purpose::Open:
        // A file of another provider comes back as a bare name.
        if (isLocal || (path.startsWith('/') && input.contains("returnFilePath"))) {
            EXPECT_THAT(kind, testing::AnyOf(FileKind::Regular, FileKind::Special));
        }
        break;
    case Purpose::Save:
        EXPECT_NE(kind, FileKind::Folder);
        if (isLocal) {
            EXPECT_EQ(platform::fileKind(QFileInfo(path).path()), FileKind::Folder);
        }
        break;
    case Purpose::PickFolder:
        if (isLocal) {
            EXPECT_EQ(kind, FileKind::Folder);
        }
        break;
    }
}

class Walk : public testing::TestWithParam<Edition>
{
protected:
    void SetUp() override
    {
        static const bool isConfined = test::confineChangesTo(World::sandbox());
        if (!isConfined)
            GTEST_SKIP() << "The kernel cannot keep the walk inside its sandbox";
        ASSERT_EQ(platform::probeWrite(World::sandbox() + "-beside"),
                  platform::WriteProbe::AccessDenied);
        for (const QString &option : GetParam().options)
            test::setOption(option, true);
    }
};

TEST_P(Walk, BreaksNothingAndLosesNothing)
{
    const int steps = setting("VESK_WALK_STEPS", DefaultSteps);
    test::Dice dice(setting("VESK_WALK_SEED", 1) ^ qHash(QByteArray(GetParam().name)));
    World world(dice);
    test::Walker walker(dice, world);

    int returned = 0;
    while (walker.stepsTaken() < steps && !HasFailure()) {
        const Purpose purpose = dice.pick({Purpose::Open, Purpose::Save, Purpose::PickFolder});
        const DialogParams input = anyInput(purpose, dice, world);
        const int allowed = std::min(MaxStepsInOneDialog, steps - walker.stepsTaken());
        for (const QString &path : walker.run(purpose != Purpose::Save, input, allowed)) {
            expectSound(path, purpose, input);
            ++returned;
        }
        if (HasFailure() && purpose == Purpose::Open)
            std::cout << walker.describeOpened().toStdString() << '\n';
    }
    if (HasFailure())
        std::cout << "The last steps:\n" << walker.lastSteps().join('\n').toStdString() << '\n';

    // Qt's fade of a field's clear button has no owner, and is freed only by running to its end.
    QTest::qWait(FadeMs);
    world.calmCloud();
    EXPECT_THAT(world.lostFiles(), testing::IsEmpty());
    std::cout << returned << " paths returned; met "
              << testing::PrintToString(walker.sights().toStdMap()) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Editions, Walk, testing::ValuesIn(Editions),
                         [](const auto &info) { return info.param.name; });

} // namespace

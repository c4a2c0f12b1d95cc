/*
 * Checks how entering a security team narrows the file dialog's filters and how leaving it
 * restores them. The fixture is the proxy's dialog host as well, so each check comes back to
 * queryGroupSecurity, which answers by group number and counts the calls.
 */
#include "support/testing.h"

#include "cloud/vesksecurityteamproxy.h"

#include <brulite/ifiledialoghostex.h>

using testing::ElementsAre;

namespace {

constexpr char Filters[] = "A|*.a|B|*.b|C|*.c";

// Groups 1 and 2 are security teams, group 3 is none, and any other is unknown.
class SecurityTeam : public testing::Test, public IFileDialogHostEx
{
protected:
    SecurityTeam()
    {
        test::setOption("switches/EnableSupportTeamSecurity", true);
        proxy.setFileDialogHost(this);
        proxy.applyAllowedFilters(Filters, "3|1");
    }

    void requestEncryption(int *) override {}
    void setSecurityTeamValues(const SecurityValues &) override {}
    bool queryGroupSecurity(quint64 groupId, SecurityValues *values) override
    {
        ++queries;
        values->insert(SecurityKey::SwitchState, groupId == 3 ? 2 : 1);
        values->insert(SecurityKey::ContactsId, qint64(groupId) * 10);
        return groupId <= 3;
    }

    // The check is carried out by a posted event, which is delivered here at once. Calling
    // checkSecurityTeam alone leaves it pending.
    void enter(const QString &idPath)
    {
        proxy.checkSecurityTeam(idPath);
        QCoreApplication::sendPostedEvents();
    }

    VeskSecurityTeamProxy proxy;
    QSignalSpy states{&proxy, &VeskSecurityTeamProxy::sig_securityTeamStateChanged};
    int queries = 0;
};

} // namespace

TEST_F(SecurityTeam, EveryWayOutRestoresTheFullListOnce)
{
    for (const char *elsewhere : {"0@3", "0@4", "0@virutal_item", ""}) {
        states.clear();
        enter("x\\0@1");
        enter(elsewhere);
        ASSERT_EQ(states.size(), 2) << elsewhere;
        // The allowed numbers count from 1 and also set the order: 3|1 shows C, then A.
        EXPECT_THAT(states.first(), ElementsAre(true, "C|*.c|A|*.a"));
        EXPECT_THAT(states.last(), ElementsAre(false, Filters));
    }
}

TEST_F(SecurityTeam, TheValuesFollowFromTeamToTeamWhileTheTypesStay)
{
    const QSignalSpy values(&proxy, &VeskSecurityTeamProxy::sig_securityValuesChanged);
    enter("0@1");
    enter("0@2");
    // Entering the same team again neither asks the host nor emits anything, hence two queries for
    // three entries.
    enter("0@2");
    EXPECT_EQ(states.size(), 1);
    EXPECT_EQ(values.size(), 1);
    EXPECT_EQ(proxy.contactsId(), 20);
    EXPECT_EQ(queries, 2);
}

TEST_F(SecurityTeam, ATeamThatWasLeftBeforeItsCheckDoesNotCount)
{
    proxy.checkSecurityTeam("0@1");
    // The check for group 1 is still pending here, so it must be dropped or find that the path has
    // changed.
    enter("");
    EXPECT_FALSE(proxy.isSecurityTeam());
}

TEST_F(SecurityTeam, EachShownRowAnswersTheIndexOfItsOwnType)
{
    EXPECT_EQ(proxy.callerFilterIndex(0), 1);
    enter("0@1");
    const auto indexes = [&](const QString &allowed) {
        proxy.applyAllowedFilters(Filters, allowed);
        return std::array{proxy.callerFilterIndex(0), proxy.callerFilterIndex(1),
                          proxy.callerFilterIndex(2)};
    };
    EXPECT_THAT(indexes("3|1"), ElementsAre(3, 1, -1));
    // There is no ninth type, so 9 is dropped and B and C remain; a row past the end answers -1.
    EXPECT_THAT(indexes("9|2|3"), ElementsAre(2, 3, -1));
    // No entry names a type, so the full list stays.
    EXPECT_THAT(indexes("0|x|2147483647"), ElementsAre(1, 2, 3));
}

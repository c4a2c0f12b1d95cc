// The host's company record as a host fills it that is built from its interface alone, which gives
// the record as twelve texts with the company id the eleventh. This program's own definition of the
// host's call takes the stand-in's place, and writes the record through that layout, not through
// the header's names.

#include "shell/window/windowtest.h"

#include <cloudservice/vcloudsvrproxy.h>

namespace {

constexpr int CompanyTexts = 12;
constexpr int CompanyIdPlace = 10; // the eleventh

struct TwelveTexts
{
    QString texts[CompanyTexts];
};
static_assert(sizeof(VCompanyInfoCache) == sizeof(TwelveTexts));

QString hostCompanyId; // what the host holds for the signed-in user's company

} // namespace

void VCloudSvrProxy::getUserCompanyInfo(VCompanyInfoCache *info) const
{
    auto *record = reinterpret_cast<TwelveTexts *>(info);
    for (int place = 0; place < CompanyTexts; ++place)
        record->texts[place] = QStringLiteral("text %1").arg(place + 1);
    record->texts[CompanyIdPlace] = hostCompanyId;
}

using CompanyRecord = WindowTest;

TEST_F(CompanyRecord, TheEleventhTextIsTheCompanyThatASaveNames)
{
    cloud.addFolder("companies/Acme/Sales");
    test::setOption("cloud/companyAccount", true);
    hostCompanyId = cloud.id("companies/Acme");

    const DialogOutcome outcome = dialog.save(Dialog::inCloud(saving()), [&] {
        dialog.clickPlace(LocationIdentifier::CloudCompany);
        dialog.enter("Sales");
        dialog.submit("x");
        dialog.waitUntilClosed();
    });
    EXPECT_THAT(outcome.files, ElementsAre(cloud.cachePath("companies/Acme/Sales") + "/x.docx"));
    EXPECT_EQ(outcome["CompanyId"], hostCompanyId);
}

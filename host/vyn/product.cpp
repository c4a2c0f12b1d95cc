#include <vyn/product.h>

#include <vyn/profile.h>

namespace vyn::product {

namespace {

bool flag(const QString &key, bool fallback = false)
{
    return Profile::instance().option(key, fallback).toBool();
}

bool switchState(const QString &name, bool fallback)
{
    return flag(QLatin1String("switches/") + name, fallback);
}

// Without these the dialog has no cloud locations and no pins.
bool isOnByDefault(const QString &name)
{
    return name == QLatin1String("CloudDocOnline") || name == QLatin1String("EnableCloudDocs");
}

} // namespace

bool isOverseasVersion()
{
    return flag(QStringLiteral("product/overseas"));
}

bool isEnterprise()
{
    return flag(QStringLiteral("product/enterprise"));
}

bool isCommunity()
{
    return flag(QStringLiteral("product/community"));
}

bool IsPDFStandAloneVersion()
{
    return flag(QStringLiteral("product/pdfStandAlone"));
}

bool isClassicUI(bool)
{
    return flag(QStringLiteral("product/classicUi"));
}

bool isEnableMultiLang()
{
    return flag(QStringLiteral("product/multiLanguage"), true);
}

int companyVersionId()
{
    return Profile::instance().option("product/companyVersionId").toInt();
}

bool isWin10TevDriveModeOn(QString *driveFolder)
{
    const bool on = flag(QStringLiteral("product/driveMode"));
    if (on && driveFolder)
        *driveFolder = Profile::instance().path("cache");
    return on;
}

QString getTEVDriveDisplayName()
{
    return Profile::instance().option("product/driveName", "TEV Drive").toString();
}

bool isSupported(const QString &name)
{
    return switchState(name, isOnByDefault(name));
}

bool getFuncSwitchState(const QString &name, bool defaultState, const VYNRegInfo &)
{
    return switchState(name, defaultState);
}

} // namespace vyn::product

QString vyn::appName()
{
    return Profile::instance().option("product/appName", "tev").toString();
}

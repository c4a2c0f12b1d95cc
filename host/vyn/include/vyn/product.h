#pragma once

#include <QString>

// Where a feature switch is registered. The stand-in keeps all switches in one place.
struct VYNRegInfo
{
};

// The edition of the running product and its switches. Every answer comes from memory and may be
// asked for on any thread.
namespace vyn::product {

// The international edition.
bool isOverseasVersion();
bool isEnterprise();
bool isCommunity();
bool IsPDFStandAloneVersion();
bool isClassicUI(bool reload);
bool isEnableMultiLang();
int companyVersionId();

// Whether the cloud is also offered as a drive. If so, the drive's folder goes to driveFolder.
bool isWin10TevDriveModeOn(QString *driveFolder = nullptr);
QString getTEVDriveDisplayName();

// A product switch. An unknown name is off.
bool isSupported(const QString &name);

// A feature switch.
bool getFuncSwitchState(const QString &name, bool defaultState, const VYNRegInfo &registration);

} // namespace vyn::product

namespace vyn {

// The short name of the running program of the suite, such as "tev" or "pdf".
QString appName();

} // namespace vyn

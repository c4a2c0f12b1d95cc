/*
 * Asks the host for its switches and keeps each answer in a function static, filled on the first
 * call, even when several threads make it at once. A switch that changes later is therefore not
 * noticed before the process starts again. Most go through readSwitch() with a default state; the
 * last two ask whether a feature is supported and pass no default.
 */
#include "featureswitches.h"

#include <brulite/features.h>
#include <vyn/product.h>

namespace {

bool readSwitch(const char *name, bool defaultState)
{
    return vyn::product::getFuncSwitchState(name, defaultState, VYNRegInfo());
}

} // namespace

bool useOldFileDialog()
{
    static const bool on = readSwitch("useOldFileDialog", false);
    return on;
}

bool forceEnterDefaultDialogPath()
{
    // The host's name ends in "v2", which the function's name leaves out; a search for the
    // function's name still finds this line.
    static const bool on = readSwitch("forceEnterDefaultDialogPathv2", true);
    return on;
}

bool supportFileNameHistory()
{
    static const bool on = readSwitch("supportEskFileNameHistory", true);
    return on;
}

bool supportShowBusinessFrom()
{
    static const bool on = readSwitch("isSupportShowEskBusinessFrom", false);
    return on;
}

bool supportLastRecordMemory()
{
    // Both switches must be on: with writing on and reading off the result is false. When the
    // first is off, the second is not asked for.
    static const bool on = readSwitch("isSupportLastRecordWriteV1", true)
                           && readSwitch("isSupportLastRecordReadV1", true);
    return on;
}

bool isTeamSecuritySupported()
{
    static const bool on = vyn::product::isSupported("EnableSupportTeamSecurity");
    return on;
}

bool isDocCenterMode()
{
    static const bool on = brulite::isSupported(brulite::DocCenterFeature);
    return on;
}

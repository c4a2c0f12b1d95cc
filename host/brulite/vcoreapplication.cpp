/*
 * Creates the application's helpers as its children, so Qt deletes them, and applies the style
 * once they exist. The scheduler is the one helper that is stopped explicitly, before destruction
 * goes on to the base class.
 */
#include <brulite/vcoreapplication.h>

#include <brulite/vasynctask.h>
#include <brulite/vdcinfoc.h>
#include <brulite/vdomainmgr.h>
#include <brulite/vlibraries.h>
#include <brulite/vlitestyle.h>
#include <brulite/vpluginmanager.h>
#include <brulite/vthreadtiming.h>
#include <vyn/profile.h>
#include <vyn/vapptranslators.h>

namespace {
constexpr int DefaultRecentFilesMaxCount = 500;
}

VCoreApplication::VCoreApplication(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_translators(new VAppTranslators(this))
    , m_pluginManager(new VPluginManager(this))
    , m_libraries(new VLibraries(this))
    , m_domainManager(new VDomainMgr(this))
    , m_statistics(new VDcInfoC(this))
    , m_threadTiming(new VThreadTiming(this))
    , m_scheduler(new brulite::VAsyncScheduler(this))
{
    VLiteStyle::applyToApplication();
}

VCoreApplication::~VCoreApplication()
{
    // The children die only after QApplication has, which is too late for work in progress.
    m_scheduler->shutDown();
}

// Null when no application exists or when it is of another class.
VCoreApplication *VCoreApplication::instance()
{
    return qobject_cast<VCoreApplication *>(QCoreApplication::instance());
}

int VCoreApplication::getRecentFilesMaxCount() const
{
    // The default stands in for an absent option; a value that is not a number becomes 0 instead.
    return vyn::Profile::instance().option("recent/maxCount", DefaultRecentFilesMaxCount).toInt();
}

#pragma once

#include <QApplication>

class VAppTranslators;
class VCloudSvrProxy;
class VDcInfoC;
class VDocCenterService;
class VDomainMgr;
class VLibraries;
class VPluginManager;
class VThreadTiming;

namespace brulite {
class VAsyncScheduler;
}

// The host's application object. It owns the services that it hands out.
class VCoreApplication : public QApplication
{
    Q_OBJECT

public:
    VCoreApplication(int &argc, char **argv);
    ~VCoreApplication() override;

    // Null when there is no application object, or it is not the host's.
    static VCoreApplication *instance();

    VAppTranslators *translator() const { return m_translators; }
    VPluginManager *getPluginMgr() const { return m_pluginManager; }
    VLibraries *libraries() const { return m_libraries; }
    VDomainMgr *getDomainMgr() const { return m_domainManager; }
    VDcInfoC *getDcInfo() const { return m_statistics; }
    VThreadTiming *getThreadTiming() const { return m_threadTiming; }
    brulite::VAsyncScheduler *asyncScheduler() const { return m_scheduler; }

    // The application's own connection to the cloud service, which starts on first use.
    VCloudSvrProxy *getCloudSvrProxy() const;

    // Null outside document-centre mode.
    VDocCenterService *getDocCenterService() const;

    // How many files the recent list holds; 0 when the user has turned it off.
    int getRecentFilesMaxCount() const;

private:
    VAppTranslators *m_translators;
    VPluginManager *m_pluginManager;
    VLibraries *m_libraries;
    VDomainMgr *m_domainManager;
    VDcInfoC *m_statistics;
    VThreadTiming *m_threadTiming;
    brulite::VAsyncScheduler *m_scheduler;
};

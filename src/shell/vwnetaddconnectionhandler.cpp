#include "vwnetaddconnectionhandler.h"

#include "veskfilelist/util/drives.h"

#include <brulite/vcoreapplication.h>
#include <platform/network.h>

vWNetAddConnectionHandler::vWNetAddConnectionHandler(const QString &networkPath)
    : m_networkPath(networkPath)
{}

bool vWNetAddConnectionHandler::start()
{
    const VCoreApplication *application = VCoreApplication::instance();
    brulite::VAsyncScheduler *scheduler = application ? application->asyncScheduler() : nullptr;
    if (scheduler && scheduler->addTask(this))
        return true;
    deleteLater();
    return false;
}

void vWNetAddConnectionHandler::doTask()
{
    const std::optional<platform::NetworkAddress> address =
        platform::parseNetworkAddress(m_networkPath);
    if (!address) {
        m_resultCode = InvalidParameter;
        return;
    }

    platform::ConnectOptions options;
    options.isCancelled = [this] { return m_cancelled.load(); };
    const platform::Connection connection = platform::connectShare(*address, options);
    switch (connection.outcome) {
    case platform::ConnectOutcome::Connected:
        m_connectedPath = address->isServer() ? address->toString() : connection.localPath;
        VeskFileListUtil::refreshDrives();
        break;
    case platform::ConnectOutcome::Cancelled:
        m_resultCode = Cancelled;
        break;
    case platform::ConnectOutcome::Failed:
        m_resultCode = BadNetworkPath;
        break;
    }
}

void vWNetAddConnectionHandler::onTaskFinished()
{
    emit sig_netAddConnectionFinished(m_resultCode);
    deleteLater();
}

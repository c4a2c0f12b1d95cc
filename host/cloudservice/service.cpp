#include "service.h"

#include "handlers/handlers.h"
#include "log.h"

#include <cloudservice/vcloudsvrproxy.h>
#include <cloudservice/vdoccenterservice.h>
#include <vyn/product.h>

#include <QCoreApplication>

#include <utility>

using tev::lumo::ResultState;

namespace cloudservice {

namespace {

constexpr int RequestIdDigits = 10;

Service *theService = nullptr;

template <typename... Types>
void registerTypes()
{
    (qRegisterMetaType<Types>(), ...);
}

// The router registers the replies that it has a handler for.
void registerOtherMetaTypes()
{
    using namespace tev::lumo;
    registerTypes<std::string, CloudItem, QVector<CloudItem>, CloudItemPathInfo,
                  CompanyGroupSearchResult, QMap<QString, QString>, GetGroupInfoResult,
                  RenameGroupResult, RemoveGroupMemberResult, GetNseIdPathResult,
                  DownloadCloudFileResult, NotifyFileActionArg, NotifyFileCreationArg,
                  NotifyFileStateListArg, NotifyGroupCreationArg, NotifyGroupPropertyArg,
                  NotifyFileThumbnailArg>();
    qRegisterMetaType<CloudItemPathInfo>("CloudItemPathInfo");
}

// The reply's type picks the slot among overloads.
void deliver(const Service::Caller &caller, bool ok, const QString &requestId,
             const QVariant &reply)
{
    QObject *receiver = caller.receiver;
    if (!receiver || caller.slotName.isEmpty())
        return;
    const QString className = receiver->metaObject()->className();
    if (!QMetaObject::invokeMethod(receiver, caller.slotName.toUtf8().constData(), Q_ARG(bool, ok),
                                   Q_ARG(QString, requestId),
                                   QGenericArgument(reply.typeName(), reply.constData()))) {
        logWarning(QStringLiteral("reply %1 found no slot %2::%3(bool,QString,%4)")
                       .arg(requestId, className, caller.slotName, reply.typeName()));
    }
}

} // namespace

Service::Service()
{
    registerOtherMetaTypes();
    addAllHandlers(m_router);
}

Service *Service::instance()
{
    if (!theService && QCoreApplication::instance() && !QCoreApplication::closingDown()) {
        theService = new Service;
        // Runs while the application is still whole, which the workers' image plug-ins need.
        qAddPostRoutine([] { delete std::exchange(theService, nullptr); });
    }
    return theService;
}

QString Service::send(Channel channel, const QString &method, QGenericArgument argument,
                      const Caller &caller)
{
    Service *self = instance();
    const Handler *handler = self ? self->m_router.find(channel, method) : nullptr;
    if (!handler || !argument.data() || handler->argumentType != argument.name()) {
        logWarning(QStringLiteral("no such request: %1(%2)").arg(method, argument.name()));
        return {};
    }

    const QString requestId =
        QString::number(++self->m_lastRequest).rightJustified(RequestIdDigits, '0');
    logInfo(QStringLiteral("request %1 %2").arg(requestId, method));
    const bool isAwaited = caller.receiver && !caller.slotName.isEmpty();
    if (isAwaited || !handler->flags.testFlag(Query))
        self->serve(*handler, handler->bind(argument.data()), method, requestId, caller);
    return requestId;
}

void Service::serve(const Handler &handler, const Handler::Work &work, const QString &method,
                    const QString &requestId, const Caller &caller)
{
    const Fault fault = Fault::of(method);
    if (fault.kind == Fault::Silent)
        return;

    const Options options = Options::current();
    const auto reply = std::make_shared<QVariant>();
    if (fault.kind == Fault::Fail)
        *reply = handler.refusal(ResultState::FailedOnRpc);
    else if (fault.kind == Fault::Garbage)
        *reply = handler.malformed;
    else if (!options.signedIn && !handler.flags.testFlag(Anonymous))
        *reply = handler.refusal(ResultState::FailedOnNotLogined);

    const auto job = [work, reply](Context &context) {
        if (!reply->isValid())
            *reply = work(context);
    };
    const bool ok = fault.kind != Fault::Fail;
    backend().run(reply->isValid() ? Lane::Immediate : handler.lane, job,
                  qMax(options.latencyMs, fault.delayMs),
                  [=] { deliver(caller, ok, requestId, *reply); });
}

VCloudSvrProxy *Service::applicationProxy()
{
    if (!m_applicationProxy)
        m_applicationProxy = new VCloudSvrProxy(this);
    return m_applicationProxy;
}

VDocCenterService *Service::docCenter()
{
    if (!m_docCenter)
        m_docCenter = new VDocCenterService(this);
    return m_docCenter;
}

Backend &Service::backend()
{
    if (!m_backend)
        m_backend = std::make_unique<Backend>(m_events);
    return *m_backend;
}

VLumoIpcLoginCache Service::loginInfo()
{
    const Options options = Options::current();
    VLumoIpcLoginCache info;
    if (!options.signedIn)
        return info;

    info.logined = true;
    info.userId = options.userId;
    info.userName = options.userName;
    info.autoLogin = !m_signedInByHand;
    info.loginType = info.autoLogin ? "auto" : "manual";
    info.companyAccess = options.companyAccount;
    const QString companyId = companyInfo().companyId;
    info.companyId = companyId.isEmpty() ? QStringLiteral("0") : companyId;
    info.rootFolderPath = Store().privateCachePath();
    info.syncFolderPaths = options.syncFolders;
    if (QString drive; vyn::product::isWin10TevDriveModeOn(&drive))
        info.driveFolderPaths.append(drive);
    return info;
}

// The account belongs to the first company. The question cannot wait for a worker, so this one
// small folder is read here, once a session.
VCompanyInfoCache Service::companyInfo()
{
    if (!Options::current().companyAccount)
        return {};
    if (m_company.companyId.isEmpty()) {
        const auto companies = Store().tree().companies();
        if (!companies.empty())
            m_company.companyId = companies.front().id;
    }
    return m_company;
}

void Service::setSignedIn(bool signedIn)
{
    if (signedIn == Options::current().signedIn)
        return;
    storeSignedIn(signedIn);
    m_signedInByHand = signedIn;
    m_company = {};
    logInfo(signedIn ? "signed in" : "signed out");

    if (signedIn)
        backend().measureSpace();
    else
        backend().transfers().cancelAll();
    backend().run(
        Lane::Immediate, [](Context &) {}, 0,
        [this, signedIn] {
            emit loginStatusChanged();
            emit signedIn ? m_events.SocketConnected() : m_events.SocketDisConnected();
        });
}

bool Service::isIdle() const
{
    return !m_backend || m_backend->isIdle();
}

void Service::restart()
{
    m_backend.reset();
    m_signedInByHand = false;
    m_company = {};
}

} // namespace cloudservice

/*
 * Hands out the objects that must live longer than one dialog and answers questions about the
 * location list registered last. The poster is made on first request and torn down when the
 * application is about to quit, after which requests get null. The list and its view are held by
 * guarded pointers, so without a live one the lookups answer null, false or an invalid index.
 */
#include "veskfilelistservice.h"

#include "common/backgroundwriter.h"
#include "veskfileview/delegates/veskfilelistdrawingprops.h"
#include "veskfileview/models/veskabstractlocationlistmodel.h"
#include "veskfileview/tasks/veskfilelistasynctask.h"

#include <brulite/vthreadtaskposter.h>

#include <QAbstractItemView>
#include <QCoreApplication>

#include <utility>

VeskFileListService *VeskFileListService::instance()
{
    static auto *const service = new VeskFileListService;
    return service;
}

VeskFileListService::VeskFileListService()
    : QObject(QCoreApplication::instance())
    , m_drawingProps(new VeskFileListDrawingProps(this))
{
    if (const QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this,
                &VeskFileListService::onAppAboutToQuit);
    }
}

VeskFileListService::~VeskFileListService() = default;

VThreadTaskPoster *VeskFileListService::threadTaskPoster()
{
    // The second test keeps a late request from bringing the poster back after shutdown has
    // deleted it.
    if (!m_threadTaskPoster && !m_quitting)
        m_threadTaskPoster = new VThreadTaskPoster(this);
    return m_threadTaskPoster;
}

void VeskFileListService::setLocationListView(QAbstractItemView *view)
{
    m_locationListView = view;
}

void VeskFileListService::setLocationListModel(VeskAbstractLocationListModel *model)
{
    m_locationListModel = model;
}

VeskAbstractLocationListModel *VeskFileListService::locationListModel() const
{
    return m_locationListModel;
}

QModelIndex VeskFileListService::currentLocationIndex() const
{
    return m_locationListView ? m_locationListView->currentIndex() : QModelIndex();
}

bool VeskFileListService::containsCloudItem(const QString &fileId, const QString &groupId) const
{
    return m_locationListModel && m_locationListModel->containsCloudItem(fileId, groupId);
}

bool VeskFileListService::containsLocationId(const QString &id) const
{
    return m_locationListModel && m_locationListModel->containsLocationId(id);
}

void VeskFileListService::onAppAboutToQuit()
{
    // Comes first, so that a request during the steps below cannot create a new poster.
    m_quitting = true;
    BackgroundWriter::waitUntilWritten();
    if (!m_threadTaskPoster)
        return;
    // The poster waits for the tasks that run. Only a delete is worth that, and it goes on anyway.
    for (auto *task : m_threadTaskPoster->findChildren<VeskFileListAsyncTask *>())
        task->cancel();
    // The member is null before the destructor starts, so code that runs during the wait never
    // gets a half-destroyed poster.
    delete std::exchange(m_threadTaskPoster, nullptr);
}

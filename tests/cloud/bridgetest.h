#pragma once

#include "support/cloudlist.h"

#include "cloud/veskcloudproxy.h"

#include <cloudservice/vlumoeventobject.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The real dispatcher against the stand-in service. Options must be set before its first use.
class BridgeTest : public testing::Test
{
protected:
    static inline const QString MyDocuments = "My Cloud Document";
    static inline const QString RootKey = "0@virutal_item";
    static inline const QString SharesKey = "share@virutal_item";
    static inline const QString TeamsKeyPath = "0@virutal_item\\teams@virutal_item";

    static VeskCloudProxy *dispatcher() { return VeskCloudProxy::instance(); }

    test::CloudList &list()
    {
        if (!m_list)
            m_list = std::make_unique<test::CloudList>();
        return *m_list;
    }
    VeskContentModelCloudLogic *source() { return list().source; }
    QStringList names() { return list().names(); }
    void destroyList() { m_list.reset(); }

    // Also delivers what the last replies have queued.
    void settle()
    {
        ASSERT_TRUE(cloud.waitUntilIdle());
        QCoreApplication::sendPostedEvents();
    }

    // Starts loading "my" or a folder below it.
    void request(const QString &folder = "my")
    {
        QString path = MyDocuments;
        QString keyPath = RootKey;
        const QStringList elements = folder.split('/');
        for (int i = 1; i < elements.size(); ++i) {
            path += '\\' + elements.at(i);
            keyPath += '\\' + cloud.key(elements.mid(0, i + 1).join('/'));
        }
        source()->loadCloudDir(path, keyPath);
    }

    void open(const QString &folder = "my")
    {
        request(folder);
        settle();
    }

    void open(const QString &path, const QString &keyPath)
    {
        source()->loadCloudDir(path, keyPath);
        settle();
    }

    void pushAction(const QString &folder, int action = tev::lumo::FileActionType::FileDefault,
                    const QString &itemId = {})
    {
        NotifyFileActionArg arg;
        arg.action = action;
        arg.id = itemId.toStdString();
        arg.groupId = cloud.groupId(folder).toStdString();
        tev::lumo::FileActionArgEntry &entry = arg.entries.emplace_back();
        entry.groupId = arg.groupId;
        entry.parentId = cloud.key(folder).section('@', 0, 0).toStdString();
        emit cloud.events()->signal_notifyFileAction(arg);
    }

    // Hands the dispatcher a reply that the stand-in would not give.
    template <typename Result>
    static void reply(const char *slot, const QString &requestId, const Result &result)
    {
        const char *type = QMetaType::typeName(qRegisterMetaType<Result>());
        ASSERT_TRUE(QMetaObject::invokeMethod(dispatcher(), slot, Q_ARG(bool, true),
                                              Q_ARG(QString, requestId),
                                              QGenericArgument(type, &result)));
    }

    static QString lastRequestId()
    {
        const QString log = test::Cloud::log();
        return log.section("[cloud] request ", -1).section(' ', 0, 0);
    }

    static tev::lumo::CloudItem transfer(const QString &fileId, tev::lumo::FileState::type state,
                                         int progress = 0)
    {
        tev::lumo::CloudItem item;
        item.fileId = fileId.toStdString();
        item.taskId = "task" + item.fileId;
        item.fileState = state;
        item.progress = progress;
        item.cache = "/cache";
        item.name = item.fileId + ".docx";
        return item;
    }

    static void pushTransfers(const QVector<tev::lumo::CloudItem> &items)
    {
        emit dispatcher()->recentFileStateChanged(items);
    }

    test::Cloud cloud;

private:
    std::unique_ptr<test::CloudList> m_list;
};

// The same, once through the cloud service and once in document-centre mode.
class BothModesTest : public BridgeTest, public testing::WithParamInterface<bool>
{
protected:
    BothModesTest() { test::setOption("product/docCenter", GetParam()); }
};

#define INSTANTIATE_FOR_BOTH_MODES(Suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Bool(), [](const auto &mode) {                      \
        return mode.param ? "DocCenter" : "Service";                                               \
    })

/*
 * Sends requests by method name through one proxy and files the answers in one list, from which
 * they are fetched by request id. The overloads of the reply slot all end in keep(), which wraps
 * the typed record in a QVariant; result() unwraps it again. The id that send() returns is the
 * link between a request and its reply, so a test has to hold on to it.
 */
#pragma once

#include <cloudservice/vcloudsvrproxy.h>

#include <QVariant>

namespace test {

// Talks to the cloud service directly, without the plug-in, and keeps the replies. Every reply
// record has an overload of the slot "onReply".
class CloudClient final : public QObject
{
    Q_OBJECT

public:
    // The defaults are what a caller gets when no reply came: not ok, no id and an invalid record.
    struct Reply
    {
        bool ok = false;
        QString requestId;
        QVariant record;
    };

    // typeName must spell the type of Arg, because QGenericArgument carries just that name and an
    // untyped address; the compiler cannot notice a mismatch.
    template <typename Arg>
    QString send(const QString &method, const char *typeName, const Arg &arg)
    {
        return proxy.asynCallEx(method, QGenericArgument(typeName, &arg), this, "onReply");
    }

    QString sendIpc(const std::string &method, const std::map<std::string, std::string> &arguments);
    QString sendListing(const QString &groupId, const QString &folderId);

    // Runs the event loop until the reply has come. Fails the test when it does not.
    Reply replyTo(const QString &requestId);

    // Result has to be the record type of the slot that took the reply; if the record is missing
    // or cannot be converted, the value is a default-constructed Result. A test that needs the ok
    // flag calls replyTo() itself.
    template <typename Result>
    Result result(const QString &requestId)
    {
        return replyTo(requestId).record.value<Result>();
    }

    std::string userId() const;

    VCloudSvrProxy proxy;
    // In order of arrival.
    QVector<Reply> replies;

private slots:
    void onReply(bool ok, const QString &id, const std::string &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const VRpcResponse &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const LumoIpcResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetInfoListResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetGroupInfoListResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetCompanyInfoListResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetCompanyGroupInfoListResult &r)
    {
        keep(ok, id, r);
    }
    void onReply(bool ok, const QString &id, const GetCorpSpecialResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetLinkInfoListResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetCloudFileInfoResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const CreateFileResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const CreateFolderResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const RenameResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const RemoveResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const CloudDocSearchResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const GetFileThumbnailResult &r) { keep(ok, id, r); }
    void onReply(bool ok, const QString &id, const DownloadItemsResult &r) { keep(ok, id, r); }

private:
    // QVariant::fromValue() needs a type known to Qt's meta-type system, which holds for the
    // record of a new overload too.
    template <typename Record>
    void keep(bool ok, const QString &requestId, const Record &record)
    {
        replies.append({ok, requestId, QVariant::fromValue(record)});
    }
};

} // namespace test

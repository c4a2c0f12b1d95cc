#include "handlers.h"

#include "../router.h"

#include <platform/listing.h>

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Each other provider's drive is one folder of the cloud, which is also its account's cache. The
// account is authorised while that folder exists. An entry's id is its path, in hexadecimal.
namespace cloudservice {

namespace {

constexpr const char *Sources[] = {"dropbox", "google"};

struct Drive
{
    QString source;
    QString folder;

    QString serverId() const { return source + "-account"; }
    bool isAuthorised() const { return platform::fileKind(folder) == platform::FileKind::Folder; }
};

std::vector<Drive> drives(const Context &context)
{
    std::vector<Drive> all;
    for (const char *source : Sources)
        all.push_back({source, context.tree().folder() + '/' + source});
    return all;
}

std::string compactJson(const QJsonDocument &document)
{
    return document.toJson(QJsonDocument::Compact).toStdString();
}

// Nothing when the id would lead out of the drive, by ".." or through a link.
std::optional<QString> pathOf(const Drive &drive, const QString &id)
{
    const QString path = QString::fromUtf8(QByteArray::fromHex(id.toLatin1()));
    const bool isId = path.toUtf8().toHex() == id && (path.isEmpty() || path.startsWith('/'));
    if (!isId
        || platform::resolvedPath(drive.folder + path)
               != platform::resolvedPath(drive.folder) + path) {
        return std::nullopt;
    }
    return path;
}

QJsonObject describe(const platform::FolderEntry &entry, const QString &folderPath)
{
    const QString path = folderPath + '/' + entry.name;
    const QDateTime modified = QDateTime::fromSecsSinceEpoch(entry.lastModified);
    return {{"type", entry.isFolder() ? "folder" : "file"},
            {"name", entry.name},
            {"fileId", QString(path.toUtf8().toHex())},
            {"path", path},
            {"size", entry.isFolder() ? 0 : entry.size},
            {"modifyTm", modified.toString(u"yyyy-MM-dd hh:mm:ss")}};
}

std::string listing(const Drive &drive, const QString &folderId)
{
    if (!drive.isAuthorised())
        return "authError";
    const std::optional<QString> path = pathOf(drive, folderId);
    auto entries = path ? platform::listFolder(drive.folder + *path) : std::nullopt;
    if (!entries)
        return "listFailed";

    std::sort(entries->begin(), entries->end(), [](const auto &left, const auto &right) {
        if (left.isFolder() != right.isFolder())
            return left.isFolder();
        return left.name.compare(right.name, Qt::CaseInsensitive) < 0;
    });
    QJsonArray array;
    for (const platform::FolderEntry &entry : qAsConst(*entries)) {
        if (!entry.isLink() && (entry.isFolder() || entry.kind == platform::FileKind::Regular))
            array.append(describe(entry, *path));
    }
    return compactJson(QJsonDocument(array));
}

LumoIpcResult getOtherCloudService(Context &context, const Router::IpcArguments &)
{
    LumoIpcResult result;
    for (const Drive &drive : drives(context)) {
        if (drive.isAuthorised()) {
            result.resultMap[drive.serverId().toStdString()] =
                QString(drive.source + "|drive|" + drive.folder).toStdString();
        }
    }
    return result;
}

LumoIpcResult loadOtherCloudFiles(Context &context, const Router::IpcArguments &arguments)
{
    LumoIpcResult result;
    result.resultText = "authError";
    for (const Drive &drive : drives(context)) {
        if (drive.serverId() == ipcArgument(arguments, "svrId")) {
            result.resultMap["source"] = drive.source.toStdString();
            result.resultText = listing(drive, ipcArgument(arguments, "foldId"));
        }
    }
    return result;
}

VRpcResponse loginOtherCloud(Context &context, const QStringList &arguments)
{
    QVariantMap event = {{"action", "othercloud"}, {"step", "loginFail"}};
    for (const Drive &drive : drives(context)) {
        if (drive.source != arguments.value(0) || !QDir().mkpath(drive.folder))
            continue;
        const QJsonObject account = {
            {"source", drive.source}, {"svrId", drive.serverId()}, {"cachePath", drive.folder}};
        event["step"] = "login";
        event["res"] = QString::fromStdString(compactJson(QJsonDocument(account)));
    }
    context.push(&VLumoEventObject::signal_broadcastEx, QVariant(event));
    return {};
}

} // namespace

void addOtherCloudHandlers(Router &router)
{
    router.addIpc("getOtherCloudService", getOtherCloudService, Query | Anonymous);
    router.addIpc("loadOtherCloudFiles", loadOtherCloudFiles, Query | Anonymous);
    router.addStrings("loginOtherCloud", loginOtherCloud, Anonymous);
}

} // namespace cloudservice

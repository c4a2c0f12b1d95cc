/*
 * Gives every test of the service a cloud on disk and a client, with helpers that turn a path into
 * ids, send the matching request and wait for its typed result. send functions return the
 * request's id at once, while the others block until the reply is there. Listings double as a
 * check, because they expect success before returning anything.
 */
#pragma once

#include "support/cloudclient.h"
#include "support/testcloud.h"

#include <QDirIterator>

namespace lumo = tev::lumo;

// The service's requests, by the paths of the test's cloud.
class CloudService : public testing::Test
{
protected:
    std::string id(const QString &path) const
    {
        // The key may carry a suffix after "@", which requests do not use: "0@virutal_item"
        // becomes "0".
        return cloud.key(path).section('@', 0, 0).toStdString();
    }
    std::string groupId(const QString &path) const { return cloud.groupId(path).toStdString(); }

    template <typename Arg>
    Arg request() const
    {
        Arg arg;
        // Fills in the signed-in user, as a request in another user's name is refused.
        arg.userId = client.userId();
        return arg;
    }

    template <typename Result, typename Arg>
    Result ask(const QString &method, const char *typeName, const Arg &arg)
    {
        return client.result<Result>(client.send(method, typeName, arg));
    }

    QString sendListing(const QString &folder)
    {
        return client.sendListing(cloud.groupId(folder), QString::fromStdString(id(folder)));
    }

    std::map<std::string, lumo::CloudItem> list(const QString &folder)
    {
        const auto result = client.result<GetInfoListResult>(sendListing(folder));
        EXPECT_EQ(result.state, 0);
        std::map<std::string, lumo::CloudItem> items;
        for (const lumo::CloudItem &item : result.items)
            items[item.name] = item;
        return items;
    }

    std::vector<std::string> names(const QString &folder)
    {
        std::vector<std::string> names;
        for (const auto &entry : list(folder))
            names.push_back(entry.first);
        return names;
    }

    GetCloudFileInfoResult info(const std::string &group, const std::string &fileId)
    {
        lumo::GetCloudFileInfoArg arg;
        arg.groudId = group;
        arg.fileId = fileId;
        return ask<GetCloudFileInfoResult>("getCloudFileInfo", "GetCloudFileInfoArg", arg);
    }

    RenameResult rename(const QString &path, const std::string &newName)
    {
        auto arg = request<lumo::RenameArg>();
        arg.groupId = groupId(path);
        arg.id = arg.fileId = id(path);
        arg.newName = newName;
        return ask<RenameResult>("rename", "RenameArg", arg);
    }

    QString sendRemove(const QString &path)
    {
        auto arg = request<lumo::RemoveArg>();
        arg.groupId = groupId(path);
        arg.id = id(path);
        return client.send("remove", "RemoveArg", arg);
    }

    // The contents of the files below a folder of the profile.
    static QByteArrayList contentsBelow(const QString &folder)
    {
        // Returned in the order the folders are read, so compare without regard to order where
        // there may be several.
        QByteArrayList contents;
        QDirIterator files(test::profilePath(folder), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            contents.append(test::readFile(files.next()));
        return contents;
    }

    // Declared before the client, so it is set up first and outlives it.
    test::Cloud cloud;
    test::CloudClient client;
};

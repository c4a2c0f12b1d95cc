#pragma once

#include <cloudservice/records.h>

#include <QString>

#include <vector>

// What only the stand-in cloud can do. For the host and the tests, never for the plug-in. GUI
// thread only. Its options and faults are those of vyn::Profile, read anew for every request.
namespace cloudservice {

// Fills the cloud of a new profile with a few documents, a share and a team. Does nothing to a
// profile that has a cloud folder.
void seedSampleCloud();

// Signs the user in or out, as the host's account window would.
void setSignedIn(bool signedIn);

// The id under which the service knows a file, folder, group or company of the profile's cloud
// folder, such as "my/Notes" or "teams/Design". Empty when there is no such thing.
QString idOf(const QString &cloudRelativePath);

// The id of the group that holds it, and where its local copy belongs.
QString groupIdOf(const QString &cloudRelativePath);
QString cachePathOf(const QString &cloudRelativePath);

// Puts a local or cached file on top of the document centre's list of recent documents.
void recordRecentDocument(const QString &localPath);

// An item by its ids or, without them, by the path of its local copy.
struct ItemReference
{
    QString groupId;
    QString fileId;
    QString cachePath;
};

// What "getCloudFileInfo" would answer for each. Unlike the rest, this may be called on any thread.
std::vector<GetCloudFileInfoResult> lookUp(const std::vector<ItemReference> &items);

// Whether no request is waiting for its reply and no transfer is running.
bool isIdle();

// Whether the host's log holds every line of the service so far. The lines are written behind the
// service's work, so whoever reads them in the log waits for this first. Any thread.
bool isLogWritten();

// Cancels the transfers, waits for the disk work and forgets all that a new process would not
// know. Outstanding requests are never answered.
void restart();

} // namespace cloudservice

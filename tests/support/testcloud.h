#pragma once

#include "testing.h"

class VLumoEventObject;

namespace test {

// An empty stand-in cloud in the process's profile, with a signed-in user, to fill and to break.
// Paths are relative to the profile's cloud folder: "my/Notes/a.docx", "shared/Plans",
// "teams/Design/b.xlsx", "companies/Acme/Sales/c.pdf". A company's group named "My Cloud Document"
// is its special group.
//
// Changes made here are not pushed, unless a test sets the option "cloud/pushChanges".
class Cloud final
{
public:
    Cloud();
    ~Cloud();
    Q_DISABLE_COPY(Cloud)

    // These create missing parents and return the id of what they made.
    QString addFile(const QString &path, const QByteArray &content = "content");
    QString addFolder(const QString &path);
    QString addImage(const QString &path, const QSize &size = {64, 48});
    void addFiles(const QString &folder, int count); // "file00000.docx" and so on

    QString id(const QString &path) const; // of an item, a group or a company
    QString groupId(const QString &path) const;
    QString key(const QString &path) const; // "id@groupId"; "0@id" for a group or a company
    QString backingPath(const QString &path) const;
    QString cachePath(const QString &path) const;
    QString userId() const;

    // The method is a request's, the inner one of a "lumoIpcCall", or "download" for the transfer
    // of each file. The fault is "fail", "silent", "garbage", "delay:MS", or empty for none. A
    // silent download stalls until its fault is lifted.
    void setFault(const QString &method, const QString &fault);

    // Returns once the change has been signalled.
    void setSignedIn(bool signedIn);

    // For emitting a push that no request leads to.
    VLumoEventObject *events() const;

    // The methods of the requests since construction, in order, as the host's log has them.
    QStringList requests() const;
    // The host's log, once it holds every line of the service so far.
    static QByteArray log();
    int requestCount(const QString &method) const { return requests().count(method); }

    // Runs the event loop until all requests are answered and all transfers have ended.
    [[nodiscard]] bool waitUntilIdle() const;

private:
    qint64 m_logStart = 0;
};

} // namespace test

#pragma once

#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// Network shares, written \\server\share\path. A connected share is an ordinary local folder.
namespace platform {

struct NetworkAddress
{
    QString server;   // may end in ":port"
    QString share;    // empty for the server itself
    QStringList path; // the elements below the share

    bool isServer() const { return share.isEmpty(); }
    QString toString() const;
};

// Needs two leading backslashes and a server; after them "\" and "/" both separate. The elements
// "." and ".." are resolved, and never lead out of the share.
std::optional<NetworkAddress> parseNetworkAddress(const QString &text);

struct CredentialsRequest
{
    QString location; // \\server\share
    QString user;     // suggestions
    QString domain;
    bool allowsGuest = false;
    bool isRetry = false; // the last answer was refused
};

struct Credentials
{
    QString user;
    QString domain;
    QString password;
    bool asGuest = false;
};

struct ConnectOptions
{
    // Called on the connecting thread; no answer means that the user cancelled. When it is not
    // set, the user is asked in a modal dialog on the GUI thread.
    std::function<std::optional<Credentials>(const CredentialsRequest &)> askCredentials;
    // Polled on the connecting thread, also while the dialog is open.
    std::function<bool()> isCancelled;
    // How long the server may stay silent. The user's time does not count.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
};

enum class ConnectOutcome { Connected, Cancelled, Failed };

struct Connection
{
    ConnectOutcome outcome = ConnectOutcome::Failed;
    QString localPath; // of the whole address, which need not exist; empty for a server
};

// Connects the address's share, or its server, unless that is connected already. Blocks, so call
// it on a worker; it always ends.
Connection connectShare(const NetworkAddress &address, const ConnectOptions &options = {});

// The local path of an address whose share is connected, else empty. Does not touch the network.
QString connectedPath(const NetworkAddress &address);

// The names of a server's ordinary file shares, without the administrative ones; nothing on
// failure. Connects to the server first. Blocks, so call it on a worker; it always ends.
std::optional<QStringList> listShares(const QString &server, const ConnectOptions &options = {});

} // namespace platform

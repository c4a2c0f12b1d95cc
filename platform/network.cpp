/*
 * Connects to SMB shares through GIO and finds the local folder under which other programs can
 * open them. An address is parsed from text such as \\nas\docs\a; a Conversation then mounts its
 * share, asking for credentials when the server wants them, and awaitBridge() waits until the
 * share's folder appears. Listing a server mounts the server itself and reads its children within
 * the same Conversation. These calls block the calling thread, limited by the caller's timeout,
 * which starts anew for each step and after each question for credentials, and by its wish to
 * cancel.
 */
#include <platform/network.h>

#include "credentialsdialog.h"
#include "gobjects.h"

#include <platform/files.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace platform {

namespace {

// How often, and how long at most, the folder of a share just mounted is looked for: the bridge is
// on this computer, and learns of a mount in far less.
constexpr unsigned long BridgePollMs = 10;
constexpr std::chrono::milliseconds BridgePatience(2000);

GObjectPtr<GFile> rootOf(const NetworkAddress &address)
{
    const QByteArray uri = "smb://" + QUrl::toPercentEncoding(address.server, ":[]") + '/'
                           + QUrl::toPercentEncoding(address.share);
    return GObjectPtr<GFile>(g_file_new_for_uri(uri.constData()));
}

// Runs GIO's asynchronous calls to their end on the calling thread, in a main context of their
// own. A call is cancelled when the caller asks for it or the server stays silent for too long.
class Conversation final
{
public:
    Conversation(const NetworkAddress &address, const ConnectOptions &options)
        : m_location(NetworkAddress{address.server, address.share, {}}.toString())
        , m_options(options)
        , m_root(rootOf(address))
    {
        // GIO delivers an asynchronous call's answer to the context that was the thread's default
        // when the call began, so this comes before any call. The push belongs to this thread: the
        // object must be destroyed on the thread that made it.
        g_main_context_push_thread_default(m_context.get());
        g_source_set_callback(m_watch.get(), onWatch, this, nullptr);
        g_source_attach(m_watch.get(), m_context.get());
    }

    ~Conversation()
    {
        // The watch holds a bare pointer to this object, so it goes first. The loop then runs what
        // is ready without blocking, which lets cancelled calls deliver their answers and free
        // their Reply, and only then is the context popped.
        g_source_destroy(m_watch.get());
        while (g_main_context_iteration(m_context.get(), false)) {
        }
        g_main_context_pop_thread_default(m_context.get());
    }

    Q_DISABLE_COPY_MOVE(Conversation)

    ConnectOutcome mount()
    {
        const GObjectPtr<GMountOperation> operation(g_mount_operation_new());
        g_signal_connect(operation.get(), "ask-password", G_CALLBACK(onAskPassword), this);
        g_file_mount_enclosing_volume(m_root.get(), G_MOUNT_MOUNT_NONE, operation.get(),
                                      m_cancellable.get(), onFinished, reply());
        const GObjectPtr<GAsyncResult> result = await();
        // A call that was given up may still hold the operation, and a late question for a
        // password would otherwise reach this object while the destructor empties the context.
        g_signal_handlers_disconnect_by_data(operation.get(), this);

        if (result && isMounted(result.get()))
            return ConnectOutcome::Connected;
        // A refused password question or the caller's wish counts as Cancelled. A timeout cancels
        // the call too, but isCancelled() does not report it, so it ends as Failed.
        return m_userCancelled || isCancelled() ? ConnectOutcome::Cancelled
                                                : ConnectOutcome::Failed;
    }

    std::optional<QStringList> childNames()
    {
        // Needs a location that mount() has connected. It takes two calls, one to open the listing
        // and one to read it, each with its own reply() and await(). A failure gives nothing, a
        // server without children an empty list.
        g_file_enumerate_children_async(m_root.get(), G_FILE_ATTRIBUTE_STANDARD_NAME,
                                        G_FILE_QUERY_INFO_NONE, G_PRIORITY_DEFAULT,
                                        m_cancellable.get(), onFinished, reply());
        const GObjectPtr<GAsyncResult> opened = await();
        const GObjectPtr<GFileEnumerator> children(
            opened ? g_file_enumerate_children_finish(m_root.get(), opened.get(), nullptr)
                   : nullptr);
        if (!children)
            return std::nullopt;

        // G_MAXINT asks for all the children in one batch, so no loop over batches is needed.
        g_file_enumerator_next_files_async(children.get(), G_MAXINT, G_PRIORITY_DEFAULT,
                                           m_cancellable.get(), onFinished, reply());
        const GObjectPtr<GAsyncResult> read = await();
        return read ? takeNames(children.get(), read.get()) : std::nullopt;
    }

private:
    static constexpr int WatchIntervalMs = 50;

    // Shared with the pending call, which may answer after we have stopped waiting.
    using Reply = std::shared_ptr<GObjectPtr<GAsyncResult>>;

    Reply *reply()
    {
        // A fresh slot for each call, so that a late answer to an earlier one cannot be taken for
        // this one's. The copy on the heap belongs to the call, and onFinished() deletes it.
        m_reply = std::make_shared<GObjectPtr<GAsyncResult>>();
        return new Reply(m_reply);
    }

    // Null when the wait was given up.
    GObjectPtr<GAsyncResult> await()
    {
        // Set before the context runs, because a default QDeadlineTimer counts as expired and the
        // watch would cancel at once.
        m_deadline.setRemainingTime(m_options.timeout);
        // Each iteration may block, but the watch wakes it every 50 ms, so a cancellation ends the
        // wait even when the server says nothing.
        while (!*m_reply && !g_cancellable_is_cancelled(m_cancellable.get()))
            g_main_context_iteration(m_context.get(), true);
        return std::move(*m_reply);
    }

    bool isCancelled() const
    {
        // The watch calls this every 50 ms while a call is awaited, so the caller's function
        // should return quickly.
        return QCoreApplication::closingDown()
               || (m_options.isCancelled && m_options.isCancelled());
    }

    bool isMounted(GAsyncResult *result) const
    {
        GError *failure = nullptr;
        if (g_file_mount_enclosing_volume_finish(m_root.get(), result, &failure))
            return true;
        const GErrorPtr error(failure);
        // A share that is mounted already, by another program for instance, is as good as one
        // mounted now.
        return g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_ALREADY_MOUNTED);
    }

    static std::optional<QStringList> takeNames(GFileEnumerator *children, GAsyncResult *result)
    {
        GError *failure = nullptr;
        // On failure the list is null, which the loop and the release below both accept. An error
        // gives no names at all rather than a part of them.
        GList *infos = g_file_enumerator_next_files_finish(children, result, &failure);
        const GErrorPtr error(failure);
        QStringList names;
        for (GList *info = infos; info; info = info->next)
            names.append(QString::fromUtf8(g_file_info_get_name(G_FILE_INFO(info->data))));
        g_list_free_full(infos, g_object_unref);
        return error ? std::nullopt : std::optional(names);
    }

    std::optional<Credentials> ask(CredentialsRequest request)
    {
        request.location = m_location;
        // False for the first question and true from then on: a server that asks again did not
        // accept the last answer.
        request.isRetry = std::exchange(m_hasAsked, true);
        std::optional<Credentials> answer =
            m_options.askCredentials
                ? m_options.askCredentials(request)
                : CredentialsDialog::askFromWorker(request, [this] { return isCancelled(); });
        // Remembered for mount(), which sees only a failed call and could not tell a user's
        // refusal from a server's.
        m_userCancelled = !answer;
        // The time spent on the question does not count against the server, which gets the full
        // timeout again.
        m_deadline.setRemainingTime(m_options.timeout);
        return answer;
    }

    static void onAskPassword(GMountOperation *operation, const char *, const char *user,
                              const char *domain, GAskPasswordFlags flags, Conversation *self)
    {
        // The default handler would answer "unhandled" after us.
        g_signal_stop_emission_by_name(operation, "ask-password");
        const bool allowsGuest = flags & G_ASK_PASSWORD_ANONYMOUS_SUPPORTED;
        // The location is left empty here; ask() fills it in. User and domain are the server's
        // suggestions.
        const std::optional<Credentials> answer = self->ask({{}, user, domain, allowsGuest});
        if (answer) {
            g_mount_operation_set_anonymous(operation, answer->asGuest);
            g_mount_operation_set_username(operation, qUtf8Printable(answer->user));
            g_mount_operation_set_domain(operation, qUtf8Printable(answer->domain));
            g_mount_operation_set_password(operation, qUtf8Printable(answer->password));
        }
        g_mount_operation_reply(operation,
                                answer ? G_MOUNT_OPERATION_HANDLED : G_MOUNT_OPERATION_ABORTED);
    }

    static void onFinished(GObject *, GAsyncResult *result, gpointer data)
    {
        // Frees the call's share of the slot on return. If nobody waits any more, the result goes
        // with it; the reference taken below keeps it alive for a waiter after this callback ends.
        const std::unique_ptr<Reply> reply(static_cast<Reply *>(data));
        (*reply)->reset(G_ASYNC_RESULT(g_object_ref(result)));
    }

    static gboolean onWatch(gpointer data)
    {
        const auto *self = static_cast<Conversation *>(data);
        // Only cancels; await() sees that and stops. The timer goes on, as it also serves the next
        // call.
        if (self->m_deadline.hasExpired() || self->isCancelled())
            g_cancellable_cancel(self->m_cancellable.get());
        return G_SOURCE_CONTINUE;
    }

    const QString m_location;
    // A reference, so the options must outlive the conversation.
    const ConnectOptions &m_options;
    const GObjectPtr<GFile> m_root;
    const GContextPtr m_context{g_main_context_new()};
    const GSourcePtr m_watch{g_timeout_source_new(WatchIntervalMs)};
    // Shared by all calls of the conversation: once cancelled it stays so, and later waits are
    // given up too.
    const GObjectPtr<GCancellable> m_cancellable{g_cancellable_new()};
    QDeadlineTimer m_deadline;
    Reply m_reply;
    bool m_hasAsked = false;
    bool m_userCancelled = false;
};

QStringList withoutDots(const QStringList &elements)
{
    QStringList result;
    for (const QString &element : elements) {
        if (element != "." && element != "..")
            result.append(element);
        else if (element == ".." && result.size() > 1)
            result.removeLast();
    }
    return result;
}

// GIO reports a share as mounted as soon as its own daemon holds it; the FUSE bridge, through
// which every other program opens the share's files, learns of the mount a moment later, and until
// then the share's folder is missing. So the folder is looked for until it is there; one that does
// not come, or a bridge that does not answer, is a share that no program could open.
ConnectOutcome awaitBridge(const QString &shareFolder, const ConnectOptions &options)
{
    // The shorter of the two limits, so a caller with a timeout of 500 ms does not wait for 2000.
    const QDeadlineTimer deadline(std::min(BridgePatience, options.timeout));
    for (;;) {
        const std::optional<FileKind> kind =
            fileKindsWithin({shareFolder}, std::chrono::milliseconds(deadline.remainingTime()))[0];
        if (kind == FileKind::Folder)
            return ConnectOutcome::Connected;
        if (QCoreApplication::closingDown() || (options.isCancelled && options.isCancelled()))
            return ConnectOutcome::Cancelled;
        // No kind means that the bridge did not answer in time, and asking again would only wait
        // more. Any other kind than a folder is looked at again until the deadline.
        if (!kind || deadline.hasExpired())
            return ConnectOutcome::Failed;
        QThread::msleep(BridgePollMs);
    }
}

} // namespace

QString NetworkAddress::toString() const
{
    const QStringList elements =
        isServer() ? QStringList{server} : QStringList{server, share} + path;
    return "\\\\" + elements.join('\\');
}

std::optional<NetworkAddress> parseNetworkAddress(const QString &text)
{
    // Two backslashes must come first; after the server either slash separates. \A, \z and the dot
    // option make the pattern cover the whole text, line breaks included.
    static const QRegularExpression form(R"(\A\\\\([^\\/\s]+)(?:[\\/](.*))?\z)",
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression separator(R"([\\/])");

    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    const QString rest = match.captured(2);
    if (rest.trimmed().isEmpty())
        return NetworkAddress{match.captured(1), {}, {}};
    // Empty parts are skipped, so doubled separators do no harm: \\nas\docs//a\..\b gives server
    // nas, share docs and path b. If only dots follow the server, value(0) and mid(1) give an
    // empty share and path.
    const QStringList elements = withoutDots(rest.split(separator, Qt::SkipEmptyParts));
    return NetworkAddress{match.captured(1), elements.value(0), elements.mid(1)};
}

QString connectedPath(const NetworkAddress &address)
{
    if (address.isServer())
        return {};
    // Nothing is mounted here. GIO gives a local path only where the FUSE bridge offers one, and
    // null becomes the empty path.
    const GObjectPtr<GFile> root = rootOf(address);
    const GStringPtr folder(g_file_get_path(root.get()));
    if (!folder)
        return {};

    QString path = QFile::decodeName(folder.get());
    // A slash at the end would be doubled by the join below.
    if (path.endsWith('/'))
        path.chop(1);
    return (QStringList{path} + address.path).join('/');
}

Connection connectShare(const NetworkAddress &address, const ConnectOptions &options)
{
    // The temporary Conversation ends with this statement, so its context is gone from the thread
    // before the wait for the bridge begins.
    const ConnectOutcome outcome = Conversation(address, options).mount();
    if (outcome != ConnectOutcome::Connected || address.isServer())
        return {outcome, {}};

    // Without the FUSE bridge a share is mounted for GIO alone, and no program could open a file.
    const QString path = connectedPath(address);
    const ConnectOutcome bridged =
        path.isEmpty() ? ConnectOutcome::Failed
                       : awaitBridge(connectedPath({address.server, address.share, {}}), options);
    return {bridged, bridged == ConnectOutcome::Connected ? path : QString()};
}

std::optional<QStringList> listShares(const QString &server, const ConnectOptions &options)
{
    Conversation conversation({server, {}, {}}, options);
    if (conversation.mount() != ConnectOutcome::Connected)
        return std::nullopt;

    std::optional<QStringList> names = conversation.childNames();
    if (names) {
        const auto isAdministrative = [](const QString &name) { return name.endsWith('$'); };
        // Names that end in a dollar sign, such as C$, are hidden administrative shares by Windows
        // convention.
        names->erase(std::remove_if(names->begin(), names->end(), isAdministrative), names->end());
    }
    return names;
}

} // namespace platform

#pragma once

#include <QObject>

#include <chrono>
#include <functional>

// Every request to the cloud has a deadline: a service that never answers must not leave a
// listing loading for ever, a change looking done or a button doing nothing.
namespace CloudReply {

// How long a request waits for its reply before it counts as failed. The host may shorten it.
std::chrono::milliseconds timeout();

// Calls expire on the GUI thread once the timeout has passed, unless the context has died first.
// The caller's own books tell whether the reply has come meanwhile: expire answers a request that
// is still awaited through its failure path, and the reply that may come later finds it answered,
// as it would find a superseded request.
void armDeadline(QObject *context, std::function<void()> expire);

} // namespace CloudReply

/*
 * Ties GLib pointers to unique_ptr through a deleter that has its release function as a template
 * argument, so no function pointer is stored. unique_ptr skips the deleter for null, which
 * g_object_unref would reject.
 */
#pragma once

#include <gio/gio.h>

#include <memory>

// Owners for what GLib hands out.
namespace platform {

template <auto release>
struct Releaser
{
    template <typename T>
    void operator()(T *pointer) const
    {
        release(pointer);
    }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, Releaser<g_object_unref>>;
using GStringPtr = std::unique_ptr<char, Releaser<g_free>>;
using GErrorPtr = std::unique_ptr<GError, Releaser<g_error_free>>;
using GContextPtr = std::unique_ptr<GMainContext, Releaser<g_main_context_unref>>;
using GSourcePtr = std::unique_ptr<GSource, Releaser<g_source_unref>>;

} // namespace platform

/*
 * Asks the dynamic loader about libraries already in the process. Lookups by name go through
 * findLoaded(), which turns the name into a loaded path and takes a handle that gives its
 * reference back when it goes out of scope.
 */
#include <platform/libraries.h>

#include "posix.h"

#include <dlfcn.h>
#include <link.h>
#include <memory>

namespace platform {

namespace {

using LibraryHandle = std::unique_ptr<void, int (*)(void *)>;

// The loader knows a library by its bare name only if it declares that name or was asked for by it.
QByteArray loadedPath(const QByteArray &fileName)
{
    struct Search
    {
        QByteArray ending;
        QByteArray found;
    } search{'/' + fileName, fileName};

    dl_iterate_phdr(
        [](dl_phdr_info *library, size_t, void *data) {
            auto *search = static_cast<Search *>(data);
            const QByteArray path(library->dlpi_name);
            // The leading slash makes whole file names match: "/liba.so" fits "/usr/lib/liba.so"
            // but not "/usr/lib/myliba.so". An absolute path gets a double slash, normally matches
            // nothing and is passed on as given.
            if (!path.endsWith(search->ending))
                return 0;
            search->found = path;
            return 1;
        },
        &search);
    return search.found;
}

LibraryHandle findLoaded(const QString &fileName)
{
    const QByteArray name = nativePath(fileName);
    // An empty name would stand for the program itself.
    void *handle =
        name.isEmpty() ? nullptr : dlopen(loadedPath(name).constData(), RTLD_LAZY | RTLD_NOLOAD);
    return {handle, dlclose};
}

} // namespace

QString libraryFileName(const QString &name)
{
    return "lib" + name + ".so";
}

bool isLibraryLoaded(const QString &fileName)
{
    return findLoaded(fileName) != nullptr;
}

QFunctionPointer loadedLibrarySymbol(const QString &fileName, const char *symbol)
{
    const LibraryHandle library = findLoaded(fileName);
    // The handle closes on return, so the pointer holds only while something else keeps the
    // library loaded.
    return library ? reinterpret_cast<QFunctionPointer>(dlsym(library.get(), symbol)) : nullptr;
}

QString modulePathOf(const void *address)
{
    Dl_info info;
    link_map *module = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void **>(&module), RTLD_DL_LINKMAP))
        return {};
    // The loader lists the main program under an empty name, so its path comes from /proc.
    const bool isProgram = module->l_name[0] == '\0';
    return resolvedPath(isProgram ? "/proc/self/exe" : QFile::decodeName(module->l_name));
}

} // namespace platform

#pragma once

#include <QString>

// What QLibrary cannot tell about the shared libraries of this process.
namespace platform {

// "name" gives "libname.so".
QString libraryFileName(const QString &name);

// Whether a library of this file name or path is loaded. Never loads it.
bool isLibraryLoaded(const QString &fileName);

// An export of a library that is loaded already; null when either is missing.
QFunctionPointer loadedLibrarySymbol(const QString &fileName, const char *symbol);

// The absolute path of the library or program that holds the address.
QString modulePathOf(const void *address);

} // namespace platform

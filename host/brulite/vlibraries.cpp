#include <brulite/vlibraries.h>

#include <brulite/vxloggerlite.h>
#include <vyn/dirs.h>

#include <QDir>
#include <QLibrary>

#include <memory>

bool VLibraries::load(const QString &name, const QString &version)
{
    if (m_libraries.contains(name))
        return true;

    auto library =
        std::make_unique<QLibrary>(QDir(vyn::dirs::frameworks()).filePath(name), version);
    library->setLoadHints(QLibrary::PreventUnloadHint);
    if (!library->load()) {
        VxLoggerLite::writeWarning("libraries", library->errorString());
        return false;
    }
    library->setParent(this);
    m_libraries.insert(name, library.release());
    return true;
}

QLibrary *VLibraries::item(const QString &name) const
{
    return m_libraries.value(name);
}

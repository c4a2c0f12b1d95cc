#pragma once

#include <QtGlobal>

namespace vyn::sandbox {

enum ScopeType {
    FileAccess = 1,
};

// Lets the calls made during its life pass the host's sandbox. The stand-in has none to open.
class SandboxScope final
{
public:
    explicit SandboxScope(ScopeType) {}
    Q_DISABLE_COPY_MOVE(SandboxScope)
};

} // namespace vyn::sandbox

#pragma once

#include <QString>

namespace test {

// Has the kernel refuse every change to a file outside the folder, to root too, for the rest of the
// process's life. Only empty folders can still be removed beside it, so that it can go in the end.
// False where the kernel cannot (Landlock 2, Linux 5.19), or when a thread would escape the rule
// because it runs already.
[[nodiscard]] bool confineChangesTo(const QString &folder);

} // namespace test

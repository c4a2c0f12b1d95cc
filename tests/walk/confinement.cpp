/*
 * Restricts the process with a Landlock ruleset: declaring the rights in Changes as handled denies
 * them everywhere, and allow() grants some back beneath chosen paths. Nothing is enforced before
 * the last call in confineChangesTo(), so an earlier failure leaves file access as it was.
 */
#include "confinement.h"

#include <QDir>
#include <QScopeGuard>

#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace test {

namespace {

constexpr quint64 Changes =
    LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE
    | LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SYM
    | LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_CHAR
    | LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_REFER;

// The path must exist, since the rule is tied to an open descriptor. That can be closed
// afterwards, as the kernel keeps its own reference.
bool allow(int rules, const QString &path, quint64 access)
{
    const int file = open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (file < 0)
        return false;
    const auto closer = qScopeGuard([file] { close(file); });
    const landlock_path_beneath_attr rule{access, file};
    return syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) == 0;
}

} // namespace

bool confineChangesTo(const QString &folder)
{
    // The restriction binds the calling thread and those it starts later, and this folder has one
    // entry for each running thread.
    if (QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() != 1)
        return false;

    landlock_ruleset_attr handled{};
    handled.handled_access_fs = Changes;
    const int rules = int(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0)
        return false;
    const auto closer = qScopeGuard([rules] { close(rules); });

    // Without privileges, the kernel refuses the restriction unless no_new_privs is set first. The
    // second rule needs a folder without a trailing slash: "/tmp/walk" gives "/tmp", but
    // "/tmp/walk/" would give "/tmp/walk".
    return allow(rules, folder, Changes)
           && allow(rules, QFileInfo(folder).path(), LANDLOCK_ACCESS_FS_REMOVE_DIR)
           && allow(rules, "/dev/null", LANDLOCK_ACCESS_FS_WRITE_FILE)
           && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && syscall(SYS_landlock_restrict_self, rules, 0) == 0;
}

} // namespace test

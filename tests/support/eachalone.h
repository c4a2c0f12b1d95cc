#pragma once

#include <QStringList>

namespace test {

// Runs each test of this program in a process of its own, as ctest does: switches are read once a
// process, so tests that share one may see what another left. Each child is this program, given
// the same arguments and, as ctest gives them, a filter that names its test and leave to run it
// whatever its name. Its output shows only when it fails.
// Returns the exit status of the whole run.
int runEachTestAlone(int argc, char **argv, const QStringList &arguments);

} // namespace test

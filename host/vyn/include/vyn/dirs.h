#pragma once

#include <QString>

// The folders of the installed suite, as absolute paths without a trailing separator.
namespace vyn::dirs {

QString officeInstallRoot();

// Holds the suite's libraries, and its add-ons below "addons".
QString frameworks();

QString resources();

} // namespace vyn::dirs

#pragma once

#include <QString>

// Tests on the text of a path. None of them touches the disk.
namespace brulite {

// The path is the cloud's local cache or lies below it, whether or not it exists.
bool checkIsCloudFile(const QString &path);

} // namespace brulite

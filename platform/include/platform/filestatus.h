#pragma once

#include <QString>

#include <optional>
#include <vector>

// What tells one file from another, and one version of it from the next. Links are not followed.
namespace platform {

struct FileStatus
{
    enum Kind { File, Folder, Other };

    Kind kind = Other;
    // Stays with the file through renames, moves within its volume and writes in place, and is not
    // passed on to a later file. Hard links share it.
    quint64 identity = 0;
    bool hasSeveralNames = false;
    qint64 size = 0;
    qint64 createdNs = 0; // since 1970; the last modification where the volume does not record it
    qint64 modifiedNs = 0;
};

struct NamedFileStatus
{
    QString name;
    FileStatus status;
};

std::optional<FileStatus> fileStatus(const QString &path);

// The entries of a folder in no order, less those whose name has no spelling as text. Nothing when
// the folder cannot be read.
std::optional<std::vector<NamedFileStatus>> fileStatusesIn(const QString &folder);

} // namespace platform

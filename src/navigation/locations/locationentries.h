#pragma once

#include "veskfilelist/fileinfo.h"

struct CompanyGroupInfo;
struct CompanyInfo;

// The rows of the location list. Each has its identifier, or its local path, in filePath.
namespace LocationEntry {

FileInfo recentVisit();
FileInfo cloudRoot();
FileInfo shares();
FileInfo company(const CompanyInfo &company);
FileInfo companySpecialGroup(const CompanyGroupInfo &group);

FileInfo thisPc();
FileInfo desktop(const QString &path);
FileInfo documents(const QString &path);

// An empty name stands for the store's own.
FileInfo pictureStore(const QString &name);
FileInfo google();
FileInfo dropbox();

FileInfo separator(int number);
FileInfo favoritesTitle();
// For the record of a pinned folder, local or in the cloud.
FileInfo favorite(const FileInfo &record);

} // namespace LocationEntry

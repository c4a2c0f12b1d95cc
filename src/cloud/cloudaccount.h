#pragma once

#include <QString>

// Questions about the logged-in cloud user. Each asks the host anew.

// The user works in a company account. Never so in document-centre mode.
bool isCompanyAccount();

// The company forbids saving its documents to the local disk.
bool companyDocNoLandFlag();

// The local path lies in the secret folder of the user's cloud documents.
bool isSecretFolderPath(const QString &path);

// The local path lies in a folder that the host keeps in step with the cloud.
bool isInSyncFolder(const QString &path);

// The user belongs to no company, which the host writes as the company id "0".
bool loginCacheFieldIsZero();

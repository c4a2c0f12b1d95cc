#pragma once

#include <brulite/ifiledialoghostex.h>

// Answers a save dialog from the profile's options, and logs what the dialog tells it.
class DialogHost final : public IFileDialogHostEx
{
public:
    void requestEncryption(int *takenOver) override;
    bool queryGroupSecurity(quint64 groupId, SecurityValues *values) override;
    void setSecurityTeamValues(const SecurityValues &values) override;
};

#pragma once

#include <QMap>
#include <QString>

// The host's handle on a plug-in. A file dialog only passes it on.
class IPluginExControlBase
{
public:
    virtual ~IPluginExControlBase() = default;
};

// What a cloud group allows, by the keys of SecurityKey.
using SecurityValues = QMap<QString, qint64>;

namespace SecurityKey {
inline constexpr char SwitchState[] = "switch_state"; // 1 for a security team
inline constexpr char ContactsId[] = "contacts_id";
inline constexpr char GroupRights[] = "group_rights";
} // namespace SecurityKey

// What a save dialog asks and tells the program that opened it.
class IFileDialogHostEx
{
public:
    virtual ~IFileDialogHostEx() = default;

    // The user has pressed the encrypt button. The host sets takenOver to a value other than 0
    // when it goes on from here and the dialog is to close.
    virtual void requestEncryption(int *takenOver) = 0;

    // Fills in the values of a cloud group; false when the host has none.
    virtual bool queryGroupSecurity(quint64 groupId, SecurityValues *values) = 0;

    // The document is about to be saved into a security team with these values.
    virtual void setSecurityTeamValues(const SecurityValues &values) = 0;
};

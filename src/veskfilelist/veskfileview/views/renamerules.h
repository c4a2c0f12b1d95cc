#pragma once

#include <QString>

class QModelIndex;

// What may be typed as the new name of one item. A "text" is what the editor holds: the name, less
// its suffix where that is hidden.
class RenameRules
{
public:
    enum class Length { Fits, NameTooLong, PathTooLong };

    RenameRules() = default;
    // The kind is a FileItemKind, the location the folder that holds the item.
    RenameRules(const QString &name, int kind, const QString &location, bool keepSuffix);
    static RenameRules forItem(const QModelIndex &index, bool keepSuffix);

    bool isLocal() const { return m_local; }
    const QString &location() const { return m_location; }
    const QString &initialName() const { return m_name; }
    QString initialText() const { return m_name.chopped(m_hiddenEnding.size()); }
    QString nameOf(const QString &text) const { return text + m_hiddenEnding; }
    // The part of the text that is selected for typing over.
    int baseNameLength(const QString &text) const;

    // Nothing but a suffix, blanks, or the name of a folder's own "." and "..".
    bool isEmptyName(const QString &text) const;
    bool changesSuffix(const QString &text) const;
    // In characters for a cloud item, in bytes for a local one.
    int maxNameLength() const;
    // What the user is warned of while typing.
    Length length(const QString &text) const;
    // What is refused in the end.
    bool isTooLong(const QString &text) const;

    // Those that the user is told of; line breaks and tabs are removed as well.
    static QString forbiddenCharacters();
    static QString withoutForbiddenCharacters(QString text);

private:
    // The position of the dot before the suffix, or the length.
    int suffixStart(const QString &text) const;
    QString pathOf(const QString &text) const;

    QString m_name;
    QString m_location;
    QString m_suffix;
    QString m_hiddenEnding; // the dot and the suffix, unless they are edited too
    bool m_local = true;
    bool m_keepSuffix = false;
    bool m_dotFile = false; // its name starts with its only dot, which starts no suffix
};

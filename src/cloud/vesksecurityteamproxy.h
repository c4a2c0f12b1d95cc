#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class IFileDialogHostEx;

// Finds out whether the cloud group being shown is a security team, which restricts the file types
// that may be saved into it, and keeps the reduced filter list that applies there.
// Filter lists have the form "name|pattern|name|pattern".
class VeskSecurityTeamProxy final : public QObject
{
    Q_OBJECT

public:
    explicit VeskSecurityTeamProxy(QObject *parent = nullptr);

    void setFileDialogHost(IFileDialogHostEx *host); // not owned
    // allowedIndexes holds 1-based indexes into filters, joined by "|".
    void applyAllowedFilters(const QString &filters, const QString &allowedIndexes);
    // Takes the id path of the location shown; empty for a local one. The host is asked later.
    void checkSecurityTeam(const QString &groupIdPath);
    // The location has been listed, after which the cache knows its group if there is one.
    void locationListed(const QString &groupIdPath);
    // Until the location's group is known and the host has answered for it, the types on offer
    // may still change.
    bool isCheckPending() const { return m_groupUnknown || m_queuedChecks > 0; }

    bool isSecurityTeam() const { return m_isSecurityTeam; }
    qint64 contactsId() const;
    qint64 groupRights() const;
    // The caller's 1-based filter index for a row of the list in force; -1 when there is none.
    int callerFilterIndex(int row) const;

signals:
    // A security team was entered or left, and the file types on offer are now these.
    void sig_securityTeamStateChanged(bool isSecurityTeam, const QString &filters);
    // One security team gave way to another: the file types stay, but contactsId() and
    // groupRights() have to be stored again.
    void sig_securityValuesChanged();
    // The check is no longer pending.
    void sig_checkFinished();

private slots:
    void slot_checkSecurityTeamImpl(qulonglong groupId);

private:
    bool isChecking() const;
    void checkGroup(quint64 groupId);
    void notifyIfSettled();
    void setSecurityTeam(bool isSecurityTeam);

    IFileDialogHostEx *m_host = nullptr;
    bool m_isSecurityTeam = false;
    quint64 m_currentGroupId = 0;
    bool m_groupUnknown = false;
    int m_queuedChecks = 0;
    QString m_reducedFilters;
    QString m_fullFilters;
    QMap<QString, qint64> m_securityValues;
    QVector<int> m_callerIndexes; // by row of the reduced list; empty when that is the full one
};

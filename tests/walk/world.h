#pragma once

#include "dice.h"

#include "support/testcloud.h"

#include <QSet>

namespace test {

// What a walk walks over: local folders and a cloud full of hostile names. No two files have the
// same content, so each can be found again under any name.
class World final
{
public:
    explicit World(Dice &dice);

    // The folder that holds the home folder and the profile.
    static QString sandbox();

    QString folder() const { return m_folder; }

    // Something to type: a name that may exist, one that cannot, or a path.
    QString anyText();

    // Makes the cloud fail, lag, recover, sign in or out, push a change or, where that may be,
    // lose its cached copies. Says which.
    QString disturbCloud(bool mayEvict);

    // Signs in and ends all faults.
    void calmCloud();

    // Where the files were made whose content is nowhere now. A cached copy does not count.
    QStringList lostFiles() const;

    const VLumoEventObject *cloudEvents() const { return m_cloud.events(); }

private:
    void fill(const QString &folder);
    void addFile(const QString &path);
    void addOddities();

    Dice &m_dice;
    Cloud m_cloud;
    const QString m_folder = homePath("work");
    QHash<QByteArray, QString> m_origins; // by content
    QSet<QString> m_faultyMethods;
};

} // namespace test

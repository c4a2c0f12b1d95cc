#pragma once

#include <QString>
#include <QVector>

// One level of the breadcrumb.
struct VeskLocNavItem
{
    QString name;
    QString path; // empty for the computer
    QString id;   // empty for a local level
};

// The levels that lead to a location, root first. The level whose path is the prefix, and all above
// it, are left out. Touches no disk.
QVector<VeskLocNavItem> navItemsOf(const QString &path, const QString &id, const QString &prefix);

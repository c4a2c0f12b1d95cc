#pragma once

#include <QString>

// A place that the dialog can show.
struct Location
{
    QString path; // a local path, or a cloud display path
    QString id;   // the cloud's id path; empty for a local folder

    bool isCloud() const { return !id.isEmpty(); }
};

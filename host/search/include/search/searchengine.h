#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

struct VSearchResultInfo
{
    QString name;
    QString fullPath;
    qint64 size = 0;
    bool excluded = false; // not to be shown
};

Q_DECLARE_METATYPE(VSearchResultInfo)

// The desktop search add-on's engine. Nobody links to the add-on, so its signals are connected by
// signature. They come from the event loop, never inside a call:
//
//     initialized(), or initializedError(int code), once after initialize()
//     searchFinished(), once for every search(), also for one that a later one has superseded
//     getSearchResultsFinished(int start, int count, const QList<VSearchResultInfo> &), once for
//         every fetchResults()
class VEverythingEngineHelper : public QObject
{
public:
    using QObject::QObject;

    virtual bool isReady() const = 0;
    // Finds the names that hold every word of the text. An ending " file:" leaves out folders.
    virtual void search(const QString &text) = 0;
    // Both refer to the last search that has finished.
    virtual int resultCount() const = 0;
    virtual void fetchResults(int start, int count) = 0;
    virtual void setCaller(const QString &caller) = 0;
    virtual void initialize(bool cloudServiceEnabled, const QString &clientName) = 0;
};

extern "C" {
VEverythingEngineHelper *CreateVEverythingEngineHelper(QObject *parent);
void DestroyVEverythingEngineHelper(VEverythingEngineHelper *engine);
}

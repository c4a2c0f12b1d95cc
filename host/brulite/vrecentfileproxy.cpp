#include <brulite/vrecentfileproxy.h>

VRecentFileProxy::VRecentFileProxy(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<RecordType>("RecordType");
    qRegisterMetaType<RecordInfoList>("RecordInfoList");
}

QStringList VRecentFileProxy::getRecentLocalFiles()
{
    QStringList paths;
    for (const RecordInfo &record : recentRecords(LocalFileRecord, -1, false))
        paths.append(record.fileAbsPath);
    return paths;
}

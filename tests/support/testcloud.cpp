/*
 * Gives a test a cloud of its own: files written below the profile's cloud folder are what the
 * service offers, options set faults, and the service's log shows which requests it received. The
 * cloud is cleared both on construction and on destruction, so that files and faults of one test
 * do not reach the next. Paths given to the methods are relative to the cloud folder.
 */
#include "testcloud.h"

#include <cloudservice/standin.h>
#include <cloudservice/vcloudsvrproxy.h>
#include <vyn/profile.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

namespace test {

namespace {

QString logPath()
{
    return profilePath("host.log");
}

void clearCloud()
{
    cloudservice::restart();
    for (const char *folder : {"cloud", "cache", "cloudstate"})
        QDir(profilePath(folder)).removeRecursively();
}

void clearOptions(const QString &section)
{
    // The names come without their section, so it is put back: "getInfoList" in "faults" becomes
    // "faults/getInfoList".
    for (const QString &name : vyn::Profile::instance().optionNames(section))
        setOption(section + '/' + name, {});
}

} // namespace

Cloud::Cloud()
    : m_logStart(log().size())
{
    clearCloud();
    makeFolder(backingPath("my"));
    setOption("cloud/pushChanges", false);
}

Cloud::~Cloud()
{
    clearCloud();
    clearOptions("cloud");
    clearOptions("faults");
}

QString Cloud::addFile(const QString &path, const QByteArray &content)
{
    writeFile(backingPath(path), content);
    return id(path);
}

QString Cloud::addFolder(const QString &path)
{
    makeFolder(backingPath(path));
    return id(path);
}

QString Cloud::addImage(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    // writeFile() returns the full path, and save() then puts the picture there in the format that
    // the path's suffix names.
    EXPECT_TRUE(image.save(writeFile(backingPath(path))));
    return id(path);
}

void Cloud::addFiles(const QString &folder, int count)
{
    // Five digits with leading zeros, from "file00000.docx" on, make the order by name equal the
    // order by number.
    for (int i = 0; i < count; ++i)
        writeFile(backingPath(folder) + QString::asprintf("/file%05d.docx", i));
}

QString Cloud::id(const QString &path) const
{
    return cloudservice::idOf(path);
}

QString Cloud::groupId(const QString &path) const
{
    return cloudservice::groupIdOf(path);
}

QString Cloud::key(const QString &path) const
{
    const QString own = id(path);
    const QString group = groupId(path);
    // With the id "7", an empty group or the group "7" gives "0@7", while the group "3" gives
    // "7@3".
    return group.isEmpty() || group == own ? "0@" + own : own + '@' + group;
}

QString Cloud::backingPath(const QString &path) const
{
    return profilePath("cloud/" + path);
}

QString Cloud::cachePath(const QString &path) const
{
    return cloudservice::cachePathOf(path);
}

QString Cloud::userId() const
{
    VLumoIpcLoginCache info;
    VCloudSvrProxy().getUserLoginInfo(&info);
    return info.userId;
}

void Cloud::setFault(const QString &method, const QString &fault)
{
    setOption("faults/" + method, fault);
}

void Cloud::setSignedIn(bool signedIn)
{
    const VCloudSvrProxy proxy;
    // Without a change of state no signal would come, and the wait below would time out.
    if (proxy.isLogined() == signedIn)
        return;
    // Has to listen before the switch, or a signal sent during it would be missed.
    const QSignalSpy changes(&proxy, &VCloudSvrProxy::loginStatusChanged);
    cloudservice::setSignedIn(signedIn);
    EXPECT_TRUE(waitFor([&changes] { return !changes.isEmpty(); }));
}

VLumoEventObject *Cloud::events() const
{
    return VCloudSvrProxy().lumoEventObject();
}

QStringList Cloud::requests() const
{
    QStringList methods;
    // A line with "[cloud] request 12 getInfoList" yields "getInfoList". Repeated requests stay in
    // the list, in the order of the log.
    auto matches =
        QRegularExpression(R"(\[cloud\] request \d+ (\w+))").globalMatch(log().mid(m_logStart));
    while (matches.hasNext())
        methods.append(matches.next().captured(1));
    return methods;
}

// The service writes its lines behind its work. Waits without running the event loop, which could
// send more requests.
QByteArray Cloud::log()
{
    const QDeadlineTimer patience(DefaultTimeoutMs);
    // The deadline bounds the wait; once it has passed, the test fails but still gets the lines
    // written so far.
    while (!cloudservice::isLogWritten() && !patience.hasExpired())
        QThread::msleep(1);
    EXPECT_TRUE(cloudservice::isLogWritten()) << "the service's lines were never written";
    return readFile(logPath());
}

bool Cloud::waitUntilIdle() const
{
    // Whoever got the last reply may have queued a call that sends the next request.
    return waitFor([] {
        QCoreApplication::sendPostedEvents();
        return cloudservice::isIdle();
    });
}

} // namespace test

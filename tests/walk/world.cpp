/*
 * Builds the local and cloud folders of a walk and later tells whether any file has vanished. Each
 * file gets its own content, and m_origins maps that content to the place where the file was made,
 * so renames and moves do not matter. While the walk runs, disturbCloud() piles up faults, lag and
 * sign-outs until calmCloud() clears them. lostFiles() needs a cloud that can come to rest, so
 * calm it first.
 */
#include "world.h"

#include "support/recentfiles.h"

#include <cloudservice/standin.h>
#include <platform/files.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>

namespace test {

namespace {

// "a.docx" must stay first, because fill() skips the first name. The two names with an accented e
// look alike but differ in their bytes. U+202E turns the text after it around, so that "xcod.pdf"
// reads as "fdp.docx". The last name is exactly MaxNameBytes long.
const QStringList FileNames = {
    "a.docx",
    "A.docx",
    "b.pdf",
    "photo.png",
    "no suffix",
    " edges .docx ",
    "dots...",
    ".hidden.docx",
    "-rf.docx",
    "line\nbreak.docx",
    "back\\slash.docx",
    "\"a\" \"b\".docx",
    "a|b;*?.docx",
    "<b>%1 &amp; %s.docx",
    "C:.docx",
    "1@2.docx",
    "报告😀.docx",
    "\u202excod.pdf",
    "e\u0301.docx",
    "\u00e9.docx",
    QString(platform::MaxNameBytes - 5, 'n') + ".docx",
};

const QStringList FolderNames = {"sub", "sub/deep", "folder.docx", "%2 <i>& ", "文件夹"};

// Several entries name what addOddities() makes, so change the two together. "../work" leads back
// into the walk's own folder.
const QStringList OtherTexts = {
    "",
    " ",
    ".",
    "..",
    "/",
    "~",
    "*",
    "*.pdf",
    "a",
    "doc",
    "e",
    "\"",
    "new",
    "new 2",
    "sub/",
    "sub/new",
    "nowhere/x",
    "../work",
    "pipe",
    "loop",
    "dangling.docx",
    "link to sub",
    "locked/x",
    "\"a.docx\" \"b.pdf\"",
    QString(300, 'x'),
};

const QStringList CloudFolders = {
    "my",
    "shared/Plans",
    "teams/Design",
    "companies/Acme/Sales",
    "companies/Acme/Legal",
    "companies/Acme/My Cloud Document",
    "dropbox",
    "google",
};

// disturbCloud() favours the first entry: it is drawn in 1/4 + 3/4 × 1/16 of the cases, about 30%.
const QStringList CloudMethods = {
    "getInfoList",   "getGroupInfoList", "getCompanyInfoList",  "getCorpSpecial",
    "createFile",    "createFolder",     "getCloudFileInfo",    "getGroupPermission",
    "rename",        "remove",           "cloudDocSearch",      "getRecentRecordList",
    "downloadItems", "download",         "loadOtherCloudFiles", "batchGetCompanyAccessConfig",
};

QByteArray picture()
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

World::World(Dice &dice)
    : m_dice(dice)
{
    fill(m_folder);
    addOddities();
    for (const QString &folder : CloudFolders)
        fill(m_cloud.backingPath(folder));
    makeFolder("Desktop");
    addFile(homePath("Documents/letter.docx"));

    // The first record names a file that is never made, so the recent list starts with a dead
    // entry.
    QJsonArray recent{recentRecord(m_folder + "/gone.docx")};
    for (const QString &name : FileNames)
        recent.append(recentRecord(m_folder + '/' + name));
    seedRecent(recent);

    setOption("cloud/readOnlyGroups", "Legal");
    setOption("cloud/pushChanges", true);
}

QString World::sandbox()
{
    return QFileInfo(homePath()).path();
}

void World::fill(const QString &folder)
{
    for (const QString &name : FileNames)
        addFile(folder + '/' + name);
    for (const QString &name : FolderNames) {
        addFile(folder + '/' + name + "/a.docx");
        // Skips "a.docx", which the line above has just made. Writing it again would destroy the
        // first content, and lostFiles() would report it.
        addFile(folder + '/' + name + '/' + m_dice.pick(FileNames.mid(1)));
    }
}

void World::addFile(const QString &path)
{
    // The map only grows, so no number comes twice. The first photo.png holds the picture followed
    // by "file 3"; PNG readers stop at the picture's end, so it still opens.
    const QByteArray content = (path.endsWith(".png") ? picture() : QByteArray()) + "file "
                               + QByteArray::number(m_origins.size());
    m_origins.insert(content, writeFile(path, content));
}

// None of these enter m_origins, so the walk may delete them without a loss. "loop" points to
// itself, and "sub/up" makes a circle for whoever follows links.
void World::addOddities()
{
    makeFifo(m_folder + "/pipe");
    makeFifo(m_folder + "/pipe.png");
    makeLink(m_folder + "/loop", "loop");
    makeLink(m_folder + "/dangling.docx", "nowhere");
    makeLink(m_folder + "/link.docx", "a.docx");
    makeLink(m_folder + "/link to sub", "sub");
    makeLink(m_folder + "/sub/up", "..");
    QFile::setPermissions(makeFolder(m_folder + "/locked"), {});
}

QString World::anyText()
{
    // OtherTexts is listed twice and so supplies half of the texts.
    const QString text = m_dice.pick(m_dice.pick({FileNames, FolderNames, OtherTexts, OtherTexts}));
    return m_dice.oneIn(6) ? m_folder + '/' + text : text;
}

QString World::disturbCloud(bool mayEvict)
{
    switch (m_dice.below(8)) {
    case 0:
        cloudservice::setSignedIn(false);
        return "sign out";
    case 1:
        setOption("cloud/latencyMs", m_dice.below(100));
        // Now and then long enough for the download box to come up.
        setOption("cloud/downloadMs", m_dice.below(1000));
        return "lag";
    case 2:
        // The number keeps the name new, so a push overwrites nothing. The constructor makes 9 ×
        // 31 + 1 files, so the first push is "pushed 280.docx".
        addFile(m_cloud.backingPath(m_dice.pick(CloudFolders))
                + QString("/pushed %1.docx").arg(m_origins.size()));
        return "push";
    case 3:
    case 4: {
        const QString method = m_dice.oneIn(4) ? CloudMethods.first() : m_dice.pick(CloudMethods);
        const QString fault = m_dice.pick({"fail", "silent", "garbage", "delay:150"});
        m_cloud.setFault(method, fault);
        m_faultyMethods.insert(method);
        return method + '=' + fault;
    }
    case 5:
        // As the host clears its cache: the rows still say downloaded, and the next open fetches.
        if (mayEvict) {
            const QString folder = m_dice.pick(CloudFolders);
            QDir(m_cloud.cachePath(folder)).removeRecursively();
            return "evict " + folder;
        }
        [[fallthrough]];
    default:
        calmCloud();
        return "calm";
    }
}

void World::calmCloud()
{
    for (const QString &method : std::exchange(m_faultyMethods, {}))
        m_cloud.setFault(method, {});
    setOption("cloud/latencyMs", 0);
    setOption("cloud/downloadMs", 0);
    // Comes last, so that requests set off by signing in meet neither faults nor lag.
    cloudservice::setSignedIn(true);
}

QStringList World::lostFiles() const
{
    EXPECT_TRUE(m_cloud.waitUntilIdle());
    // Starts with every file as lost and strikes out each content found. The match is exact, so a
    // file that was changed or cut short counts as lost.
    QHash<QByteArray, QString> lost = m_origins;
    for (const QString &place : {homePath(), profilePath("cloud"), profilePath("cloudstate")}) {
        // Hidden is needed for ".hidden.docx". Files leaves out the pipes, on which a read would
        // block.
        QDirIterator files(place, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            lost.remove(readFile(files.next()));
    }
    return lost.values();
}

} // namespace test

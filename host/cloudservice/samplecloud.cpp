#include <cloudservice/standin.h>

#include "store.h"

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace cloudservice {

namespace {

struct Sample
{
    const char *path;
    int kilobytes;
    int ageInHours;
};

constexpr Sample Samples[] = {
    {"my/Welcome.txt", 1, 1},
    {"my/Reading list.docx", 18, 30},
    {"my/Household budget.xlsx", 42, 120},
    {"my/Projects/Proposal.docx", 96, 5},
    {"my/Projects/Kick-off.pptx", 310, 52},
    {"my/Projects/Contract.pdf", 150, 900},
    {"my/Pictures/Evening.png", 0, 270},
    {"my/Pictures/Morning.png", 0, 210},
    {"shared/Holiday plans/Itinerary.docx", 24, 75},
    {"shared/Holiday plans/Costs.xlsx", 12, 76},
    {"teams/Design/Style guide.pdf", 220, 400},
};

constexpr QSize PictureSize{640, 480};

// The dialog never opens a document, so these are only text of a plausible size.
void writeDocument(QFile &file, int kilobytes)
{
    const QByteArray line = "A sample document of the stand-in cloud.\n";
    file.write(line.repeated(kilobytes * 1024 / line.size()));
}

void writePicture(QFile &file, int hue)
{
    QImage image(PictureSize, QImage::Format_RGB32);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor::fromHsv(hue % 360, 170, 190));
    sky.setColorAt(1, QColor::fromHsv(30, 110, 255));
    QPainter(&image).fillRect(image.rect(), sky);
    image.save(&file, "PNG");
}

} // namespace

void seedSampleCloud()
{
    const QDir cloud(Store().tree().folder());
    if (cloud.exists())
        return;

    const QDateTime now = QDateTime::currentDateTime();
    for (const Sample &sample : Samples) {
        QFile file(cloud.filePath(sample.path));
        if (!QDir().mkpath(QFileInfo(file).path()) || !file.open(QIODevice::NewOnly))
            continue;
        if (file.fileName().endsWith(".png"))
            writePicture(file, sample.ageInHours);
        else
            writeDocument(file, sample.kilobytes);
        file.flush();
        file.setFileTime(now.addSecs(-3600 * sample.ageInHours), QFileDevice::FileModificationTime);
    }
}

} // namespace cloudservice

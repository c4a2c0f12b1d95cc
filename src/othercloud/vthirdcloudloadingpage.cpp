/*
 * Shows an animated picture above a status text, held in the middle by equal stretches. Each frame
 * of the movie is copied into the label, and the show and hide events start and stop the movie.
 */
#include "vthirdcloudloadingpage.h"

#include "thirdcloudstyle.h"

#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>

using namespace V3rdCloud;

namespace {

constexpr QSize AnimationSize(40, 40);

} // namespace

VThirdCloudLoadingPage::VThirdCloudLoadingPage(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QMovie(":/vliteui/filedialog/loading.gif", {}, this))
{
    auto *image = new QLabel;
    image->setFixedSize(VLiteStyle::dpiScaledSize(AnimationSize));
    // A label scales a picture smoothly and to the screen's pixels, which it does not for a movie.
    image->setScaledContents(true);
    // The label is the connection's context, so the lambda cannot run once the label is gone.
    connect(m_animation, &QMovie::frameChanged, image,
            [this, image] { image->setPixmap(m_animation->currentPixmap()); });

    QBoxLayout *layout = tight(new QVBoxLayout(this));
    layout->addStretch();
    layout->addWidget(image, 0, Qt::AlignHCenter);
    layout->addWidget(createStatusLabel(tr("Loading the file list for you...")), 0,
                      Qt::AlignHCenter);
    layout->addStretch();
}

void VThirdCloudLoadingPage::showEvent(QShowEvent *event)
{
    // After a stop the movie begins again at its first frame; starting one that already runs does
    // nothing.
    m_animation->start();
    QWidget::showEvent(event);
}

void VThirdCloudLoadingPage::hideEvent(QHideEvent *event)
{
    m_animation->stop();
    QWidget::hideEvent(event);
}

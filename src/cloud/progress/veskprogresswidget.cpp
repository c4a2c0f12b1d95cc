/*
 * Holds the latest value until initUi() builds the bar, then passes it on, so setValue() works
 * before the dialog is shown.
 */
#include "veskprogresswidget.h"

#include "veskprogressbar.h"
#include "widgets/dpiscaling.h"

#include <brulite/vlitestyle.h>

#include <QVBoxLayout>

namespace {

constexpr QMargins Margins(0, 16, 0, 0);
constexpr int Spacing = 18;

} // namespace

VeskProgressWidget::VeskProgressWidget(QWidget *parent)
    : VLiteUiDelayInit<QWidget>(parent)
{}

void VeskProgressWidget::setValue(int value, bool checkCompletion)
{
    m_value = value;
    m_checkCompletion = checkCompletion;
    if (m_bar)
        updateBar();
}

void VeskProgressWidget::initUi()
{
    m_bar = new VeskProgressBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(dpiScaledInt(Spacing));
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(Margins));
    layout->addWidget(m_bar);
    // Applies a value set earlier, and may signal the end or a cancel at once.
    updateBar();
}

void VeskProgressWidget::updateBar()
{
    m_bar->setValue(m_value);
    // m_value is tested for a cancel, not the bar's own value, since QProgressBar ignores one
    // below its range.
    if (m_checkCompletion && m_value == m_bar->maximum())
        emit sig_finished();
    else if (m_checkCompletion && m_value < 0)
        emit sig_canceled();
}

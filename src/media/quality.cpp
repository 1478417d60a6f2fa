// Quality and bitrate presets, the 4K scale and the bitrate slider mapping.
#include "videoconverter.h"

#include <QAction>
#include <QCheckBox>
#include <QLCDNumber>
#include <QSlider>

#include "bitratescale.h"
#include "ui_videoconverter.h"

// The slider moves first (its handler shows the position's own values), then
// the display gets the exact number.
static void applyCrf(Ui_VideoConverter *ui, int crf)
{
    ui->crfSlider->setValue(crf);
    ui->crflcdNumber->display(crf);
}

// Same order as applyCrf: the position first, then the exact kbps, which need not be the rate the
// slider's position itself maps to.
static void applyBitrate(Ui_VideoConverter *ui, int position, int kbps)
{
    ui->bitrateSlider->setValue(position);
    ui->bitratelcdNumber->display(kbps);
}

// Both mappings forward to bitratescale; each caller reads the 4K checkbox at the time of the
// call, so the flag picks the scale.
int VideoConverter::mapSliderToBitrate(int position, bool is4K)
{
    return bitratescale::sliderToKbps(position, is4K);
}

int VideoConverter::mapBitrateToSlider(int kbps, bool is4K)
{
    return bitratescale::kbpsToSlider(kbps, is4K);
}

// Each quality preset only moves the CRF slider and display; updateQualityFromMenu maps the menu
// actions to these four setters.
void VideoConverter::setStandardQuality()
{
    applyCrf(ui, 34);
}

void VideoConverter::setMediumQuality()
{
    applyCrf(ui, 28);
}

void VideoConverter::setHighQuality()
{
    applyCrf(ui, 23);
}

void VideoConverter::setOriginalQuality()
{
    applyCrf(ui, 0);
}

// The same 5000 kbps lands at different slider positions with the 4K box checked or not, while the
// display always shows exactly 5000.
void VideoConverter::setBitrate5000k()
{
    const bool is4K = ui->K4ScreencheckBox->isChecked();
    applyBitrate(ui, mapBitrateToSlider(5000, is4K), 5000);
}

void VideoConverter::setBitrate3000k()
{
    const bool is4K = ui->K4ScreencheckBox->isChecked();
    applyBitrate(ui, mapBitrateToSlider(3000, is4K), 3000);
}

void VideoConverter::setBitrate8000k()
{
    const bool is4K = ui->K4ScreencheckBox->isChecked();
    applyBitrate(ui, mapBitrateToSlider(8000, is4K), 8000);
}

void VideoConverter::updateBitrateFromMenu()
{
    const bool is4K = ui->K4ScreencheckBox->isChecked();
    // sender() is null or not a QAction when the slot is called directly; the early return then
    // leaves the bitrate unchanged.
    auto *action = qobject_cast<QAction *>(sender());
    int kbps = 0;
    if (!action)
        return;
    // An action outside the three bitrate entries returns before applyBitrate, so kbps is never
    // applied as 0.
    if (action == ui->action5000k_5Mbps)
        kbps = 5000;
    else if (action == ui->action3000k_3Mbps)
        kbps = 3000;
    else if (action == ui->action8000_8Mbps)
        kbps = 8000;
    else
        return;
    applyBitrate(ui, mapBitrateToSlider(kbps, is4K), kbps);
}

void VideoConverter::updateQualityFromMenu()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    // An unknown action matches no branch and changes nothing.
    if (action == ui->actionStandard_CRF_34)
        setStandardQuality();
    else if (action == ui->actionMedium_CRF_28)
        setMediumQuality();
    else if (action == ui->actionHigh_CRF_23)
        setHighQuality();
    else if (action == ui->actionOriginal)
        setOriginalQuality();
}

void VideoConverter::toggle4KScreen(bool checked)
{
    // bitratescale gives both the position and the kbps for the current slider position under the
    // newly chosen scale; both are applied in applyBitrate's order.
    const bitratescale::Rescale rescale = bitratescale::rescaleFor4K(ui->bitrateSlider->value(), checked);
    applyBitrate(ui, rescale.position, rescale.kbps);
}

// Loading and saving the window's own settings keys.
#include "videoconverter.h"

#include <QMessageBox>
#include <QSettings>
#include <QSlider>

#include "ui_videoconverter.h"

// The language override is read through a temporary store with the same names. The player comes
// from the member store, which is created here only if it does not exist yet. Each key falls back
// to its default when it is absent.
void VideoConverter::loadSettings()
{
    QSettings store(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"));
    languageOverride = store.value(QStringLiteral("LanguageOverride"), QString()).toString();
    if (!settings)
        settings = new QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"), this);
    videoPlayer = settings->value(QStringLiteral("videoPlayer"), QStringLiteral("celluloid")).toString();
}

// Only the language override, the output format and the CRF slider position are written; the
// bitrate and the player are not saved here.
void VideoConverter::saveSettings()
{
    if (!settings)
        settings = new QSettings(QStringLiteral("OstrelinLtd"), QStringLiteral("Quillora"), this);
    settings->setValue(QStringLiteral("LanguageOverride"), languageOverride);
    settings->setValue(QStringLiteral("videoFormat"), outputFormat);
    settings->setValue(QStringLiteral("videoQuality"), ui->crfSlider->value());
    // The confirmation box text is not passed through tr(), so it does not follow the language.
    QMessageBox::information(this, QStringLiteral("Settings Saved"), QStringLiteral("Settings have been saved."),
                             QMessageBox::Ok);
}

void VideoConverter::setDefaults()
{
    // This is a bare file name with no folder, so it resolves against the working folder wherever
    // it is used as a path.
    outputFilePath = QStringLiteral("converted_video.mp4");
    outputFormat = QStringLiteral("mp4");
}

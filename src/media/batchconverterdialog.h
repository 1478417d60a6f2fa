// The batch conversion window: a list of videos converted one after another.
#pragma once

#include <QDialog>
#include <QProcess>
#include <QString>
#include <QStringList>

class Ui_BatchConverterDialog;

class BatchConverterDialog : public QDialog
{
    Q_OBJECT
    friend class BatchConverterDialogTestAccess;

public:
    explicit BatchConverterDialog(QWidget *parent = nullptr);
    ~BatchConverterDialog() override;

    void retranslateUi();

private slots:
    void addVideo();
    void removeVideo();
    void startBatch();
    void chooseDestinationDir();
    void acceptVideoList();
    void minimizeBatchConverterDialog();
    void updateEncodingSettings();
    void toggle4KScreen(bool checked);
    void chooseOutputFormat();
    void pauseBatch();
    void cancelBatch();
    void stopBatch();
    void processFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void processError(QProcess::ProcessError error);
    void addWholeDirectory();
    void clearList();
    void openDestinationDir();
    void updateProgress();

private:
    // Starts the entry at currentIndex; startBatch calls it for the first entry and
    // processFinished for each later one.
    void processNextVideo();
    qint64 estimateOutputSize(const QString &filePath);

    Ui_BatchConverterDialog *ui;
    QProcess *process;
    // Destination folder: home by default, and home again whenever the folder dialog is cancelled.
    QString outputDir;

public:
    // A batch run is in progress; the main window asks before closing.
    bool processing;

private:
    // The accepted list the run indexes; it can differ from the widget's items until the list is
    // accepted again.
    QStringList videoFiles;
    int currentIndex;
    QString outputFormat;
    QStringList encodingArgs;
    // Output of the entry started last, which stopBatch offers for deletion.
    QString currentOutputFile;
    // Probed length of the current entry in microseconds; 0 when unknown, which stops progress
    // updates.
    qint64 totalDurationUs;
};

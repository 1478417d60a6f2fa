// The help window with the user guide of the current language.
#pragma once

#include <QDialog>
#include <QString>

class Ui_helpDialog;

class helpDialog : public QDialog
{
    Q_OBJECT

public:
    // The parent is the main window, whose language switches the window follows.
    explicit helpDialog(const QString &language, QWidget *parent = nullptr);
    ~helpDialog() override;

public slots:
    void updateLanguage(QString language);
    void retranslateUi();

private:
    Ui_helpDialog *ui;
    QString language;
};

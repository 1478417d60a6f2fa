// The help window with the user guide of the current language.
#pragma once

#include <QDialog>
#include <QString>

class helpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit helpDialog(const QString &language, QWidget *parent = nullptr);
    ~helpDialog() override;

public slots:
    void updateLanguage(QString language);
    void retranslateUi();

private:
    QString language;
};

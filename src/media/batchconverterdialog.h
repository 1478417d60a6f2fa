// The batch conversion window.
#pragma once

#include <QDialog>

class BatchConverterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BatchConverterDialog(QWidget *parent = nullptr);
    ~BatchConverterDialog() override;

    void retranslateUi();

    bool processing = false;
};

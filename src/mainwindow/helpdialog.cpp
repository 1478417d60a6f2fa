#include "helpdialog.h"

helpDialog::helpDialog(const QString &language, QWidget *parent) : QDialog(parent), language(language) {}

helpDialog::~helpDialog() = default;

void helpDialog::updateLanguage(QString code)
{
    language = code;
    retranslateUi();
}

void helpDialog::retranslateUi() {}

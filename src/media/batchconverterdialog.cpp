#include "batchconverterdialog.h"

BatchConverterDialog::BatchConverterDialog(QWidget *parent) : QDialog(parent) {}

BatchConverterDialog::~BatchConverterDialog() = default;

void BatchConverterDialog::retranslateUi() {}

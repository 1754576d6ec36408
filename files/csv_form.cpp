// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_form.h"

// Replaces every '.' with this form's decimal point: "1234.56" becomes "1234,56" in the
// decimal-comma form and stays unchanged in the plain form.
QString CsvForm::number(QString plainNumber) const
{
    return plainNumber.replace(u'.', decimalPoint);
}

QList<CsvFileType> csvFileTypes(const QLocale &locale)
{
    const CsvFileType plain{QStringLiteral("CSV, commas and decimal points (*.csv)"), plainCsv};
    // Only a region whose decimal point is a comma is offered two forms, its own listed first.
    if (locale.decimalPoint() != QStringLiteral(","))
        return {plain};
    return {
        {QStringLiteral("CSV for spreadsheets in this region, semicolons and decimal commas (*.csv)"), decimalCommaCsv},
        plain};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QLocale>
#include <QString>

// The two forms of CSV the program writes. The plain form is RFC 4180's: commas between fields and
// the decimal point. Where the user's region writes the decimal comma (German, French, …),
// spreadsheets opened by double-click expect semicolons between fields and the decimal comma
// instead, and would read the plain form's numbers into the wrong cells or as text.
struct CsvForm
{
    QChar separator = u',';
    QChar decimalPoint = u'.';

    // A number written with the decimal point ("1234.56"), in this form's decimal point.
    QString number(QString plainNumber) const;

    friend bool operator==(const CsvForm &, const CsvForm &) = default;
};

inline constexpr CsvForm plainCsv{u',', u'.'};
inline constexpr CsvForm decimalCommaCsv{u';', u','};

// A form as a save dialog offers it: its name, with the file pattern, and the form.
struct CsvFileType
{
    QString name;
    CsvForm form;
};

// The forms to offer in a region, the region's spreadsheet form first: where the region writes
// the decimal comma, the decimal-comma form, then the plain one; elsewhere the plain form only.
QList<CsvFileType> csvFileTypes(const QLocale &locale);

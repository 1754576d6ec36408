// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csv_form.h"

#include <QLocale>
#include <QString>

class QWidget;

// The kinds of file the program saves. A save dialog starts in the folder where a file of its
// kind was last saved while the program runs, and otherwise in the user's documents folder.
enum class SavedFileKind { Csv, Pdf };

// Asks where to save a file of a kind, starting from a suggested name. Gives an empty text when
// the user cancels.
QString askSavePath(QWidget *parent, SavedFileKind kind, const QString &caption, const QString &suggestedName,
                    const QString &filter);

// Asks where to save a CSV file and in which form, offering the region's spreadsheet form first
// among the file types. Gives an empty path when the user cancels.
struct CsvSaveChoice
{
    QString path;
    CsvForm form;
};
CsvSaveChoice askCsvSavePath(QWidget *parent, const QString &caption, const QString &suggestedName,
                             const QLocale &locale);

// Tells the user why something could not be done, in a modal box with one OK button.
void showProblem(QWidget *parent, const QString &message);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "csv_form.h"
#include "outcome.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QString>
#include <QStringList>

// A list of lines the program shows in a result list, worded only when asked for: the payments
// for a range of rates, or what a monthly budget repays at each of them. Lists run to tens of
// millions of lines, so a table keeps next to nothing per line and works each one out on demand.
// Every function may be called from several threads at once: copies and exports word lines on
// every core while the window draws its own.
class LineTable
{
public:
    virtual ~LineTable() = default;

    virtual qsizetype lineCount() const = 0;
    // Line i as the list shows it.
    virtual QString line(qsizetype line) const = 0;

    // The table's CSV file: its header row, and the record of line i with its numbers written in
    // the form's decimal point.
    virtual QStringList csvHeader() const = 0;
    virtual QStringList csvRecord(qsizetype line, const CsvForm &form) const = 0;

protected:
    LineTable() = default;
    LineTable(const LineTable &) = default;
    LineTable(LineTable &&) = default;
    LineTable &operator=(const LineTable &) = default;
    LineTable &operator=(LineTable &&) = default;
};

// Writes every line of the table as a CSV file in the given form, under its header row. Gives the
// failure when the file cannot be written; cancelled through `progress`, it leaves the file as it was.
Outcome<Done, SaveFailure> exportLineTable(const LineTable &table, const QString &path, CsvForm form,
                                           WorkProgress &progress);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_table.h"

#include "csv_file.h"

// Each record is worded by the lambda only when writeCsvFile calls it with its index; no list of
// all records is built here.
Outcome<Done, SaveFailure> exportLineTable(const LineTable &table, const QString &path, CsvForm form,
                                           WorkProgress &progress)
{
    return writeCsvFile(
        path, table.csvHeader(), table.lineCount(), [&](qsizetype i) { return table.csvRecord(i, form); },
        form.separator, progress);
}

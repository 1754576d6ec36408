// SPDX-License-Identifier: GPL-3.0-or-later
#include "selected_rows.h"

#include <QItemSelectionModel>

#include <algorithm>

QList<RowRun> selectedRowRuns(const QItemSelectionModel &selection)
{
    QList<RowRun> runs;
    for (const QItemSelectionRange &range : selection.selection())
        runs.append({range.top(), range.bottom()});
    // Ranges can overlap (one per selected cell of a row, or a row picked twice): merge them.
    std::sort(runs.begin(), runs.end(), [](const RowRun &a, const RowRun &b) { return a.first < b.first; });
    QList<RowRun> merged;
    for (const RowRun &run : runs) {
        if (!merged.isEmpty() && run.first <= merged.last().last + 1)
            merged.last().last = std::max(merged.last().last, run.last);
        else
            merged.append(run);
    }
    return merged;
}

qsizetype totalRows(const QList<RowRun> &runs)
{
    qsizetype count = 0;
    for (const RowRun &run : runs)
        count += qsizetype(run.last) - run.first + 1;
    return count;
}

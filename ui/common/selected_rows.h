// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QItemSelectionModel;

// The rows a view has selected, as runs of consecutive rows in increasing order, each row once.
// A selection of a million lines is one run, so it is counted and walked without a million indexes.
struct RowRun
{
    int first = 0;
    int last = 0;
};

QList<RowRun> selectedRowRuns(const QItemSelectionModel &selection);
// How many rows the runs hold in all.
qsizetype totalRows(const QList<RowRun> &runs);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "save_failure.h"
#include "work_progress.h"

#include <QString>
#include <QStringList>

#include <functional>

// Writes a CSV file as a WholeFile: the header, then records 0 to count - 1 as `record` gives
// them, with `separator` between fields, worded on several threads at once (so `record` must be
// safe to call from several threads). A failure (no permission, a full disk) leaves whatever was
// there before and gives the failure. Cancelled through `progress`, it stops soon and leaves the
// target as it was.
Outcome<Done, SaveFailure> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                        const std::function<QStringList(qsizetype)> &record, QChar separator,
                                        WorkProgress &progress);

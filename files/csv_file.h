#pragma once

#include "save_failure.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Writes a CSV file as a WholeFile: the header, then records 0 to count - 1 as `record` gives
// them. A failure (no permission, a full disk) leaves whatever was there before; gives the failure.
std::optional<SaveFailure> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                        const std::function<QStringList(qsizetype)> &record);

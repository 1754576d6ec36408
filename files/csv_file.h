#pragma once

#include "save_failure.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Writes a CSV file: the header, then records 0 to count - 1 as `record` gives them. The records
// go to a temporary file beside the target, which takes the target's place only once all of it
// is written, so a failure (no permission, a full disk) leaves no half-written file and whatever
// was there before. Gives the failure when it fails.
std::optional<SaveFailure> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                        const std::function<QStringList(qsizetype)> &record);

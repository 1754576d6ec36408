#include "csv_file.h"

#include "csv_record.h"

#include "whole_file.h"

std::optional<SaveFailure> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                        const std::function<QStringList(qsizetype)> &record)
{
    WholeFile file(path);
    if (std::optional<SaveFailure> failure = file.begin())
        return failure;
    bool written = file.write(csvRecord(header)) >= 0;
    for (qsizetype i = 0; written && i < count; ++i)
        written = file.write(csvRecord(record(i))) >= 0;
    return file.commit();
}

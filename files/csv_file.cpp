// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv_file.h"

#include "chunks_in_order.h"
#include "csv_record.h"
#include "whole_file.h"

namespace {

// About a third of a megabyte of a payment table's records: a few milliseconds of work each, so
// that Cancel takes effect at once.
constexpr qsizetype recordsPerChunk = 4096;

} // namespace

Outcome<Done, SaveFailure> writeCsvFile(const QString &path, const QStringList &header, qsizetype count,
                                        const std::function<QStringList(qsizetype)> &record, QChar separator,
                                        WorkProgress &progress)
{
    WholeFile file(path);
    if (auto begun = file.begin(); !begun)
        return begun;
    progress.setTotal(count);
    file.write(csvRecord(header, separator));
    const auto records = [&record, separator](qsizetype first, qsizetype end) {
        QByteArray bytes;
        for (qsizetype i = first; i < end; ++i)
            bytes += csvRecord(record(i), separator);
        return bytes;
    };
    const auto write = [&file](const QByteArray &bytes) { return file.write(bytes) == bytes.size(); };
    takeChunksInOrder<QByteArray>(count, recordsPerChunk, records, write, progress);
    // Cancelled, the file goes with its temporary file, and the target stays as it was.
    if (progress.cancelled())
        return Cancelled();
    return file.commit();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "whole_file.h"

#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace {

// Small writes (a PDF is written a few bytes at a time) are gathered up to this size first.
constexpr qsizetype bufferSize = 64 * 1024;

} // namespace

// Why the file is written by hand around QSaveFile, rather than through its own write() and
// commit(): in Qt 6.4 commit() writes out the last buffered bytes without looking at the result,
// so a disk that fills up on them leaves a truncated temporary file that commit() still renames
// over the old file, and returns true. It also ignores what fsync says. So here the QSaveFile is
// opened unbuffered, holds nothing when commit() runs, and every write, the final one included,
// and the sync are checked before it renames. A write that stops short (the disk filled during
// it) sets no error in Qt; writing the rest then fails with the system's reason, which is the one
// the user reads.
WholeFile::WholeFile(const QString &path)
    : m_path(path)
    , m_file(path)
{
}

Outcome<Done, SaveFailure> WholeFile::begin()
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // QSaveFile turns down a file it may not write in words of its own that name the file
        // again; access() gives the system's reason ("Permission denied").
        const QByteArray name = QFile::encodeName(m_path);
        const bool writable = ::access(name.constData(), F_OK) != 0 || ::access(name.constData(), W_OK) == 0;
        fail(writable ? m_file.errorString() : qt_error_string(errno));
        return *m_failure;
    }
    m_buffer.reserve(bufferSize);
    QIODevice::open(QIODevice::WriteOnly);
    return Done();
}

Outcome<Done, SaveFailure> WholeFile::commit()
{
    if (!isOpen())
        return outcome();
    QIODevice::close();
    if (!m_failure && writeBuffer() && ::fsync(m_file.handle()) != 0)
        fail(qt_error_string(errno));
    if (m_failure) {
        // A cancelled QSaveFile removes its temporary file on commit().
        m_file.cancelWriting();
        m_file.commit();
        return *m_failure;
    }
    if (!m_file.commit())
        fail(m_file.errorString());
    return outcome();
}

Outcome<Done, SaveFailure> WholeFile::outcome() const
{
    if (m_failure)
        return *m_failure;
    return Done();
}

qint64 WholeFile::readData(char *, qint64)
{
    return -1;
}

qint64 WholeFile::writeData(const char *data, qint64 size)
{
    if (m_failure)
        return -1;
    if (m_buffer.size() + size > bufferSize && !writeBuffer())
        return -1;
    if (size >= bufferSize)
        return writeToFile(data, size) ? size : -1;
    m_buffer.append(data, size);
    return size;
}

bool WholeFile::writeBuffer()
{
    const bool written = writeToFile(m_buffer.constData(), m_buffer.size());
    m_buffer.resize(0);
    return written;
}

bool WholeFile::writeToFile(const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = m_file.write(data, size);
        if (written <= 0) {
            fail(m_file.errorString());
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

void WholeFile::fail(const QString &reason)
{
    if (!m_failure)
        m_failure = SaveFailure{m_path, reason};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "outcome.h"
#include "save_failure.h"

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <optional>

// The one way the program saves a file: either the whole new file ends up on disk, or the file
// that was there stays as it was and the failure gives the system's own reason ("No space left
// on device").
//
// What is written goes to a temporary file in the target's folder; commit() checks that every
// byte reached it, syncs it to disk and only then puts it in the target's place. A WholeFile let
// go of without commit(), after a failure or because the user cancelled, removes its temporary
// file and leaves the target untouched.
//
// It is a QIODevice, so that writers that take a device (QPdfWriter) write through it too.
class WholeFile : public QIODevice
{
public:
    explicit WholeFile(const QString &path);

    // Creates the temporary file, or gives the failure when it cannot.
    Outcome<Done, SaveFailure> begin();

    // Puts everything written in the target's place, or gives the first failure, in which case
    // the temporary file is removed. Either way nothing more can be written.
    Outcome<Done, SaveFailure> commit();

    // The first failure since begin(), if any: a writer that ignores write()'s result (QPdfWriter
    // does) still has it reported by commit().
    const std::optional<SaveFailure> &failure() const { return m_failure; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool writeToFile(const char *data, qint64 size);
    bool writeBuffer();
    void fail(const QString &reason);
    // Done, or the first failure.
    Outcome<Done, SaveFailure> outcome() const;

    QString m_path;
    QSaveFile m_file;
    QByteArray m_buffer;
    std::optional<SaveFailure> m_failure;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Why a file could not be saved: the file, and the system's own reason ("Permission denied").
struct SaveFailure
{
    QString path;
    QString reason;

    friend bool operator==(const SaveFailure &, const SaveFailure &) = default;
};

// The message the window shows for a failure: Could not save "path": reason.
QString messageOf(const SaveFailure &failure);

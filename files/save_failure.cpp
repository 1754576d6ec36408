// SPDX-License-Identifier: GPL-3.0-or-later
#include "save_failure.h"

#include <QDir>

QString messageOf(const SaveFailure &failure)
{
    return QStringLiteral("Could not save \"%1\": %2").arg(QDir::toNativeSeparators(failure.path), failure.reason);
}

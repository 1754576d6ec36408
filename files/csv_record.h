// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// One CSV record as RFC 4180 has it, in UTF-8: fields separated by commas (or the separator
// given), a field in double quotes when it holds a comma, a semicolon, a double quote or a line
// break (its quotes doubled), and the record ended by CR LF.
QByteArray csvRecord(const QStringList &fields, QChar separator = u',');

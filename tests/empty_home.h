// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QTemporaryDir>

// File dialogs open in the home folder, look into its files and keep their settings under it. A
// window test that opens them gives them an empty home for its run, so that it neither depends on
// nor changes the machine's.
class EmptyHome
{
public:
    EmptyHome()
    {
        if (!dir.isValid())
            qFatal("No temporary folder for the test's home: %s", qPrintable(dir.errorString()));
        qputenv("HOME", QFile::encodeName(dir.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral(".config"))));
    }

private:
    QTemporaryDir dir;
};

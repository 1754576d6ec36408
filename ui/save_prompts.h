#pragma once

#include <QString>

class QWidget;

// Asks where to save a file, starting from a suggested name in the user's documents folder.
// Gives an empty text when the user cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &suggestedName, const QString &filter);

// Tells the user why something could not be done, in a modal box with one OK button.
void showProblem(QWidget *parent, const QString &message);

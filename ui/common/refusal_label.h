#pragma once

class QLabel;
class QString;

// A label for the words that refuse an input, in a colour that sets them apart; hidden until
// there is something to say.
QLabel *refusalLabel(const char *objectName);

// Shows a refusal, or hides the label when there is none (an empty text).
void showRefusal(QLabel *label, const QString &refusal);

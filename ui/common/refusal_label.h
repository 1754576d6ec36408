// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

// A label for the words that refuse an input, in a colour that sets them apart; hidden until
// there is something to say.
QLabel *refusalLabel(const char *objectName);

// Whether a refusal that stands as it was is said to a screen reader again: yes for the field the
// user has just entered, which would otherwise seem to have been taken.
enum class RefusalRepeat { OnlyWhenNew, Always };

// Shows a refusal, or hides the label when there is none (an empty text). The refused `field`, if
// any, carries the refusal as its accessible description while it stands, which a screen reader
// reads with the field; and a new refusal is said to a screen reader at once, after the field's
// name.
void showRefusal(QLabel *label, const QString &refusal, QWidget *field = nullptr,
                 RefusalRepeat repeat = RefusalRepeat::OnlyWhenNew);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

class QLabel;
class QString;
class QWidget;

// A label for the words that refuse an input, in a colour that sets them apart; hidden until
// there is something to say.
QLabel *refusalLabel(const char *objectName);

// The colour of a refusal's words on a window of this palette: a red that reads at 4.5:1 on the
// window's colour, darker on a light window and lighter on a dark one.
QColor refusalColour(const QPalette &palette, QPalette::ColorGroup group = QPalette::Active);

// Whether a refusal that stands as it was is said to a screen reader again: yes for the field the
// user has just entered, which would otherwise seem to have been taken.
enum class RefusalRepeat { OnlyWhenNew, Always };

// Shows a refusal, or hides the label when there is none (an empty text). The refused `field`, if
// any, carries the refusal as its accessible description while it stands, which a screen reader
// reads with the field; and a new refusal is said to a screen reader at once, after the field's
// name.
void showRefusal(QLabel *label, const QString &refusal, QWidget *field = nullptr,
                 RefusalRepeat repeat = RefusalRepeat::OnlyWhenNew);

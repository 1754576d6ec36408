// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;

// Makes a screen reader say the field's name when it takes the focus. A line edit tells of its
// caret while it takes the focus, before the window tells of the focus itself, and Orca takes such
// a caret in a focused field for the focus having moved there already, which it need not say; the
// focus itself then seems to be no news. Told of the caret again once the focus has been told of,
// Orca passes over the earlier caret as stale and says the field.
void keepFocusHeard(QLineEdit *edit);

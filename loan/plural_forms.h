// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program is written in English only, yet a count's words change with the count: "1 year",
// "2 years". Each such text is one source text with %n, and the program's English plural forms
// (translations/loan-tarnwick_en.ts, built into this library) give its forms, as Qt has plurals
// done in any language.

// Has QCoreApplication::translate answer with the English plural forms. It runs by itself as the
// application object is made, in every program that links countInWords(), and once the
// application exists, in a module loaded later; called again, it finds them there and does nothing.
void installEnglishPluralForms();

// The source text `text` of the translation context `context` in its form for `count`, with
// `number`, the count as the region writes it, where the form has the count: "1 year",
// "2.730 years".
QString countInWords(const char *context, const char *text, int count, const QString &number);

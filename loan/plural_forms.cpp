// SPDX-License-Identifier: GPL-3.0-or-later
#include "plural_forms.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// The forms as lrelease compiled them, in this library's resources: nothing to look for on disk
// at start-up, and no installed file for the program to miss.
constexpr char formsFile[] = ":/i18n/loan-tarnwick_en.qm";

// Tells the forms already installed by another copy of this library: the program and the
// schedule module it loads each link their own.
constexpr char formsName[] = "englishPluralForms";

// Whether `words` holds a whole number at `at`, not the digits of a placeholder to come ("%2").
bool wholeNumberAt(const QString &words, qsizetype at, qsizetype length)
{
    const qsizetype end = at + length;
    const bool startsClear = at == 0 || (!words[at - 1].isDigit() && words[at - 1] != u'%');
    const bool endsClear = end == words.size() || !words[end].isDigit();
    return startsClear && endsClear;
}

} // namespace

void installEnglishPluralForms()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        qWarning("The English plural forms need the application object: counts are worded \"1 years\"");
        return;
    }
    if (application->findChild<QTranslator *>(QLatin1StringView(formsName), Qt::FindDirectChildrenOnly))
        return;
    auto *forms = new QTranslator(application);
    forms->setObjectName(QLatin1StringView(formsName));
    if (!forms->load(QLatin1StringView(formsFile))) {
        qWarning("%s is missing from the build: counts are worded \"1 years\"", formsFile);
        delete forms;
        return;
    }
    QCoreApplication::installTranslator(forms);
}

// In the file of countInWords(), which every text of a count calls: a static library gives a
// program only the files it calls into, and whatever words a count also gets the forms.
Q_COREAPP_STARTUP_FUNCTION(installEnglishPluralForms)

QString countInWords(const char *context, const char *text, int count, const QString &number)
{
    // Qt writes the count in place of %n in plain digits, and of %Ln in the default locale's,
    // which is the system's, while the words are for the region they are given: a window of
    // another region's, a test that pins its own. So Qt picks the form and writes the count, and
    // the region's number then takes the place of Qt's, wherever the form has it.
    QString words = QCoreApplication::translate(context, text, nullptr, count);
    const QString plain = QString::number(count);
    for (qsizetype at = words.indexOf(plain); at != -1; at = words.indexOf(plain, at)) {
        if (wholeNumberAt(words, at, plain.size())) {
            words.replace(at, plain.size(), number);
            at += number.size();
        } else {
            at += plain.size();
        }
    }
    return words;
}

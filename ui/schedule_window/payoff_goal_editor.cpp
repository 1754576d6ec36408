// SPDX-License-Identifier: GPL-3.0-or-later
#include "payoff_goal_editor.h"

#include "date_field.h"
#include "refusal_label.h"
#include "spoken_notice.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

// The note and problem labels are left out of this layout; the window places them through note()
// and problem().
PayOffGoalEditor::PayOffGoalEditor(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_payOffBy(new DateField(locale))
    , m_problem(refusalLabel("lblPayOffByProblem"))
    , m_note(new QLabel)
{
    m_payOffBy->setObjectName(QStringLiteral("dtePayOffBy"));
    m_note->setObjectName(QStringLiteral("lblPayOffByNote"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    m_note->hide();

    auto *caption = new QLabel(tr("Pay off by"));
    caption->setObjectName(QStringLiteral("lblPayOffBy"));
    caption->setBuddy(m_payOffBy);
    auto *findExtra = new QPushButton(tr("Find E&xtra"));
    findExtra->setObjectName(QStringLiteral("cmdPayOffBy"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(m_payOffBy);
    layout->addWidget(findExtra);

    // Clears any earlier refusal and note before asking, so an answer for another date is not left
    // standing beside the new request.
    connect(findExtra, &QPushButton::clicked, this, [this] {
        showRefusal(m_problem, QString());
        m_note->hide();
        emit payOffByRequested(m_payOffBy->date());
    });
}

void PayOffGoalEditor::followLastPayment(QDate lastPayment)
{
    // Follows only before any date was followed or while the field still shows the last one
    // followed; a date the person typed differs, so it stays. m_followed moves on regardless.
    if (!m_followed.isValid() || m_payOffBy->date() == m_followed)
        m_payOffBy->setDate(lastPayment);
    m_followed = lastPayment;
}

void PayOffGoalEditor::showNote(const QString &note)
{
    // A refusal and an answer never show together; an empty note hides the label.
    showRefusal(m_problem, QString());
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    m_payOffBy->setAccessibleDescription(note);
    SpokenNotice::say(this, note);
}

void PayOffGoalEditor::refuse(const QString &refusal)
{
    m_note->hide();
    // Always repeats the refusal, even unchanged, so a second press is not taken for accepted.
    showRefusal(m_problem, refusal, m_payOffBy, RefusalRepeat::Always);
}

void PayOffGoalEditor::outdateNote()
{
    // Only a note on show is rewritten; a hidden one stays hidden.
    if (m_note->isHidden())
        return;
    const QString outdated = tr("The extra found earlier no longer holds: the extras or the first payment have "
                                "changed since. Press Find Extra again.");
    m_note->setText(outdated);
    m_payOffBy->setAccessibleDescription(outdated);
}

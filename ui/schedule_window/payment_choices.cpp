// SPDX-License-Identifier: GPL-3.0-or-later
#include "payment_choices.h"

#include "loan_words.h"
#include "refusal_label.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

constexpr InterestRounding allRoundings[] = {InterestRounding::HalvesToEven, InterestRounding::HalvesUp,
                                             InterestRounding::Down};

// A list's caption, which gives the list its name for a screen reader too: on Linux a combo box is
// otherwise named by the text it shows.
QLabel *captionFor(QComboBox *list, const char *name, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(QLatin1StringView(name));
    label->setBuddy(list);
    list->setAccessibleName(QString(caption).remove(u'&'));
    return label;
}

} // namespace

PaymentChoices::PaymentChoices(const Loan &loan, QWidget *parent)
    : QWidget(parent)
    , m_period(new QComboBox)
    , m_rounding(new QComboBox)
    , m_problem(refusalLabel("lblPaymentChoicesProblem"))
{
    m_period->setObjectName(QStringLiteral("cboPaymentPeriod"));
    m_rounding->setObjectName(QStringLiteral("cboInterestRounding"));
    for (const PaymentPeriod period : allPaymentPeriods)
        m_period->addItem(periodName(period), int(period));
    for (const InterestRounding rounding : allRoundings)
        m_rounding->addItem(roundingName(rounding), int(rounding));
    m_period->setAccessibleDescription(tr("How often the loan is paid"));
    m_rounding->setAccessibleDescription(tr("How each period's interest is rounded to the cent"));
    showChoices(loan);

    auto *lists = new QHBoxLayout;
    lists->addWidget(captionFor(m_period, "lblPaymentPeriod", tr("Pa&yments")));
    lists->addWidget(m_period);
    lists->addSpacing(fontMetrics().averageCharWidth() * 3);
    lists->addWidget(captionFor(m_rounding, "lblInterestRounding", tr("Round &interest")));
    lists->addWidget(m_rounding);
    lists->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(lists);
    // A refusal stands under the lists, as wide as they are: beside them it would take the room of
    // the other terms on a small screen. It wraps rather than widen the column. (The policy is
    // changed rather than replaced: a label that wraps has its height follow its width.)
    QSizePolicy policy = m_problem->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_problem->setSizePolicy(policy);
    layout->addWidget(m_problem);

    for (QComboBox *list : {m_period, m_rounding}) {
        connect(list, &QComboBox::activated, this, [this, list] {
            m_lastChosen = list;
            emit chosen(period(), rounding());
        });
    }
}

PaymentPeriod PaymentChoices::period() const
{
    return PaymentPeriod(m_period->currentData().toInt());
}

InterestRounding PaymentChoices::rounding() const
{
    return InterestRounding(m_rounding->currentData().toInt());
}

void PaymentChoices::showChoices(const Loan &loan)
{
    const QSignalBlocker periodBlocker(m_period);
    const QSignalBlocker roundingBlocker(m_rounding);
    m_period->setCurrentIndex(m_period->findData(int(loan.period)));
    m_rounding->setCurrentIndex(m_rounding->findData(int(loan.interestRounding)));
}

void PaymentChoices::refuse(const QString &why, const Loan &shown)
{
    if (!why.isEmpty())
        showChoices(shown);
    showRefusal(m_problem, why, m_lastChosen, RefusalRepeat::Always);
}

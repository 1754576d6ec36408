// SPDX-License-Identifier: GPL-3.0-or-later
#include "monthly_costs_editor.h"

#include "line_edit_focus.h"
#include "refusal_label.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

MonthlyCostsEditor::MonthlyCostsEditor(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
    , m_show(new QPushButton(tr("Monthly co&sts…")))
    , m_group(new QGroupBox(tr("Monthly costs")))
    , m_fields{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit}
    , m_problems{refusalLabel("lblHomeValueProblem"), refusalLabel("lblPropertyTaxProblem"),
                 refusalLabel("lblHomeInsuranceProblem"), refusalLabel("lblHoaDuesProblem"),
                 refusalLabel("lblMortgageInsuranceProblem")}
    , m_cancelAt80(new QCheckBox(tr("Ask to cancel at 80 %")))
{
    m_show->setObjectName(QStringLiteral("cmdShowMonthlyCosts"));
    m_show->setCheckable(true);
    // Not a default button, so Enter in a cost field reaches that field's returnPressed and reads
    // the costs instead of folding the group.
    m_show->setAutoDefault(false);
    m_group->setObjectName(QStringLiteral("grpMonthlyCosts"));
    m_group->hide();
    connect(m_show, &QPushButton::toggled, this, [this](bool shown) {
        m_group->setVisible(shown);
        // Opening the group puts the keyboard in its first field, the home's value.
        if (shown)
            m_fields.front()->setFocus();
    });

    auto *fields = new QGridLayout(m_group);
    // In the order of CostField, as the fields are read.
    const char *const names[] = {"txtHomeValue", "txtPropertyTax", "txtHomeInsurance", "txtHoaDues",
                                 "txtMortgageInsurance"};
    int row = 0;
    // `row` is both the grid row and the CostField of the field, so `names` and the field order
    // must follow CostField together.
    for (QLineEdit *edit : m_fields) {
        edit->setObjectName(QLatin1StringView(names[row]));
        edit->setAccessibleName(nameOf(CostField(row)));
        keepFocusHeard(edit);
        auto *caption = new QLabel(nameOf(CostField(row)));
        caption->setBuddy(edit);
        fields->addWidget(caption, row, 0);
        fields->addWidget(edit, row, 1);
        fields->addWidget(m_problems[std::size_t(row)], row, 2);
        // The edit is passed so that its own refusal is said again even when unchanged.
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { readAll(edit); });
        ++row;
    }
    m_fields[std::size_t(CostField::PropertyTax)]->setPlaceholderText(tr("money, or 1.2%"));
    m_fields[std::size_t(CostField::MortgageInsurance)]->setPlaceholderText(tr("0.55%, or money"));
    m_cancelAt80->setObjectName(QStringLiteral("chkCancelAt80"));
    // The box takes the row after the five fields across all three columns; the refusal column
    // alone stretches, taking the spare width.
    fields->addWidget(m_cancelAt80, row, 0, 1, 3);
    fields->setColumnStretch(2, 1);
    // The box matches no field, so ticking it repeats no refusal that was already shown.
    connect(m_cancelAt80, &QCheckBox::toggled, this, [this] { readAll(m_cancelAt80); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_show, 0, Qt::AlignLeft);
    layout->addWidget(m_group);
}

HomeCostTexts MonthlyCostsEditor::texts() const
{
    return HomeCostTexts{m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(),
                         m_fields[3]->text(), m_fields[4]->text(), m_cancelAt80->isChecked()};
}

void MonthlyCostsEditor::enterTexts(const HomeCostTexts &texts)
{
    // Blocked so that setChecked does not read the fields through toggled before all five texts
    // are in; they are read once at the end.
    const QSignalBlocker quiet(m_cancelAt80);
    const QString typed[] = {texts.homeValue, texts.propertyTax, texts.homeInsurance, texts.hoaDues,
                             texts.mortgageInsurance};
    for (std::size_t field = 0; field < m_fields.size(); ++field)
        m_fields[field]->setText(typed[field]);
    m_cancelAt80->setChecked(texts.cancelAt80);
    // Shown wherever any cost was entered, so that what the summary counts can be seen.
    const bool anyTyped =
        std::any_of(std::begin(typed), std::end(typed), [](const QString &text) { return !text.isEmpty(); });
    // Not blocked: its toggled signal shows or hides the group, and with no cost typed and the box
    // unticked the group folds away.
    m_show->setChecked(anyTyped || texts.cancelAt80);
    // No field was entered by hand, so each refusal is said only when new.
    readAll(nullptr);
}

void MonthlyCostsEditor::readAll(QWidget *entered)
{
    // Every field is read again each time, whichever one was entered.
    const CostsReading reading = readHomeCosts(texts(), m_locale);
    for (std::size_t field = 0; field < m_fields.size(); ++field) {
        const std::optional<CostProblem> problem = reading.problemOf(CostField(field));
        // The field just entered says its refusal again, so that it is not taken for accepted.
        showRefusal(m_problems[field], problem ? messageOf(*problem, CostField(field), m_locale) : QString(),
                    m_fields[field], m_fields[field] == entered ? RefusalRepeat::Always : RefusalRepeat::OnlyWhenNew);
    }
    // A refused field leaves the costs shown as they were, and the window says they are behind.
    m_behind = !reading.refusals.empty();
    // While any field is refused, m_costs keeps the last full reading; costsEntered is still sent
    // so the window can show that the costs are behind.
    if (!m_behind)
        m_costs = reading.costs;
    emit costsEntered();
}

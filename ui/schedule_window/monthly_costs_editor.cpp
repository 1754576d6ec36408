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

MonthlyCostsEditor::MonthlyCostsEditor(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
    , m_show(new QPushButton(tr("Monthly co&sts…")))
    , m_group(new QGroupBox(tr("Monthly costs")))
    , m_homeValue(new QLineEdit)
    , m_propertyTax(new QLineEdit)
    , m_homeInsurance(new QLineEdit)
    , m_hoaDues(new QLineEdit)
    , m_mortgageInsurance(new QLineEdit)
    , m_cancelAt80(new QCheckBox(tr("Ask to cancel at 80 %")))
    , m_problems{refusalLabel("lblHomeValueProblem"), refusalLabel("lblPropertyTaxProblem"),
                 refusalLabel("lblHomeInsuranceProblem"), refusalLabel("lblHoaDuesProblem"),
                 refusalLabel("lblMortgageInsuranceProblem")}
{
    m_show->setObjectName(QStringLiteral("cmdShowMonthlyCosts"));
    m_show->setCheckable(true);
    m_show->setAutoDefault(false);
    m_group->setObjectName(QStringLiteral("grpMonthlyCosts"));
    m_group->hide();
    connect(m_show, &QPushButton::toggled, this, [this](bool shown) {
        m_group->setVisible(shown);
        if (shown)
            m_homeValue->setFocus();
    });

    auto *fields = new QGridLayout(m_group);
    const struct
    {
        const char *name;
        const char *caption;
        QLineEdit *edit;
    } lines[] = {{"txtHomeValue", QT_TR_NOOP("Home value"), m_homeValue},
                 {"txtPropertyTax", QT_TR_NOOP("Property tax a year"), m_propertyTax},
                 {"txtHomeInsurance", QT_TR_NOOP("Home insurance a year"), m_homeInsurance},
                 {"txtHoaDues", QT_TR_NOOP("HOA dues a month"), m_hoaDues},
                 {"txtMortgageInsurance", QT_TR_NOOP("Mortgage insurance a year"), m_mortgageInsurance}};
    int row = 0;
    for (const auto &line : lines) {
        line.edit->setObjectName(QLatin1StringView(line.name));
        line.edit->setAccessibleName(tr(line.caption));
        keepFocusHeard(line.edit);
        auto *caption = new QLabel(tr(line.caption));
        caption->setBuddy(line.edit);
        fields->addWidget(caption, row, 0);
        fields->addWidget(line.edit, row, 1);
        fields->addWidget(m_problems[std::size_t(row)], row, 2);
        connect(line.edit, &QLineEdit::returnPressed, this, [this, edit = line.edit] { readAll(edit); });
        ++row;
    }
    m_propertyTax->setPlaceholderText(tr("money, or 1.2%"));
    m_mortgageInsurance->setPlaceholderText(tr("0.55%, or money"));
    m_cancelAt80->setObjectName(QStringLiteral("chkCancelAt80"));
    fields->addWidget(m_cancelAt80, row, 0, 1, 3);
    fields->setColumnStretch(2, 1);
    connect(m_cancelAt80, &QCheckBox::toggled, this, [this] { readAll(m_cancelAt80); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_show, 0, Qt::AlignLeft);
    layout->addWidget(m_group);
}

HomeCostTexts MonthlyCostsEditor::texts() const
{
    return HomeCostTexts{m_homeValue->text(), m_propertyTax->text(),       m_homeInsurance->text(),
                         m_hoaDues->text(),   m_mortgageInsurance->text(), m_cancelAt80->isChecked()};
}

void MonthlyCostsEditor::enterTexts(const HomeCostTexts &texts)
{
    const QSignalBlocker quiet(m_cancelAt80);
    m_homeValue->setText(texts.homeValue);
    m_propertyTax->setText(texts.propertyTax);
    m_homeInsurance->setText(texts.homeInsurance);
    m_hoaDues->setText(texts.hoaDues);
    m_mortgageInsurance->setText(texts.mortgageInsurance);
    m_cancelAt80->setChecked(texts.cancelAt80);
    // Shown wherever any cost was entered, so that what the summary counts can be seen.
    const QString typed =
        texts.homeValue + texts.propertyTax + texts.homeInsurance + texts.hoaDues + texts.mortgageInsurance;
    m_show->setChecked(!typed.isEmpty() || texts.cancelAt80);
    readAll(nullptr);
}

void MonthlyCostsEditor::readAll(QWidget *entered)
{
    const CostsReading reading = readHomeCosts(texts(), m_locale);
    QLineEdit *const edits[] = {m_homeValue, m_propertyTax, m_homeInsurance, m_hoaDues, m_mortgageInsurance};
    for (std::size_t field = 0; field < m_problems.size(); ++field) {
        const std::optional<CostProblem> problem = reading.problemOf(CostField(field));
        // The field just entered says its refusal again, so that it is not taken for accepted.
        showRefusal(m_problems[field], problem ? messageOf(*problem, CostField(field), m_locale) : QString(),
                    edits[field], edits[field] == entered ? RefusalRepeat::Always : RefusalRepeat::OnlyWhenNew);
    }
    m_costs = reading.costs;
    emit costsEntered();
}

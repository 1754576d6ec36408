// SPDX-License-Identifier: GPL-3.0-or-later
#include "rate_changes_editor.h"

#include "line_edit_focus.h"
#include "rate_words.h"
#include "refusal_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr IndexPath paths[] = {IndexPath::Stays, IndexPath::Rises, IndexPath::Falls, IndexPath::AsTyped};

} // namespace

RateChangesEditor::RateChangesEditor(const QLocale &locale, QWidget *parent)
    : QWidget(parent)
    , m_locale(locale)
    , m_show(new QPushButton(tr("&Rate changes…")))
    , m_group(new QGroupBox(tr("Rate changes")))
    , m_adjustable(new QCheckBox(tr("&Adjustable rate")))
    , m_fields{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit,
               new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit}
    , m_problems{refusalLabel("lblFixedYearsProblem"),  refusalLabel("lblAdjustMonthsProblem"),
                 refusalLabel("lblIndexRateProblem"),   refusalLabel("lblMarginProblem"),
                 refusalLabel("lblFirstCapProblem"),    refusalLabel("lblPeriodicCapProblem"),
                 refusalLabel("lblLifetimeCapProblem"), refusalLabel("lblRateFloorProblem"),
                 refusalLabel("lblIndexPathProblem")}
    , m_path(new QComboBox)
{
    m_show->setObjectName(QStringLiteral("cmdShowRateChanges"));
    m_show->setCheckable(true);
    m_show->setAutoDefault(false);
    m_group->setObjectName(QStringLiteral("grpRateChanges"));
    m_group->hide();
    connect(m_show, &QPushButton::toggled, this, [this](bool shown) {
        m_group->setVisible(shown);
        if (shown)
            m_adjustable->setFocus();
    });

    auto *fields = new QGridLayout(m_group);
    m_adjustable->setObjectName(QStringLiteral("chkAdjustable"));
    fields->addWidget(m_adjustable, 0, 0, 1, 4);
    connect(m_adjustable, &QCheckBox::toggled, this, [this] { readAll(m_adjustable); });

    // Two fields a line, each with its caption before it and its refusal below both, so that the
    // group takes half the height it would one field a line. A line holds the fields that go
    // together: the period, the index and margin, the caps, and the future of the index with the
    // index typed for it.
    const auto addField = [fields](int field, const QString &name, QWidget *control, QLabel *problem) {
        const int row = 1 + 2 * (field / 2);
        const int column = 2 * (field % 2);
        auto *caption = new QLabel(name);
        caption->setBuddy(control);
        control->setAccessibleName(name);
        fields->addWidget(caption, row, column);
        fields->addWidget(control, row, column + 1, Qt::AlignLeft);
        if (problem)
            fields->addWidget(problem, row + 1, column, 1, 2);
    };
    // In the order of RateField, as the fields are read; the future of the index comes before the
    // index typed for it.
    const char *const names[] = {"txtFixedYears",  "txtAdjustMonths", "txtIndexRate", "txtMargin",   "txtFirstCap",
                                 "txtPeriodicCap", "txtLifetimeCap",  "txtRateFloor", "txtIndexPath"};
    // Room for a percent of a few decimals; the typed index takes a few of them.
    const int figureWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000000"));
    for (std::size_t field = 0; field < m_fields.size(); ++field) {
        QLineEdit *edit = m_fields[field];
        edit->setObjectName(QLatin1StringView(names[field]));
        edit->setFixedWidth(RateField(field) == RateField::TypedIndex ? 2 * figureWidth : figureWidth);
        keepFocusHeard(edit);
        const int place = RateField(field) == RateField::TypedIndex ? int(field) + 1 : int(field);
        addField(place, nameOf(RateField(field)), edit, m_problems[field]);
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] { readAll(edit); });
    }
    m_path->setObjectName(QStringLiteral("cboRatePath"));
    for (const IndexPath path : paths)
        m_path->addItem(nameOf(path));
    addField(int(RateField::TypedIndex), tr("Future of the index"), m_path, nullptr);
    QLineEdit *typedIndex = m_fields[std::size_t(RateField::TypedIndex)];
    // Tab goes through the fields as they are laid out, the choice before the index typed for it.
    setTabOrder(m_fields[std::size_t(RateField::Floor)], m_path);
    setTabOrder(m_path, typedIndex);
    typedIndex->setEnabled(false);
    connect(m_path, &QComboBox::currentIndexChanged, typedIndex,
            [typedIndex](int path) { typedIndex->setEnabled(path == int(IndexPath::AsTyped)); });
    // Read when the person chooses, not when enterTexts() sets the choice among the fields.
    connect(m_path, &QComboBox::activated, this, [this] { readAll(m_path); });
    fields->setColumnStretch(4, 1);

    // A 7/6 offer's usual terms to start from: the index and the margin are the offer's own.
    const std::pair<RateField, QString> usual[] = {{RateField::FixedYears, locale.toString(7)},
                                                   {RateField::ChangeMonths, locale.toString(6)},
                                                   {RateField::FirstCap, locale.toString(5)},
                                                   {RateField::PeriodicCap, locale.toString(1)},
                                                   {RateField::LifetimeCap, locale.toString(5)}};
    for (const auto &[field, text] : usual)
        m_fields[std::size_t(field)]->setText(text);
    m_fields[std::size_t(RateField::Index)]->setPlaceholderText(tr("such as %1").arg(locale.toString(4.25)));
    m_fields[std::size_t(RateField::Margin)]->setPlaceholderText(tr("such as %1").arg(locale.toString(2.75)));
    m_fields[std::size_t(RateField::Floor)]->setPlaceholderText(tr("the margin"));
    typedIndex->setPlaceholderText(
        QStringList{locale.toString(4.25), locale.toString(4.5), locale.toString(5)}.join(QStringLiteral("; ")));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_show, 0, Qt::AlignLeft);
    layout->addWidget(m_group);
}

RateTermTexts RateChangesEditor::texts() const
{
    const auto text = [this](RateField field) { return m_fields[std::size_t(field)]->text(); };
    return RateTermTexts{.adjustable = m_adjustable->isChecked(),
                         .fixedYears = text(RateField::FixedYears),
                         .changeMonths = text(RateField::ChangeMonths),
                         .index = text(RateField::Index),
                         .margin = text(RateField::Margin),
                         .firstCap = text(RateField::FirstCap),
                         .periodicCap = text(RateField::PeriodicCap),
                         .lifetimeCap = text(RateField::LifetimeCap),
                         .floor = text(RateField::Floor),
                         .path = paths[m_path->currentIndex()],
                         .typedIndex = text(RateField::TypedIndex)};
}

void RateChangesEditor::enterTexts(const RateTermTexts &texts)
{
    const QSignalBlocker quiet(m_adjustable);
    const QString typed[] = {texts.fixedYears,  texts.changeMonths, texts.index, texts.margin,    texts.firstCap,
                             texts.periodicCap, texts.lifetimeCap,  texts.floor, texts.typedIndex};
    for (std::size_t field = 0; field < m_fields.size(); ++field)
        m_fields[field]->setText(typed[field]);
    m_adjustable->setChecked(texts.adjustable);
    m_path->setCurrentIndex(int(texts.path));
    // Shown for an adjustable rate, so that what the summary tells of can be seen.
    m_show->setChecked(texts.adjustable);
    readAll(nullptr);
}

void RateChangesEditor::readAll(QWidget *entered)
{
    const RateTermsReading reading = readRateTerms(texts(), m_locale);
    for (std::size_t field = 0; field < m_fields.size(); ++field) {
        const std::optional<RateTermRefusal> refusal = reading.refusalOf(RateField(field));
        // The field just entered says its refusal again, so that it is not taken for accepted.
        showRefusal(m_problems[field], refusal ? messageOf(*refusal, m_locale) : QString(), m_fields[field],
                    m_fields[field] == entered ? RefusalRepeat::Always : RefusalRepeat::OnlyWhenNew);
    }
    m_terms = reading.terms;
    m_refused = !reading.refusals.empty();
    emit termsEntered();
}

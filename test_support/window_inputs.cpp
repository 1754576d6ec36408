// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_inputs.h"

#include <QComboBox>
#include <QLineEdit>

void fillInputs(QWidget &window, const LoanInputs &inputs)
{
    // Every field is looked up among the window's direct children by its object name, so a field
    // nested inside another widget would not be found.
    const auto combo = [&window](const char *name) {
        return window.findChild<QComboBox *>(QLatin1StringView(name), Qt::FindDirectChildrenOnly);
    };
    // setEditText puts the text in the combo box's edit line as typed, whether or not its list
    // holds it as an item.
    combo("cboYears")->setEditText(inputs.years);
    window.findChild<QLineEdit *>(QStringLiteral("txtLoanAmount"), Qt::FindDirectChildrenOnly)->setText(inputs.amount);
    combo("cboFirstRate")->setEditText(inputs.firstRate);
    combo("cboLastRate")->setEditText(inputs.lastRate);
    combo("cboRateStep")->setEditText(inputs.rateStep);
}

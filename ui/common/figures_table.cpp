// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures_table.h"

#include "focus_frame.h"
#include "one_line_text_delegate.h"

#include <QHeaderView>
#include <QTableView>

void setUpFiguresTable(QTableView *table, QAbstractItemView::SelectionMode selection)
{
    table->setItemDelegate(new OneLineTextDelegate(table));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(selection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(false);
    table->setTabKeyNavigation(false);
    addFocusFrame(table);
}

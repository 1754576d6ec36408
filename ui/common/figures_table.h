// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>

class QTableView;

// Sets up `table` as a table of figures to read, not to type into: whole rows selected as
// `selection` allows, one line to a cell, painted with one text layout (a cell that wraps is left
// to the style's slower painting), rows of one height, no row numbers, one stop for Tab (the
// arrows move within it), and the focus frame. Called before the model is set, so that the rows
// start at that height rather than being resized to it one by one.
void setUpFiguresTable(QTableView *table, QAbstractItemView::SelectionMode selection);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LineListModel;
class QListView;
class QString;

// Gives a result list what people do with its lines, without adding a control to its window: a
// context menu and shortcuts to copy the selected lines (Ctrl+C) or all of them, and to export
// them as CSV, offering `csvName` as the file's name.
void addLineListActions(QListView *list, LineListModel *model, const QString &csvName);

// The main window's result list's actions, its CSV file offered as payments.csv.
void addPaymentListActions(QListView *list, LineListModel *model);

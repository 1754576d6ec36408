// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PaymentListModel;
class QListView;

// Gives the result list what people do with its lines, without adding a control to the window:
// a context menu and shortcuts to copy the selected lines (Ctrl+C) or all of them, and to export
// them as CSV.
void addPaymentListActions(QListView *list, PaymentListModel *model);

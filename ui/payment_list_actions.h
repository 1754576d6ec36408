#pragma once

class PaymentListModel;
class QListView;

// Gives the result list what people do with its lines, without adding a control to the window:
// a context menu and shortcuts to copy the selected lines (Ctrl+C) or all of them, to export
// them as CSV, and to open the schedule of a line (also by double-click or Enter). Schedule
// windows belong to the list's window and close with it.
void addPaymentListActions(QListView *list, PaymentListModel *model);

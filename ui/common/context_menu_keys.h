// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractItemView;

// Lets Shift+F10 and the Menu key open a view's context menu while it has the focus, beside its
// current item, as the mouse's right button does under the pointer.
void addContextMenuKeys(QAbstractItemView *view);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "line_table.h"

#include <QAbstractListModel>

#include <memory>

// A result list's rows: one per line of a table of lines. The table keeps no text, so a line is
// worded only when the view asks for it, which is what keeps a million-line table instant. The
// table is shared, never changed, so that a copy or an export can go on with it off the window's
// thread while the list shows another.
class LineListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit LineListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The lines being shown, or null while the list is empty.
    const LineTable *lines() const { return m_lines.get(); }
    std::shared_ptr<const LineTable> sharedLines() const { return m_lines; }

    void setLines(std::shared_ptr<const LineTable> lines);
    void clear();

private:
    std::shared_ptr<const LineTable> m_lines;
};

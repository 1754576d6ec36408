// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>

// How far a long piece of work has got, and whether the user asked it to stop. The thread doing
// the work sets the total, counts what it has done and looks at cancelled() between steps; the
// window's thread reads the count for its progress bar and may cancel at any time.
class WorkProgress
{
public:
    void setTotal(qint64 total) { m_total = total; }
    void advance(qint64 done) { m_done += done; }
    qint64 total() const { return m_total; }
    qint64 done() const { return m_done; }

    void cancel() { m_cancelled = true; }
    bool cancelled() const { return m_cancelled; }

private:
    std::atomic<qint64> m_total = 0;
    std::atomic<qint64> m_done = 0;
    std::atomic<bool> m_cancelled = false;
};

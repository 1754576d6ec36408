// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "work_progress.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>

// Makes the output of items 0 to count - 1 in chunks of `chunkSize` items, several chunks at once
// on Qt's thread pool, and hands each chunk to `take` on the calling thread, in order. Wording
// lines is independent line by line, so this keeps every core busy while the calling thread
// writes. `make(first, end)` gives the chunk of items first to end - 1 and must be safe to call
// from several threads at once; `take(chunk)` gives false to stop. Stops too when `progress` is
// cancelled, and counts the items taken. Gives true when every chunk was taken.
template<typename Chunk, typename Make, typename Take>
bool takeChunksInOrder(qsizetype count, qsizetype chunkSize, const Make &make, const Take &take, WorkProgress &progress)
{
    // Two chunks a thread: one being made while the one before waits to be taken.
    const qsizetype mostPending = 2 * std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    std::deque<QFuture<Chunk>> pending;
    qsizetype nextToMake = 0;
    qsizetype nextToTake = 0;
    bool going = true;
    while (going && nextToTake < count) {
        while (nextToMake < count && qsizetype(pending.size()) < mostPending) {
            const qsizetype end = std::min(count, nextToMake + chunkSize);
            pending.push_back(QtConcurrent::run([&make, first = nextToMake, end] { return make(first, end); }));
            nextToMake = end;
        }
        Chunk chunk = pending.front().takeResult();
        pending.pop_front();
        going = !progress.cancelled() && take(std::move(chunk));
        const qsizetype taken = std::min(chunkSize, count - nextToTake);
        nextToTake += taken;
        if (going)
            progress.advance(taken);
    }
    // `make` may not outlive this call: chunks not yet begun are dropped, the others finish.
    for (QFuture<Chunk> &chunk : pending) {
        chunk.cancel();
        chunk.waitForFinished();
    }
    return going;
}

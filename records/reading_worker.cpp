// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#include "records/reading_worker.h"

#include <utility>

namespace moko::records {

// Runs posted jobs in order on one thread that the first post starts. One mutex guards the queue
// and busy_, and one condition variable serves both the worker and waitUntilIdle.
ReadingWorker::~ReadingWorker()
{
    if (thread_.joinable()) {
        thread_.request_stop();
        thread_.join();
    }
}

void ReadingWorker::post(Job job)
{
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
    changed_.notify_all();
}

void ReadingWorker::waitUntilIdle()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void ReadingWorker::run(std::stop_token stop)
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // With jobs queued the wait returns true even after a stop, so the second test is what
            // drops them.
            if (!changed_.wait(lock, stop, [this] { return !jobs_.empty(); }) || stop.stop_requested()) return;
            job = std::move(jobs_.front());
            jobs_.erase(jobs_.begin());
            // Set under the lock that empties the queue, or waitUntilIdle could return before this
            // job has run.
            busy_ = true;
        }
        job(stop);
        {
            std::lock_guard lock(mutex_);
            busy_ = false;
        }
        changed_.notify_all();
    }
}

}  // namespace moko::records

// SPDX-FileCopyrightText: 2026 The moko-peririn developers
// SPDX-License-Identifier: MIT

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace moko::records {

// The one thread the records are read on, never the window's: made at the
// first job, not before. Jobs run one after the other, in the order given.
// When it goes, the job under way is asked to stop (a reading stops between
// two chunks of the file) and those waiting are dropped, so that closing the
// game does not wait for a reading.
class ReadingWorker {
public:
    using Job = std::function<void(std::stop_token)>;

    ReadingWorker() = default;
    ~ReadingWorker();
    ReadingWorker(const ReadingWorker&) = delete;
    ReadingWorker& operator=(const ReadingWorker&) = delete;

    void post(Job job);
    // Until every job given so far is done (for tests and benchmarks).
    void waitUntilIdle();

private:
    void run(std::stop_token stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Job> jobs_;  // a few at most; nothing allocated until the first
    bool busy_ = false;
    std::jthread thread_;  // last: it stops and joins before the rest goes
};

}  // namespace moko::records

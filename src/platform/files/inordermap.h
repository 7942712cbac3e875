#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/files/workerpool.h"

namespace platform {

// Runs jobs on the worker threads, a bounded number at once, and hands each result to its
// continuation on the thread that added the job, in the order the jobs were added: the
// continuations see what they would see if each job had run there just before its
// continuation. Used by one thread only; the jobs must share nothing with it.
template <class Result>
class InOrderMap {
public:
    using Job = std::function<Result()>;
    using Then = std::function<void(Result)>;

    // At most inFlight jobs are started and not yet handed over.
    explicit InOrderMap(size_t inFlight = 4 * static_cast<size_t>(WorkerThreadCount()))
        : m_inFlight(std::max<size_t>(1, inFlight)) {}
    InOrderMap(const InOrderMap&) = delete;
    InOrderMap& operator=(const InOrderMap&) = delete;

    // Hands over what Finish has not, as Finish would, but drops an exception from a
    // continuation and every continuation after it. After such an exception from an earlier
    // Add or Finish, runs no continuation at all, as a loop that stopped there would not.
    ~InOrderMap() {
        while (!m_pending.empty()) {
            if (m_stopped) {
                Drop(*m_pending.front().slot);
                m_pending.pop_front();
                continue;
            }
            try {
                HandOverOldest();
            } catch (...) {
                m_stopped = true;
            }
        }
    }

    // Hands over the results that are ready, waits for the oldest while inFlight jobs are
    // out, then starts job. An exception from a continuation, or from a job (rethrown here in
    // place of its continuation), passes on.
    void Add(Job job, Then then) {
        while (!m_pending.empty() &&
               (m_pending.size() >= m_inFlight || Ready(*m_pending.front().slot))) {
            HandOverOldest();
        }
        auto slot = std::make_shared<Slot>();
        slot->job = std::move(job);
        m_pending.push_back({slot, std::move(then)});
        RunOnWorker([slot] { Run(*slot); });
    }

    // Hands over every result still out, in order, waiting for each.
    void Finish() {
        while (!m_pending.empty()) HandOverOldest();
    }

private:
    // One job's state, shared with the worker thread; every member is guarded by mutex.
    struct Slot {
        std::mutex mutex;
        std::condition_variable done;
        Job job;  // taken by whichever thread runs it first
        bool finished = false;
        std::optional<Result> result;
        std::exception_ptr error;
    };
    struct Pending {
        std::shared_ptr<Slot> slot;
        Then then;
    };

    // Runs the job unless another thread has taken it.
    static void Run(Slot& slot) {
        Job job;
        {
            std::lock_guard lock(slot.mutex);
            if (!slot.job) return;
            job = std::move(slot.job);
            slot.job = nullptr;
        }
        std::optional<Result> result;
        std::exception_ptr error;
        try {
            result.emplace(job());
        } catch (...) {
            error = std::current_exception();
        }
        job = nullptr;  // what the job holds goes on the thread that ran it
        std::lock_guard lock(slot.mutex);
        slot.result = std::move(result);
        slot.error = error;
        slot.finished = true;
        slot.done.notify_all();
    }

    static bool Ready(Slot& slot) {
        std::lock_guard lock(slot.mutex);
        return slot.finished;
    }

    // Waits for the job to finish; runs it here when no worker has begun it yet.
    static void Wait(Slot& slot) {
        Run(slot);
        std::unique_lock lock(slot.mutex);
        slot.done.wait(lock, [&] { return slot.finished; });
    }

    // Waits for the job to finish, unless no worker has begun it: then it never runs.
    static void Drop(Slot& slot) {
        std::unique_lock lock(slot.mutex);
        if (slot.job) {
            slot.job = nullptr;
            return;
        }
        slot.done.wait(lock, [&] { return slot.finished; });
    }

    void HandOverOldest() {
        Pending oldest = std::move(m_pending.front());
        m_pending.pop_front();
        Wait(*oldest.slot);
        std::optional<Result> result;
        std::exception_ptr error;
        {
            std::lock_guard lock(oldest.slot->mutex);
            result = std::move(oldest.slot->result);
            error = oldest.slot->error;
        }
        try {
            if (error) std::rethrow_exception(error);
            oldest.then(std::move(*result));
        } catch (...) {
            m_stopped = true;
            throw;
        }
    }

    size_t m_inFlight;
    std::deque<Pending> m_pending;
    bool m_stopped = false;  // a continuation or a job raised: later continuations never run
};

}  // namespace platform

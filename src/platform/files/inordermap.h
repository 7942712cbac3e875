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

    // At most inFlight jobs are added and not yet handed over.
    explicit InOrderMap(size_t inFlight = 8 * static_cast<size_t>(WorkerThreadCount()))
        : m_inFlight(std::max<size_t>(1, inFlight)), m_shared(std::make_shared<Shared>()) {}
    InOrderMap(const InOrderMap&) = delete;
    InOrderMap& operator=(const InOrderMap&) = delete;

    // Hands over what Finish has not, as Finish would, but drops an exception from a
    // continuation and every continuation after it. After such an exception from an earlier
    // Add or Finish, runs no continuation at all, as a loop that stopped there would not.
    // Returns when no job of this map is running any more.
    ~InOrderMap() {
        while (!m_pending.empty()) {
            if (m_stopped) {
                Drop(m_pending.front().task);
                m_pending.pop_front();
                continue;
            }
            try {
                HandOverOldest();
            } catch (...) {
                m_stopped = true;
            }
        }
        std::lock_guard lock(m_shared->mutex);
        m_shared->closed = true;
        m_shared->work.notify_all();
    }

    // Hands over the results that are ready, waits for the oldest while inFlight jobs are
    // out, then queues job for a worker. An exception from a continuation, or from a job
    // (rethrown here in place of its continuation), passes on.
    void Add(Job job, Then then) {
        while (!m_pending.empty() &&
               (m_pending.size() >= m_inFlight || Finished(m_pending.front().task))) {
            HandOverOldest();
        }
        auto task = std::make_shared<Task>();
        task->job = std::move(job);
        m_pending.push_back({task, std::move(then)});
        Shared& shared = *m_shared;
        std::lock_guard lock(shared.mutex);
        shared.queue.push_back(task);
        if (shared.idle > 0) {
            shared.work.notify_one();
        } else if (shared.loops < WorkerThreadCount()) {
            ++shared.loops;
            RunOnWorker([state = m_shared] { WorkLoop(*state); });
        }
    }

    // Hands over every result still out, in order, waiting for each.
    void Finish() {
        while (!m_pending.empty()) HandOverOldest();
    }

private:
    // One job and its outcome; guarded by Shared::mutex once queued.
    struct Task {
        Job job;
        bool taken = false;  // by a worker, or by the caller when no worker had begun it
        bool finished = false;
        std::optional<Result> result;
        std::exception_ptr error;
    };

    // What the workers and the caller share, every member guarded by mutex.
    struct Shared {
        std::mutex mutex;
        std::condition_variable work;             // a task queued, or the map closed
        std::condition_variable finished;         // the task the caller waits for is done
        std::deque<std::shared_ptr<Task>> queue;  // queued and not yet taken, oldest first
        const Task* awaited = nullptr;
        int loops = 0;  // worker loops started
        int idle = 0;   // of those, the ones waiting for work
        bool closed = false;
    };

    struct Pending {
        std::shared_ptr<Task> task;
        Then then;
    };

    // Runs the job of a task taken under lock, with the lock released, and stores the outcome.
    static void Execute(Shared& shared, std::unique_lock<std::mutex>& lock, Task& task) {
        Job job = std::move(task.job);
        lock.unlock();
        std::optional<Result> result;
        std::exception_ptr error;
        try {
            result.emplace(job());
        } catch (...) {
            error = std::current_exception();
        }
        job = nullptr;  // what the job holds goes on the thread that ran it
        lock.lock();
        task.result = std::move(result);
        task.error = error;
        task.finished = true;
        if (shared.awaited == &task) shared.finished.notify_one();
    }

    // A worker's loop: runs queued tasks, oldest first, until the map closes.
    static void WorkLoop(Shared& shared) {
        std::unique_lock lock(shared.mutex);
        for (;;) {
            while (shared.queue.empty() && !shared.closed) {
                ++shared.idle;
                shared.work.wait(lock);
                --shared.idle;
            }
            if (shared.queue.empty()) return;
            std::shared_ptr<Task> task = std::move(shared.queue.front());
            shared.queue.pop_front();
            task->taken = true;
            Execute(shared, lock, *task);
        }
    }

    bool Finished(const std::shared_ptr<Task>& task) {
        std::lock_guard lock(m_shared->mutex);
        return task->finished;
    }

    // Waits for the task to finish; runs it here when no worker has taken it.
    void Wait(Task& task) {
        Shared& shared = *m_shared;
        std::unique_lock lock(shared.mutex);
        if (!task.taken) {
            // The oldest task not taken is the front of the queue.
            shared.queue.pop_front();
            task.taken = true;
            Execute(shared, lock, task);
            return;
        }
        shared.awaited = &task;
        shared.finished.wait(lock, [&] { return task.finished; });
        shared.awaited = nullptr;
    }

    // Waits for the task to finish, unless no worker has taken it: then it never runs.
    void Drop(const std::shared_ptr<Task>& task) {
        Shared& shared = *m_shared;
        std::unique_lock lock(shared.mutex);
        if (!task->taken) {
            shared.queue.erase(std::find(shared.queue.begin(), shared.queue.end(), task));
            return;
        }
        shared.awaited = task.get();
        shared.finished.wait(lock, [&] { return task->finished; });
        shared.awaited = nullptr;
    }

    void HandOverOldest() {
        Pending oldest = std::move(m_pending.front());
        m_pending.pop_front();
        Wait(*oldest.task);
        std::optional<Result> result;
        std::exception_ptr error;
        {
            std::lock_guard lock(m_shared->mutex);
            result = std::move(oldest.task->result);
            error = oldest.task->error;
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
    std::shared_ptr<Shared> m_shared;
    std::deque<Pending> m_pending;  // added and not yet handed over, oldest first
    bool m_stopped = false;         // a continuation or a job raised: later continuations never run
};

}  // namespace platform

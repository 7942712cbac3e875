#include "platform/files/workerpool.h"

#include <malloc.h>

#include <QRunnable>
#include <QThreadPool>
#include <utility>

// ThreadSanitizer cannot see the locks inside Qt, which is not built with it; the hand-over of
// each task to its worker is told to it directly.
#if defined(__SANITIZE_THREAD__)
#define QUORVANE_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUORVANE_TSAN 1
#endif
#endif
#ifdef QUORVANE_TSAN
#include <sanitizer/tsan_interface.h>
#endif

namespace platform {

namespace {

// glibc gives each worker thread a heap of its own and by default hands the free end of a heap
// back to the system once it passes 128 KB. A worker freeing what it used for one file then made
// every core drop its address translations (an interrupt to each), which cost more than the
// parsing itself. Freed memory stays for the next file; blocks of 32 MiB and more keep their own
// mappings and go back as soon as they are freed.
void KeepFreedMemoryForTheWorkers() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

QThreadPool& Pool() {
    static QThreadPool& pool = []() -> QThreadPool& {
        KeepFreedMemoryForTheWorkers();
        static QThreadPool threads;  // they start on demand, one per hardware thread at most
        return threads;
    }();
    return pool;
}

class Task : public QRunnable {
public:
    explicit Task(std::function<void()> task) : m_task(std::move(task)) {
#ifdef QUORVANE_TSAN
        __tsan_release(this);
#endif
    }

    void run() override {
#ifdef QUORVANE_TSAN
        __tsan_acquire(this);
#endif
        m_task();
    }

private:
    std::function<void()> m_task;
};

}  // namespace

int WorkerThreadCount() { return Pool().maxThreadCount(); }

void RunOnWorker(std::function<void()> task) { Pool().start(new Task(std::move(task))); }

}  // namespace platform

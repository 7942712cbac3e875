#pragma once

#include <functional>

namespace platform {

// The number of worker threads that RunOnWorker uses: one per hardware thread.
int WorkerThreadCount();

// Runs task on one of the worker threads, later; returns at once. Whatever task reads must be
// its own (captured by value) or handed over under a lock: the pool orders nothing else.
void RunOnWorker(std::function<void()> task);

}  // namespace platform

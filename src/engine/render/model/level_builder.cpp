/*
 * Runs tasks from one queue on the builder's threads, while the gathering thread can run the
 * gathered ones itself. A gathered task stands in both the queue and the list, and its atomic
 * status settles who runs it: whoever moves it from Waiting to Running. The mutex guards the queue
 * and the stopping flag but not the gathered list, which must stay with one thread.
 */
#include "engine/render/model/level_builder.h"

#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

struct RunningBuilder {
    LevelBuilder* builder = nullptr;
};

} // namespace

bool LevelBuilder::Task::Withdraw() {
    Status status = Status::Waiting;
    // When the exchange fails it puts the status it found into `status`, which the loop below
    // starts from.
    if (_status.compare_exchange_strong(status, Status::Withdrawn, std::memory_order_acq_rel)) {
        return false;
    }
    while (status == Status::Running) {
        _status.wait(Status::Running, std::memory_order_acquire);
        status = _status.load(std::memory_order_acquire);
    }
    return status == Status::Done;
}

void LevelBuilder::Task::Run() {
    Status status = Status::Waiting;
    // Whoever comes second returns at once, even if the work is still running, so `Finish` has to
    // wait separately.
    if (!_status.compare_exchange_strong(status, Status::Running, std::memory_order_acq_rel)) {
        return;
    }
    bool worked = true;
    // An exception leaving a thread would end the program, and a status stuck at Running would
    // keep waiters asleep.
    try {
        _work();
    } catch (...) {
        worked = false;
    }
    // Released after the work, so a thread that acquires Done also sees everything the work wrote.
    _status.store(worked ? Status::Done : Status::Failed, std::memory_order_release);
    _status.notify_all();
}

LevelBuilder::Gathering::Gathering() : _builder(Current()) {
    if (_builder != nullptr) {
        _builder->_gathering = true;
    }
}

LevelBuilder::Gathering::~Gathering() {
    if (_builder != nullptr) {
        _builder->_gathering = false;
        _builder->_gathered.clear();
    }
}

bool LevelBuilder::Gathering::Finish() {
    if (_builder == nullptr || _builder->_gathered.empty()) {
        return false;
    }
    // Turned off before the work, so that a look taken after this no longer gathers.
    _builder->_gathering = false;
    const std::vector<std::shared_ptr<Task>> gathered = std::move(_builder->_gathered);
    // A moved-from vector may hold anything, so it is emptied explicitly.
    _builder->_gathered.clear();
    // This thread takes the tasks in order, and the builder's from the front of its queue.
    for (const std::shared_ptr<Task>& task : gathered) {
        task->Run();
    }
    for (const std::shared_ptr<Task>& task : gathered) {
        while (task->_status.load(std::memory_order_acquire) == Task::Status::Running) {
            task->_status.wait(Task::Status::Running, std::memory_order_acquire);
        }
    }
    return true;
}

LevelBuilder::LevelBuilder(int threads) {
    State<RunningBuilder>().builder = this;
    for (int i = 0; i < threads; ++i) {
        _threads.emplace_back([this] { Run(); });
    }
}

LevelBuilder::~LevelBuilder() {
    State<RunningBuilder>().builder = nullptr;
    {
        // Set under the lock, or a thread that has just tested the flag could miss the wake-up and
        // sleep on.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _added.notify_all();
    for (std::thread& thread : _threads) {
        thread.join();
    }
}

LevelBuilder* LevelBuilder::Current() {
    return State<RunningBuilder>().builder;
}

void LevelBuilder::Add(std::shared_ptr<Task> task) {
    {
        const std::scoped_lock lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _added.notify_one();
}

void LevelBuilder::Gather(std::shared_ptr<Task> task) {
    _gathered.push_back(task);
    Add(std::move(task));
}

void LevelBuilder::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _added.wait(lock, [this] { return _stopping || !_tasks.empty(); });
        if (_stopping) {
            return;
        }
        const std::shared_ptr<Task> task = std::move(_tasks.front());
        _tasks.pop_front();
        // Working unlocked lets others add and take tasks meanwhile; the local pointer keeps this
        // one alive.
        lock.unlock();
        task->Run();
        lock.lock();
    }
}

} // namespace quendrix::engine

#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace quendrix::engine {

/// Builds levels of detail on threads of its own while one is made, so that a frame that meets a level for the first
/// time can draw a neighbouring one meanwhile rather than wait for it, and so that the levels that a frame must wait
/// for are built side by side. Without one, each level is built in the frame that first asks for it. Make it after
/// the application and let it go before the models.
class LevelBuilder {
public:
    /// Work that can be withdrawn until it begins.
    class Task {
    public:
        explicit Task(std::function<void()> work) : _work(std::move(work)) {}
        /// Whether the work has run; what it made may then be read.
        bool IsDone() const { return _status.load(std::memory_order_acquire) == Status::Done; }
        /// Whether the work threw: it is then to be done again where its fault can be told.
        bool HasFailed() const { return _status.load(std::memory_order_acquire) == Status::Failed; }
        /// Makes sure that the work neither runs nor will: takes it back if it has not begun, or waits for it to end.
        /// Returns whether it has run.
        bool Withdraw();

    private:
        friend class LevelBuilder;
        enum class Status : uint8_t { Waiting, Running, Done, Failed, Withdrawn };

        void Run();

        std::function<void()> _work;
        std::atomic<Status> _status = Status::Waiting;
    };

    /// While one is alive, the levels that a look at the scene cannot do without are gathered rather than built one
    /// after the other in it: the look is then taken again once they are all built.
    class Gathering {
    public:
        Gathering();
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;
        /// Builds what was gathered, here and on the builder's threads, and returns whether there was any.
        bool Finish();

    private:
        LevelBuilder* _builder;
    };

    /// Each thread keeps a heap of its own, which holds on to what it built once that is let go. The thread that
    /// draws builds too while it waits for what it gathered.
    explicit LevelBuilder(int threads = 1);
    /// Tasks not yet begun are left undone.
    ~LevelBuilder();
    LevelBuilder(const LevelBuilder&) = delete;
    LevelBuilder& operator=(const LevelBuilder&) = delete;

    /// The one running, if any.
    static LevelBuilder* Current();
    /// Runs after those added before.
    void Add(std::shared_ptr<Task> task);
    bool IsGathering() const { return _gathering; }
    /// Runs once the look that gathers it is over, if it has not run before.
    void Gather(std::shared_ptr<Task> task);

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _added;
    std::deque<std::shared_ptr<Task>> _tasks;
    bool _stopping = false;
    /// Only the thread that draws gathers.
    bool _gathering = false;
    std::vector<std::shared_ptr<Task>> _gathered;
    /// Last, so that they start once the rest is made.
    std::vector<std::thread> _threads;
};

} // namespace quendrix::engine

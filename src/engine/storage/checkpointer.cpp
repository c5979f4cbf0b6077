#include "engine/storage/checkpointer.h"

#include <chrono>

namespace quendrix::engine {
namespace {

/// While another connection checkpoints, or a commit lands in the middle of one.
constexpr auto kRetryAfter = std::chrono::milliseconds(20);

} // namespace

Checkpointer::Checkpointer(std::filesystem::path file) : _file(std::move(file)), _thread([this] { Run(); }) {}

Checkpointer::~Checkpointer() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void Checkpointer::Request() {
    {
        const std::scoped_lock lock(_mutex);
        ++_requested;
    }
    _changed.notify_all();
}

void Checkpointer::Wait() {
    std::unique_lock lock(_mutex);
    const std::uint64_t asked = _requested;
    _changed.wait(lock, [&] { return _done >= asked; });
}

std::optional<Checkpointer::Failure> Checkpointer::LastFailure() const {
    const std::scoped_lock lock(_mutex);
    return _failure;
}

void Checkpointer::Run() {
    std::optional<Database> database;
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || _done < _requested; });
        if (_done == _requested) {
            return;
        }
        const std::uint64_t asked = _requested;
        lock.unlock();

        std::optional<Failure> failure;
        bool isDurable = false;
        try {
            if (!database) {
                database.emplace(_file);
            }
            isDurable = database->Checkpoint();
        } catch (const DatabaseError& error) {
            database.reset();
            failure = Failure{error.Fault(), error.what()};
        }

        lock.lock();
        if (!failure && !isDurable && _stopping) {
            // The file's last connection, closed next, checkpoints all that is left.
            return;
        }
        if (failure || isDurable) {
            _failure = std::move(failure);
            _done = asked;
            _changed.notify_all();
        } else {
            // Asked again, so as to come back to it while anything waits.
            lock.unlock();
            std::this_thread::sleep_for(kRetryAfter);
            lock.lock();
        }
    }
}

} // namespace quendrix::engine

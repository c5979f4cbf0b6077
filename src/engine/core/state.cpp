/*
 * Keeps one instance per type for the running application, found through a slot number that a type
 * draws on first use. Get looks in the slot and has Adopt store a new instance when it is empty;
 * the destructor unwinds them from the newest back.
 */
#include "engine/core/state.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/type_name.h"

namespace quendrix::engine {
namespace {

// The one mutable static, through which all other state is found.
StateStore* currentStore = nullptr;

} // namespace

StateStore::StateStore() {
    if (currentStore != nullptr) {
        throw std::logic_error("Only one application can run at a time");
    }
    currentStore = this;
}

StateStore::~StateStore() {
    // A destructor may bring an earlier-destroyed state back; it then goes last in turn.
    while (!_owned.empty()) {
        // The state dies at the end of this pass, after its slot is cleared, so a destructor that
        // asks for the same type gets a new instance, not the dying one.
        Owned last = std::move(_owned.back());
        _owned.pop_back();
        _slots[last.slot] = nullptr;
    }
    // Cleared last, because the destructors above may still call Current.
    currentStore = nullptr;
}

StateStore& StateStore::Current() {
    if (currentStore == nullptr) {
        throw std::logic_error("No application is running");
    }
    if (std::this_thread::get_id() != currentStore->_thread) {
        throw std::logic_error("The application's state was reached from another thread than its own");
    }
    return *currentStore;
}

std::size_t StateStore::NewSlot() {
    // The count outlives any store, so a new store can be asked for slot 5 while empty; Adopt then
    // grows it to 6 entries.
    static std::size_t count = 0;
    return count++;
}

void* StateStore::Adopt(std::size_t slot, std::shared_ptr<void> state) {
    _slots.resize(std::max(_slots.size(), slot + 1));
    _slots[slot] = state.get();
    _owned.push_back({slot, std::move(state)});
    return _slots[slot];
}

void detail::ThrowMissingService(const std::type_info& interface) {
    throw std::logic_error(fmt::format("No {} was provided", FullTypeName(interface)));
}

} // namespace quendrix::engine

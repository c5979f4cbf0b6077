/*
 * Gives a tracked object its number at the first request, with 0 meaning none yet, and throws for
 * empty handles.
 */
#include "engine/core/ref.h"

#include <fmt/format.h>

#include "engine/core/state.h"

namespace quendrix::engine {
namespace {

struct Ids {
    int last = 0;
};

} // namespace

int Tracked::Id() const {
    if (_id == 0) {
        _id = ++State<Ids>().last;
    }
    return _id;
}

void ThrowEmptyRef(const char* where) {
    throw EmptyRefError(fmt::format("An empty handle was used: {}", where));
}

} // namespace quendrix::engine

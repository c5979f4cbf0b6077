/*
 * Checks subscription, removal and owner lifetime for events and bound callbacks. Each Listener
 * appends its letter to a shared string, so the string shows who was called and in which order.
 */
#include "engine/core/event.h"

#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

using EventTest = support::EngineTest;

struct Listener : Tracked, std::enable_shared_from_this<Listener> {
    Listener(std::string& heardBy, char ownName) : heard(heardBy), name(ownName) {}
    void Hear(int /*value*/) { heard += name; }
    void HearQuietly() { heard += '.'; }

    std::string& heard;
    char name;
};

TEST_F(EventTest, UnsubscribingRemovesOnlyTheLatestOfThatOwnerAndMethod) {
    std::string heard;
    Listener a(heard, 'a');
    Listener b(heard, 'b');
    Event<int> event;
    // Removing something that was not subscribed has no effect.
    event.Unsubscribe(&a, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&a, &Listener::HearQuietly);

    event.Raise(1);
    EXPECT_EQ(std::exchange(heard, ""), "aba.");

    event.Unsubscribe(&a, &Listener::Hear);
    event.Raise(1);
    // The later of a's two entries is gone; removing the earlier one would have given "ba.".
    EXPECT_EQ(heard, "ab.");
}

TEST_F(EventTest, ARaiseWorksOnASnapshotButSkipsOwnersThatDied) {
    std::string heard;
    Listener added(heard, 'n');
    Listener removed(heard, 'r');
    auto killed = std::make_unique<Listener>(heard, 'k');
    Event<int> event;
    // Subscribed first so that it changes the list before the others are reached.
    const Token token = event.Subscribe(this, [&] {
        event.Subscribe(&added, &Listener::Hear);
        event.Unsubscribe(&removed, &Listener::Hear);
        killed.reset();
    });
    event.Subscribe(&removed, &Listener::Hear);
    event.Subscribe(killed.get(), &Listener::Hear);

    event.Raise(1);
    // The removed listener is still in the snapshot and hears this call, the added one is not, and
    // the destroyed one is skipped.
    EXPECT_EQ(std::exchange(heard, ""), "r");

    // Otherwise the next raise would subscribe `added` once more.
    event.Unsubscribe(token);
    event.Raise(1);
    EXPECT_EQ(heard, "n");
}

TEST_F(EventTest, ASharedOwnerOutlivesTheCallInWhichItIsDropped) {
    std::string heard;
    auto listener = std::make_shared<Listener>(heard, 'a');
    // Keeps a raw pointer of its own, because `listener` is emptied before Hear is called. The
    // call itself has to hold the last reference until it returns.
    const auto callback = Bind(listener.get(), [&listener, self = listener.get()] {
        listener.reset();
        self->Hear(0);
        return true;
    });

    EXPECT_TRUE(std::function<bool()>(callback)());
    // With the owner gone the body does not run, and the result is a default bool.
    EXPECT_FALSE(std::function<bool()>(callback)());
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace quendrix::engine

/*
 * Checks when components hear their hooks, how destruction and moves behave inside them, and what
 * a change of parent does to a pose. Each Probe raises a line of text for every hook on the
 * fixture's event, and the fixture joins these lines into one string that Heard hands over and
 * empties. Objects are added under an inactive shelf, so a test can prepare them and attach
 * reactions with When before switching the shelf on starts the hooks.
 */
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace quendrix::engine {
namespace {

/// Raises "<hook> <object>" for every hook.
class Probe : public Component {
public:
    // The event is kept by reference, so it must outlive the probe.
    explicit Probe(Event<std::string>& hooks, int order = 0) : _hooks(hooks), _order(order) {}
    int ExecutionOrder() const override { return _order; }

private:
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnUpdate() override { Say("update"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override { Say("destroy"); }
    void Say(const std::string& hook) { _hooks.Raise(hook + ' ' + GetObject().Name()); }

    Event<std::string>& _hooks;
    int _order;
};

class LifecycleTest : public support::EngineTest {
protected:
    LifecycleTest() {
        _hooks.Subscribe(this, [this](const std::string& hook) { _heard += (_heard.empty() ? "" : ", ") + hook; });
        _shelf.SetActive(false);
    }
    // Restarts while the fixture's members still exist, so a hook raised on the way still finds
    // the event and the string.
    void TearDown() override { Restart(); }

    /// An object with a probe, under the inactive shelf.
    Object& Add(const std::string& name, int order = 0) {
        Object& object = Object::Create(name, &_shelf);
        object.AddComponent<Probe>(_hooks, order);
        return object;
    }

    // The action runs inside the hook that raised the text, and again each time the same text is
    // heard.
    void When(const std::string& hook, const std::function<void()>& action) {
        _hooks.Subscribe(this, [hook, action](const std::string& heard) { heard == hook ? action() : void(); });
    }

    std::string Heard() { return std::exchange(_heard, ""); }

    Object& _shelf = Object::Create("Shelf");

private:
    Event<std::string> _hooks;
    std::string _heard;
};

TEST_F(LifecycleTest, HooksRunInsideTheActivatingCallByExecutionOrder) {
    Add("a");
    Add("b", -1);
    Add("off").GetComponent<Probe>()->SetEnabled(false);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Scene::Find<Probe>(), nullptr);

    _shelf.SetActive(true);
    // The order of -1 puts b ahead of a, though it was added later. The disabled probe is created
    // but not enabled, and so gets no start or update below.
    EXPECT_EQ(Heard(), "create b, enable b, create a, enable a, create off");
    RunFrames(2);
    EXPECT_EQ(Heard(), "start b, start a, update b, update a, update b, update a");
    EXPECT_EQ(Scene::FindAll<Component>().size(), 3);
}

TEST_F(LifecycleTest, AnObjectMaySwitchItselfOffOrMoveInsideItsOwnHooks) {
    Object& a = Add("a");
    Object& b = Add("b");
    When("create a", [&a] { a.SetActive(false); });
    When("enable b", [&] { b.SetParent(&a); });
    _shelf.SetActive(true);
    RunFrames();
    // Switched off in its own creation, a is not enabled. Moving b below the inactive a disables
    // it at once, so neither starts nor updates.
    EXPECT_EQ(Heard(), "create a, create b, enable b, disable b");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndEmptiesEveryHandle) {
    const Ref<Object> parent = &Add("parent");
    const Ref<Object> saved = &Add("saved");
    const Ref<Probe> probe = parent->GetComponent<Probe>();
    const int id = parent->Id();
    saved->SetParent(parent.Get());
    // Moves the child out while its parent is going down, which spares it: without a parent it is
    // active again and hears enable.
    When("disable saved", [saved] { saved->SetParent(nullptr); });
    _shelf.SetActive(true);

    parent->Destroy();
    // A second request must change nothing, so destroy is heard once.
    parent->Destroy();
    EXPECT_TRUE(parent);
    RunFrames();
    EXPECT_THAT(Heard(), ::testing::EndsWith("disable parent, disable saved, enable saved, destroy parent"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(parent->Name(), EmptyRefError);
    EXPECT_TRUE(saved);
    // An id is not handed out again, so one kept from a destroyed object cannot match a new object
    // here.
    EXPECT_NE(Object::Create("Next").Id(), id);

    saved->GetComponent<Probe>()->Remove();
    RunFrames();
    EXPECT_EQ(saved->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, OneHooksErrorIsLoggedAndTheFrameGoesOn) {
    AllowCallbackFailures();
    Add("a");
    Add("b");
    // Using an empty handle throws inside the update of a; b must still get its own update in that
    // frame.
    When("update a", [] { Ref<Object>()->Destroy(); });
    _shelf.SetActive(true);
    RunFrames();
    EXPECT_THAT(Heard(), ::testing::EndsWith("update a, update b"));
    EXPECT_EQ(Logged(LogChannel::Exception).size(), 1);
}

TEST_F(LifecycleTest, ANewParentKeepsTheWorldPoseOrTheLocalOne) {
    Object& parent = Object::Create("Parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotation(Euler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    Object& child = Object::Create("Child");
    child.SetPosition({0, 0, 4});

    child.SetParent(&parent, Keep::LocalPose);
    // The local offset of 4 is doubled by the parent's scale, turned from +z to +x and added to
    // 10: 10 + 2 * 4 = 18.
    EXPECT_LT(glm::distance(child.Position(), Vec3(18, 0, 0)), 1e-4);

    child.SetParent(nullptr, Keep::WorldPose);
    // With no parent the local pose is the world pose, so the parent's turn and scale have to be
    // written into the child.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(18, 0, 0)), 1e-4);
    EXPECT_LT(glm::distance(child.Forward(), kRight), 1e-4);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
}

} // namespace
} // namespace quendrix::engine

/*
 * Follows pooled instances through spawning, recycling and destruction. The pool is reached
 * through static calls that take a template as the key, so each test spawns from the fixture's
 * templates and then compares counts, object addresses and poses. Weak references show whether an
 * instance still exists, and they are read after frames have run, when destruction and automatic
 * recycling have taken effect.
 */
#include <fmt/format.h>

#include "foundation/collections/transform_extensions.h"
#include "foundation/component_types.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec3;
using testing::ElementsAre;
using Pool = KivObjectPoolManager;

class PoolTest : public support::EngineTest {
protected:
    // The templates below are initialised before this body runs, so the types are registered after
    // the templates are made but before a test spawns from them.
    PoolTest() { foundation::AddComponentTypes(Types()); }

    engine::Template hat = MakeTemplate("{name: Hat, position: [0, 2, 0]}");
    engine::Template effect = MakeTemplate("{name: Effect, components: {AutoRecycler: {}}}");
};

TEST_F(PoolTest, InstancesComeBackOldestFirstInTheTemplatesPose) {
    Object& a = Pool::Spawn(hat);
    Object& b = Pool::Spawn(hat, Vec3(1, 0, 0));
    // The given position is added to the template's own: (1, 0, 0) + (0, 2, 0) = (1, 2, 0).
    EXPECT_EQ(b.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(Pool::CountSpawned(hat), 2);
    // b goes back first, so it heads the queue and is the one that the next Spawn returns.
    Pool::Recycle(b);
    Pool::Recycle(a);
    EXPECT_FALSE(a.IsActiveInHierarchy());
    EXPECT_THAT(Pool::GetPooled(hat), ElementsAre(&b, &a));

    Object& head = Object::Create("Head");
    head.SetPosition({5, 5, 5});
    EXPECT_EQ(&Pool::Spawn(hat, &head), &b);
    // The pose is taken from the template again, relative to the new parent: (5, 5, 5) + (0, 2,
    // 0). Nothing remains of the offset from b's first spawn.
    EXPECT_EQ(b.Position(), Vec3(5, 7, 5));
    EXPECT_TRUE(b.IsActiveInHierarchy());
    EXPECT_THROW(Pool::Spawn({}), std::invalid_argument);
}

TEST_F(PoolTest, AnInstanceRecycledTwiceIsDestroyedAndNeverHandedOutAgain) {
    const Ref<Object> twice = &Pool::Spawn(hat);
    Pool::Recycle(*twice);
    Pool::Recycle(*twice);
    EXPECT_EQ(Pool::CountPooled(hat), 1);
    // The doomed instance must be skipped here: next is still alive after the frames in which
    // twice disappears.
    const Ref<Object> next = &Pool::Spawn(hat);
    RunFrames();
    EXPECT_FALSE(twice);
    EXPECT_TRUE(next);
}

TEST_F(PoolTest, AnAutoRecyclerReturnsItsObjectWhenSwitchedOff) {
    Object& parent = Object::Create("Parent");
    Object::Create("Bystander", &parent);
    const Ref<AutoRecycler> spawned = Pool::Spawn<AutoRecycler>(effect, &parent);
    RunFrames();
    ASSERT_TRUE(spawned);
    EXPECT_THAT(GetChildren<AutoRecycler>(parent), ElementsAre(&spawned->GetObject()));

    spawned->GetObject().SetActive(false);
    RunFrames();
    EXPECT_THAT(Pool::GetPooled<AutoRecycler>(effect), ElementsAre(spawned));
    Object& again = Pool::Spawn(effect);
    // The object was switched off by its own flag, and Spawn leaves that flag alone, so the caller
    // has to switch it on.
    EXPECT_FALSE(again.IsActiveSelf());

    again.SetActive(true);
    again.Destroy();
    RunFrames();
    EXPECT_FALSE(spawned);
    EXPECT_TRUE(Pool::Spawn(effect).IsActiveInHierarchy());
}

TEST_F(PoolTest, RecycleAllAndDestroyAllKeepToTheirTemplate) {
    const engine::Template ball = MakeTemplate("name: Ball");
    const Ref<Object> kept = &Pool::Spawn(ball);
    const Ref<Object> doomed = &Pool::Spawn(hat);
    // One instance is destroyed behind the pool's back, so DestroyAll meets an entry whose object
    // is already gone.
    Pool::Spawn(hat).Destroy();
    RunFrames();
    Pool::DestroyAll(hat);
    RunFrames();
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(Pool::IsSpawned(*kept));
    Pool::RecycleAll();
    EXPECT_EQ(Pool::CountAllPooled(), 1);
}

TEST_F(PoolTest, StartupPoolsAreMadeOnceWhenTheirModeSays) {
    Load(
        fmt::format("components: {{KivObjectPoolManager: {{startupPoolMode: Start, startupPools: [{{size: 3, "
                    "template: {}}}]}}}}",
                    hat.Name()));
    // In the Start mode loading alone makes no pool; the instances appear once frames run. The
    // later CreatePool finds a pool for the template and leaves its size at 3, not 9.
    EXPECT_EQ(Pool::CountPooled(hat), 0);
    RunFrames();
    Pool::CreatePool(hat, 9);
    EXPECT_EQ(Pool::CountPooled(hat), 3);
}

} // namespace
} // namespace quendrix::foundation

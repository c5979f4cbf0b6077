/*
 * Contrasts two singleton bases that share a name in different namespaces, and checks where the
 * version data comes from. One base tolerates several instances and looks for another when the
 * current one is destroyed; the other keeps the first and removes later ones. The tests add
 * components to scene objects, run frames so that destruction takes effect, and compare addresses.
 */
#include "engine/assets/assets.h"
#include "foundation/debug/version_provider.h"
#include "foundation/singletons/singleton_behaviour.h"
#include "support/engine_test.h"

namespace quendrix::foundation {

// Declared outside the unnamed namespace, since the expected warning spells out the qualified type
// name.
struct Lenient final : SingletonBehaviour<Lenient> {};

struct Strict final : utility::SingletonBehaviour<Strict> {
    void OnAwake() override { ++awakeCount; }

    int awakeCount = 0;
};

namespace {

using engine::Object;
using SingletonTest = support::EngineTest;

TEST_F(SingletonTest, TheLenientFamilyKeepsDuplicatesAndResolvesAgain) {
    EXPECT_EQ(Lenient::Instance(), nullptr);
    EXPECT_THAT(Logged(engine::LogChannel::Warning),
                testing::ElementsAre(
                    "An instance of quendrix::foundation::Lenient is needed in the scene, but there is none."));
    auto& first = Object::Create("First").AddComponent<Lenient>();
    auto& second = Object::Create("Second").AddComponent<Lenient>();
    EXPECT_EQ(Lenient::Instance(), &first);
    first.GetObject().Destroy();
    RunFrames();
    EXPECT_EQ(Lenient::Instance(), &second);
}

TEST_F(SingletonTest, TheStrictFamilyWakesOnceAndDestroysDuplicates) {
    EXPECT_FALSE(Strict::IsInstantiated());
    auto& winner = Object::Create("First").AddComponent<Strict>();
    const engine::Ref<Strict> duplicate = &Object::Create("Second").AddComponent<Strict>();
    // The duplicate is rejected before its OnAwake runs, so set-up code placed there does not run
    // twice. The object itself is gone only after frames have run.
    EXPECT_EQ(duplicate->awakeCount, 0);
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Strict::Instance(), &winner);
    EXPECT_EQ(winner.awakeCount, 1);
}

TEST_F(SingletonTest, TheVersionComesFromItsAssetOrIsTheDefault) {
    EXPECT_EQ(VersionProvider::Instance().Commit(), "none-auto");
    // The asset is added to a fresh application, before the provider is first asked for there.
    Restart();
    engine::Assets::AddText("Version.yaml", "{commit: abc, buildNumber: 7}");
    EXPECT_EQ(VersionProvider::Instance().BuildNumber(), 7);
}

} // namespace
} // namespace quendrix::foundation

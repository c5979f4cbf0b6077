/*
 * Covers the life of the player's stats: loading from the save file, saving while the game runs,
 * damaged entries, and merging with the copy a server holds. Launch() stands for a fresh start on
 * the same save: it fills the stat table and initialises PlayerStats, either from the local store
 * or, with forceLocal false, once the fake server says it is ready. Tests change stats through the
 * typed keys, then compare the exported JSON or look into the store itself.
 */
#include "engine/core/time.h"
#include "engine/json/json_diff.h"
#include "engine/storage/database.h"
#include "engine/storage/save_file.h"
#include "stats/collection_stats.h"
#include "stats/player_data_server.h"
#include "stats/stat_key.h"
#include "support/engine_test.h"
#include "support/test_paths.h"

namespace quendrix::stats {
namespace {

using engine::DateTime;
using engine::LogChannel;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr StoredKey<BoolStat> kIsVip{"IsVip"};
constexpr StoredKey<IntStat> kLevel{"Level"};
constexpr StoredKey<FloatStat> kCoins{"Coins"};
constexpr StoredKey<StringStat> kName{"Name"};
constexpr StoredKey<DateStat> kDate{"Date"};
constexpr StoredKey<ListStat<int>> kBalls{"Balls"};
constexpr StoredKey<ByteStat> kByte{"Byte"};
constexpr StoredKey<ShortStat> kShort{"Short"};
constexpr StoredKey<UShortStat> kUShort{"UShort"};
constexpr StoredKey<UIntStat> kUInt{"UInt"};
constexpr StoredKey<LongStat> kLong{"Long"};
constexpr StoredKey<DoubleStat> kDouble{"Double"};
// The one stat registered as local, so it is absent from the two texts below.
constexpr StoredKey<IntStat> kLocal{"Local"};

// Compared as text, so the members stand in the order in which Launch() adds the stats.
constexpr const char* kDefaults = R"({"IsVip":false,"Level":1,"Coins":0.0,"Name":"PLAYER","Date":0,)"
                                  R"("Balls":{"_list":[0]},"Byte":0,"Short":-9,"UShort":0,"UInt":0,"Long":0,)"
                                  R"("Double":0.0})";
// Several values sit where a careless conversion would show: 4000000000 does not fit a signed
// 32-bit integer, 9007199254740993 is 2^53 + 1 and has no exact double, and 0.30000000000000004 is
// what 0.1 + 0.2 gives.
constexpr const char* kPlayed = R"({"IsVip":true,"Level":7,"Coins":150.1,"Name":"A:B","Date":638000000000000001,)"
                                R"("Balls":{"_list":[0,2]},"Byte":200,"Short":-5,"UShort":65535,"UInt":4000000000,)"
                                R"("Long":9007199254740993,"Double":0.30000000000000004})";

// Keeps the action it is given until a test calls it, so that a test decides when the client is
// ready. The data member is both what the stats read and what they write back.
struct FakeServer final : PlayerDataServer {
    bool IsRemotePlayerDataEnabled() const override { return true; }
    void DoAfterInitialized(std::function<void()> action) override { whenInitialized = std::move(action); }
    std::string RemotePlayerData() const override { return data; }
    void SetRemotePlayerData(std::string json) override { data = std::move(json); }
    std::vector<PendingDifference> PendingDifferences() const override { return outbox; }
    engine::Event<>& PlayerDataIsDirty() override { return isDirty; }

    std::function<void()> whenInitialized;
    std::string data = "{}";
    std::vector<PendingDifference> outbox;
    engine::Event<> isDirty;
};

class PlayerStatsTest : public support::EngineTest {
protected:
    /// Quits, and starts again on the same save file.
    void Launch(bool forceLocal = true) {
        Restart();
        engine::SaveFile::Open(_directory.Path());
        copiesKept = 0;
        // Subscribed before Initialize, which is where damaged entries are found and the copy is
        // made.
        engine::SaveFile::CopyKept().Subscribe(this, [this] { ++copiesKept; });
        auto& table = engine::State<StatTable>();
        table.Add(kIsVip, false);
        // The first number is both the default and the least value, the second the greatest.
        table.Add(kLevel, 1, 100);
        table.Add(kCoins, 0, 1e9);
        table.Add(kName, "PLAYER");
        table.Add(kDate);
        table.Add(kBalls, "[0]");
        table.Add(kByte, 0, 255);
        table.Add(kShort, -9, 9);
        table.Add(kUShort, 0, 65535);
        table.Add(kUInt, 0, ~0U);
        table.Add(kLong, 0, 1LL << 60);
        table.Add(kDouble, 0, 1);
        // The false marks the stat as local: it is saved on the device but left out of what goes
        // to or comes from the server.
        table.Add(kLocal, 0, 9, false);
        PlayerStats::Initialize(table, server, forceLocal);
    }

    static void Play() {
        kIsVip.Set(true);
        kLevel.Set(7);
        kCoins.Set(150.1F);
        kName.Set("A:B");
        kDate.Set(DateTime(638'000'000'000'000'001));
        kBalls.Get()->Add(2);
        kByte.Set(200);
        kShort.Set(-5);
        kUShort.Set(65535);
        kUInt.Set(4'000'000'000);
        kLong.Set(9'007'199'254'740'993);
        kDouble.Set(0.1 + 0.2);
    }

    // Leaves out the local stats; value() throws if the stats are not initialised.
    static std::string Export() { return PlayerStats::TryGetPlayerDataAsJsonString(true).value(); }
    static engine::Preferences& Store() { return engine::Preferences::Obscured(); }

    /// Every row of a save file, as SQLite reads it with its log.
    static std::vector<std::string> Rows(const std::filesystem::path& file) {
        std::vector<std::string> rows;
        for (const engine::SqlRow& row :
             engine::Database::ReadOnly(file).Query("SELECT key || '=' || entry FROM preferences ORDER BY key")) {
            rows.push_back(row.Text(0));
        }
        return rows;
    }
    std::filesystem::path File(std::string_view name = engine::SaveFile::kFileName) const {
        return _directory.Path() / name;
    }

    std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
    int copiesKept = 0;

private:
    support::TemporaryDirectory _directory;
};

TEST_F(PlayerStatsTest, WhatOneRunWroteTheNextReads) {
    Launch();
    EXPECT_EQ(Export(), kDefaults);
    // Defaults are in the store right after the first start, before any stat has been changed.
    EXPECT_EQ(Store().Find<int>("Short"), -9);
    Play();
    // Nothing was saved by hand, so the changes must have been written as the first run quit.
    Launch();
    EXPECT_EQ(Export(), kPlayed);
    EXPECT_THAT(*kBalls.Get(), ElementsAre(0, 2));
    EXPECT_THAT(PlayerStats::TryGetPlayerDataAsJsonString(false).value(), testing::EndsWith(R"(,"Local":0})"));
}

TEST_F(PlayerStatsTest, SavesEveryFifteenRealSecondsAndAfterTheLastHandlerOfAPause) {
    Launch();
    // Game time stands still from here on, so only real time can bring about the save.
    engine::Time::SetTimeScale(0);
    RunFrames();
    kLevel.Set(2);
    // 14.9 seconds are just short of the interval; the 0.2 that follow make 15.1 and pass it.
    RunFor(14.9);
    EXPECT_EQ(Store().GetInt("Level"), 1);
    RunFor(0.2);
    EXPECT_EQ(Store().GetInt("Level"), 2);
    EXPECT_FALSE(PlayerStats::Stat("Level").IsDirty());

    // The stat changes inside a pause handler, so a save made before the handlers ran would miss
    // the 3.
    engine::Application::PauseChanged().Subscribe(this, [] { kLevel.Set(3); });
    App().SetPaused(true);
    EXPECT_EQ(Store().GetInt("Level"), 3);
}

TEST_F(PlayerStatsTest, ADamagedEntryCostsOnlyItsOwnStat) {
    Launch();
    Play();
    // Clears the dirty marks first; otherwise quitting in Launch() would write the good values
    // over the damage made below.
    PlayerStats::SaveDirtyStats();
    Store().Set("IsVip", std::string("yes"));
    Store().Set("Date", std::int64_t{-1});
    Store().Set("Balls", std::string(R"({"_list":[0,)"));
    Store().Set("Byte", 256);
    // 150 is a sound integer above the bound of 100, so it is clamped without an error, whereas
    // the 256 above cannot be a byte at all.
    Store().Set("Level", 150);
    Launch();

    // The errors come in the order of the table, not in the order in which the entries were
    // damaged.
    EXPECT_THAT(Logged(LogChannel::Error),
                ElementsAre(HasSubstr("IsVip"), HasSubstr("Date"), HasSubstr("Balls"), HasSubstr("Byte")));
    EXPECT_FALSE(kIsVip.Get());
    EXPECT_THAT(*kBalls.Get(), ElementsAre(0));
    EXPECT_EQ(kByte.Get(), 0);
    EXPECT_EQ(kLevel.Get(), 100) << "outside the bounds is not damaged";
    EXPECT_EQ(kName.Get(), "A:B");
    EXPECT_EQ(kDouble.Get(), 0.1 + 0.2);
}

TEST_F(PlayerStatsTest, ADamagedEntryKeepsTheSaveAsItWasBeforeAnythingIsWrittenOverIt) {
    Launch();
    Play();
    PlayerStats::SaveDirtyStats();
    Store().Set("Coins", std::numeric_limits<float>::quiet_NaN());
    Store().Set("Double", std::numeric_limits<double>::infinity());
    Store().Set("IsVip", std::string("yes"));
    RunFrames();
    // Taken before the start that finds the damage, to be compared with the copy made then.
    const std::vector<std::string> asItWas = Rows(File());

    Launch();
    EXPECT_EQ(kCoins.Get(), 0) << "NaN";
    EXPECT_EQ(kDouble.Get(), 0) << "infinity";
    EXPECT_FALSE(kIsVip.Get());
    EXPECT_EQ(copiesKept, 1) << "one copy, told once, for all the damage of a start";
    // Asking again in the same run returns the copy already made and does not make a second.
    EXPECT_EQ(engine::SaveFile::KeepACopy(), File("save.damaged-1.db"));
    kCoins.Set(25);
    PlayerStats::SaveDirtyStats();
    RunFrames();
    EXPECT_EQ(Rows(File("save.damaged-1.db")), asItWas);
    EXPECT_NE(Rows(File()), asItWas);
    EXPECT_EQ(std::filesystem::status(File("save.damaged-1.db")).permissions(), std::filesystem::perms(0600));

    // The defaults took the damaged entries' place: nothing is found, kept or told again.
    const std::size_t errors = Logged(LogChannel::Error).size();
    Launch();
    EXPECT_EQ(copiesKept, 0);
    EXPECT_EQ(Logged(LogChannel::Error).size(), errors);
    EXPECT_FALSE(std::filesystem::exists(File("save.damaged-2.db")));
    EXPECT_EQ(kCoins.Get(), 25);
}

TEST_F(PlayerStatsTest, TheServersCopyIsPatchedInOrderAndReplacesTheStore) {
    Launch();
    const std::string first = Export();
    kLevel.Set(4);
    const std::string second = Export();
    Play();
    server->data = first;
    // Listed out of order on purpose. By number, 1 takes the level from 1 to 4, 2 is empty and
    // changes nothing, and 3 leads from there to the played state; 3 fits only what 1 has left.
    server->outbox = {{*engine::DiffJsonText(second, Export()), 3}, {"", 2}, {*engine::DiffJsonText(first, second), 1}};
    // Puts the store back to the defaults, so the played values can come only from the server's
    // copy and its differences.
    PlayerStats::ParseJsonStringAndSaveToPrefs(kDefaults);
    kLocal.Set(5);

    Launch(false);
    EXPECT_EQ(Export(), kDefaults) << "loading waits for the client";
    server->whenInitialized();
    EXPECT_EQ(Export(), kPlayed);
    // The patched result was also handed back to the server; parsing both sides compares the
    // values and not the layout of the text.
    EXPECT_EQ(engine::Json::Parse(server->data), engine::Json::Parse(kPlayed));
    EXPECT_EQ(kLocal.Get(), 5);
    // A start from the local store alone shows that the merged values were saved there.
    Launch();
    EXPECT_EQ(Export(), kPlayed);
}

TEST_F(PlayerStatsTest, AMergeSkipsUnknownAndLocalKeys) {
    Launch();
    // The level may be written 5.0, since it is whole, and the coins may come as text; a level of
    // 1.5 is refused in the next test.
    PlayerStats::ParseJsonStringAndSaveToPrefs(R"({"Unknown":1,"Local":8,"Level":5.0,"Coins":"2.5"})");
    EXPECT_EQ(kLocal.Get(), 0);
    EXPECT_EQ(Store().GetInt("Level"), 5);
    EXPECT_EQ(kCoins.Get(), 2.5F);
}

TEST_F(PlayerStatsTest, AFailedMergeFallsBackOnTheStore) {
    Launch();
    Play();
    // Each copy fails in its own way, from text that is not JSON to a byte of 300 and a list
    // without its "_list" member.
    const char* copies[] = {
        "not JSON",        "[]", R"({"Level":null})", R"({"Level":1.5})", R"({"IsVip":1})", R"({"Byte":300})",
        R"({"Balls":[1]})"};
    for (const char* copy : copies) {
        server->data = copy;
        Launch(false);
        server->whenInitialized();
        EXPECT_EQ(Export(), kPlayed) << copy;
        // The copy that could not be merged is replaced with an empty object.
        EXPECT_EQ(server->data, "{}");
    }
    EXPECT_THAT(Logged(LogChannel::Exception),
                testing::AllOf(testing::SizeIs(std::size(copies)),
                               testing::Each(testing::StartsWith("[PlayerStats] [InitializeFromRemoteData]: "))));
}

TEST_F(PlayerStatsTest, StaleDataEndsTheSaveLoopAndDropsLocalEntries) {
    Launch();
    RunFrames();
    server->isDirty.Raise();
    kLevel.Set(2);
    // Long enough for two saves at fifteen seconds each, yet the level in the store stays at 1.
    RunFor(31);
    EXPECT_EQ(Store().GetInt("Level"), 1);
    EXPECT_FALSE(Store().HasKey("Local"));
}

TEST_F(PlayerStatsTest, MisuseIsReported) {
    // Comes before any Launch(), so the stats are not initialised: the result is empty and an
    // error is logged, with no exception.
    EXPECT_FALSE(PlayerStats::TryGetPlayerDataAsJsonString(true));
    EXPECT_THAT(Logged(LogChannel::Error),
                ElementsAre("[PlayerStats] [TryGetPlayerDataAsJsonString]: Player Stats is NOT initialized yet!"));
    StatTable unsupported;
    // Adding a stat of an unsupported type is accepted; it is Initialize that throws.
    unsupported.Add(StoredKey<ULongStat>("Wide"), 0, 1);
    EXPECT_THROW(PlayerStats::Initialize(unsupported), InvalidCastException);

    Launch();
    EXPECT_THROW(PlayerStats::Get<int>("Unknown"), std::out_of_range);
    EXPECT_EQ(PlayerStats::GetMin<std::int16_t>("Short"), -9);
    EXPECT_THAT([] { PlayerStats::GetMax<DateTime>("Date"); },
                testing::ThrowsMessage<CustomStatException>("Given Type: DateTime is NOT numerical"));
}

} // namespace
} // namespace quendrix::stats

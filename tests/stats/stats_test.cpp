/*
 * Runs the stat classes through their changes and checks three things: what Set returns, whether
 * the stat turns dirty, and what its Changed event lets a handler see. Values reach a stat as a
 * plain Set, as JSON text, or by editing the live list, dictionary or model that Get hands out.
 * The fixture subscribes to a stat and collects its text at each announcement, so order and count
 * can be checked as well as the final value. The last test turns stats into JSON through the
 * converter.
 */
#include <limits>

#include "stats/base_stat_converter.h"
#include "stats/collection_stats.h"
#include "support/engine_test.h"

namespace quendrix::stats {
namespace {

using engine::DateTime;
using foundation::ObservableList;
using testing::ElementsAre;
using testing::ThrowsMessage;

// PropertyChanged hands out the public event by reference, so a test can edit score first and
// raise the event by hand afterwards.
struct Model : foundation::IObservableModel {
    engine::Event<>& PropertyChanged() override { return changed; }
    void DescribeJson(engine::JsonMembers& members) { members.Add("score", score); }

    engine::Event<> changed;
    int score = 0;
};

class StatTest : public support::EngineTest {
protected:
    /// Notes the stat's text at each change.
    void Follow(BaseStat& stat) {
        // The text is read while the event runs, so seen holds what a handler finds at that
        // moment, which for a list can differ from the text after the call.
        stat.Changed().Subscribe(this, [this, &stat] { seen.push_back(stat.StringValue()); });
    }

    std::vector<std::string> seen;
};

TEST_F(StatTest, ANumberIsClampedAndAnnouncesOnlyRealChanges) {
    IntStat stat(0, 10, 7);
    Follow(stat);
    EXPECT_FALSE(stat.Set(7));
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_TRUE(stat.Set(15));
    // The clamped value decides, not the argument: 15 was stored as 10, and 99 also becomes 10, so
    // nothing changes. Then -1 becomes 0, a real change.
    EXPECT_FALSE(stat.Set(99));
    EXPECT_TRUE(stat.Set(-1));
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_THAT(seen, ElementsAre("10", "0"));

    ByteStat byte(0, 250, 5);
    // The explicit type matters because a bare 200 is an int and the stat wants its own type. The
    // text must be the number and not the character with code 200.
    byte.Set<std::uint8_t>(200);
    EXPECT_EQ(byte.StringValue(), "200");
}

TEST_F(StatTest, ConstructorsNeverTakeANumberForTheSyncFlag) {
    EXPECT_EQ(IntStat(0, 10, 20).Current(), 10);
    // The literal 0 could convert to false. Read as the sync flag it would leave the value at the
    // minimum, -5, so a current value of 0 shows that it was taken as the starting value.
    EXPECT_EQ(FloatStat(-5, 10, 0).Current(), 0);
    EXPECT_TRUE(FloatStat(-5, 10, 0).SyncRemote());
    EXPECT_EQ(IntStat(3, 10, true).Current(), 3);
    EXPECT_FALSE(LongStat(3, 10, false).SyncRemote());
    EXPECT_EQ(DateStat(1).Current(), 1);
    // A bool picks the sync flag and leaves the date at 0, while an integer is the value itself,
    // and a negative one is raised to 0.
    EXPECT_EQ(DateStat(true).Current(), 0);
    EXPECT_EQ(DateStat(-5).Current(), 0);
}

TEST_F(StatTest, CrossedBoundsFailExceptForFloats) {
    EXPECT_THAT([] { IntStat(5, 3, 4); }, ThrowsMessage<std::invalid_argument>("'5' cannot be greater than 3."));
    // Without a starting value nothing is clamped, so crossed bounds pass construction and first
    // fail at Set. The failed Set leaves the minimum, 5, in place.
    IntStat unchecked(5, 3);
    EXPECT_THROW(unchecked.Set(5), std::invalid_argument);
    EXPECT_EQ(unchecked.Get<int>(), 5);
    // Floats accept crossed bounds without an exception and end at the lower one.
    EXPECT_EQ(FloatStat(5, 3, 4).Current(), 5);
}

TEST_F(StatTest, OnlyTheOwnTypeIsAccepted) {
    FloatStat number(0, 10);
    DateStat date;
    StringStat text("a");
    ListStat<int> list;
    // An int is refused even though C++ could convert it to float, so callers must pass the exact
    // type.
    EXPECT_THROW(number.Set(1), InvalidCastException);
    EXPECT_THROW(number.Get<double>(), InvalidCastException);
    EXPECT_THROW(date.Set(std::int64_t{1}), InvalidCastException);
    EXPECT_THROW(text.Set(true), InvalidCastException);
    EXPECT_THROW(list.Get<std::string>(), InvalidCastException);
    EXPECT_THROW(list.Get<ObservableList<float>>(), InvalidCastException);
    // Not even the stat's own list may be handed back through Set; its contents change through the
    // list itself or through text.
    EXPECT_THROW(list.Set(list.Get<ObservableList<int>>()), InvalidCastException);
    EXPECT_TRUE(text.Set("A"));
}

TEST_F(StatTest, WhatCountsAsAChange) {
    FloatStat number(0, 1);
    // This is the smallest normal float above zero, so the comparison has no tolerance that would
    // swallow tiny steps.
    EXPECT_TRUE(number.Set(std::numeric_limits<float>::min()));
    EXPECT_TRUE(number.Set(std::nanf("")));
    // NaN equals nothing, itself included, so setting it twice counts as two changes.
    EXPECT_TRUE(number.Set(std::nanf("")));

    DateStat date;
    EXPECT_TRUE(date.Set(DateTime(500, engine::DateKind::Local)));
    // Equal ticks with another kind are no change, and the kind is not kept: reading the date back
    // gives Unspecified.
    EXPECT_FALSE(date.Set(DateTime(500, engine::DateKind::Utc)));
    EXPECT_EQ(date.Get<DateTime>().Kind(), engine::DateKind::Unspecified);
}

TEST_F(StatTest, AListsTextFollowsItsLiveListAfterTheHandlers) {
    // The constructor takes a bare array, but the stat writes its text with the list wrapped under
    // "_list".
    ListStat<int> stat("[0]");
    EXPECT_FALSE(stat.IsDirty());
    Follow(stat);
    stat.Get<ObservableList<int>>()->Add(5);
    // Handlers run before the text is rebuilt, so they still see [0]; the new [0,5] is there once
    // Add returns.
    EXPECT_THAT(seen, ElementsAre(R"({"_list":[0]})"));
    EXPECT_EQ(stat.Current(), R"({"_list":[0,5]})");
    EXPECT_TRUE(stat.IsDirty());
}

TEST_F(StatTest, AHandlerThatSavesOrFailsCannotLoseAListChange) {
    ListStat<int> stat;
    const auto list = stat.Get<ObservableList<int>>();
    stat.Changed().Subscribe(this, [&] { stat.SetIsDirty(false); });
    list->Add(1);
    // The handler cleared the flag in the middle of the change, yet the stat ends up dirty, so a
    // save made from a handler cannot hide the new element.
    EXPECT_TRUE(stat.IsDirty());

    stat.Changed().Subscribe(this, [] { throw std::runtime_error("handler"); });
    EXPECT_THROW(list->Add(2), std::runtime_error);
    // The exception reaches the caller of Add, but the text has still caught up with the list.
    EXPECT_EQ(stat.Current(), R"({"_list":[1,2]})");
}

TEST_F(StatTest, SettingTextRefillsTheSameList) {
    ListStat<int> stat;
    const auto list = stat.Get<ObservableList<int>>();
    Follow(stat);
    EXPECT_TRUE(stat.Set(R"({"_list": [1, 2, 3]})"));
    // Refilling three numbers announces five times, so a handler must not count on one call for
    // each Set.
    EXPECT_EQ(seen.size(), 5);
    EXPECT_THAT(*list, ElementsAre(1, 2, 3));
    // The earlier text had spaces and this one has none; the same numbers count as no change.
    EXPECT_FALSE(stat.Set(R"({"_list":[1,2,3]})"));
}

TEST_F(StatTest, ReconstructSwapsTheListSilentlyAndBadTextChangesNothing) {
    ListStat<int> stat("[0]");
    const auto old = stat.Get<ObservableList<int>>();
    Follow(stat);
    // The last text goes wrong only after a valid 1, so the whole text has to be read before the
    // stat is touched.
    for (const char* bad : {"", "[1]", R"({"_list":[1,)", R"({"_list":[1,"x"]})"}) {
        EXPECT_THROW(stat.Reconstruct(bad, false), engine::JsonError) << bad;
        EXPECT_THROW(stat.Set(bad), engine::JsonError) << bad;
    }
    EXPECT_EQ(stat.Current(), R"({"_list":[0]})");
    // The failed calls passed false for the flag, so it too must stay as it was.
    EXPECT_TRUE(stat.SyncRemote());

    stat.Reconstruct(R"({"_list":[1,2]})", false);
    // After Reconstruct the old list is cut off: adding to it neither dirties the stat nor
    // announces anything.
    old->Add(9);
    EXPECT_THAT(*stat.Get<ObservableList<int>>(), ElementsAre(1, 2));
    EXPECT_FALSE(stat.SyncRemote() || stat.IsDirty());
    EXPECT_THAT(seen, ElementsAre());
}

TEST_F(StatTest, DictionaryAndObjectStats) {
    DictStat<std::string, int> dict;
    // Keys and values are parallel arrays matched by position.
    dict.Set(R"({"_keys":["a"],"_values":[1]})");
    dict.Get<foundation::ObservableDict<std::string, int>>()->Set("b", 2);
    EXPECT_EQ(dict.Current(), R"({"_keys":["a","b"],"_values":[1,2]})");

    ObjectStat<Model> stat(R"({"score":4})");
    Follow(stat);
    const auto first = stat.Get<Model>();
    first->score += 1;
    // Editing score alone tells the stat nothing; raising the event makes it write the model
    // again, here with 5.
    first->changed.Raise();
    EXPECT_FALSE(stat.Set(first));
    EXPECT_TRUE(stat.Set(std::make_shared<Model>()));
    // The replaced model no longer counts: its event adds no entry to seen.
    first->changed.Raise();
    EXPECT_TRUE(stat.Set(R"({"score":9})"));
    EXPECT_EQ(stat.Get<Model>()->score, 9);
    EXPECT_THAT(seen, ElementsAre(R"({"score":5})", R"({"score":0})", R"({"score":9})"));
    EXPECT_THAT([&] { stat.Set(3); },
                ThrowsMessage<InvalidCastException>("Cannot cast value of type int to type Model"));
}

TEST_F(StatTest, TheConverterWritesBareValues) {
    const auto write = BaseStatConverter::WriteJson;
    EXPECT_EQ(write(BoolStat(false)), "false");
    EXPECT_EQ(write(ByteStat(0, 255, 200)), "200");
    EXPECT_EQ(write(ULongStat(0, ~0ULL, ~0ULL)), "18446744073709551615");
    EXPECT_EQ(write(FloatStat(0, 500, 150)), "150.0");
    // The shortest digits that give the same float are written, not the longer expansion of 0.1F
    // as a double.
    EXPECT_EQ(write(FloatStat(0, 1, 0.1F)), "0.1");
    // JSON has no number for NaN, so it is written as a string.
    EXPECT_EQ(write(DoubleStat(0, 1, std::nan(""))), R"("NaN")");
    EXPECT_EQ(write(DateStat()), "0");
    EXPECT_EQ(write(ListStat<int>("[0, 3]")), R"({"_list":[0,3]})");

    // Text that is a complete array or object goes out bare, and other text is quoted, even "12",
    // which is valid JSON by itself. The last one starts as an object but has more behind it, so
    // it is quoted and escaped.
    const std::pair<const char*, const char*> texts[] = {
        {"", R"("")"},
        {"A:B", R"("A:B")"},
        {"12", R"("12")"},
        {"[1]", "[1]"},
        {R"({"Id":0})", R"({"Id":0})"},
        {R"({},"IsVip":true)", R"("{},\"IsVip\":true")"},
    };
    for (const auto& [text, json] : texts) {
        EXPECT_EQ(write(StringStat(text)), json);
    }
}

} // namespace
} // namespace quendrix::stats

/*
 * Checks the observable collections, the two serializable dictionary families and the collection
 * helpers. The observable tests attach the fixture to a collection and count its change events,
 * whether they come from the collection's own edits or from an item that it watches. The
 * dictionary tests go through flat JSON, where keys and values are parallel arrays whose lengths
 * may disagree. The last two tests cover random picks and filtering.
 */
#include "foundation/collections/collection_utility.h"
#include "foundation/collections/observable_dict.h"
#include "foundation/collections/observable_list.h"
#include "support/engine_test.h"

namespace quendrix::foundation {
namespace {

using engine::FromFlatJson;
using engine::ToFlatJson;
using testing::ElementsAre;

// The smallest item a collection can watch; tests raise its event directly to act as a property
// change.
struct Model : IObservableModel {
    engine::Event<>& PropertyChanged() override { return changed; }

    engine::Event<> changed;
};

class CollectionsTest : public support::EngineTest {
protected:
    void Follow(ObservableCollection& collection) {
        collection.Changed().Subscribe(this, [this] { ++_changes; });
    }
    // Reading also resets the count, so an expectation sees just the changes since the previous
    // call.
    int TakeChanges() { return std::exchange(_changes, 0); }

    std::shared_ptr<Model> model = std::make_shared<Model>();

private:
    int _changes = 0;
};

TEST_F(CollectionsTest, AListRaisesOncePerChangeAndOncePerSubscriptionOfAnItem) {
    ObservableList<std::shared_ptr<Model>> list;
    Follow(list);
    list.Add(model);
    list.Add(model);
    // Removing an absent item raises nothing, so the two changes counted next are the two Adds.
    EXPECT_FALSE(list.Remove(nullptr));
    EXPECT_EQ(TakeChanges(), 2);
    model->changed.Raise();
    // The model was added twice and is therefore subscribed twice, so one raise arrives as two
    // changes.
    EXPECT_EQ(TakeChanges(), 2);
    list.Remove(model);
    model->changed.Raise();
    // One change is the removal itself; the other comes through the subscription that the
    // remaining entry still has.
    EXPECT_EQ(TakeChanges(), 2);

    auto copy = std::make_unique<ObservableList<std::shared_ptr<Model>>>(list);
    list.Clear();
    EXPECT_EQ(TakeChanges(), 1);
    Follow(*copy);
    model->changed.Raise();
    EXPECT_EQ(TakeChanges(), 1);
    copy.reset();
    model->changed.Raise();
    EXPECT_EQ(TakeChanges(), 1);
}

TEST_F(CollectionsTest, AListRefusesAWalkAcrossAChangeAndACopyThatDoesNotFit) {
    auto list = FromFlatJson<ObservableList<int>>(R"({"_list":[1,2,3]})");
    std::array<int, 4> array{};
    // Three items starting at index 2 would need five places, and the array has four. Starting at
    // 1 they fit exactly.
    EXPECT_THROW(list.CopyTo(array, 2), std::invalid_argument);
    list.CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(0, 1, 2, 3));
    // The first Add makes the walk stale, so its next step must throw and not go on through a list
    // that grows under it.
    EXPECT_THROW(std::ranges::for_each(list, [&](int item) { list.Add(item); }), std::logic_error);
}

TEST_F(CollectionsTest, ADictionaryWatchesOnlyWhatWasAdded) {
    ObservableDict<int, std::shared_ptr<Model>> dict;
    const auto replacement = std::make_shared<Model>();
    Follow(dict);
    dict.Add(1, model);
    EXPECT_THROW(dict.Add(1, replacement), std::invalid_argument);
    // An entry stored with Set is not watched. The three changes are the Add, this Set and the
    // model's own raise; the replacement's raise goes unheard.
    dict.Set(2, replacement);
    replacement->changed.Raise();
    model->changed.Raise();
    EXPECT_EQ(TakeChanges(), 3);

    // Removal also ends the subscription, so the raise below adds nothing to the one change
    // counted.
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1));
    model->changed.Raise();
    EXPECT_EQ(TakeChanges(), 1);
    EXPECT_THROW(dict.At(1), std::out_of_range);
    EXPECT_TRUE(dict.Contains({2, replacement}));
}

TEST_F(CollectionsTest, TheGameFamilyMakesTheBestOfUnevenArrays) {
    // Key 1 occurs twice, so its later value c wins but keeps the first place; key 3 has no
    // partner and gets an empty text.
    auto table =
        FromFlatJson<SerializableDictionary<int, std::string>>(R"({"_keys":[1,2,1,3],"_values":["a","b","c"]})");
    // JSON without a value array leaves the table as it was.
    engine::ReadJson(engine::Json::Parse(R"({"_keys":[9]})"), table);
    EXPECT_EQ(ToFlatJson(table), R"({"_keys":[1,2,3],"_values":["c","b",""]})");
    // The value has to match as well, and key 1 now holds c.
    EXPECT_FALSE(table.RemovePair(1, "a"));
    EXPECT_TRUE(table.RemovePair(1, "c"));
}

TEST_F(CollectionsTest, TheUtilityFamilyIgnoresUnevenArrays) {
    constexpr const char* kStored = R"({"m_keys":["z","a"],"m_values":[1,2]})";
    auto table = FromFlatJson<utility::SerializableDictionary<std::string, int>>(kStored);
    // One key against two values: this family drops the whole input and keeps its earlier content,
    // in stored and not sorted order.
    engine::ReadJson(engine::Json::Parse(R"({"m_keys":["x"],"m_values":[1,2]})"), table);
    EXPECT_EQ(ToFlatJson(table), kStored);
}

TEST_F(CollectionsTest, ADictionaryIsAuthoredAsAMap) {
    const auto node = engine::DataNode::Parse("{5: five, 1: one}", "table");
    const auto table = engine::Field{&node}.As<SerializableDictionary<int, std::string>>();
    EXPECT_EQ(ToFlatJson(table), R"({"_keys":[5,1],"_values":["five","one"]})");
}

TEST_F(CollectionsTest, PicksAndShufflesReachEveryOutcome) {
    std::set<int> picks;
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        // The end of the range is exclusive, so 3 is never picked.
        picks.insert(CollectionUtility::GetRandomElement(list, 0, 2));
        CollectionUtility::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_THAT(picks, ElementsAre(1, 2));
    // Three items have 3! = 6 orders. If they are equally likely, the chance that 200 shuffles
    // miss one is about 1 in 10^15.
    EXPECT_EQ(orders.size(), 6);
    EXPECT_THROW(CollectionUtility::GetRandomElement(std::vector<int>()), std::out_of_range);
}

TEST_F(CollectionsTest, FiltersGoByPresenceAndIdentity) {
    // Two separate objects hold the same 7, so a comparison by value instead of by pointer would
    // show up below.
    const std::vector<std::shared_ptr<int>> list{std::make_shared<int>(7), nullptr, std::make_shared<int>(7)};
    // The range runs from 1 up to but not including 3, and the null entry in it is dropped.
    EXPECT_THAT(CollectionUtility::Subset(list, 1, 3), ElementsAre(list[2]));
    EXPECT_THROW(CollectionUtility::Subset(list, 1, 4), std::out_of_range);
    EXPECT_EQ(CollectionUtility::IndexOf(list, list[2].get()), 2);
    EXPECT_EQ(CollectionUtility::IndexOf(list, std::make_shared<int>(7)), -1);

    const std::vector numbers{0, 1, 2};
    // Zero is a present value here, not an absent one, so nothing is dropped.
    EXPECT_EQ(CollectionUtility::Subset(numbers, 0, 3), numbers);
    EXPECT_EQ(CollectionUtility::Where(numbers, nullptr), numbers);
    EXPECT_THAT(CollectionUtility::Where(numbers, [](int number) { return number != 1; }), ElementsAre(0, 2));
}

} // namespace
} // namespace quendrix::foundation

#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "progression/lootboxes/loot_data.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::screens {

/// The progress towards the next item of the remote list, on the result screen: each screen adds a share, and a full
/// bar offers the item for a video. The progress is kept in the player's record.
class ItemUnlockBehaviour final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// At each opening of the result screen.
    void Initialize();

private:
    void OnUpdate() override;

    void ShowAllUnlocked() const;
    /// The first of the list that the player can use and has not completed; it starts at 0.
    progression::LootablePtr NextItem() const;
    void ShowPercentage(int percentage) const;
    void Done();

    std::shared_ptr<const progression::LootData> _lootData;
    engine::Ref<engine::Label> _unlockPercentageText;
    engine::Ref<engine::Object> _allUnlockedText;
    engine::Ref<engine::Image> _unlockItemImage;
    engine::Ref<engine::Image> _unlockItemBlackMask;
    /// Percentage points a frame.
    float _unlockItemVisualSpeed = 1;

    bool _initialized = false;
    bool _fillingDone = false;
    progression::LootablePtr _item;
    int _nextPercentage = 0;
};

} // namespace quendrix::screens

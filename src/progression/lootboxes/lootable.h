#pragma once

#include <memory>
#include <string>

#include "engine/assets/deferred.h"
#include "engine/render/sprite.h"
#include "player/records/item_data.h"

namespace quendrix::progression {

struct CustomizationItemData;

enum class LootGrade { Common, Rare, SuperRare };
enum class LootType { Ball, Hat, Field, Uniform, Coin };

/// What a lootbox can hold: an item, or coins. Only a viable one is put in a box.
class Lootable {
public:
    explicit Lootable(const CustomizationItemData* item = nullptr, LootGrade grade = LootGrade::Common)
        : _grade(grade), _customizationItem(item) {}
    virtual ~Lootable() = default;
    Lootable(const Lootable&) = delete;
    Lootable& operator=(const Lootable&) = delete;

    /// A lootable of the kind that fits the item's class.
    static std::shared_ptr<Lootable> Create(const CustomizationItemData& item, LootGrade grade = LootGrade::Common);

    LootGrade Grade() const { return _grade; }
    /// Null for coins.
    const CustomizationItemData* CustomizationItem() const { return _customizationItem; }

    virtual engine::SpritePtr LootSprite() const;
    virtual std::string LootMessage() const;
    virtual int Tier() const;
    /// Hands the loot to the player.
    virtual void Loot() const {}
    /// The player can still use it.
    virtual bool IsViable() const { return false; }

private:
    LootGrade _grade;
    const CustomizationItemData* _customizationItem;
};

/// An item that the player does not own. Looting adds it to the owned items of its kind, without `ItemUnlocked`.
class LootableItem : public Lootable {
public:
    using Lootable::Lootable;

    bool IsViable() const override;
    void Loot() const override;
};

class LootableBall final : public LootableItem {
    using LootableItem::LootableItem;
};
class LootableHat final : public LootableItem {
    using LootableItem::LootableItem;
};
class LootableField final : public LootableItem {
    using LootableItem::LootableItem;
};
class LootableUniform final : public LootableItem {
    using LootableItem::LootableItem;
};

/// The coins of a level-up at the player's level.
class LootableCoin final : public Lootable {
public:
    LootableCoin(engine::Deferred<engine::SpritePtr> sprite, int tier) : _sprite(std::move(sprite)), _tier(tier) {}

    engine::SpritePtr LootSprite() const override { return _sprite.Get(); }
    /// The amount, as the current culture writes a number.
    std::string LootMessage() const override;
    int Tier() const override { return _tier; }
    void Loot() const override;
    bool IsViable() const override { return true; }

    static float Amount();

private:
    engine::Deferred<engine::SpritePtr> _sprite;
    int _tier;
};

} // namespace quendrix::progression

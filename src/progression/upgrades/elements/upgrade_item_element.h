#pragma once

#include <span>
#include <string>

#include "engine/scene/template.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::engine {
class Image;
class Label;
} // namespace quendrix::engine

namespace quendrix::progression {

/// Shows one upgrade: its title, its icon and, if it has a label for that, its level.
class UpgradeItemElement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual void SetData(const UpgradeData& viewData);
    virtual std::string GetLevelString() const { return std::to_string(_data.Level); }
    const UpgradeData& Data() const { return _data; }
    bool Maxed() const { return _data.Level >= _data.MaxLevel; }

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _upgradeLevelText;
    /// Follows the upgrade's id in the icon's name.
    std::string _iconTypeDescriptor;
    UpgradeData _data;
};

/// Makes one child for each offer, from a template that carries any kind of `UpgradeItemElement`.
class UpgradeItemListElement final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("itemTemplate", _itemTemplate); }

    /// Adds to the items that it has.
    void Initialize(std::span<const UpgradeData> data) const;
    /// The items are switched off at once, and gone at the end of the frame.
    void Dispose() const;
    std::vector<UpgradeItemElement*> Items() const;

private:
    engine::Template _itemTemplate;
};

} // namespace quendrix::progression

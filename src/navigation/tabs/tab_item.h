#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Image;
class Label;
class Toggle;
} // namespace quendrix::engine

namespace quendrix::navigation {

/// One tab of a `TabControl`, on the object of its toggle. It restyles those of its parts that are named.
class TabItem final : public engine::Component {
public:
    enum class TransitionOptions { ColorTint, SpriteSwap };

    void Describe(engine::Fields& fields) override;

    engine::Toggle& Toggle() const;
    engine::Label& TabText() const { return *_tabText; }
    /// The active tab cannot be clicked.
    void ChangeState(bool isActive) const;

private:
    struct Look {
        void Describe(engine::Fields& fields);

        engine::SpritePtr background;
        engine::Color backgroundColor;
        engine::SpritePtr icon;
        engine::Color iconColor;
        std::optional<float> fontSize;
        engine::Color fontColor;
        /// The least size that the tab asks of its row.
        std::optional<engine::Vec2> size;
    };

    Look _active;
    Look _passive;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _tabIconImage;
    engine::Ref<engine::Label> _tabText;
    TransitionOptions _backgroundOptions = TransitionOptions::ColorTint;
    TransitionOptions _iconOptions = TransitionOptions::ColorTint;
};

} // namespace quendrix::navigation

#pragma once

#include <optional>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace quendrix::engine {
class Image;
class Label;
class ScrollView;
} // namespace quendrix::engine
namespace quendrix::navigation {
class ButtonElement;
}
namespace quendrix::store {
struct VipPackData;
}

namespace quendrix::progression {

/// The card of one VIP pack: its picture, its bonus, and a button to preview, buy or wear it.
class CustomizationPackDisplayerElement final : public engine::Component {
public:
    static engine::Event<const store::VipPackData&>& PreviewPack();
    static engine::Event<const store::VipPackData&>& Equipped();

    void Describe(engine::Fields& fields) override;
    void Initialize(const store::VipPackData& pack, engine::ScrollView& scroller);
    void SetView();
    engine::SpritePtr GetBallImage() const;
    /// The store's product that the card sells: the seasonal packs come as offers.
    std::string ProductId() const;

    void OnPreviewButtonClicked();
    void OnUseButtonClicked();
    void OnBuyButtonClicked();

private:
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override { _listening.reset(); }
    void ResetPreview(const store::VipPackData& pack);
    bool Owned() const;

    engine::Ref<engine::Image> _packImage;
    engine::Ref<engine::Image> _ballImage;
    engine::Ref<engine::Object> _outlineImage;
    engine::Ref<engine::Object> _equippedImage;
    engine::Ref<engine::Object> _bonusContainer;
    engine::Ref<engine::Label> _bonusText_Up;
    engine::Ref<engine::Label> _bonusText_Down;
    engine::Ref<engine::Label> _priceText;
    engine::Ref<navigation::ButtonElement> _previewButton;
    engine::Ref<navigation::ButtonElement> _buyButton;
    engine::Ref<navigation::ButtonElement> _useButton;
    const store::VipPackData* _pack = nullptr;
    engine::Ref<engine::ScrollView> _scroller;
    /// Owns the subscriptions to the overlays and the pack in use, while it is enabled.
    std::optional<engine::Tracked> _listening;
};

} // namespace quendrix::progression

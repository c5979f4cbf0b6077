#pragma once

#include "engine/scene/component.h"
#include "engine/values/culture.h"

namespace quendrix::engine {
class Label;
}

namespace quendrix::store {

struct VipPackData;

/// A button of the main menu that advertises a pack offer with a countdown, while the offer applies: offers on, the
/// player's level high enough, the pack not yet owned. A tap opens the offer's panel, and its close leads back to the
/// menu with a bonus when the purchase succeeded.
class StarterPackButtonElement : public engine::Component {
public:
    /// Heard by analytics; the seasonal buttons have none.
    static engine::Event<>& Clicked();

    void Describe(engine::Fields& fields) override;

    void SetActivation();
    void PickOfferTextView();
    void OnClick();
    void OnLevelChanged();
    void OnUnlockedPacksChanged() { SetActivation(); }
    void OnAdStateChanged() { SetActivation(); }
    engine::Ref<engine::Label> OfferText() const { return _offerText; }

protected:
    /// The season is on, for a seasonal button.
    virtual bool ExtraCondition() const { return true; }
    /// Null when the catalogue has none.
    virtual const VipPackData* OfferedPack() const;
    virtual const char* PanelContentType() const;
    virtual void RaiseClicked() { Clicked().Raise(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;

    engine::Ref<engine::Label> _offerRemainingTimeText;
    engine::Ref<engine::Label> _boldLargeText;
    engine::Ref<engine::Label> _largeText;
    engine::Ref<engine::Label> _normalText;
    engine::Ref<engine::Label> _offerText;
};

class StarterPackHalloweenButtonElement final : public StarterPackButtonElement {
protected:
    bool ExtraCondition() const override;
    const VipPackData* OfferedPack() const override;
    const char* PanelContentType() const override;
    void RaiseClicked() override {}
};

class StarterPackSantaButtonElement final : public StarterPackButtonElement {
protected:
    bool ExtraCondition() const override;
    const VipPackData* OfferedPack() const override;
    const char* PanelContentType() const override;
    void RaiseClicked() override {}
};

} // namespace quendrix::store

#pragma once

#include <vector>

#include "navigation/panels/panel_view.h"
#include "progression/upgrades/upgrade_data.h"

namespace quendrix::navigation {
class ButtonElement;
}
namespace quendrix::progression {
class UpgradeItemListElement;
}

namespace quendrix::screens {

struct UpgradePanelParams : navigation::PanelParamsOf<UpgradePanelParams> {
    explicit UpgradePanelParams(std::vector<progression::UpgradeData> upgradeData);

    std::vector<progression::UpgradeData> UpgradeData;
};

/// Sells the five upgrades of the old system. It keeps banners away.
class UpgradePanel final : public navigation::PanelView {
public:
    void Describe(engine::Fields& fields) override;
    void Open(const navigation::PanelParamsPtr& params) override;
    void Close() override;
    /// Goes home, as the home button does.
    void OnBackKey() override;

private:
    void OnLoaded() override;
    void OnClosed() override;

    engine::Ref<progression::UpgradeItemListElement> _upgradeItemListElement;
    engine::Ref<navigation::ButtonElement> _homeButton;
};

} // namespace quendrix::screens

#pragma once

#include "navigation/content/content_manager_base.h"
#include "navigation/panels/panel_view.h"

namespace quendrix::navigation {

/// Shows the full-screen panels; reached as `Nav::Panel()`.
class PanelManager : public ContentManagerBase {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<PanelView> ActivePanelView() const { return dynamic_cast<PanelView*>(ActiveView().Get()); }
    engine::Ref<PanelView> PreviousPanelView() const { return _previousPanelView; }
    /// Throws when there is no such panel.
    PanelView& GetPanelView(const std::string& contentType) { return dynamic_cast<PanelView&>(GetView(contentType)); }

    /// Opens a panel without closing another. Null when there is no such panel, and when one is shown and the request
    /// has no transition.
    virtual ContentBase* Open(const PanelParamsPtr& params);
    ContentBase* Open(const PanelParamsPtr& params, PanelTransitionType transitionType);
    ContentBase* Open(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                      PanelTransitionType transitionType = PanelTransitionType::None);

    /// Closes the shown panel and opens the requested one a physics step later; popups are held back until then.
    /// Does nothing when that panel is shown already, or when it cannot read the request.
    void ChangePanel(PanelParamsPtr params);
    void ChangePanel(PanelParamsPtr params, PanelTransitionType transitionType);
    void ChangePanel(const std::string& contentType, NavigationType navigationType = NavigationType::Queue,
                     PanelTransitionType transitionType = PanelTransitionType::None);

    void Close() override;

protected:
    void ContentClosed(bool isSuccess) override;

private:
    engine::Ref<PanelView> _previousPanelView;
    engine::Ref<engine::Image> _fadeInOutBackgroundImage;
};

} // namespace quendrix::navigation

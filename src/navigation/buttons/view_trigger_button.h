#pragma once

#include "engine/scene/component.h"
#include "navigation/content/content_params.h"

namespace quendrix::navigation {

enum class ViewType { Popup, Panel, Overlay };

/// Opens a screen when the button on its object is clicked.
class ViewTriggerButton final : public engine::Component {
public:
    /// Supplies the request for the trigger on the same object, in place of the bare content type.
    class ViewParameterGetter : public engine::Component {
    public:
        /// Must suit the trigger's view type.
        virtual ContentParamsPtr Get() = 0;

    protected:
        void OnCreate() override;
    };

    /// Carries the content type that was asked for.
    static engine::Event<const std::string&>& ViewTriggerClicked();

    void Describe(engine::Fields& fields) override;

    /// Does nothing while the object is switched off.
    void Trigger();
    void AttachGetter(ViewParameterGetter& getter) { _parameterGetter = &getter; }
    void ClearGetter() { _parameterGetter = nullptr; }

private:
    void OnCreate() override;
    void OpenByName() const;
    void OpenWith(const ContentParamsPtr& params) const;

    std::string _contentType;
    ViewType _viewType = ViewType::Popup;
    engine::Ref<ViewParameterGetter> _parameterGetter;
};

} // namespace quendrix::navigation

/*
 * Opens a popup, panel or overlay when its object is clicked. A `ViewParameterGetter` on the same
 * object may attach itself and supply a full request; otherwise the view is opened by its authored
 * name. After opening, a shared event reports which content was asked for.
 */
#include "navigation/buttons/view_trigger_button.h"

#include "navigation/elements/button_element.h"
#include "navigation/nav.h"
#include "navigation/widget_host.h"

namespace quendrix::navigation {
namespace {

struct Statics {
    engine::Event<const std::string&> viewTriggerClicked;
};

// Casts a request to the type its view needs. A mismatch, such as `PanelParams` for a popup,
// throws instead of passing a null pointer on. Callers must rule out null first, as it would throw
// too.
template <class Params>
std::shared_ptr<Params> As(const ContentParamsPtr& params) {
    auto typed = std::dynamic_pointer_cast<Params>(params);
    if (!typed) {
        throw std::invalid_argument("A view trigger was given a request that does not suit its view type");
    }
    return typed;
}

} // namespace

void ViewTriggerButton::ViewParameterGetter::OnCreate() {
    if (auto* trigger = GetComponent<ViewTriggerButton>()) {
        trigger->AttachGetter(*this);
    }
}

engine::Event<const std::string&>& ViewTriggerButton::ViewTriggerClicked() {
    return engine::State<Statics>().viewTriggerClicked;
}

void ViewTriggerButton::Describe(engine::Fields& fields) {
    fields.Optional("contentType", _contentType);
    fields.Optional("viewType", _viewType);
}

void ViewTriggerButton::OnCreate() {
    // An object without a click source is left alone, and its trigger never fires by click.
    if (engine::Event<>* click = FindClickAction(GetObject())) {
        click->Subscribe(this, &ViewTriggerButton::Trigger);
    }
}

void ViewTriggerButton::Trigger() {
    if (!GetObject().IsActiveInHierarchy()) {
        return;
    }
    // Fetched anew at each click, so the getter can answer for the current state. A null result
    // means opening by name.
    const ContentParamsPtr params = _parameterGetter ? _parameterGetter->Get() : nullptr;
    // Must come before the opening, which can replace the active panel whose parameters are
    // recorded here. Popups and overlays record no return panel.
    if (const auto shown = Nav::Panel()->ActivePanelView(); shown && _viewType == ViewType::Panel) {
        WidgetHost::Current().RegisterReturnPanel(shown->GetParameters());
    }
    if (params) {
        OpenWith(params);
    } else {
        OpenByName();
    }
    // The request's own content type wins over the authored one. If `As` throws, this line is not
    // reached and no click is reported.
    ViewTriggerClicked().Raise(params ? params->ContentType : _contentType);
}

void ViewTriggerButton::OpenByName() const {
    switch (_viewType) {
        case ViewType::Popup: Nav::Popup()->Register(_contentType, NavigationType::Stack); break;
        case ViewType::Panel: Nav::Panel()->ChangePanel(_contentType); break;
        case ViewType::Overlay: Nav::Overlay()->Open(_contentType); break;
    }
}

void ViewTriggerButton::OpenWith(const ContentParamsPtr& params) const {
    switch (_viewType) {
        case ViewType::Popup: Nav::Popup()->Register(As<PopupParams>(params)); break;
        case ViewType::Panel: Nav::Panel()->ChangePanel(As<PanelParams>(params)); break;
        case ViewType::Overlay: Nav::Overlay()->Open(As<OverlayParams>(params)); break;
    }
}

} // namespace quendrix::navigation

/*
 * Turns clicks on single objects into events for the whole program. Each component finds or is
 * given a click source and raises a shared event, so listeners need no reference to the button.
 * The events sit together in one `Statics` state that the static accessors reach.
 */
#include "navigation/buttons/click_publishers.h"

#include "engine/core/state.h"
#include "engine/ui/controls/button.h"
#include "navigation/elements/button_element.h"

namespace quendrix::navigation {
namespace {

struct Statics {
    engine::Event<> buttonClicked;
    engine::Event<> tabClicked;
    engine::Event<ScreenBlockType> blockScreen;
};

} // namespace

engine::Event<>& ButtonClickPublisherBehaviour::ButtonClicked() {
    return engine::State<Statics>().buttonClicked;
}

void ButtonClickPublisherBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("source", _source);
    fields.Optional("enforceButton", _enforceButton);
}

void ButtonClickPublisherBehaviour::OnCreate() {
    if (!ButtonClicked().HasSubscribers()) {
        return;
    }
    const engine::Object& source = _source ? *_source : GetObject();
    // The chain stops at the first source found, since subscribing to two on the same object could
    // report one click twice. If none fits, nothing is subscribed and no error is raised.
    if (auto* element = source.GetComponent<ButtonElement>()) {
        element->Clicked().Subscribe(this, &ButtonClickPublisherBehaviour::Publish);
    } else if (auto* trigger = source.GetComponent<engine::EventTrigger>()) {
        trigger->Clicked().Subscribe(this, &ButtonClickPublisherBehaviour::Publish);
    } else if (auto* button = source.GetComponent<engine::Button>();
               button != nullptr && (_enforceButton || button->IsInteractable())) {
        // Interactability is tested just once, here; a button that becomes interactable later is
        // not picked up.
        button->Clicked().Subscribe(this, &ButtonClickPublisherBehaviour::Publish);
    }
}

engine::Event<>& TabClickPublisherBehaviour::TabClicked() {
    return engine::State<Statics>().tabClicked;
}

engine::Event<ScreenBlockType>& ScreenBlockerBehaviour::BlockScreen() {
    return engine::State<Statics>().blockScreen;
}

void ScreenBlockerBehaviour::Describe(engine::Fields& fields) {
    std::vector<ScreenBlockType> flags;
    fields.Required("screenBlockType", flags);
    // The authored list is folded into one value: `UntilPopupOpen` and `UntilAdStart` give 2 | 8 =
    // 10. An empty list leaves `None`.
    for (const ScreenBlockType flag : flags) {
        _screenBlockType = _screenBlockType | flag;
    }
    fields.Required("buttonElement", _buttonElement);
}

void ScreenBlockerBehaviour::OnCreate() {
    _buttonElement->Clicked().Subscribe(this, [this] { BlockScreen().Raise(_screenBlockType); });
}

} // namespace quendrix::navigation

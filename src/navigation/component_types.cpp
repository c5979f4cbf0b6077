/*
 * Registers the navigation layer's component classes with the engine's type collection. One
 * function passes them to Add in groups: managers and base views, sample screens, elements,
 * buttons, animations, tabs and layout. Each class is named as a template argument, so its header
 * has to be included above, and a class left out of these calls is not registered here.
 */
#include "navigation/component_types.h"

#include "engine/scene/component_types.h"
#include "navigation/animations/activation_scale_animations.h"
#include "navigation/animations/button_click_animations.h"
#include "navigation/animations/giftbox_animation_behaviour.h"
#include "navigation/animations/loading_dot_behaviour.h"
#include "navigation/animations/seasonal_elements.h"
#include "navigation/animations/swap_animation_behaviour.h"
#include "navigation/badges/notification_element.h"
#include "navigation/buttons/click_publishers.h"
#include "navigation/buttons/customizable_button_element.h"
#include "navigation/buttons/gated_buttons.h"
#include "navigation/buttons/play_button_element.h"
#include "navigation/buttons/self_disabler_button_element.h"
#include "navigation/buttons/view_trigger_button.h"
#include "navigation/content/demo_views.h"
#include "navigation/elements/masks.h"
#include "navigation/elements/player_name_element.h"
#include "navigation/layout/layout_behaviour.h"
#include "navigation/layout/localized_elements.h"
#include "navigation/nav.h"
#include "navigation/tabs/dropdown_menu_element.h"
#include "navigation/tabs/kiv_toggle_group.h"
#include "navigation/tabs/tab_control.h"

namespace quendrix::navigation {

// Works only on the collection passed in and keeps no state. The header merely forward-declares
// that type, so callers need the engine's own header to make one.
void AddComponentTypes(engine::ComponentTypes& types) {
    // DialogView, the common base of popups and overlays, is not in the list: its Manager is pure
    // virtual, so no object of it can exist.
    types.Add<KivNavigation, PanelManager, PopupManager, OverlayManager, PopupView, OverlayView>();
    types.Add<MyPanel, MyPopup, MyOverlay, MyAsyncPopup>();
    types
        .Add<ElementBehaviour, ButtonElement, ElementMasker, MaskableElement, DebugOverlayElement, PlayerNameElement>();
    // ViewTriggerButton::ViewParameterGetter has no entry beside its button, because its Get is
    // pure virtual and only a derived class can be created.
    types.Add<ButtonClickPublisherBehaviour, TabClickPublisherBehaviour, ScreenBlockerBehaviour, ViewTriggerButton,
              CustomizableButtonElement, PlayButtonElement, SelfDisablerButtonElement, InternetRequiredButtonBehaviour,
              TimerEnablerButtonBehaviour>();
    types.Add<ActivationScaleAnimationBehaviour, ActivationScaleExaggeratedAnimationBehaviour,
              ButtonActivationScaleAnimationBehaviour, ViewTriggerAnimationElement>();
    types.Add<PulseAnimationBehaviour, ButtonPulseAnimationBehaviour, NotificationElementsAnimationController>();
    types.Add<ButtonClickAnimationBehaviour, ButtonWithArrowAnimationBehaviour, DropdownButtonAnimationBehaviour>();
    types.Add<SwapImageAnimationBehaviour, SwapTextAnimationBehaviour, LoadingDotBehaviour, GiftboxAnimationBehaviour,
              ThemeEnabler, NewYear_LightbulbElement>();
    types.Add<KivToggleGroup, TabControl, TabItem, DropdownMenuElement>();
    types.Add<LayoutBehaviour, SelfLayoutRebuilder, LocalizedObjectPositioner, LocalizedTextElement>();
}

} // namespace quendrix::navigation

/*
 * Registers the component classes of the menus, settings, coin counters, popups and overlays with
 * the registry it is handed. One function does it all, keeps no state of its own and returns
 * nothing, so its whole effect is on the caller's registry. The headers of the classes are
 * included here and not in the matching header, so a caller needs no more than the forward
 * declaration of the registry.
 */
#include "screens/menu/menu_types.h"

#include "engine/scene/component_types.h"
#include "screens/currency/currency_behaviour.h"
#include "screens/currency/reward_increment_behaviour.h"
#include "screens/effects/player_render_model_container_behaviour.h"
#include "screens/effects/special_effect_behaviour.h"
#include "screens/menu/loading_panel.h"
#include "screens/menu/main_menu_panel.h"
#include "screens/overlays/loading_overlay.h"
#include "screens/overlays/no_internet_overlay.h"
#include "screens/popups/energy_popup.h"
#include "screens/popups/general_information_popup.h"
#include "screens/popups/language_popup.h"
#include "screens/popups/tournament_team_selection_popup.h"
#include "screens/popups/update_required_popup.h"
#include "screens/screen_block_controller.h"
#include "screens/settings/setting_buttons.h"
#include "screens/settings/settings_behaviour.h"
#include "screens/settings/settings_element.h"

namespace quendrix::screens {

void AddMenuTypes(engine::ComponentTypes& types) {
    types.Add<LoadingPanel, MainMenuPanel, NewUSMainMenuPanel>();
    types.Add<CurrencyBehaviour, DynamicCurrencyBehaviour, RewardIncrementBehaviour>();
    types.Add<SettingsElement, SoundEnablerButton, VibrationEnablerButton, LanguageButtonElement,
              CountryTeamButtonElement>();
    // SelectedTournamentTeamElement is no popup itself. It stands here because LanguagePopup and
    // TournamentTeamSelectionPopup both instantiate it from a template as their flag button.
    types.Add<EnergyPopup, GeneralInformationPopup, LanguagePopup, TournamentTeamSelectionPopup,
              SelectedTournamentTeamElement, UpdateRequiredPopup>();
    types.Add<LoadingOverlay, NoInternetOverlay>();
    types.Add<SettingsBehaviour, ScreenBlockController, PlayerRenderModelContainerBehaviour, PlayerItems, ShowroomImage,
              UniformSpecialEffectBehaviour>();
}

} // namespace quendrix::screens

/*
 * Assembles the game and starts it in a fixed order. The constructor builds the application and
 * registers asset roots, culture and component types; OpenSaves claims the save folder; Start
 * opens the server connection, fills in missing services and instantiates the scene. Trouble with
 * the saves found on the way is held back until the game controller is initialized, and then told
 * in popups, which also report later changes.
 */
#include "app/game.h"

#include <utility>

#include "ads/analytics/zan_social_controller.h"
#include "ads/component_types.h"
#include "ads/overlays/ui_controllers.h"
#include "audio/component_types.h"
#include "characters/component_types.h"
#include "coinrush/component_types.h"
#include "engine/assets/assets.h"
#include "engine/component_types.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"
#include "engine/storage/save_file.h"
#include "engine/text/localization.h"
#include "engine/ui/input/input.h"
#include "foundation/component_types.h"
#include "gm_client/component_types.h"
#include "leaderboards/component_types.h"
#include "match/component_types.h"
#include "match/flow/game_widget_host.h"
#include "match/game_controller.h"
#include "navigation/component_types.h"
#include "navigation/nav.h"
#include "player/component_types.h"
#include "progression/component_types.h"
#include "screens/component_types.h"
#include "screens/popups/general_information_popup.h"
#include "services/platform.h"
#include "standins/component_types.h"
#include "standins/stand_ins.h"
#include "store/component_types.h"

namespace quendrix::app {
namespace {

// Has to run before Start instantiates the scene template, so that the scene's component types are
// known by then. A module with components of its own needs a line here.
void AddComponentTypes(engine::ComponentTypes& types) {
    engine::AddComponentTypes(types);
    foundation::AddComponentTypes(types);
    gm_client::AddComponentTypes(types);
    navigation::AddComponentTypes(types);
    player::AddComponentTypes(types);
    match::AddComponentTypes(types);
    characters::AddComponentTypes(types);
    coinrush::AddComponentTypes(types);
    progression::AddComponentTypes(types);
    leaderboards::AddComponentTypes(types);
    store::AddComponentTypes(types);
    ads::AddComponentTypes(types);
    audio::AddComponentTypes(types);
    screens::AddComponentTypes(types);
    standins::AddComponentTypes(types);
}

// The term is translated when the popup is registered, so the text is in the language current at
// that moment.
void Tell(std::string_view term, std::string_view icon) {
    navigation::Nav::Popup()->Register(std::make_shared<screens::GeneralInformationPopupParams>(
        engine::Localization::Translate(term), engine::Sprite::Load(icon), /*isClosable=*/true,
        std::vector<navigation::CustomizableButtonParams>()));
}

void TellOfDamagedSave() {
    Tell("Popups/SaveDamaged", "icons/warning");
}

void TellOfDamagedEntry() {
    Tell("Popups/SaveEntryDamaged", "icons/warning");
}

/// Once when saving starts to fail, and once when it works again.
void TellOfSaving() {
    // An empty fault means that saving works again. Start therefore calls this directly only when
    // there is a fault; otherwise each start would announce a recovery.
    const std::optional<engine::WriteFault> fault = engine::SaveFile::Fault();
    if (!fault) {
        Tell("Popups/SaveWorksAgain", "icons/check");
        return;
    }
    switch (*fault) {
        case engine::WriteFault::NoSpace: Tell("Popups/SaveFailsNoSpace", "icons/warning"); break;
        case engine::WriteFault::NoPermission: Tell("Popups/SaveFailsNoPermission", "icons/warning"); break;
        case engine::WriteFault::Other: Tell("Popups/SaveFails", "icons/warning"); break;
    }
}

/// The window reports Escape and the system's back key as one key; a text field being typed into takes it first.
void TakeBackKey() {
    // Subscribed to the Update phase, so the key is polled there and not delivered by an event.
    if (engine::Input::WasKeyPressed(engine::Key::Back)) {
        navigation::Nav::HandleEscapeButton();
    }
}

} // namespace

Game::Game(Options options, std::shared_ptr<engine::Clock> clock)
    : _options(std::move(options)), _server(clock), _application(std::move(clock), _options.seed) {
    for (const std::filesystem::path& root : _options.assetRoots) {
        engine::Assets::AddRoot(root);
    }
    engine::Culture::SetDevice(_options.culture);
    services::Platform::Current().applicationVersion = QUENDRIX_SHORT_VERSION;
    app::AddComponentTypes(engine::State<engine::ComponentTypes>());
}

void Game::OpenSaves() {
    // The exchange marks the saves as open on the first call, so the call in Start does nothing if
    // the caller has opened them before. With an empty data directory no save is opened and
    // _saveWasDamaged stays false.
    if (std::exchange(_savesOpen, true) || _options.dataDirectory.empty()) {
        return;
    }
    try {
        _saveWasDamaged = engine::SaveFile::Open(_options.dataDirectory).has_value();
    } catch (const engine::DirectoryInUse& error) {
        // Nothing of the save has been read: the terms are the device's language's, as at a first start. The
        // desktop's message box draws in the X server's own fonts, left to right, which cannot show a language
        // written right to left: that one is told in English there.
        constexpr std::string_view kTerm = "Popups/AlreadyRunning";
        const engine::TextTable& english = engine::Localization::Terms("en");
        const auto inEnglish = english.find(kTerm);
        // True for a language written left to right, or when there is no English entry to fall
        // back on. The second half also guards the use of inEnglish->second below: with Arabic set
        // and the English term present, the English text is taken; without that term, the
        // translated one.
        const bool mayBeShown = !engine::Localization::CurrentCulture().IsRightToLeft() || inEnglish == english.end();
        throw StartRefused(error.what(), mayBeShown ? engine::Localization::Translate(kTerm) : inEnglish->second);
    }
}

void Game::Start() {
    OpenSaves();
    // A local copy lets the callback below capture the value instead of the Game, as it may run
    // after Start has returned.
    const bool saveWasDamaged = _saveWasDamaged;
    _server.Open(_options);
    // Runs before the scene is instantiated, so that its components find the services in place.
    standins::ProvideMissingServices(_options.dataDirectory);
    engine::Provide<navigation::WidgetHost>(std::make_shared<match::GameWidgetHost>());
    ads::AdUiController::Initialize();
    ads::CommonUiController::Initialize();
    engine::Template("scenes/game").Instantiate();
    engine::Application::On(engine::Phase::Update).Subscribe(&TakeBackKey);
    ads::ZanSocialController::Initialize();
    match::GameController::Instance()->DoAfterInitialized([saveWasDamaged] {
        if (saveWasDamaged) {
            TellOfDamagedSave();
        }
        // Reports a fault that arose before the subscription below, which hears only of later
        // changes.
        if (engine::SaveFile::Fault()) {
            TellOfSaving();
        }
        engine::SaveFile::FaultChanged().Subscribe(&TellOfSaving);
        // The player's record may have been loaded already, or may wait for the server.
        if (engine::SaveFile::KeptCopy()) {
            TellOfDamagedEntry();
        }
        // Subscribed after the check for a copy kept earlier, so that one is told of once.
        engine::SaveFile::CopyKept().Subscribe(&TellOfDamagedEntry);
    });
}

} // namespace quendrix::app

#include "app/game.h"

#include "engine/assets/assets.h"
#include "engine/component_types.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"
#include "engine/storage/save_file.h"
#include "foundation/component_types.h"
#include "gm_client/component_types.h"
#include "navigation/component_types.h"
#include "screens/component_types.h"
#include "services/platform.h"
#include "standins/recording_url_opener.h"
#include "standins/recording_vibrator.h"

namespace quendrix::app {
namespace {

void AddComponentTypes(engine::ComponentTypes& types) {
    engine::AddComponentTypes(types);
    foundation::AddComponentTypes(types);
    gm_client::AddComponentTypes(types);
    navigation::AddComponentTypes(types);
    screens::AddComponentTypes(types);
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

void Game::Start() {
    if (!_options.dataDirectory.empty()) {
        engine::SaveFile::Open(_options.dataDirectory);
    }
    _server.Open(_options);
    if (engine::FindService<services::UrlOpener>() == nullptr) {
        engine::Provide<services::UrlOpener>(std::make_shared<standins::RecordingUrlOpener>());
    }
    if (engine::FindService<services::Vibrator>() == nullptr) {
        engine::Provide<services::Vibrator>(std::make_shared<standins::RecordingVibrator>());
    }
    engine::Template("scenes/game").Instantiate();
}

} // namespace quendrix::app

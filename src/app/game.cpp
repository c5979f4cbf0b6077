#include "app/game.h"

#include "engine/assets/assets.h"
#include "engine/component_types.h"
#include "engine/scene/component_types.h"
#include "engine/scene/template.h"

namespace quendrix::app {
namespace {

void AddComponentTypes(engine::ComponentTypes& types) {
    engine::AddComponentTypes(types);
}

} // namespace

Game::Game(Options options, std::shared_ptr<engine::Clock> clock)
    : _options(std::move(options)), _application(std::move(clock), _options.seed) {
    for (const std::filesystem::path& root : _options.assetRoots) {
        engine::Assets::AddRoot(root);
    }
    app::AddComponentTypes(engine::State<engine::ComponentTypes>());
}

void Game::Start() {
    engine::Template("scenes/game").Instantiate();
}

} // namespace quendrix::app

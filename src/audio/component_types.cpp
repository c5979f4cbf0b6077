/*
 * Adds GameAudioController to the registry it is handed; further audio components would join it
 * here.
 */
#include "audio/component_types.h"

#include "audio/game_audio_controller.h"
#include "engine/scene/component_types.h"

namespace quendrix::audio {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<GameAudioController>();
}

} // namespace quendrix::audio

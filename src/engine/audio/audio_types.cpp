/*
 * Adds the playlist controller to the component types it is handed.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/playlist_controller.h"
#include "engine/scene/component_types.h"

namespace quendrix::engine {

void AddAudioTypes(ComponentTypes& types) {
    types.Add<PlaylistController>();
}

} // namespace quendrix::engine

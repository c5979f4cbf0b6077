/*
 * Registers the foundation's component types with the registry that the caller passes in; a new
 * component of this library has to join the list to be registered here.
 */
#include "foundation/component_types.h"

#include "engine/scene/component_types.h"
#include "foundation/debug/debug_markers.h"
#include "foundation/download/kiv_download_manager.h"
#include "foundation/pool/kiv_object_pool_manager.h"
#include "foundation/scheduler/zandor_coroutine_demo.h"

namespace quendrix::foundation {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<AutoRecycler, DebugInfoBehaviour, FPSCounter, KivDownloadManager, KivObjectPoolManager,
              ZandorCoroutineDemo>();
}

} // namespace quendrix::foundation

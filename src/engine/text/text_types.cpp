/*
 * Registers LocalizationParamsManager, the one component type added here, with the ComponentTypes
 * it is handed.
 */
#include "engine/text/text_types.h"

#include "engine/scene/component_types.h"
#include "engine/text/localization_params_manager.h"

namespace quendrix::engine {

void AddTextTypes(ComponentTypes& types) {
    types.Add<LocalizationParamsManager>();
}

} // namespace quendrix::engine

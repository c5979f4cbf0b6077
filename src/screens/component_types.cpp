#include "screens/component_types.h"

#include "engine/scene/component_types.h"
#include "screens/language_controller.h"

namespace quendrix::screens {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<LanguageController>();
}

} // namespace quendrix::screens

#include "standins/component_types.h"

#include "engine/scene/component_types.h"
#include "standins/adverts/advert_card.h"
#include "standins/dialogs/choice_dialog.h"

namespace quendrix::standins {

void AddComponentTypes(engine::ComponentTypes& types) {
    types.Add<AdvertCard, ChoiceDialog>();
}

} // namespace quendrix::standins

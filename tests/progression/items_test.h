/*
 * Gives the item tests short ways to the customization controller of the running game and to its
 * hats, jerseys and balls by id.
 */
#pragma once

#include "progression/customization/customization_controller.h"
#include "support/game/game_test.h"

namespace quendrix::progression {

class ItemsTest : public support::GameTest {
protected:
    using Kind = player::CustomizationTypes;

    static CustomizationController& Items() { return *CustomizationController::Instance(); }
    // Dereferences the result at once, so the look-up must give an item for the id.
    static const HatItemData& Hat(int id) { return *Items().GetCustomizationItem<HatItemData>(id); }
    static const UniformItemData& Jersey(int id) { return *Items().GetCustomizationItem<UniformItemData>(id); }
    static const BallItemData& Ball(int id) { return *Items().GetCustomizationItem<BallItemData>(id); }
};

} // namespace quendrix::progression

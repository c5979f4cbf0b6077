/*
 * Declares a scene component with two switches, both off by default, and a platform that defaults
 * to the editor.
 */
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace quendrix::match {

/// Debugging switches that a scene can carry. Nothing reads them.
class SimulationConfig final : public engine::Component {
public:
    enum class PlatformType { Editor, iOS, Android };

    // Lists the enumerators by hand, so a platform added to the enum has to be added here as well.
    static constexpr std::array PlatformTypes{PlatformType::Editor, PlatformType::iOS, PlatformType::Android};

    void Describe(engine::Fields& fields) override {
        fields.Optional("simulateFirstSession", SimulateFirstSession);
        fields.Optional("simulateDeeplink", SimulateDeeplink);
        fields.Optional("simulatePlatform", SimulatePlatform);
    }

    bool SimulateFirstSession = false;
    bool SimulateDeeplink = false;
    PlatformType SimulatePlatform = PlatformType::Editor;
};

} // namespace quendrix::match

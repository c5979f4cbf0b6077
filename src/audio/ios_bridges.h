#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/state.h"

namespace quendrix::audio {

/// The haptic feedback of a phone platform that this build does not run on: every request is ignored.
class IosHapticsManager {
public:
    enum class NotificationFeedback { Success, Warning, Error };
    enum class ImpactFeedback { Light, Medium, Heavy };

    static bool IsSupport() { return false; }
    static void Notification(NotificationFeedback /*feedback*/) {}
    static void Impact(ImpactFeedback /*feedback*/) {}
    static void Selection() {}
};

/// The same platform's user-agent query. Here it is never answered.
class FrameworkBridge {
public:
    static void AskUserAgentInfo() {}
    static engine::Event<const std::string&, const std::string&>& UserAgentInfoReceived() {
        return engine::State<FrameworkBridge>()._received;
    }

private:
    engine::Event<const std::string&, const std::string&> _received;
};

} // namespace quendrix::audio

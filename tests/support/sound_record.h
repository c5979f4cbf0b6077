#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace quendrix::support {

/// Notes every sound group that the running application plays from now on.
class SoundRecord : public engine::Tracked {
public:
    SoundRecord() {
        engine::Audio::Played().Subscribe(this, [this](const engine::PlayResult& play) { _plays.push_back(play); });
    }

    const std::vector<engine::PlayResult>& Plays() const { return _plays; }

    std::vector<std::string> Groups() const {
        std::vector<std::string> groups;
        std::ranges::transform(_plays, std::back_inserter(groups), &engine::PlayResult::group);
        return groups;
    }

private:
    std::vector<engine::PlayResult> _plays;
};

} // namespace quendrix::support

#pragma once

#include "match/contact/relays.h"

namespace quendrix::characters {

/// Republishes what enters and leaves a trigger on a body.
class PlayerTriggerBehaviour final : public match::TriggerBehaviour {};

} // namespace quendrix::characters

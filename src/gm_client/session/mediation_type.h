#pragma once

#include <cstdint>

namespace quendrix::gm_client {

/// Whose revenue model a session entry follows. The outbox stores the name, and a report sends the number.
enum class MediationType : std::uint8_t { Invalid = 0, IronSource = 2, Max = 3 };

} // namespace quendrix::gm_client

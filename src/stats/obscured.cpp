/*
 * XORs each byte with a stream seeded by the key, so a second pass restores it.
 */
#include "stats/obscured.h"

#include "engine/core/random.h"

namespace quendrix::stats {

void detail::Scramble(std::span<std::byte> bytes, std::uint64_t key) {
    engine::RandomSource pad(key);
    for (std::byte& byte : bytes) {
        byte ^= static_cast<std::byte>(pad.NextBits());
    }
}

} // namespace quendrix::stats

/*
 * Computes SipHash-2-4 of a text, with either given keys or a pair drawn at random on first use.
 * The text enters the state as 64-bit words, then a last word carries the remaining bytes and the
 * length, and four closing rounds mix the result. The drawn pair lasts as long as the process, so
 * hashes agree within a run but not across runs and must not be stored.
 */
#include "engine/values/key_index.h"

#include <bit>
#include <cstring>
#include <random>

namespace quendrix::engine {
namespace {

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    void Round() {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    }

    void Absorb(std::uint64_t word) {
        v3 ^= word;
        Round();
        Round();
        v0 ^= word;
    }
};

/// Little-endian, whatever the machine.
std::uint64_t WordAt(const unsigned char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Widened before the shift, which reaches 56 bits for the eighth byte.
        word |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return word;
}

struct ProcessKey {
    std::uint64_t key0;
    std::uint64_t key1;
};

ProcessKey DrawKey() {
    std::random_device entropy;
    // The device yields 32 bits at a time, so each key takes two draws.
    const auto draw = [&] { return (std::uint64_t{entropy()} << 32) | entropy(); };
    return {draw(), draw()};
}

} // namespace

std::uint64_t SipHash(std::string_view text, std::uint64_t key0, std::uint64_t key1) {
    SipState state{key0 ^ 0x736f6d6570736575, key1 ^ 0x646f72616e646f6d, key0 ^ 0x6c7967656e657261,
                   key1 ^ 0x7465646279746573};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t whole = text.size() / 8 * 8;
    for (std::size_t at = 0; at < whole; at += 8) {
        state.Absorb(WordAt(bytes + at, 8));
    }
    // At most seven bytes remain, which leaves the top byte free for the length. The length tells
    // "a" from "a" followed by a zero byte, so this word is absorbed even when no bytes remain.
    state.Absorb(WordAt(bytes + whole, text.size() - whole) | (std::uint64_t{text.size() & 0xFF} << 56));
    state.v2 ^= 0xFF;
    for (int i = 0; i < 4; ++i) {
        state.Round();
    }
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

std::uint64_t KeyedHash(std::string_view text) {
    // Immutable once drawn; the hash decides only where a key is looked for, never an order.
    static const ProcessKey key = DrawKey();
    return SipHash(text, key.key0, key.key1);
}

} // namespace quendrix::engine

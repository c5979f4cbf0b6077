#include "foundation/text/lz4_utility.h"

#include <cstdint>
#include <optional>
#include <stdexcept>

#include <lz4.h>

#include "engine/core/log.h"
#include "engine/values/encoding.h"
#include "engine/values/strings.h"

namespace quendrix::foundation {
namespace {

constexpr const char* kFailure = "LZ4 Decompress function did not decompress.";

/// The length comes from the network, so it is held to the format's best ratio before anything is allocated.
bool IsPlausibleLength(int length, std::size_t blockSize) {
    return length >= 0 && length <= 255 * static_cast<std::int64_t>(blockSize) + 64;
}

/// The number of bytes written; negative for a damaged block.
int DecodeBlock(std::string_view block, std::string& bytes) {
    return LZ4_decompress_safe(block.data(), bytes.data(), static_cast<int>(block.size()),
                               static_cast<int>(bytes.size()));
}

} // namespace

CompressedString LZ4Utility::CompressString(std::string_view input) {
    const int length = static_cast<int>(input.size());
    std::string block(LZ4_compressBound(length), '\0');
    block.resize(LZ4_compress_default(input.data(), block.data(), length, static_cast<int>(block.size())));
    return {engine::EncodeBase64(block), length};
}

std::string LZ4Utility::DecompressString(std::string_view compressedInput, int encodedLength) {
    const std::optional<std::string> block = engine::DecodeBase64(compressedInput);
    if (!block) {
        throw std::invalid_argument("The compressed text is not valid Base64.");
    }
    if (!IsPlausibleLength(encodedLength, block->size())) {
        engine::Log::Warning(kFailure);
        return {};
    }
    std::string bytes(encodedLength, '\0');
    if (DecodeBlock(*block, bytes) < 0) {
        engine::Log::Warning(kFailure);
    }
    return engine::EncodeUtf8(engine::DecodeUtf8(bytes));
}

std::optional<std::string> LZ4Utility::TryDecompress(const CompressedString& compressed) {
    const std::optional<std::string> block = engine::DecodeBase64(compressed.text);
    if (!block || !IsPlausibleLength(compressed.encodedLength, block->size())) {
        return std::nullopt;
    }
    std::string bytes(compressed.encodedLength, '\0');
    return DecodeBlock(*block, bytes) == compressed.encodedLength ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace quendrix::foundation

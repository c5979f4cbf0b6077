/*
 * Feeds arbitrary bytes and lengths to the LZ4 text functions. The same bytes go in first as valid
 * Base64, so that they reach the decompressor, and then as they are. Finally they are turned into
 * a text that must survive compression and decompression unchanged.
 */
#include <cstdlib>
#include <stdexcept>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/core/application.h"
#include "engine/values/encoding.h"
#include "engine/values/strings.h"
#include "foundation/text/lz4_utility.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendrix;
    using foundation::LZ4Utility;
    const engine::Application application(std::make_shared<engine::VirtualClock>(), 0);

    FuzzedDataProvider input(data, size);
    // Half of the choices span the whole int range, negatives included; the other half stay within
    // 0 to 65535, where a length is more often plausible.
    const int length = input.ConsumeBool() ? input.ConsumeIntegral<int>() : input.ConsumeIntegral<std::uint16_t>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    LZ4Utility::DecompressString(engine::EncodeBase64(bytes), length);
    try {
        LZ4Utility::DecompressString(bytes, length);
    } catch (const std::invalid_argument&) {
        // Most inputs are not Base64.
    }

    // Decoding and encoding once makes the text valid UTF-8, so a difference after the round trip
    // cannot stem from malformed input.
    const std::string text = engine::EncodeUtf8(engine::DecodeUtf8(bytes));
    const auto [compressed, encodedLength] = LZ4Utility::CompressString(text);
    if (LZ4Utility::DecompressString(compressed, encodedLength) != text) {
        std::abort();
    }
    return 0;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quendrix::foundation {

struct CompressedString {
    /// One raw LZ4 block in Base64.
    std::string text;
    /// The byte count of the original. The block does not hold it, so it must travel beside the text.
    int encodedLength = 0;
};

class LZ4Utility {
public:
    static CompressedString CompressString(std::string_view input);

    /// Decodes into `encodedLength` bytes, of which those that the block does not fill stay NUL. A damaged block gives
    /// a warning; so does a length that no block of this size can have, and the result is then empty.
    /// Throws std::invalid_argument when the input is not Base64.
    static std::string DecompressString(std::string_view compressedInput, int encodedLength);
    /// The strict form: none unless the block decodes to exactly that length. It logs nothing, so any thread may use
    /// it.
    static std::optional<std::string> TryDecompress(const CompressedString& compressed);
};

} // namespace quendrix::foundation

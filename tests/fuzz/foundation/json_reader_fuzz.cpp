#include <cstdint>
#include <string_view>

#include "foundation/json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendrix;
    engine::Json value;
    try {
        value = foundation::Json::Deserialize({reinterpret_cast<const char*>(data), size});
    } catch (const engine::JsonError&) {
        return 0;
    }
    // Whatever the reader accepts must be fit to pass on as strict JSON.
    engine::Json::Parse(value.ToString());
    return 0;
}

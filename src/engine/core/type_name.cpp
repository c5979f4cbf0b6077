/*
 * Turns the encoded names of the C++ ABI into readable ones, falling back to the encoded form.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace quendrix::engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Arguments are cut first, since they may contain colons: a::Box<b::Item> gives Box. Without a
    // colon, npos + 1 is 0 and the name stays whole.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

} // namespace quendrix::engine

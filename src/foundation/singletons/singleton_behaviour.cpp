#include "foundation/singletons/singleton_behaviour.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace quendrix::foundation {

void detail::WarnOfMissingSingleton(const std::type_info& type) {
    engine::Log::Warning(
        fmt::format("An instance of {} is needed in the scene, but there is none.", engine::FullTypeName(type)));
}

} // namespace quendrix::foundation

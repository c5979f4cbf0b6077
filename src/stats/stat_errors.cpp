/*
 * Puts the readable name of the offending type into the text of CustomStatException.
 */
#include "stats/stat_errors.h"

#include "engine/core/type_name.h"

namespace quendrix::stats {

CustomStatException::CustomStatException(const std::type_info& type)
    : logic_error("Given Type: " + engine::TypeName(type) + " is NOT numerical") {}

} // namespace quendrix::stats

#pragma once

#include <string>
#include <typeinfo>

namespace quendrix::engine {

/// A type's name with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// A type's name without its namespaces and template arguments.
std::string TypeName(const std::type_info& type);

} // namespace quendrix::engine

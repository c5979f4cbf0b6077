#pragma once

#include <stdexcept>
#include <typeinfo>

namespace quendrix::stats {

/// A stat was read or written as a type that is not its own.
class InvalidCastException : public std::logic_error {
public:
    using logic_error::logic_error;
    InvalidCastException() : logic_error("Specified cast is not valid.") {}
};

/// The bounds of a type that has none were asked for.
class CustomStatException : public std::logic_error {
public:
    explicit CustomStatException(const std::type_info& type);
};

} // namespace quendrix::stats

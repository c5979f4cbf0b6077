#pragma once

#include <string>

namespace quendrix::screens {

/// A countdown as a clock shows it, "01:01:01": whole days are dropped.
std::string ClockText(double seconds);

} // namespace quendrix::screens

#pragma once

namespace quendrix::app {

/// Prints the running application's warnings and errors on the standard error stream from now on.
void PrintLogToConsole();

} // namespace quendrix::app

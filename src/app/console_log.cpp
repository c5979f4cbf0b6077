/*
 * Sends log messages of every channel but Info to standard error, each as its channel's name and
 * text, once PrintLogToConsole has subscribed Print.
 */
#include "app/console_log.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace quendrix::app {
namespace {

void Print(engine::LogChannel channel, std::string_view message) {
    if (channel != engine::LogChannel::Info) {
        std::fputs(fmt::format("{}: {}\n", engine::EnumName(channel), message).c_str(), stderr);
    }
}

} // namespace

void PrintLogToConsole() {
    engine::Log::MessageLogged().Subscribe(&Print);
}

} // namespace quendrix::app

/*
 * Turns an event value of whichever type into text, for receivers that take only strings.
 */
#include "services/event_parameters.h"

#include "engine/values/number_text.h"

namespace quendrix::services {

std::string ToText(const EventValue& value) {
    // One overload for each alternative of EventValue, so no number is converted before it is
    // written.
    struct Writer {
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(float number) const { return engine::FormatGeneral(number); }
        std::string operator()(double number) const { return engine::FormatGeneral(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Writer(), value);
}

} // namespace quendrix::services

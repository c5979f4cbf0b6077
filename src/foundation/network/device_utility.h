#pragma once

#include <string>

namespace quendrix::foundation {

/// What the reports to the server say about this machine.
class DeviceUtility {
public:
    /// "Linux 6.1.0 x86_64"
    static std::string GetDeviceOs();
    /// The product name from the firmware, or else "PC".
    static std::string GetDeviceModel();

    /// The id that the server knows: the preference "gmDeviceId" once the client has stored one.
    static std::string DeviceUniqueId();
    /// Sixteen random hexadecimal digits, made once and stored. They tell nothing about the machine.
    static std::string GetDeviceUniqueId();
};

} // namespace quendrix::foundation

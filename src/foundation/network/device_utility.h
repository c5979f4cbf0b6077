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

    /// The plain preference under which the client stores the id that it gave the server.
    static constexpr const char* kServerIdKey = "gmDeviceId";

    /// The id that the server knows: the stored one once the client has stored one.
    static std::string DeviceUniqueId();
    /// Sixteen random hexadecimal digits, made once and stored. They tell nothing about the machine.
    static std::string GetDeviceUniqueId();
};

} // namespace quendrix::foundation

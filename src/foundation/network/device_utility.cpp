#include "foundation/network/device_utility.h"

#include <fstream>
#include <random>

#include <fmt/format.h>
#include <sys/utsname.h>

#include "engine/storage/preferences.h"

namespace quendrix::foundation {

std::string DeviceUtility::GetDeviceOs() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

std::string DeviceUtility::GetDeviceModel() {
    std::ifstream file("/sys/devices/virtual/dmi/id/product_name");
    std::string model;
    std::getline(file, model);
    return model.empty() ? "PC" : model;
}

std::string DeviceUtility::DeviceUniqueId() {
    std::string id = engine::Preferences::Plain().GetString(kServerIdKey);
    return id.empty() ? GetDeviceUniqueId() : id;
}

std::string DeviceUtility::GetDeviceUniqueId() {
    constexpr const char* kKey = "deviceUniqueId";
    std::string id = engine::Preferences::Plain().GetString(kKey);
    if (id.empty()) {
        // Not the game's random source: two machines that play from one seed are still two machines.
        std::random_device entropy;
        id = fmt::format("{:08x}{:08x}", entropy(), entropy());
        engine::Preferences::Plain().SetString(kKey, id);
    }
    return id;
}

} // namespace quendrix::foundation

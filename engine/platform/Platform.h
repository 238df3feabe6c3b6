#pragma once
#include <string>

namespace engine {

// The per-user data directory as the platform reports it, without a trailing separator
// (made if missing). Empty if the platform has none.
std::string user_data_dir(const std::string& org, const std::string& app);
// What the system names itself: "Linux", "Windows", "Android" ...
std::string system_name();
// A stable identifier of this device, the same on every run.
std::string device_id();
// The folder the running program lies in, with a trailing separator.
std::string program_dir();

}  // namespace engine

#pragma once

#include <string>

namespace app {

// The settings file "quillex.ini" beside the executable (section MAIN: CAPTION, S_TEXT, SKIN,
// W_TEXT, URL). Its path is built on every call; nothing is cached.
inline constexpr const char* kSettingsFileName = "quillex.ini";
// What a read gives for a missing file, section or key.
inline constexpr const char* kSettingDefault = "IniReadError";

std::string SettingsPath();
// The value of a key (at most 2047 characters), or "IniReadError"; a key present with nothing
// after "=" reads as "".
std::string ReadSetting(std::string section, std::string key);
// Replaces the key's value in place, or adds the key, the section or the file. Every other line
// stays as it was. Raises base::Error "Unable to write to <path>" when the file cannot be written.
void WriteSetting(std::string section, std::string key, std::string value);

}  // namespace app

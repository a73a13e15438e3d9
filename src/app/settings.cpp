/*
 * Reads and writes single keys of the settings file, opening a new TIniFile at the current program
 * folder on every call.
 */
#include "app/settings.h"

#include "app/program_folder.h"
#include "fw/system/ini_file.h"

namespace app {

std::string SettingsPath() { return ProgramFolder() + kSettingsFileName; }

std::string ReadSetting(std::string section, std::string key)
{
    return fw::TIniFile(SettingsPath()).ReadString(section, key, kSettingDefault);
}

void WriteSetting(std::string section, std::string key, std::string value)
{
    fw::TIniFile(SettingsPath()).WriteString(section, key, value);
}

}  // namespace app

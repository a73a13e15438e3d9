#pragma once

#include <string>

#include "fw/classes/component.h"

namespace app {

// The folder that holds the program's own files (settings file, read-me, skins): the
// executable's folder with its trailing separator, found afresh on every call, so it never
// depends on the current directory. A run can place the program elsewhere by giving its
// application a TProgramFolder (tests run the program from a folder of their own).
std::string ProgramFolder();

class TProgramFolder : public fw::TComponent {
    FW_CLASS(TProgramFolder, fw::TComponent)
public:
    TProgramFolder(fw::TComponent* owner, std::string folder);
    const std::string& Folder() const { return folder_; }

private:
    std::string folder_;
};

}  // namespace app

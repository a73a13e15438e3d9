/*
 * Finds the program folder: the first TProgramFolder among the application's components, if any,
 * otherwise the executable's folder from the skin paths. Either result ends in a '/'.
 */
#include "app/program_folder.h"

#include "fw/forms/application.h"
#include "skin/manager/skin_paths.h"

namespace app {

namespace {

std::string WithSeparator(std::string folder)
{
    // For example "/opt/app" becomes "/opt/app/", "/opt/app/" stays as it is, and an empty folder
    // becomes "/".
    if (folder.empty() || folder.back() != '/') folder.push_back('/');
    return folder;
}

}  // namespace

TProgramFolder::TProgramFolder(fw::TComponent* owner, std::string folder)
    : fw::TComponent(owner), folder_(WithSeparator(std::move(folder)))
{
}

std::string ProgramFolder()
{
    if (fw::TApplication* a = fw::Application())
        for (int i = 0; i < a->ComponentCount(); ++i)
            if (auto* placed = fw::As<TProgramFolder>(a->Components(i))) return placed->Folder();
    return WithSeparator(skin::programFolder());
}

}  // namespace app

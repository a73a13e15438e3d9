#pragma once

#include <gtest/gtest.h>

#include <string>

#include "fw/forms/application.h"
#include "fw/forms/form.h"
#include "gfx/bitmap.h"
#include "plat/backend/headless/headless_desktop.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"
#include "skin/model/loaded_skin.h"

namespace paint_test {

// A plain form on the headless desktop with a skin manager that has the internal skin loaded:
// controls placed on it wear the skin once the form is shown.
class SkinnedControls : public testing::Test {
protected:
    plat::HeadlessDesktop desk{{800, 600}};
    fw::TApplication app;
    fw::TForm* form = nullptr;
    skin::TsSkinManager* manager = nullptr;

    void SetUp() override
    {
        app.CreateForm(form);
        form->SetBounds(20, 20, 400, 300);
        manager = new skin::TsSkinManager(form);
        manager->SetActive(false);
        manager->SetWarning(nullptr);
        manager->SetSkinDirectory(std::string(SENTAVIA_TEST_OUT) + "/no-skins-here");
        manager->AnimEffects().SkinChanging.Active = false;
        const auto bytes = skin::internalSkinArchive();
        manager->InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
        manager->SetSkinName(skin::kInternalSkinName);
        manager->SetActive(true);
        ASSERT_NE(manager->Skin(), nullptr);
    }

    template <class T>
    T* place(fw::TWinControl* parent, int l, int t, int w, int h)
    {
        auto* c = new T(form);
        c->SetBounds(l, t, w, h);
        c->SetParent(parent);
        return c;
    }

    void show()
    {
        form->Show();
        desk.run();
    }

    // A pixel of the control as the desktop shows it now.
    gfx::Color pixel(fw::TControl* c, int x, int y)
    {
        const plat::POINT p = c->ClientToScreen({x, y});
        return desk.screen().pixel(p.x, p.y);
    }

    const skin::TsGeneralData& section(const char* name) const
    {
        return manager->Skin()->gd.at(std::size_t(manager->GetSkinIndex(name)));
    }
};

}  // namespace paint_test

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gfx/image_file.h"
#include "gfx/png_file.h"

namespace paint_test {

// Compares a picture with the golden image of that name (tests/data/golden/), pixel for pixel;
// SENTAVIA_UPDATE_GOLDEN=1 rewrites the golden image. The picture is also left in test-out.
inline void ExpectGolden(const gfx::Bitmap& picture, const std::string& name)
{
    std::filesystem::create_directories(SENTAVIA_TEST_OUT);
    const auto bytes = gfx::writePng(picture);
    std::ofstream(std::string(SENTAVIA_TEST_OUT) + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    const std::string path = std::string(SENTAVIA_TEST_DATA) + "/golden/" + name;
    const char* update = std::getenv("SENTAVIA_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(path)) << "missing golden image; run with SENTAVIA_UPDATE_GOLDEN=1";
    const gfx::Bitmap golden = gfx::loadImageFile(path);
    ASSERT_EQ(golden.size(), picture.size()) << name;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) differing += golden.pixel(x, y) != picture.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ from " << path << "; the new picture is in test-out/" << name;
}

}  // namespace paint_test

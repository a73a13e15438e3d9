#pragma once

#include <gtest/gtest.h>

#include "../golden_image.h"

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

/*
 * Gives each test a skin manager running the built-in skin archive, with shortcuts to the loaded
 * skin's sections, border masks and general data by section name. SetUp must finish first, since
 * every helper dereferences the active skin.
 */
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_manager.h"

namespace paint_test {

// A skin manager with the internal skin loaded, as the program has it at start.
class InternalSkinTest : public testing::Test {
protected:
    skin::TsSkinManager manager{nullptr};

    // The manager is switched off while its list, directory and name change, and switched on only
    // once the internal archive is registered and named; the assertion ends the test if no skin
    // results.
    void SetUp() override
    {
        manager.SetActive(false);
        manager.SetWarning(nullptr);
        manager.SetSkinDirectory(std::string(SENTAVIA_TEST_OUT) + "/no-skins-here");
        const auto bytes = skin::internalSkinArchive();
        manager.InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
        manager.SetSkinName(skin::kInternalSkinName);
        manager.SetActive(true);
        ASSERT_NE(manager.Skin(), nullptr);
    }

    const skin::LoadedSkin& skin() const { return *manager.Skin(); }
    int section(std::string_view name) const { return manager.GetSkinIndex(name); }
    const skin::TsMaskData& border(std::string_view name) const
    {
        const int i = manager.GetMaskIndex(section(name), name, "BORDERSMASK");
        EXPECT_GE(i, 0) << name;
        // A negative index converts to a huge size_t, so at() throws std::out_of_range after the
        // expectation above has named the section.
        return skin().ma.at(std::size_t(i));
    }
    skin::TsGeneralData& general(std::string_view name)
    {
        return const_cast<skin::TsGeneralData&>(skin().gd.at(std::size_t(section(name))));
    }
};

}  // namespace paint_test

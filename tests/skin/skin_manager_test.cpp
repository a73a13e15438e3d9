/*
 * Tests a skin manager used without a form: how it finds and loads a skin, falls back to the
 * internal one or switches off, lists skin names, rewrites common sections, shifts hue and
 * saturation, and resolves the skin directory. The fixture points the program folder at a scratch
 * folder, turns warnings off and counts OnAfterChange calls, so a test can tell a real skin change
 * from a repaint. writeBytes and bytesOf put skin files on disk, and packSkinArchive builds packed
 * ones. Separate tests check that the first manager of an application run is the default and how
 * relative skin directories resolve.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/file.h"
#include "gfx/image_file.h"
#include "fw/forms/application.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/system/sys_colors.h"
#include "scratch_folder.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"
#include "skin/manager/skin_paths.h"
#include "skin/pack/archive_writer.h"

namespace {

using skin::TsSkinManager;

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& b)
{
    // Parent folders are created first, so nested paths such as a skin folder's options file can
    // be written in one call.
    std::filesystem::create_directories(base::parentPath(path));
    base::writeFileBytes(path, std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
}

std::vector<std::uint8_t> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

class SkinManagerTest : public testing::Test {
protected:
    std::string program;
    TsSkinManager manager{nullptr};
    int changes = 0;

    void SetUp() override
    {
        program = skinScratchFolder();
        // The manager starts off, so each test's own SetActive(true) is the load that
        // OnAfterChange counts.
        manager.SetActive(false);
        manager.SetProgramFolder(program);
        manager.SetWarning(nullptr);
        manager.OnAfterChange = [this](TsSkinManager&) { ++changes; };
    }

    void addInternal()
    {
        const auto bytes = skin::internalSkinArchive();
        manager.InternalSkins().push_back({skin::kInternalSkinName, {bytes.begin(), bytes.end()}});
    }
};

TEST_F(SkinManagerTest, UnknownSkinFallsBackToTheInternalOne)
{
    addInternal();
    manager.SetSkinDirectory(program);
    manager.SetSkinName("IniReadError");
    EXPECT_EQ(manager.SkinInfo(), "N/A");
    manager.SetActive(true);
    // A second SetActive(true) on an active manager changes nothing; changes stays at 1.
    manager.SetActive(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(manager.Active());
    EXPECT_EQ(manager.SkinName(), skin::kInternalSkinName);
    EXPECT_EQ(manager.SkinInfo(), "6.03");
    EXPECT_TRUE(manager.IsPacked());
    EXPECT_EQ(manager.GetGlobalColor(), 15790320u);
    const skin::TConstantSkinData& c = manager.ConstData();
    // Each constant index equals the mask lookup for its section and name, made when the skin
    // loads.
    EXPECT_EQ(c.CheckBoxChecked, manager.FindMaskIndex("GLOBALINFO", "BOXCHECKED"));
    EXPECT_GE(c.CheckBoxChecked, 0);
    EXPECT_EQ(c.RadioButtonGrayed, -1);  // the skin has none
    EXPECT_GE(c.ScrollButtons[0].GlyphIndex, 0);
    EXPECT_GE(c.Sliders[0].MaskIndex, 0);
    EXPECT_GE(c.Tabs[1].MaskIndex, 0);  // TABBOTTOM's border comes from its parent
    EXPECT_EQ(c.ComboButton.MaskIndex, -1);  // taken without inheritance
    EXPECT_GE(c.ComboButton.GlyphIndex, 0);
}

TEST_F(SkinManagerTest, WithoutAnySkinSkinningSwitchesOff)
{
    // No internal skin has been added and no file has this name, so nothing can be loaded.
    manager.SetSkinName("Nothing");
    manager.SetActive(true);
    EXPECT_FALSE(manager.Active());
    EXPECT_EQ(manager.Skin(), nullptr);
    EXPECT_EQ(manager.SkinInfo(), "N/A");
    EXPECT_EQ(manager.GetSkinIndex("FORM"), -1);
    EXPECT_EQ(manager.GetMaskIndex(0, "FORM", "BORDERSMASK"), -1);
    // Without a skin, the global colour falls back to the system button face colour and the font
    // colour to the key colour, and every index is -1.
    EXPECT_EQ(manager.GetGlobalColor(), plat::ColorToRGB(plat::SystemColor(plat::COLOR_BTNFACE)));
    EXPECT_EQ(manager.GetGlobalFontColor(), gfx::kKeyColor);
}

TEST_F(SkinManagerTest, PackedFileBeatsFolderOfTheSameName)
{
    const std::string dir = base::joinPath(program, "Skins");
    // The folder's options file is spelled in lower case here, and the second half of the test
    // still finds it.
    writeBytes(base::joinPath(dir, "Calm/options.DAT"), bytesOf("[FOLDER]\nCOLOR=1\n"));
    writeBytes(base::joinPath(dir, "Calm.asz"), skin::packSkinArchive({{{"Options.dat", bytesOf("[PACKED]\n")}}}));
    // A relative directory is resolved against the program folder, so this becomes program/Skins.
    manager.SetSkinDirectory("Skins");
    manager.SetSkinName("Calm");
    manager.SetActive(true);
    EXPECT_GE(manager.GetSkinIndex("PACKED"), 0);
    EXPECT_TRUE(manager.IsPacked());
    // A packed skin's path is the skin directory itself with a trailing slash; a folder skin's
    // path, checked below, is its own folder.
    EXPECT_EQ(manager.Skin()->SkinData.SkinPath, dir + "/");

    std::filesystem::remove(base::joinPath(dir, "Calm.asz"));
    // Setting the same name again while active reloads the skin, and with the archive gone the
    // folder is used.
    manager.SetSkinName("Calm");
    EXPECT_GE(manager.GetSkinIndex("FOLDER"), 0);
    EXPECT_FALSE(manager.IsPacked());
    EXPECT_EQ(manager.Skin()->SkinData.SkinPath, base::joinPath(dir, "Calm") + "/");
}

TEST_F(SkinManagerTest, FileThatIsNoArchiveIsWarnedAboutAndPassedOver)
{
    addInternal();
    std::vector<std::string> warnings;
    manager.SetWarning([&](const std::string& text, const std::string&) { warnings.push_back(text); });
    // The file has the archive ending, but its content is not a packed skin.
    writeBytes(base::joinPath(program, "Odd.asz"), bytesOf("PK\3\4 not a skin"));
    manager.SetSkinDirectory(program);
    manager.SetSkinName("Odd");
    manager.SetActive(true);
    // Exactly one warning is given, and loading goes on to the internal skin.
    EXPECT_EQ(warnings, std::vector<std::string>{"Loaded data is not a packed skin file"});
    EXPECT_TRUE(manager.Active());
    EXPECT_EQ(manager.SkinName(), skin::kInternalSkinName);
}

TEST_F(SkinManagerTest, SkinNamesFromInternalSkinsAndTheFolder)
{
    addInternal();
    // As the expectations below show, the folder with an options file is listed and the one
    // without is not. C.old.asz appears as C, while .hidden.asz and D.ASZ do not appear.
    writeBytes(base::joinPath(program, "A/Options.dat"), bytesOf("[X]\n"));
    writeBytes(base::joinPath(program, "B/readme.txt"), bytesOf("no skin"));
    writeBytes(base::joinPath(program, "C.old.asz"), bytesOf("ASzf"));
    writeBytes(base::joinPath(program, ".hidden.asz"), bytesOf("ASzf"));
    writeBytes(base::joinPath(program, "D.ASZ"), bytesOf("ASzf"));
    // "./" resolves to the program folder itself.
    manager.SetSkinDirectory("./");
    std::vector<std::string> names;
    // The second argument picks folders (0), archives (1) or both (2); the internal skins appear
    // each time, and the names come out in alphabetical order.
    EXPECT_EQ(manager.GetSkinNames(names, 2), skin::kInternalSkinName);
    EXPECT_EQ(names, (std::vector<std::string>{"A", skin::kInternalSkinName, "C"}));
    manager.GetSkinNames(names, 0);
    EXPECT_EQ(names, (std::vector<std::string>{"A", skin::kInternalSkinName}));
    manager.GetSkinNames(names, 1);
    EXPECT_EQ(names, (std::vector<std::string>{skin::kInternalSkinName, "C"}));
}

TEST_F(SkinManagerTest, WantedSkinIsSearchedInFileFolderThenInternalSkinsByExactName)
{
    addInternal();
    manager.InternalSkins().push_back({"Second", skin::packSkinArchive({{{"Options.dat", bytesOf("[SECOND]\n")}}})});
    const std::string beijing = skin::kInternalSkinName;
    struct Case {
        const char* file;  // made in the skin directory ("" for none)
        const char* options;
        std::string wanted, name, section;
        bool packed;
    };
    // Names must match exactly, so "second" falls back to the internal skin, as do unknown and
    // empty names. A file or folder in the skin directory with the internal skin's name wins over
    // the internal one.
    const Case cases[] = {
        {"", "", "Second", "Second", "SECOND", true},
        {"", "", "second", beijing, "FORM", true},  // names are compared exactly
        {"", "", "IniReadError", beijing, "FORM", true},
        {"", "", "", beijing, "FORM", true},
        {"Beijing (internal).asz", "[FROMFILE]\n", beijing, beijing, "FROMFILE", true},
        {"Beijing (internal)/Options.dat", "[FROMFOLDER]\n", beijing, beijing, "FROMFOLDER", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own directory, so files from earlier cases cannot be found.
        const std::string dir = base::joinPath(program, "case" + std::to_string(n++));
        std::filesystem::create_directories(dir);
        if (std::string_view(c.file).ends_with(".asz"))
            writeBytes(base::joinPath(dir, c.file), skin::packSkinArchive({{{"Options.dat", bytesOf(c.options)}}}));
        else if (*c.file)
            writeBytes(base::joinPath(dir, c.file), bytesOf(c.options));
        // Switching off before changing directory and name makes each SetActive(true) a fresh
        // load.
        manager.SetActive(false);
        manager.SetSkinDirectory(dir);
        manager.SetSkinName(c.wanted);
        manager.SetActive(true);
        EXPECT_EQ(manager.SkinName(), c.name) << c.wanted << " " << c.file;
        EXPECT_GE(manager.GetSkinIndex(c.section), 0) << c.wanted << " " << c.file;
        EXPECT_EQ(manager.IsPacked(), c.packed) << c.wanted << " " << c.file;
    }
    // Another skin directory is searched at the next change only.
    manager.SetSkinDirectory(base::joinPath(program, "case4"));
    // The folder skin from the last case is still loaded, even though case4's directory is now
    // set.
    EXPECT_GE(manager.GetSkinIndex("FROMFOLDER"), 0);
    manager.SetSkinName(beijing);
    // Setting the name reloads from case4, where the archive of that name is found.
    EXPECT_GE(manager.GetSkinIndex("FROMFILE"), 0);
}

TEST_F(SkinManagerTest, CommonSectionsLoseTheirBlanksOutsideComments)
{
    addInternal();
    manager.SetSkinName(skin::kInternalSkinName);
    manager.SetActive(true);
    // Blanks are dropped everywhere except in comment lines, and the section is loaded into the
    // active skin right away: "COLOR = 1 2 3" becomes "COLOR=123".
    manager.SetCommonSections("[ EXTRA ]\n COLOR = 1 2 3\n; a comment stays\n");
    EXPECT_EQ(manager.CommonSections(), "[EXTRA]\nCOLOR=123\n; a comment stays\n");
    const int extra = manager.GetSkinIndex("EXTRA");
    ASSERT_GE(extra, 0);
    EXPECT_EQ(manager.Skin()->gd[std::size_t(extra)].Color, 123u);
}

// Red, orange, grey and the key colour, in the master bitmap and in a picture of its own that
// two entries share.
TEST_F(SkinManagerTest, HueAndSaturationChangeEveryColourButGreyAndTheKey)
{
    // Checks that a hue offset and a saturation change recolour every colour in the skin except
    // grey and the key colour, both in the master bitmap and in one shared picture.
    const std::string dir = base::joinPath(program, "Hued");
    std::filesystem::create_directories(dir);
    const gfx::Color red = gfx::rgb(255, 0, 0), orange = gfx::rgb(200, 100, 0), grey = gfx::rgb(128, 128, 128);
    gfx::Bitmap master(4, 1, 24);
    master.setPixel24(0, 0, red);
    master.setPixel24(1, 0, orange);
    master.setPixel24(2, 0, grey);
    master.setPixel24(3, 0, gfx::kKeyColor);
    gfx::saveBmp(master, base::joinPath(dir, "MASTER.BMP"));
    gfx::saveBmp(master, base::joinPath(dir, "OWN.BMP"));
    // As the checks expect, COLOR, FONTCOLOR and SHADOW1COLOR hold red, HOTCOLOR holds orange, and
    // HOTFONTCOLOR and BORDERCOLOR hold grey.
    writeBytes(base::joinPath(dir, "Options.dat"),
               bytesOf("[GLOBALINFO]\nMASTERBITMAP=MASTER.BMP\nSHADOW1COLOR=255\nBORDERCOLOR=8421504\n"
                       "[FORM]\nCOLOR=255\nHOTCOLOR=25800\nFONTCOLOR=255\nHOTFONTCOLOR=8421504\n"
                       "GRADIENTPERCENT=100\nGRADIENTDATA=255;16711680;100;0;0\n"
                       "GLYPH=!OWN.BMP!1!0!0\nGLYPH2=!OWN.BMP!1!0!0\n"));
    manager.SetSkinDirectory(program);
    manager.SetSkinName("Hued");
    // The offset is set before the manager is switched on, so the first load already applies it.
    manager.SetHueOffset(120);
    manager.SetActive(true);
    ASSERT_NE(manager.Skin(), nullptr);

    auto check = [&](gfx::Color shiftedRed, gfx::Color shiftedOrange, const char* what) {
        const skin::LoadedSkin& s = *manager.Skin();
        const skin::TsGeneralData& form = s.gd[std::size_t(s.GetSkinIndex("FORM"))];
        EXPECT_EQ(form.Color, shiftedRed) << what;
        EXPECT_EQ(form.HotColor, shiftedOrange) << what;
        EXPECT_EQ(form.FontColor[0], std::int32_t(shiftedRed)) << what;
        EXPECT_EQ(form.FontColor[1], -1) << what;  // no contour stays none
        EXPECT_EQ(form.HotFontColor[0], std::int32_t(grey)) << what;
        ASSERT_EQ(form.GradientArray.size(), 1u);
        EXPECT_EQ(form.GradientArray[0].Color1, shiftedRed) << what;
        EXPECT_EQ(s.SkinData.Shadow1Color, shiftedRed) << what;
        EXPECT_EQ(s.SkinData.BorderColor, grey) << what;
        const int glyph = s.FindMaskIndex("FORM", "GLYPH"), glyph2 = s.FindMaskIndex("FORM", "GLYPH2");
        ASSERT_GE(glyph, 0);
        ASSERT_GE(glyph2, 0);
        // Both entries share one image, so it must be shifted once. If it were shifted once per
        // entry, red would reach hue 240 instead of 120 and the pixel checks below would fail.
        EXPECT_EQ(s.ma[std::size_t(glyph)].Image, s.ma[std::size_t(glyph2)].Image) << what;
        for (const gfx::Bitmap* b : {&s.MasterBitmap, s.ma[std::size_t(glyph)].Image.get()}) {
            EXPECT_EQ(b->pixel24(0, 0), shiftedRed) << what;
            EXPECT_EQ(b->pixel24(1, 0), shiftedOrange) << what;
            EXPECT_EQ(b->pixel24(2, 0), grey) << what;
            EXPECT_EQ(b->pixel24(3, 0), gfx::kKeyColor) << what;
        }
    };
    // Red at hue 0 moves to 120, which is pure green. Orange (200, 100, 0) sits at hue 30 and
    // moves to 150, which is (0, 200, 100). Grey has no hue and the key colour is left alone.
    check(gfx::rgb(0, 255, 0), gfx::rgb(0, 200, 100), "hue 120");
    // The gradient's second colour, shifted by 120, comes out as red.
    EXPECT_EQ(manager.Skin()->gd[std::size_t(manager.GetSkinIndex("FORM"))].GradientArray[0].Color2, red);

    // Setting the offset back to 0 restores the original colours exactly.
    manager.SetHueOffset(0);
    check(red, orange, "back to 0");
    // +50 moves each channel half its distance further from the mean of the three, clamped to
    // 0..255: orange 200, 100, 0 with mean 100 becomes 250, 100, -50, which clamps to 250, 100, 0,
    // and red stays red.
    manager.SetSaturation(50);  // away from grey
    check(red, gfx::rgb(250, 100, 0), "saturation 50");
    // -50 moves each channel half way to the mean: red's mean is 85, so 255 becomes 170 and 0
    // becomes 42.5, while orange's mean of 100 gives 150, 100, 50.
    manager.SetSaturation(-50);  // towards grey
    check(gfx::rgb(170, 42, 42), gfx::rgb(150, 100, 50), "saturation -50");  // 42.5 to even
    EXPECT_EQ(changes, 1);  // repainted, not a change of skin
}

TEST(DefaultSkinManager, IsTheFirstOfTheRunAndGoesWithIt)
{
    EXPECT_EQ(skin::DefaultManager(), nullptr);  // no run, no default
    plat::HeadlessDesktop desk;
    fw::TApplication app;
    // The first manager created in the run becomes the default; the second does not take over.
    auto* first = new TsSkinManager(&app);
    auto* second = new TsSkinManager(&app);
    EXPECT_EQ(skin::DefaultManager(), first);
    // Deleting the default clears it rather than passing it to the remaining manager.
    delete first;
    EXPECT_EQ(skin::DefaultManager(), nullptr);
    delete second;
    // A manager still there when the run ends goes with it, after or before the engine state.
    new TsSkinManager(&app);
}

TEST(SkinPaths, FullSkinDirectory)
{
    struct Case {
        const char* dir;
        const char* full;
    };
    // Relative paths resolve against the program folder: "../" goes up one level, while "./",
    // ".\\" and a bare name go inside it. Absolute paths, including one with a drive letter, are
    // kept as given.
    const Case cases[] = {
        {"../Skins", "/c/App/Skins"},    {"./Skins", "/c/App/Bin/Skins"}, {".\\Skins", "/c/App/Bin/Skins"},
        {"Skins", "/c/App/Bin/Skins"},   {"/opt/skins", "/opt/skins"},    {"c:\\Skins", "c:\\Skins"},
    };
    for (const Case& c : cases) EXPECT_EQ(skin::fullSkinDirectory(c.dir, "/c/App/Bin"), c.full) << c.dir;
}

}  // namespace

/*
 * Tests how a skin manager tells windows about skin changes: which forms and controls hear which
 * commands, in what order and with what argument, and what engine state they see meanwhile. The
 * fixture builds a main form holding skinned, plain and graphic receivers, a provider form that
 * shares the manager, and an unrelated plain form that is never shown. Every receiver records what
 * it hears. Setting up already broadcasts, so the records are cleared before each test. The tests
 * cover change and removal broadcasts, forms being loaded or freed, missing and damaged skins,
 * hot-window enter and leave, switching the default manager, and questions the windows answer
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "base/error.h"
#include "base/file.h"
#include "fw/forms/application.h"
#include "plat/backend/headless/headless_desktop.h"
#include "plat/window.h"
#include "scratch_folder.h"
#include "skin/internal/internal_skin.h"
#include "skin/manager/skin_engine_state.h"
#include "skin/manager/skin_manager.h"
#include "skin/message/skin_delivery.h"
#include "skin/pack/archive_writer.h"
#include "skin_receivers.h"

namespace {

using namespace skin;

// Two plain forms and one with a provider, holding skinned and plain windows, graphic controls,
// skinned controls inside a plain container and a child of a skinned control (which that
// control, not the walk, would tell).
class SkinBroadcast : public testing::Test {
protected:
    plat::HeadlessDesktop desk;
    fw::TApplication app;
    PlainForm* main = nullptr;
    TsSkinManager* manager = nullptr;
    ProviderForm* skinnedForm = nullptr;
    PlainForm* other = nullptr;
    SkinnedWindow *edit, *container, *inContainer, *skinnedPanel, *inSkinnedPanel, *button;
    GraphicReceiver *label, *labelInContainer, *otherLabel;

    void SetUp() override
    {
        app.CreateForm(main);
        main->SetBounds(10, 10, 300, 200);
        // PlaceReceiver's arguments are the parent, whether the receiver answers as skinned, and
        // its bounds within the parent.
        edit = PlaceReceiver<SkinnedWindow>(main, true, 8, 8, 100, 20);
        label = PlaceReceiver<GraphicReceiver>(main, false, 8, 32, 100, 16);
        // The container is plain, so the broadcast walks into its children. skinnedPanel answers
        // as skinned, so its child inSkinnedPanel is not reached.
        container = PlaceReceiver<SkinnedWindow>(main, false, 8, 50, 140, 100);
        inContainer = PlaceReceiver<SkinnedWindow>(container, true, 4, 4, 60, 20);
        labelInContainer = PlaceReceiver<GraphicReceiver>(container, false, 4, 30, 60, 16);
        skinnedPanel = PlaceReceiver<SkinnedWindow>(main, true, 150, 50, 140, 100);
        inSkinnedPanel = PlaceReceiver<SkinnedWindow>(skinnedPanel, true, 4, 4, 60, 20);
        manager = new TsSkinManager(main);
        manager->SetActive(false);
        manager->SetWarning(nullptr);
        manager->SetSkinDirectory(skinScratchFolder());
        const auto bytes = internalSkinArchive();
        manager->InternalSkins().push_back({kInternalSkinName, {bytes.begin(), bytes.end()}});
        manager->SetSkinName(kInternalSkinName);
        // With the change effect off, switching on applies the new skin at once and opens no fade
        // window.
        manager->AnimEffects().SkinChanging.Active = false;

        skinnedForm = new ProviderForm(&app);
        // The provider form shares the main form's manager, so that manager's changes also reach
        // it through the provider path.
        skinnedForm->manager = manager;
        skinnedForm->SetBounds(400, 10, 200, 150);
        button = PlaceReceiver<SkinnedWindow>(skinnedForm, true, 8, 8, 80, 24);
        // This form is never shown, yet the first test expects it and its label to be told.
        other = new PlainForm(&app);
        otherLabel = PlaceReceiver<GraphicReceiver>(other, false, 8, 8, 80, 16);
        main->Show();
        skinnedForm->Show();
        forgetHeard();  // switching the new manager off told everyone already
    }

    // Every receiver of the scene, by name, with what it heard.
    struct Seen {
        const char* name;
        std::vector<SkinCommand> codes;
        std::vector<plat::LPARAM> lParams;
    };
    // Copies the codes and arguments, so a Seen stays fixed even if the receiver hears more later.
    template <class T>
    static Seen seen(const char* name, const T* r)
    {
        Seen s{name, r->codes(), {}};
        for (const auto& h : r->heard) s.lParams.push_back(h.lParam);
        return s;
    }
    std::vector<Seen> everyone() const
    {
        return {seen("main", main),          seen("edit", edit),
                seen("label", label),        seen("container", container),
                seen("inContainer", inContainer), seen("labelInContainer", labelInContainer),
                seen("skinnedPanel", skinnedPanel), seen("inSkinnedPanel", inSkinnedPanel),
                seen("skinnedForm", skinnedForm),   seen("button", button),
                seen("other", other),        seen("otherLabel", otherLabel)};
    }
    // There are separate loops because each braced list needs a single element type: PlainForm*,
    // ProviderForm*, SkinnedWindow* and GraphicReceiver*.
    void forgetHeard()
    {
        for (auto* r : {main, other}) r->heard.clear();
        skinnedForm->heard.clear();
        for (auto* r : {edit, container, inContainer, skinnedPanel, inSkinnedPanel, button}) r->heard.clear();
        for (auto* r : {label, labelInContainer, otherLabel}) r->heard.clear();
    }
};

TEST_F(SkinBroadcast, SkinChangeAndRemovalReachEveryFormAndControlOnce)
{
    // The manager passes its own address with the new-skin and refresh commands and 0 with
    // stop-fade.
    const auto self = plat::LPARAM(manager);
    const std::vector<SkinCommand> change{SKC_NEWSKIN, SKC_STOPFADE, SKC_REFRESH};
    const std::vector<plat::LPARAM> changeArgs{self, 0, self};
    const std::vector<SkinCommand> removal{SKC_REMOVESKIN};
    // A plain container is passed through, not told; a skinned control's children are its business.
    const std::set<std::string> untold{"container", "inSkinnedPanel"};

    manager->SetActive(true);
    for (const Seen& s : everyone()) {
        const bool told = !untold.contains(s.name);
        EXPECT_EQ(s.codes, told ? change : std::vector<SkinCommand>{}) << s.name;
        EXPECT_EQ(s.lParams, told ? changeArgs : std::vector<plat::LPARAM>{}) << s.name;
    }
    // The provider's frame is rebuilt once for one change.
    EXPECT_EQ(skinnedForm->rebuilt, 1);

    forgetHeard();
    // Switching off sends exactly one remove command to each told receiver. Afterwards there is no
    // skin and the constant indexes are back at -1.
    manager->SetActive(false);
    for (const Seen& s : everyone())
        EXPECT_EQ(s.codes, untold.contains(s.name) ? std::vector<SkinCommand>{} : removal) << s.name;
    EXPECT_EQ(manager->Skin(), nullptr);
    EXPECT_EQ(manager->ConstData().CheckBoxChecked, -1);
}

TEST_F(SkinBroadcast, WindowsAreToldWhileTheSkinIsNotToBeRead)
{
    struct Moment {
        bool broadcasting, changing, skinActive;
        int checkBox;
    };
    std::vector<Moment> moments;
    // Records the engine state each time the main form hears a command, which shows what a window
    // would see if it read the skin mid-broadcast.
    main->onHeard = [&](SkinCommand) {
        const LoadedSkin* s = manager->Skin();
        moments.push_back({SkinBroadcasting(), SkinChanging(), s && s->SkinData.Active, manager->ConstData().CheckBoxChecked});
    };
    manager->SetActive(true);
    ASSERT_EQ(moments.size(), 3u);
    // New skin: its indexes are ready but the skin is marked as not to be read.
    EXPECT_TRUE(moments[0].broadcasting && moments[0].changing && !moments[0].skinActive);
    EXPECT_GE(moments[0].checkBox, 0);
    // Stop-fade and refresh: readable again, the change still going on.
    EXPECT_TRUE(!moments[2].broadcasting && moments[2].changing && moments[2].skinActive);
    // Once SetActive returns, no change is in progress.
    EXPECT_FALSE(SkinChanging());
}

TEST_F(SkinBroadcast, FormsBeingLoadedOrGoneAreLeftOut)
{
    // A form that is loading is skipped together with its controls; EndLoading restores it for
    // teardown.
    other->BeginLoading();
    auto* registered = new PlainForm(&app);
    RegisterSkinnedForm(registered);
    delete registered;  // without unregistering: it leaves the list all the same
    manager->SetActive(true);
    EXPECT_TRUE(other->heard.empty());
    EXPECT_TRUE(otherLabel->heard.empty());
    other->EndLoading();
}

TEST_F(SkinBroadcast, WithoutAnySkinSkinningEndsEverywhere)
{
    // With no internal skin and no file of that name there is no skin at all. The manager then
    // switches itself off and broadcasts removal instead of a change.
    manager->InternalSkins().clear();
    manager->SetSkinName("Nowhere");
    manager->SetActive(true);
    EXPECT_FALSE(manager->Active());
    EXPECT_EQ(edit->codes(), std::vector<SkinCommand>{SKC_REMOVESKIN});
    EXPECT_EQ(skinnedForm->codes(), std::vector<SkinCommand>{SKC_REMOVESKIN});
}

TEST_F(SkinBroadcast, DamagedSkinFailsToTheCallerAndLeavesTheSkinInForce)
{
    manager->SetActive(true);
    const LoadedSkin* before = manager->Skin();
    auto archive = packSkinArchive({{{"Options.dat", std::vector<std::uint8_t>(200, 'A')}}});
    // Flipping one byte in the middle of the packed data makes it unreadable.
    archive[archive.size() / 2] ^= 0xFF;
    base::writeFileBytes(base::joinPath(manager->SkinDirectory(), "Broken.asz"),
                         std::string_view(reinterpret_cast<const char*>(archive.data()), archive.size()));
    forgetHeard();
    // The failure reaches the caller of SetSkinName before any window is told. The old skin stays
    // loaded and readable.
    EXPECT_THROW(manager->SetSkinName("Broken"), base::Error);
    EXPECT_FALSE(SkinChanging());
    ASSERT_EQ(manager->Skin(), before);
    EXPECT_TRUE(manager->Skin()->SkinData.Active);
    EXPECT_TRUE(edit->heard.empty());
}

TEST_F(SkinBroadcast, HotWindowHearsEnterAndTheLastOneLeave)
{
    const auto self = plat::LPARAM(manager);
    // Setting the same hot window twice sends nothing the second time. Moving to another window
    // tells the old one leave and the new one enter, and an empty handle tells the last one leave.
    manager->SetHotWindow(edit->Handle());
    manager->SetHotWindow(edit->Handle());
    manager->SetHotWindow(button->Handle());
    manager->SetHotWindow({});
    EXPECT_EQ(edit->codes(), (std::vector<SkinCommand>{SKC_MOUSEENTER, SKC_MOUSELEAVE}));
    EXPECT_EQ(button->codes(), (std::vector<SkinCommand>{SKC_MOUSEENTER, SKC_MOUSELEAVE}));
    for (const auto& h : edit->heard) EXPECT_EQ(h.lParam, self);
}

TEST_F(SkinBroadcast, BecomingTheDefaultManagerTellsItsSkinAgain)
{
    std::vector<std::string> hook;
    TsSkinEngineState* state = TsSkinEngineState::Find(false);
    // The dialog hooks are replaced with recorders, so the test can count installs and removals.
    state->InstallDialogHook = [&] { hook.push_back("install"); };
    state->RemoveDialogHook = [&] { hook.push_back("remove"); };
    manager->SetActive(true);
    manager->SetSkinName(kInternalSkinName);
    EXPECT_EQ(DefaultManager(), manager);
    auto* second = new TsSkinManager(other);  // active without a skin
    EXPECT_EQ(DefaultManager(), manager);
    forgetHeard();
    // The new default has no skin, so every window is told removal, with the second manager's
    // address as the argument.
    second->SetIsDefault(true);
    EXPECT_EQ(DefaultManager(), second);
    ASSERT_EQ(edit->codes(), std::vector<SkinCommand>{SKC_REMOVESKIN});
    EXPECT_EQ(edit->heard[0].lParam, plat::LPARAM(second));
    forgetHeard();
    // Becoming default again resends the full change sequence for the skin that this manager still
    // holds.
    manager->SetIsDefault(true);
    EXPECT_EQ(DefaultManager(), manager);
    EXPECT_EQ(edit->codes(), (std::vector<SkinCommand>{SKC_NEWSKIN, SKC_STOPFADE, SKC_REFRESH}));
    // The dialog hook is in while the default manager has a skin, once.
    manager->SetActive(false);
    // Across activation, reloading, both default switches and switching off, exactly one install
    // and one remove are recorded, in that order.
    EXPECT_EQ(hook, (std::vector<std::string>{"install", "remove"}));
}

TEST_F(SkinBroadcast, QuestionsAreAnsweredDirectlyOrByTheWindow)
{
    // IsSkinnedControl asks each window through the skinned command. The container and the label
    // were placed as not skinned, so they do not answer yes.
    EXPECT_TRUE(IsSkinnedControl(edit));
    EXPECT_TRUE(IsSkinnedControl(skinnedForm));
    EXPECT_FALSE(IsSkinnedControl(container));
    EXPECT_FALSE(IsSkinnedControl(label));
    // Windows without a skin answer 0 to everything.
    EXPECT_EQ(SendSkinCommand(other->Handle(), SKC_GETSKININDEX), 0);
    EXPECT_EQ(GetSkinProvider(other->Handle()), nullptr);
    // The provider form answers the provider question with itself as the hooks object.
    EXPECT_EQ(GetSkinProvider(skinnedForm->Handle()), static_cast<SkinProviderHooks*>(skinnedForm));
}

}  // namespace

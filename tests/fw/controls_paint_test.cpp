/*
 * Checks painting and parent inheritance in the control framework on the headless desktop that the
 * ControlsDesktop fixture provides. Two small subclasses draw known colours, so a window shot of
 * the host can be sampled pixel by pixel. A third subclass counts reading-order notices, so the
 * test can see which children were told of a change. Each test builds a host, parents children to
 * it, forces the handles and painting, then reads back colours or properties.
 */
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "fw/controls/custom_control.h"
#include "fw/controls/graphic_control.h"
#include "plat/paint.h"

namespace fw::testing {
namespace {

// Paints a red square inside its own background and counts its Paint calls. This lets the test
// tell the windowed control's erased colour from what it drew, and confirm that one update paints
// it once.
class Swatch : public TCustomControl {
    FW_CLASS(Swatch, TCustomControl)
public:
    using TCustomControl::TCustomControl;
    int paints = 0;

protected:
    void Paint() override
    {
        ++paints;
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(TRect{2, 2, 8, 8});
    }
};

// A windowless control that fills its whole bounds with blue. Its pixels can only appear in the
// host's shot, so a sample in the dot's area checks that the host shifts the canvas to the child's
// offset.
class Dot : public TGraphicControl {
    FW_CLASS(Dot, TGraphicControl)
public:
    using TGraphicControl::TGraphicControl;

protected:
    void Paint() override
    {
        Canvas()->Brush()->SetColor(clBlue);
        Canvas()->FillRect(TRect{0, 0, Width(), Height()});
    }
};

TEST_F(ControlsDesktop, CustomAndGraphicControlsPaintOverTheirColour)
{
    HostWindow host(nullptr);
    host.SetColor(clWhite);
    host.SetBounds(0, 0, 120, 80);
    auto* swatch = new Swatch(&host);
    swatch->SetBounds(10, 10, 30, 30);
    swatch->SetParent(&host);
    swatch->SetColor(clLime);
    auto* dot = new Dot(&host);
    dot->SetBounds(60, 10, 10, 10);
    dot->SetParent(&host);
    // The handles exist before the updates. Calling UpdateWindow on the host and then on the
    // swatch flushes the pending paints, so the shot holds both.
    host.Handle();
    plat::UpdateWindow(host.Handle());
    plat::UpdateWindow(swatch->Handle());
    gfx::Bitmap shot = desk.windowShot(host.Handle());
    // Masking keeps the low 24 bits of the pixel and drops the top byte, so samples compare
    // against plain TColor values.
    auto at = [&](int x, int y) { return TColor(shot.pixel(x, y) & 0xFFFFFF); };
    EXPECT_EQ(at(100, 60), clWhite);        // the host's background
    EXPECT_EQ(at(10 + 20, 10 + 20), clLime);  // the swatch's own colour behind its painting
    EXPECT_EQ(at(10 + 4, 10 + 4), clRed);     // what Paint drew
    EXPECT_EQ(at(65, 15), clBlue);            // the graphic child, in its own coordinates
    // x 75 lies past the dot's right edge at 60 + 10, so the host's white shows again there.
    EXPECT_EQ(at(75, 15), clWhite);
    EXPECT_EQ(swatch->paints, 1);
}

// Counts the reading-order notices it gets.
class BiDiPanel : public TestPanel {
    FW_CLASS(BiDiPanel, TestPanel)
public:
    using TestPanel::TestPanel;
    int changes = 0;

protected:
    void Dispatch(TMessage& m) override
    {
        // Counts first and then passes the message on, so the base class still handles the change.
        if (m.Msg == CM_BIDIMODECHANGED) ++changes;
        TestPanel::Dispatch(m);
    }
};

TEST_F(ControlsDesktop, ParentColourFontAndReadingOrderFollowUntilAControlHasItsOwn)
{
    HostWindow host(nullptr);
    host.SetColor(clBtnFace);
    host.Font()->SetHeight(-15);
    auto* follows = new TestPanel(&host);
    follows->SetParent(&host);
    auto* own = new TestPanel(&host);
    own->SetColor(clWhite);
    own->Font()->SetName("Arial");
    own->SetParent(&host);
    EXPECT_EQ(follows->Color(), clBtnFace);
    EXPECT_EQ(follows->Font()->Height(), -15);
    EXPECT_TRUE(follows->ParentFont());
    EXPECT_FALSE(own->ParentColor());
    EXPECT_FALSE(own->ParentFont());

    // The new colour and font reach only the child that still follows its parent; the other child
    // keeps what it set for itself.
    host.SetColor(clYellow);
    host.Font()->SetHeight(-20);
    EXPECT_EQ(follows->Color(), clYellow);
    EXPECT_EQ(follows->Font()->Height(), -20);
    EXPECT_TRUE(follows->ParentFont());
    EXPECT_EQ(own->Color(), clWhite);
    EXPECT_EQ(own->Font()->Height(), -11);

    // Turning ParentFont back on takes the host's whole font, including the name that had been
    // overridden.
    own->SetParentFont(true);
    EXPECT_EQ(own->Font()->Name(), host.Font()->Name());

    // The reading order travels the same way, and each control that changes hears of it once.
    auto* inner = new BiDiPanel(&host);
    inner->SetParent(follows);
    auto* fixed = new BiDiPanel(&host);
    // Setting a mode directly leaves ParentBiDiMode off. This panel therefore keeps its mode when
    // the host changes and gets no notice until it follows its parent again.
    fixed->SetBiDiMode(bdLeftToRight);
    fixed->SetParent(follows);
    host.SetBiDiMode(bdRightToLeft);
    EXPECT_EQ(follows->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(inner->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(inner->changes, 1);
    EXPECT_EQ(fixed->BiDiMode(), bdLeftToRight);
    EXPECT_EQ(fixed->changes, 0);
    EXPECT_FALSE(fixed->ParentBiDiMode());
    fixed->SetParentBiDiMode(true);
    EXPECT_EQ(fixed->BiDiMode(), bdRightToLeft);
    EXPECT_EQ(fixed->changes, 1);
}

}  // namespace
}  // namespace fw::testing

/*
 * Checks the GDI drawing layer pixel by pixel on small memory device contexts. It covers lines and
 * pens with raster operations, rectangles, ellipses, focus rectangles, system-colour brushes, 3-D
 * edges, gradient fills and icons. Each test builds a MemoryDc a few pixels wide, draws through
 * the Win32-style calls, and reads the result back with row, at and count. As the expectations
 * show, row gives one scanline as a string, with '#' where a pixel equals the given colour and '.'
 * elsewhere. The strings and counts encode GDI's exclusive-end conventions, so a change in
 * rasterisation shows up as a changed expectation.
 */
#include "gdi_fixture.h"

namespace plat {
namespace {

using test::MemoryDc;

// A MemoryDc built without a colour starts white, which the kWhite checks on untouched pixels rely
// on.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// A line from (0,0) to (4,0) colours x = 0..3 only. The current position moves to the end point,
// so a following LineTo continues with no gap and no doubled pixel.
TEST(GdiLines, LinesLeaveOutTheirEndPoint)
{
    MemoryDc m(6, 6);
    HGDIOBJ pen = GetStockObject(BLACK_PEN);
    SelectObject(m.dc, pen);
    MoveToEx(m.dc, 0, 0, nullptr);
    LineTo(m.dc, 4, 0);
    EXPECT_EQ(m.row(0, kBlack), "####..");
    POINT p;
    GetCurrentPositionEx(m.dc, &p);
    EXPECT_EQ(p, (POINT{4, 0}));
    // A diagonal: one pixel per step, the end excluded.
    MoveToEx(m.dc, 0, 1, nullptr);
    LineTo(m.dc, 3, 4);
    EXPECT_EQ(m.at(0, 1), kBlack);
    EXPECT_EQ(m.at(2, 3), kBlack);
    EXPECT_EQ(m.at(3, 4), kWhite);
    // Four pixels come from the horizontal line and three from the diagonal at (0,1), (1,2) and
    // (2,3); its end (3,4) is left out.
    EXPECT_EQ(m.count(kBlack), 4 + 3);
}

TEST(GdiLines, NotAndXorPensInvertAndDrawingTwiceRestores)
{
    MemoryDc m(5, 5, RGB(10, 20, 30));
    SelectObject(m.dc, GetStockObject(WHITE_PEN));
    SetROP2(m.dc, R2_NOT);
    POINT box[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}};
    // R2_NOT ignores the white pen and inverts each channel, so (10,20,30) becomes (245,235,225).
    // The 5x5 outline has 16 border pixels, and because each segment omits its end point, no
    // corner is inverted twice back to the background.
    Polyline(m.dc, box, 5);
    // The closed outline touches every corner exactly once.
    EXPECT_EQ(m.count(RGB(245, 235, 225)), 16);
    // The same outline inverts the same 16 pixels back, so all 25 pixels are the background again.
    Polyline(m.dc, box, 5);
    EXPECT_EQ(m.count(RGB(10, 20, 30)), 25);

    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xFF, 0, 0xFF));
    SelectObject(m.dc, pen);
    // R2_XORPEN XORs the pen colour into each pixel: red 10^255 and blue 30^255 change, while
    // green 20^0 stays 20.
    SetROP2(m.dc, R2_XORPEN);
    MoveToEx(m.dc, 0, 2, nullptr);
    // On a 5-wide DC, LineTo to x = 5 covers x = 0..4, which is the whole row.
    LineTo(m.dc, 5, 2);
    EXPECT_EQ(m.row(2, RGB(10 ^ 0xFF, 20, 30 ^ 0xFF)), "#####");
    // The custom pen is deselected before DeleteObject so that it is not deleted while still
    // selected.
    SelectObject(m.dc, GetStockObject(BLACK_PEN));
    DeleteObject(pen);
}

// With the default black pen, Rectangle(0,0,5,4) puts its outline inside the exclusive bounds, on
// column 4 and row 3. The brush fills only the 3x2 interior.
TEST(GdiShapes, RectangleOutlinesWithThePenAndFillsWithTheBrush)
{
    MemoryDc m(5, 4);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    SelectObject(m.dc, brush);
    Rectangle(m.dc, 0, 0, 5, 4);
    EXPECT_EQ(m.row(0, kBlack), "#####");
    EXPECT_EQ(m.row(1, kBlack), "#...#");
    EXPECT_EQ(m.row(1, RGB(0, 0, 255)), ".###.");
    EXPECT_EQ(m.row(3, kBlack), "#####");
    // Without a pen the fill stops one pixel short on the right and bottom.
    SelectObject(m.dc, GetStockObject(WHITE_BRUSH));
    // The brush was swapped out for a stock one first, so it can be deleted here.
    EXPECT_TRUE(DeleteObject(brush));
    MemoryDc n(5, 4);
    // With NULL_PEN the fill covers columns 0..3 and rows 0..2. That gives "####." on row 0 and an
    // empty row 3.
    SelectObject(n.dc, GetStockObject(NULL_PEN));
    SelectObject(n.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(n.dc, 0, 0, 5, 4);
    EXPECT_EQ(n.row(0, kBlack), "####.");
    EXPECT_EQ(n.row(3, kBlack), ".....");
}

// The dots fall where x + y is even: even x on row 0, odd x on row 3, and (5,1) on the right edge.
// The dots are drawn by inversion, so a second call restores all 24 white pixels.
TEST(GdiShapes, FocusRectangleIsDottedAndUndoesItself)
{
    MemoryDc m(6, 4, kWhite);
    RECT r{0, 0, 6, 4};
    DrawFocusRect(m.dc, &r);
    EXPECT_EQ(m.row(0, kBlack), "#.#.#.");
    EXPECT_EQ(m.row(1, kBlack), ".....#");
    EXPECT_EQ(m.row(3, kBlack), ".#.#.#");
    DrawFocusRect(m.dc, &r);
    EXPECT_EQ(m.count(kWhite), 24);
}

TEST(GdiShapes, FillRectAcceptsSystemColourIndexPlusOne)
{
    MemoryDc m(2, 2);
    RECT r{0, 0, 2, 2};
    // FillRect takes a system colour index plus one in place of a brush handle. With this colour
    // table, COLOR_BTNFACE gives (212,208,200).
    FillRect(m.dc, &r, HBRUSH(HGDIOBJ(COLOR_BTNFACE + 1)));
    EXPECT_EQ(m.at(1, 1), RGB(212, 208, 200));
    FillRect(m.dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
    EXPECT_EQ(m.at(0, 0), RGB(10, 36, 106));
}

TEST(GdiShapes, EllipseStaysInsideItsBoxAndIsSymmetric)
{
    MemoryDc m(9, 9);
    SelectObject(m.dc, GetStockObject(BLACK_BRUSH));
    // Ellipse(1,1,8,8) stays within 1..7 on both axes. Row 0 is empty, the middle row spans x =
    // 1..7, and the box corner (1,1) lies outside the curve.
    Ellipse(m.dc, 1, 1, 8, 8);
    EXPECT_EQ(m.row(0, kBlack), ".........");
    EXPECT_EQ(m.row(4, kBlack), ".#######.");
    EXPECT_EQ(m.at(1, 1), kWhite);
    // Each pixel must equal its reflection through the grid's centre, (x,y) against (8-x,8-y).
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(m.at(x, y), m.at(8 - x, 8 - y)) << x << "," << y;
}

TEST(GdiEdges, RaisedAndSunkenEdgesUseTheClassicColours)
{
    // Each edge kind is two rings, outer and inner, and each ring has a top/left colour and a
    // bottom/right colour. The table lists them as outer top-left, inner top-left, inner
    // bottom-right, outer bottom-right.
    constexpr COLORREF light = RGB(212, 208, 200), dark = RGB(64, 64, 64), hi = kWhite, shadow = RGB(128, 128, 128);
    struct Case {
        UINT edge;
        COLORREF outerTL, innerTL, innerBR, outerBR;
    };
    const Case cases[] = {
        {EDGE_RAISED, light, hi, shadow, dark},
        {EDGE_SUNKEN, shadow, dark, light, hi},
        {EDGE_ETCHED, shadow, hi, shadow, hi},
        {EDGE_BUMP, light, dark, light, dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        // The odd background keeps an undrawn pixel, such as the middle (2,2), apart from every
        // edge colour.
        MemoryDc m(6, 6, RGB(1, 2, 3));
        RECT r{0, 0, 6, 6};
        DrawEdge(m.dc, &r, c.edge, BF_RECT | BF_ADJUST);
        // BF_ADJUST shrinks the rectangle by both rings on every side, so 6x6 becomes (2,2)-(4,4).
        EXPECT_EQ(r, (RECT{2, 2, 4, 4}));
        EXPECT_EQ(m.at(0, 0), c.outerTL);
        EXPECT_EQ(m.at(1, 1), c.innerTL);
        EXPECT_EQ(m.at(4, 4), c.innerBR);
        EXPECT_EQ(m.at(5, 5), c.outerBR);
        EXPECT_EQ(m.at(5, 0), c.outerBR);  // the bottom/right lines own the shared corners
        EXPECT_EQ(m.at(0, 5), c.outerBR);
        EXPECT_EQ(m.at(2, 2), RGB(1, 2, 3));  // no BF_MIDDLE
    }
}

TEST(GdiEdges, FlagsChooseSidesMiddleAndFlatLook)
{
    MemoryDc m(5, 5, RGB(1, 2, 3));
    RECT r{0, 0, 5, 5};
    // BDR_RAISEDINNER is a single ring, so BF_ADJUST moves only the drawn top and left sides in,
    // by one. BF_MIDDLE fills the rest with the face colour.
    DrawEdge(m.dc, &r, BDR_RAISEDINNER, BF_TOP | BF_LEFT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(r, (RECT{1, 1, 5, 5}));
    EXPECT_EQ(m.row(0, kWhite), "#####");
    EXPECT_EQ(m.at(4, 4), RGB(212, 208, 200));  // middle filled, no bottom/right line
    EXPECT_EQ(m.at(0, 4), kWhite);

    MemoryDc flat(4, 4, RGB(1, 2, 3));
    RECT f{0, 0, 4, 4};
    // With BF_FLAT, both outer corners of the sunken edge are the same shadow grey, and (1,1)
    // reads as the face colour.
    DrawEdge(flat.dc, &f, EDGE_SUNKEN, BF_RECT | BF_FLAT);
    EXPECT_EQ(flat.at(0, 0), RGB(128, 128, 128));
    EXPECT_EQ(flat.at(3, 3), RGB(128, 128, 128));
    EXPECT_EQ(flat.at(1, 1), RGB(212, 208, 200));
}

TEST(GdiGradient, RectangleGradientsReachBothColoursAtTheEnds)
{
    MemoryDc m(8, 4);
    // TRIVERTEX channels are 16-bit, and 0xFF00 maps to 255. Vertex 0 is red at (0,0) and vertex 1
    // is blue at (8,4), which is exclusive, so column 7 is fully blue.
    TRIVERTEX v[2] = {{0, 0, 0xFF00, 0, 0, 0}, {8, 4, 0, 0, 0xFF00, 0}};
    GRADIENT_RECT rect{0, 1};
    EXPECT_TRUE(GradientFill(m.dc, v, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    EXPECT_EQ(m.at(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(m.at(0, 3), RGB(255, 0, 0));
    EXPECT_EQ(m.at(7, 3), RGB(0, 0, 255));
    // In a horizontal fill, each column is a single colour and the red falls from left to right.
    EXPECT_GT(GetRValue(m.at(3, 0)), GetRValue(m.at(4, 0)));
    // In a vertical fill the colour changes by row, so (7,0) is red and (0,3) is blue.
    EXPECT_TRUE(GradientFill(m.dc, v, 2, &rect, 1, GRADIENT_FILL_RECT_V));
    EXPECT_EQ(m.at(7, 0), RGB(255, 0, 0));
    EXPECT_EQ(m.at(0, 3), RGB(0, 0, 255));
    // Vertex index 2 is past the two-vertex array, so the fill must fail.
    GRADIENT_RECT bad{0, 2};
    EXPECT_FALSE(GradientFill(m.dc, v, 2, &bad, 1, GRADIENT_FILL_RECT_H));
}

TEST(GdiGradient, TriangleCornersTakeTheirVertexColours)
{
    MemoryDc m(10, 10, kBlack);
    // Each vertex is pure in one channel. The pixel nearest a vertex must be dominated by that
    // channel, and the thresholds leave room for interpolation there.
    TRIVERTEX v[3] = {{0, 0, 0xFF00, 0, 0, 0}, {10, 0, 0, 0xFF00, 0, 0}, {0, 10, 0, 0, 0xFF00, 0}};
    GRADIENT_TRIANGLE t{0, 1, 2};
    EXPECT_TRUE(GradientFill(m.dc, v, 3, &t, 1, GRADIENT_FILL_TRIANGLE));
    EXPECT_GT(GetRValue(m.at(0, 0)), 220);
    EXPECT_GT(GetGValue(m.at(9, 0)), 200);
    EXPECT_GT(GetBValue(m.at(0, 9)), 200);
    // (9,9) lies beyond the edge from (10,0) to (0,10).
    EXPECT_EQ(m.at(9, 9), kBlack);  // outside the triangle
}

// Triangles sharing edges cover every pixel between them: a centre on a shared edge, or on a
// diagonal, is drawn by one of them whatever the rectangle's size.
TEST(GdiGradient, TrianglesAroundACentreLeaveNoPixelOut)
{
    // Every size from 1 to 40 on each axis puts the integer centre (w/2,h/2) in varied spots. All
    // vertices are red, so any pixel left black is a gap in coverage.
    for (int w = 1; w <= 40; ++w)
        for (int h = 1; h <= 40; ++h) {
            MemoryDc m(w, h, kBlack);
            const COLOR16 on = 0xFF00;
            TRIVERTEX v[5] = {{0, 0, on, 0, 0, 0}, {w / 2, h / 2, on, 0, 0, 0}, {w, 0, on, 0, 0, 0},
                              {w, h, on, 0, 0, 0}, {0, h, on, 0, 0, 0}};
            // Four triangles fan around vertex 1, covering the top, right, left and bottom of
            // (0,0)-(w,h). Each shares its edges from the centre with its neighbours.
            const GRADIENT_TRIANGLE t[4] = {{0, 1, 2}, {1, 2, 3}, {0, 1, 4}, {4, 1, 3}};
            ASSERT_TRUE(GradientFill(m.dc, v, 5, t, 4, GRADIENT_FILL_TRIANGLE));
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(m.row(y, kBlack), std::string(std::size_t(w), '.')) << w << "x" << h << " row " << y;
        }
}

TEST(GdiIcons, MaskKeepsTheBackgroundAndColourCoversTheRest)
{
    // Monochrome rows are padded to two bytes. 0x40 is bit 6 of the first byte, which is the
    // second pixel from the left.
    const BYTE maskBits[] = {0x40, 0, 0x40, 0};  // column 1 transparent
    HBITMAP mask = CreateBitmap(2, 2, 1, 1, maskBits);
    MemoryDc colour(2, 2, RGB(0, 128, 0));
    // The colour bitmap is black under the transparent column.
    SetPixel(colour.dc, 1, 0, kBlack);
    SetPixel(colour.dc, 1, 1, kBlack);
    ICONINFO info;
    info.hbmMask = mask;
    info.hbmColor = colour.bitmap;
    HICON icon = CreateIconIndirect(&info);
    ASSERT_TRUE(icon);
    EXPECT_EQ(IconSize(icon), (SIZE{2, 2}));
    MemoryDc m(4, 2, RGB(5, 5, 5));
    // Icon column 0 lands on x = 1 and is green, while column 1 keeps the background at x = 2.
    EXPECT_TRUE(DrawIcon(m.dc, 1, 0, icon));
    EXPECT_EQ(m.row(0, RGB(0, 128, 0)), ".#..");
    EXPECT_EQ(m.row(1, RGB(5, 5, 5)), "#.##");
    // Stretched to 4x2, each icon column covers two destination columns: green fills x = 0..1 and
    // the transparent column leaves x = 2..3.
    EXPECT_TRUE(DrawIconEx(m.dc, 0, 0, icon, 4, 2, 0, {}, DI_NORMAL));
    EXPECT_EQ(m.row(0, RGB(0, 128, 0)), "##..");
    EXPECT_TRUE(DestroyIcon(icon));
    // After DestroyIcon the handle no longer draws.
    EXPECT_FALSE(DrawIcon(m.dc, 0, 0, icon));
    DeleteObject(mask);
}

}  // namespace
}  // namespace plat

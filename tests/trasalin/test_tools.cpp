// The pixels each drawing tool sets, the mouse gestures that drive them, and
// undo and redo over many steps.
#include "Art.h"
#include "core/CommandLine.h"
#include "core/Drawing.h"
#include "core/Tools.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

using namespace trasalin;
using trasalin::test::Draw;
using trasalin::test::FromArt;
using trasalin::test::ToArt;

namespace {

// Checks the pixel paths the drawing functions return against text art, then the shape of curves,
// undo and redo on a Drawing, the ToolSession that turns presses, moves and releases into strokes,
// grid snapping, size parsing, zoom fitting and command-line parsing. Each ToolCase pairs a name,
// a lambda that builds a Path, and the expected art, where '#' marks a set pixel.
// EachToolSetsItsPixels draws every path on a bitmap the size of its art and compares the two as
// art strings, so a failure prints both pictures.
struct ToolCase {
    const char* name;
    std::function<Path()> draw;
    std::vector<std::string> expected;
};

// A circle in the box (1, 1)-(9, 9).
const std::vector<std::string> kCircle = {
    "...........", "....###....", "...#...#...", "..#.....#..", ".#.......#.", ".#.......#.",
    ".#.......#.", "..#.....#..", "...#...#...", "....###....", "...........",
};

// Built once as a function-local static; the lambdas run only when the test calls draw(), inside
// that case's SCOPED_TRACE.
const std::vector<ToolCase>& ToolCases() {
    static const std::vector<ToolCase> cases = {
        {"line",
         [] {
             // dx is 7 and dy is 3, so the line runs along x with two pixels on each of the four
             // rows y = 0..3.
             return LinePixels({0, 0}, {7, 3});
         },
         {"##.......", "..##.....", "....##...", "......##.", "........."}},
        {"line drawn backwards",
         [] {
             // Swapped endpoints must give exactly the same pixels as the forward line.
             return LinePixels({7, 3}, {0, 0});
         },
         {"##.......", "..##.....", "....##...", "......##.", "........."}},
        // The sharp corners lose their tips: the sides would run side by side.
        {"polyline closed on its first point",
         [] {
             return PolylinePixels({{1, 1}, {8, 1}, {4, 6}}, true);
         },
         {"..........", "...####...", "..#....#..", "..#...#...", "...#..#...", "...#.#....", "....#.....",
          ".........."}},
        {"right angles keep their corners",
         [] {
             // With only horizontal and vertical sides, every corner pixel stays: row 1 holds x =
             // 1..6, including (1,1) and (6,1).
             return PolylinePixels({{1, 1}, {6, 1}, {6, 3}, {3, 3}, {3, 5}, {1, 5}}, true);
         },
         {"........", ".######.", ".#....#.", ".#.####.", ".#.#....", ".###....", "........"}},
        {"polyline left open",
         [] {
             // false leaves (6,4) unjoined to (1,1): the art has no closing diagonal.
             return PolylinePixels({{1, 1}, {6, 1}, {6, 4}}, false);
         },
         {"........", ".######.", "......#.", "......#.", "......#.", "........"}},
        {"circle in a square box",
         [] {
             // The corners come in reverse order, yet the result is kCircle, so the box is the
             // same whichever corner comes first.
             return EllipsePixels({9, 9}, {1, 1});
         },
         kCircle},
        {"ellipse of even sides",
         [] {
             // The box is 10 by 6 pixels, both even, so the flat top and bottom are six pixels
             // wide at x = 3..8.
             return EllipsePixels({1, 1}, {10, 6});
         },
         {"............", "...######...", "..#......#..", ".#........#.", ".#........#.", "..#......#..",
          "...######...", "............"}},
        {"arc through three points",
         [] {
             // (5,1) lies above the chord from (1,6) to (9,6), so the arc bulges upward and both
             // end rows keep their endpoint pixels.
             return ArcPixels({1, 6}, {5, 1}, {9, 6});
         },
         {"...........", "....###....", "...#...#...", "..#.....#..", ".#.......#.", ".#.......#.", ".#.......#.",
          "..........."}},
        {"arc the other way round",
         [] {
             // Mirror of the case above: the middle point is below the chord, so the arc bulges
             // downward.
             return ArcPixels({1, 1}, {5, 6}, {9, 1});
         },
         {"...........", ".#.......#.", ".#.......#.", ".#.......#.", "..#.....#..", "...#...#...", "....###....",
          "..........."}},
        {"arc through points on one line",
         [] {
             // Three points on one line give the straight segment from (1,1) to (7,1).
             return ArcPixels({1, 1}, {4, 1}, {7, 1});
         },
         {".........", ".#######.", "........."}},
        {"rounded rectangle",
         [] {
             // With radius 3 each corner is cut, so the top edge starts at x = 3 and ends at x =
             // 10 of the 1..12 box.
             return RoundRectPixels({1, 1}, {12, 8}, 3);
         },
         {"..............", "...########...", "..#........#..", ".#..........#.", ".#..........#.", ".#..........#.",
          ".#..........#.", "..#........#..", "...########...", ".............."}},
        {"rectangle of radius 0",
         [] {
             // Radius 0 and reversed corners give a plain rectangle outline of (1,1)-(6,4).
             return RoundRectPixels({6, 4}, {1, 1}, 0);
         },
         {"........", ".######.", ".#....#.", ".#....#.", ".######.", "........"}},
        {"radius larger than half the box",
         [] {
             // A radius far beyond half of the 9-pixel box yields exactly the pixels of
             // EllipsePixels on that box.
             return RoundRectPixels({1, 1}, {9, 9}, 50);
         },
         kCircle},
        {"freehand without stairs",
         [] {
             // (6,2) is absent: (5,2) and (6,3) already touch diagonally, so keeping it would form
             // a stair.
             return FreehandPixels({{1, 1}, {3, 2}, {6, 2}, {7, 5}});
         },
         {".........", ".#.......", "..####...", "......#..", ".......#.", ".......#.", "........."}},
        {"eraser square along the stroke",
         [] {
             // Each point of the stroke is covered by a 3-pixel square centred on it, so
             // (2,2)..(5,2) covers x = 1..6, y = 1..3.
             return EraserPixels({{2, 2}, {5, 2}}, 3);
         },
         {"........", ".######.", ".######.", ".######.", "........"}},
    };
    return cases;
}

TEST(Tools, EachToolSetsItsPixels) {
    for (const ToolCase& c : ToolCases()) {
        SCOPED_TRACE(c.name);
        // Only the art's width and height are taken from this bitmap.
        const Bitmap expected = FromArt(c.expected);
        EXPECT_EQ(ToArt(Draw(c.draw(), expected.Width(), expected.Height())), ToArt(c.expected));
    }
}

TEST(Tools, CurvesAreOnePixelWide) {
    // No pixel of a curve has both its neighbours along the path touching.
    const std::vector<Path> curves = {EllipsePixels({0, 0}, {57, 31}), EllipsePixels({0, 0}, {40, 40}),
                                      ArcPixels({0, 30}, {20, 2}, {44, 25}), RoundRectPixels({0, 0}, {60, 40}, 13),
                                      FreehandPixels({{0, 0}, {5, 1}, {9, 7}, {10, 20}, {3, 22}})};
    for (const Path& p : curves) {
        // Fewer than three pixels would leave the inner loop with nothing to check.
        ASSERT_GE(p.size(), 3u);
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            // Consecutive pixels must touch, so the curve has no gaps.
            EXPECT_TRUE(Touching(p[i - 1], p[i])) << i;
            // A pixel's predecessor must not touch its successor; if it did, the middle pixel
            // would be a redundant stair step.
            EXPECT_FALSE(Touching(p[i - 1], p[i + 1])) << i;
        }
    }
}

TEST(Tools, EveryToolIsUndoneAndRedoneStepByStep) {
    Drawing d(Bitmap(16, 12));
    // states[k] is the bitmap after k strokes; states[0] is the blank picture.
    std::vector<Bitmap> states{d.bitmap()};
    const std::vector<std::pair<Path, bool>> strokes = {
        {LinePixels({0, 0}, {15, 11}), true},        {PolylinePixels({{2, 2}, {12, 2}, {7, 9}}, true), true},
        {EllipsePixels({1, 1}, {14, 10}), true},     {ArcPixels({1, 10}, {7, 3}, {14, 10}), true},
        {RoundRectPixels({3, 3}, {13, 9}, 2), true}, {FreehandPixels({{0, 11}, {5, 6}, {9, 9}}), true},
        {EraserPixels({{4, 4}, {10, 4}}, 3), false},
    };
    for (const auto& [pixels, ink] : strokes) {
        // Each stroke must change at least one pixel, because a stroke that changes none records
        // no step and states would then no longer line up with the undo steps.
        EXPECT_GT(d.Apply(pixels, ink), 0u);
        states.push_back(d.bitmap());
    }
    EXPECT_TRUE(d.Modified());
    // Undoing from the last state: after the undo at index i, the bitmap must equal states[i - 1].
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(d.Undo());
        EXPECT_EQ(ToArt(d.bitmap()), ToArt(states[i - 1])) << "undo to " << i - 1;
    }
    // All seven steps are undone, so there is nothing left to undo.
    EXPECT_FALSE(d.Undo());
    EXPECT_FALSE(d.Modified()); // back where it was opened
    // Redo walks forward again and must reproduce each recorded state in order.
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(d.Redo());
        EXPECT_EQ(ToArt(d.bitmap()), ToArt(states[i])) << "redo to " << i;
    }
    EXPECT_FALSE(d.Redo());
}

TEST(Tools, UndoHistoryRules) {
    Drawing d(Bitmap(10, 10));
    // Nothing changed, no step: pixels outside the picture and ink on ink.
    EXPECT_EQ(d.Apply({{-1, 3}, {10, 0}}, true), 0u);
    // Apply returns how many pixels it changed: one new pixel gives 1 and records one step.
    EXPECT_EQ(d.Apply({{2, 2}}, true), 1u);
    // Inking an already inked pixel changes nothing, so it returns 0 and adds no step, which the
    // step count below confirms.
    EXPECT_EQ(d.Apply({{2, 2}}, true), 0u);
    EXPECT_EQ(d.UndoSteps(), 1u);
    // The current state, with (2,2) inked, becomes the saved one.
    d.MarkSaved();
    EXPECT_FALSE(d.Modified());
    d.Undo();
    EXPECT_TRUE(d.Modified());
    // A new stroke after an undo drops the redo steps, and the saved state
    // cannot come back by undoing.
    d.Apply({{5, 5}}, true);
    EXPECT_FALSE(d.CanRedo());
    EXPECT_TRUE(d.Modified()); // as many steps as at the save, but another drawing
    // This undo returns to the blank picture, which is not the saved state with (2,2) inked, so
    // the drawing still counts as modified.
    d.Undo();
    EXPECT_TRUE(d.Modified());
    EXPECT_EQ(d.bitmap().InkCount(), 0u);

    // The oldest steps go once there are too many.
    Drawing many(Bitmap(100, 100));
    // Each i maps to its own pixel (i % 100, i / 100) while i stays below 10000, so every Apply
    // changes one pixel and records one step.
    for (std::size_t i = 0; i < kMaxUndoSteps + 5; ++i)
        many.Apply({{static_cast<int>(i % 100), static_cast<int>(i / 100)}}, true);
    EXPECT_EQ(many.UndoSteps(), kMaxUndoSteps);
    while (many.Undo()) {
    }
    // The five oldest steps were dropped, so undoing everything leaves their five pixels inked.
    EXPECT_EQ(many.bitmap().InkCount(), 5u);
    // The blank starting state can no longer be reached, so the drawing stays modified.
    EXPECT_TRUE(many.Modified());
}

TEST(ToolSession, DragToolsDrawOnRelease) {
    ToolSession s;
    s.SetTool(Tool::Ellipse);
    // Drag tools return no stroke on press; the stroke comes only on release.
    EXPECT_FALSE(s.Press({1, 1}));
    s.Move({5, 5}, true);
    // The preview follows the current mouse position while the button is held.
    EXPECT_EQ(s.Preview(), EllipsePixels({1, 1}, {5, 5}));
    const auto stroke = s.Release({9, 9});
    ASSERT_TRUE(stroke);
    // The release point, not the last move, sets the final shape.
    EXPECT_EQ(stroke->pixels, EllipsePixels({1, 1}, {9, 9}));
    EXPECT_TRUE(stroke->ink);
    EXPECT_FALSE(s.Busy());
    EXPECT_TRUE(s.Preview().empty());
    // A move without the button does not drag.
    EXPECT_FALSE(s.Release({3, 3}));

    s.SetTool(Tool::Eraser);
    // With size 1 the eraser covers only the path itself, which makes the pixels below easy to
    // list.
    s.eraserSize = 1;
    s.Press({0, 0});
    s.Move({2, 0}, true);
    const auto rub = s.Release({2, 2});
    ASSERT_TRUE(rub);
    EXPECT_FALSE(rub->ink);
    // The path joins press, move and release points: (0,0) to (2,0), then down to (2,2).
    EXPECT_EQ(rub->pixels, (Path{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));

    s.SetTool(Tool::RoundRect);
    // The radius set on the session is the one passed to RoundRectPixels.
    s.cornerRadius = 0;
    s.Press({1, 1});
    EXPECT_EQ(s.Release({6, 4})->pixels, RoundRectPixels({1, 1}, {6, 4}, 0));
}

TEST(ToolSession, PolylineClosesOnItsFirstPoint) {
    ToolSession s;
    s.SetTool(Tool::Polyline);
    s.closeDistance = 1;
    // Polylines are built from clicks: a press adds a point and a release adds nothing.
    EXPECT_FALSE(s.Press({1, 1}));
    EXPECT_FALSE(s.Release({1, 1}));
    EXPECT_FALSE(s.Press({8, 1}));
    // Moving with the button up previews the points so far plus the cursor as a tentative next
    // point, drawn open.
    s.Move({4, 6}, false);
    EXPECT_EQ(s.Preview(), PolylinePixels({{1, 1}, {8, 1}, {4, 6}}, false));
    EXPECT_FALSE(s.Press({4, 6}));
    EXPECT_EQ(s.Points().size(), 3u);
    // (2,2) lies one pixel from (1,1) in both x and y, within closeDistance, and there are already
    // three points, so this press closes the outline.
    const auto closed = s.Press({2, 2}); // within one pixel of the first point
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->pixels, PolylinePixels({{1, 1}, {8, 1}, {4, 6}}, true));
    EXPECT_FALSE(s.Busy());

    // Two points are no outline to close: the first point becomes a corner.
    s.Press({1, 1});
    s.Press({8, 1});
    // With only two points, a press on the first point is added as a third point instead of
    // closing.
    EXPECT_FALSE(s.Press({1, 1}));
    EXPECT_EQ(s.Points().size(), 3u);
    // A right click ends it open; with fewer than two points nothing is drawn.
    const auto open = s.Finish();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->pixels, PolylinePixels({{1, 1}, {8, 1}, {1, 1}}, false));
    // A single point: Finish draws nothing but still ends the session.
    s.Press({3, 3});
    EXPECT_FALSE(s.Finish());
    EXPECT_FALSE(s.Busy());
}

TEST(ToolSession, ArcTakesThreeClicks) {
    ToolSession s;
    s.SetTool(Tool::Arc);
    EXPECT_FALSE(s.Press({1, 6}));
    s.Move({5, 1}, false);
    // With one point placed, the preview is a straight line to the cursor.
    EXPECT_EQ(s.Preview(), LinePixels({1, 6}, {5, 1}));
    EXPECT_FALSE(s.Press({5, 1}));
    s.Move({9, 6}, false);
    // With two points placed, the preview is the arc through the cursor.
    EXPECT_EQ(s.Preview(), ArcPixels({1, 6}, {5, 1}, {9, 6}));
    // The third press completes the arc at once, without waiting for a release.
    const auto arc = s.Press({9, 6});
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->pixels, ArcPixels({1, 6}, {5, 1}, {9, 6}));
    // Changing the tool drops what was begun.
    s.Press({1, 1});
    s.SetTool(Tool::Line);
    EXPECT_FALSE(s.Busy());
}

TEST(Grid, SnapsToTheNearestPoint) {
    // Each coordinate is rounded to the nearest multiple of step, with halves rounded up: 15 goes
    // to 20 and -6 to -10, while 11 and 13 with step 4 both go to 12. A step of 0 or 1 leaves the
    // point as it is.
    const struct {
        Pixel p;
        int step;
        Pixel expected;
    } cases[] = {
        {{13, 8}, 10, {10, 10}}, {{15, 14}, 10, {20, 10}}, {{-4, -6}, 10, {0, -10}},
        {{7, 7}, 1, {7, 7}},     {{7, 7}, 0, {7, 7}},      {{11, 13}, 4, {12, 12}},
    };
    for (const auto& c : cases) EXPECT_EQ(SnapToGrid(c.p, c.step), c.expected) << c.p.x << "," << c.p.y;
}

TEST(Sizes, ParseAndFit) {
    // The separator may be x, X or *, with spaces around the parts.
    EXPECT_EQ(ParseDrawingSize("400 x 300"), (std::pair{400, 300}));
    EXPECT_EQ(ParseDrawingSize(" 25X4000 "), (std::pair{25, 4000}));
    EXPECT_EQ(ParseDrawingSize("25*40"), (std::pair{25, 40}));
    EXPECT_EQ(ParseDrawingSize("4000 x 25"), (std::pair{4000, 25}));
    // Rejected: a missing part, a zero side, a side above 4000, letters, three parts, a negative
    // side and a number too big for an int.
    for (const char* bad :
         {"", "400", "0 x 10", "10 x 4001", "4001 x 10", "a x 3", "4 x 3 x 2", "-5 x 5", "99999999999 x 1"})
        EXPECT_FALSE(ParseDrawingSize(bad)) << bad;
    // zoom is the largest step at which both w and h fit the room, and never less than 1. For 40
    // by 30 in 900 by 600, 17 would fit too (680 by 510), yet 16 is expected, so 17 is not a step.
    const struct {
        int w, h, roomW, roomH, zoom;
    } fits[] = {
        {251, 251, 900, 600, 2},   // 3 is too tall
        {40, 30, 900, 600, 16},    // 24 is too wide
        {2000, 2000, 900, 600, 1}, // larger than the room: still 1
        {300, 200, 900, 600, 3},   // exactly the room, both ways
        {300, 100, 900, 600, 3},   // exactly its width
        {100, 200, 900, 600, 3},   // exactly its height
        {300, 200, 899, 600, 2},   // a pixel short
        {300, 200, 900, 599, 2},   // a pixel short the other way
        {28, 28, 896, 896, 32},    // the largest step, exactly
    };
    for (const auto& f : fits)
        EXPECT_EQ(FittingZoom(f.w, f.h, f.roomW, f.roomH), f.zoom) << f.w << " x " << f.h << " in " << f.roomW;
}

TEST(CommandLine, AsTheDesignerStartsIt) {
    // With no arguments the window starts with no file and no error.
    EXPECT_EQ(ParseCommandLine({}).file, "");
    EXPECT_EQ(ParseCommandLine({}).error, "");
    const StartRequest model = ParseCommandLine({"/tmp/modele/Model1.bmp", "3"});
    EXPECT_EQ(model.file, "/tmp/modele/Model1.bmp");
    EXPECT_EQ(model.error, "");
    // A relative name is taken from the current folder, once, at the start.
    EXPECT_EQ(ParseCommandLine({"Cerc.bmp"}).file, QDir::current().absoluteFilePath("Cerc.bmp").toStdString());
    // Bad forms: a second argument other than "3", a third argument, or an empty file name; each
    // gives no file and kBadArguments.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"a.bmp", "2"}, {"a.bmp", "3", "x"}, {"", "3"}}) {
        const StartRequest r = ParseCommandLine(bad);
        EXPECT_EQ(r.file, "");
        EXPECT_EQ(r.error, kBadArguments);
    }
}

} // namespace

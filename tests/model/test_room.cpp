/*
 * Tests for adding a room around a furniture: a floor and three walls appended as extra pieces
 * after the furniture's own. RoomPresetLeft turns a placement choice into the gap left of the
 * furniture. FurnitureExtentX measures the furniture without its room pieces. CheckRoom names the
 * first invalid field of a RoomParams, and RoomFits tells whether the pieces would fit. AddRoom
 * applies the room, and a second call replaces the first room, moving later pieces and their
 * attribute tables down. A refused AddRoom returns zero new pieces and, where checked, leaves the
 * furniture equal to a copy taken before.
 */
#include "model/Room.h"
#include "support/ModelValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zv;
using zv::test::EmptyFurniture;

namespace {
// A cupboard 800 wide, 2000 high, 600 deep, standing 100 above the origin.
std::unique_ptr<Furniture> Cupboard() {
    // The two 18-wide side panels at x 0 and 782 give the 0..800 extent that every expected
    // position below is measured from.
    auto f = EmptyFurniture();
    f->scene.AddBox(0, 100, 0, 18, 2000, 600);
    f->scene.AddBox(782, 100, 0, 18, 2000, 600);
    f->pieceNames = {"Lateral stanga", "Lateral dreapta"};
    return f;
}

// Counts exact name matches; it proves that a replaced room leaves one piece of each room name
// rather than a second set.
int CountNamed(const Furniture& f, const std::string& name) {
    int n = 0;
    for (const auto& s : f.pieceNames) n += s == name ? 1 : 0;
    return n;
}
} // namespace

TEST(Room, PresetsForTheLeftField) {
    // A furniture from 0 to 800 in a room 4000 wide with walls of 55: 3890
    // between the walls, so centred leaves 1545 on either side.
    const struct {
        int preset;
        double left;
    } cases[] = {{1, 1545}, {2, 40}, {3, 3050}, {0, 7}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoomPresetLeft(c.preset, 0, 800, 4000, 55, 7), c.left) << c.preset;
    // Away from the origin the furniture's own width counts.
    EXPECT_DOUBLE_EQ(RoomPresetLeft(1, 1000, 1800, 4000, 55, 7), 1545);
}

TEST(Room, FloorAndThreeWallsAroundTheFurniture) {
    auto f = Cupboard();
    // Width, height, depth and wall thickness keep their defaults; only the gaps to the furniture
    // and the finishes are set.
    RoomParams p;
    p.left = 40;
    p.bottom = 100;
    p.back = 55;
    p.walls.color = 0x00FF00;
    p.floor.texture = "texturi/pal18_fag.bmp";
    p.floor.textureRepeated = true;
    // The four room pieces follow the two panels, so they start at index 2 in the order floor,
    // left wall, right wall, back wall.
    const EditResult r = AddRoom(*f, p);
    EXPECT_EQ(r.firstNewPiece, 2);
    EXPECT_EQ(r.newPieces, 4);
    ASSERT_EQ(f->scene.pieceCount, 6);
    EXPECT_EQ(f->pieceNames, (std::vector<std::string>{"Lateral stanga", "Lateral dreapta", "Pardoseala",
                                                       "Perete stanga", "Perete dreapta", "Perete spate"}));
    const auto floor = f->scene.PieceBox(2), left = f->scene.PieceBox(3), right = f->scene.PieceBox(4),
               back = f->scene.PieceBox(5);
    EXPECT_DOUBLE_EQ(floor.y1, 0);  // the furniture stands 100 above the floor
    EXPECT_DOUBLE_EQ(left.x1, -40); // 40 from the left wall's inner face
    EXPECT_DOUBLE_EQ(back.z0, 655); // 55 behind the furniture
    // The inner faces are the default width less two walls apart: 4000 - 2 * 55 = 3890.
    EXPECT_DOUBLE_EQ(right.x0 - left.x1, 4000 - 110);
    // Walls 2500 high, a floor 4000 wide, and 4000 from the floor's front to the back wall's far
    // face all come from the defaults.
    EXPECT_DOUBLE_EQ(left.y1 - left.y0, 2500);
    EXPECT_DOUBLE_EQ(floor.x1 - floor.x0, 4000);
    EXPECT_DOUBLE_EQ(back.z1 - floor.z0, 4000);
    // The wall colour reaches wall piece 3, and the texture reaches only the floor, piece 2.
    EXPECT_EQ(f->scene.color[3], 0x00FF00u);
    EXPECT_EQ(f->attrs.textureFile[2], "texturi/pal18_fag.bmp");
    EXPECT_EQ(f->attrs.textureRepeated[2], 1);
    EXPECT_TRUE(f->attrs.textureFile[3].empty());
    // Only the appended pieces count as room pieces; the two panels stay the furniture's.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(IsRoomPiece(*f, i), i >= 2) << i;
}

TEST(Room, CentredBetweenTheWalls) {
    auto f = Cupboard();
    RoomParams p;
    double minX = 0, maxX = 0;
    // The measured extent feeds preset 1, so the gap comes from the real furniture and is not
    // assumed to start at 0.
    ASSERT_TRUE(FurnitureExtentX(*f, minX, maxX));
    p.left = RoomPresetLeft(1, minX, maxX, p.width, p.wall, 0);
    AddRoom(*f, p);
    // The gap from the left wall's inner face to the left panel is compared with the gap from the
    // right panel to the right wall.
    const double leftGap = f->scene.PieceBox(0).x0 - f->scene.PieceBox(3).x1;
    const double rightGap = f->scene.PieceBox(4).x0 - f->scene.PieceBox(1).x1;
    EXPECT_DOUBLE_EQ(leftGap, rightGap);
}

TEST(Room, ASecondRoomReplacesTheFirst) {
    auto f = Cupboard();
    f->scene.current = 1;
    RoomParams p;
    p.left = 100;
    AddRoom(*f, p);
    // A piece added after the room stays, and keeps being current.
    f->scene.AddBox(18, 1000, 0, 764, 18, 580);
    f->pieceNames.push_back("Polita");
    f->attrs.materialCode[6] = "PAL18";
    f->scene.current = 6;
    double minX = 0, maxX = 0;
    // The extent still reads 0..800, because room pieces are left out and the shelf lies between
    // the panels.
    ASSERT_TRUE(FurnitureExtentX(*f, minX, maxX));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(maxX, 800);

    p.left = 1000;
    p.walls.color = 0x0000FF;
    // The old floor and walls at 2..5 are removed, the shelf moves from 6 to 2, and the new room
    // is appended at 3..6, so there are 7 pieces again.
    const EditResult r = AddRoom(*f, p);
    EXPECT_EQ(r.firstNewPiece, 3);
    ASSERT_EQ(f->scene.pieceCount, 7);
    // Each box holds 24 points, so 7 boxes give 168; points left over from the old room would
    // raise the count.
    EXPECT_EQ(f->scene.pointCount, 7 * 24);
    for (const char* n : kRoomPieceNames) EXPECT_EQ(CountNamed(*f, n), 1) << n;
    EXPECT_EQ(f->pieceNames[2], "Polita");
    EXPECT_EQ(f->attrs.materialCode[2], "PAL18"); // the tables moved with the names
    // The current index follows the shelf from 6 to 2.
    EXPECT_EQ(f->scene.current, 2);
    // Placed from the furniture, not from the old room: no wall through it.
    const auto leftWall = f->scene.PieceBox(4), rightWall = f->scene.PieceBox(5);
    // A left gap of 1000 from the furniture's minimum x of 0 puts the wall's inner face at -1000.
    EXPECT_DOUBLE_EQ(leftWall.x1, -1000);
    EXPECT_GT(rightWall.x0, 800);
    // The new colour lands on the left wall, which is now piece 4.
    EXPECT_EQ(f->scene.color[4], 0x0000FFu);
}

// Each refusal names the field to correct; the room's boxes are checked as
// the scene would store them around the furniture.
TEST(Room, SizesAndPositionsPastTheLimitNameTheirField) {
    using F = RoomField;
    const char* kSize = "trebuie sa fie de cel putin o sutime de mm si cel mult 1000000 mm";
    const char* kPosition = "trebuie sa fie intre -1000000 si 1000000 mm";
    const char* kOut = "camera ar iesi din limita de 1000000 mm fata de origine";
    const struct {
        const char* what;
        void (*change)(RoomParams&);
        F field;
        const char* why;
    } cases[] = {
        {"width 1e300", [](RoomParams& p) { p.width = 1e300; }, F::Width, kSize},
        {"width past the limit", [](RoomParams& p) { p.width = 1000001; }, F::Width, kSize},
        {"no height", [](RoomParams& p) { p.height = 0; }, F::Height, kSize},
        {"NaN depth", [](RoomParams& p) { p.depth = std::nan(""); }, F::Depth, kSize},
        {"negative walls", [](RoomParams& p) { p.wall = -55; }, F::Wall, kSize},
        // Too thin to cut: the walls' own field, not the position they would shift.
        {"walls 1e-320", [](RoomParams& p) { p.wall = 1e-320; }, F::Wall, kSize},
        {"walls 0.005", [](RoomParams& p) { p.wall = 0.005; }, F::Wall, kSize},
        {"height 0.009", [](RoomParams& p) { p.height = 0.009; }, F::Height, kSize},
        {"left past the limit", [](RoomParams& p) { p.left = -1000001; }, F::Left, kPosition},
        {"back 1e300", [](RoomParams& p) { p.back = 1e300; }, F::Back, kPosition},
        {"thinner than two walls", [](RoomParams& p) { p.width = 100; }, F::Width,
         "camera trebuie sa fie mai lata decat doi pereti"},
        {"shallower than a wall", [](RoomParams& p) { p.depth = 55; }, F::Depth,
         "camera trebuie sa fie mai adanca decat un perete"},
        {"side walls 0.005 deep", [](RoomParams& p) { p.depth = 55.005; }, F::Depth,
         "camera trebuie sa fie mai adanca decat un perete"},
        {"the left wall past the limit", [](RoomParams& p) { p.left = 999990; }, F::Left, kOut},
        {"the floor past the limit", [](RoomParams& p) { p.bottom = -999990; }, F::Bottom, kOut},
        {"the walls past the limit in depth", [](RoomParams& p) { p.back = -999000; }, F::Back, kOut},
    };
    // Each case starts from default RoomParams with one field changed, so the refusal can only
    // come from that field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Cupboard();
        // A full copy taken before the call; comparing against it proves a refused AddRoom changes
        // nothing.
        const auto before = std::make_unique<Furniture>(*f);
        RoomParams p;
        c.change(p);
        const FieldRefusal r = CheckRoom(*f, p);
        // The field is reported as the enum's integer value, which also indexes kRoomFieldLabels
        // for the message.
        EXPECT_EQ(r.field, int(c.field));
        EXPECT_EQ(r.message,
                  std::string("Valoare invalida in campul \"") + kRoomFieldLabels[int(c.field)] + "\": " + c.why + ".");
        EXPECT_EQ(AddRoom(*f, p).newPieces, 0);
        EXPECT_TRUE(*f == *before);
    }
    // Unchanged defaults pass with an empty message.
    EXPECT_EQ(CheckRoom(*Cupboard(), RoomParams{}).message, "");
}

TEST(Room, RefusedWithoutRoomOrPlace) {
    // A furniture with no pieces at all gets the same refusals.
    auto f = std::make_unique<Furniture>();
    f->scene.Init();
    RoomParams bad;
    bad.width = 100; // thinner than two walls
    EXPECT_EQ(AddRoom(*f, bad).newPieces, 0);
    RoomParams nan;
    nan.height = std::nan("");
    // RoomFits also refuses what CheckRoom would, here a NaN height.
    EXPECT_FALSE(RoomFits(*f, nan));
    // 196 furniture pieces plus the room's 4 reach 200, the count these expectations treat as
    // full.
    for (int i = 0; i < 196; ++i) f->scene.AddBox(i, 0, 0, 1, 1, 1);
    f->pieceNames.assign(196, "p");
    EXPECT_TRUE(RoomFits(*f, RoomParams{}));
    AddRoom(*f, RoomParams{});
    EXPECT_EQ(f->scene.pieceCount, 200);
    // Full, but the room made before makes place for the new one.
    EXPECT_TRUE(RoomFits(*f, RoomParams{}));
    // The four old room pieces are freed first, so the count stays at 200.
    EXPECT_EQ(AddRoom(*f, RoomParams{}).newPieces, 4);
    EXPECT_EQ(f->scene.pieceCount, 200);
    f->pieceNames[199] = "p"; // a wall renamed is the furniture's: no place left
    // With piece 199 renamed, 197 pieces belong to the furniture and only three are room pieces,
    // so a new room needs 197 + 4 = 201.
    EXPECT_FALSE(RoomFits(*f, RoomParams{}));
    EXPECT_EQ(AddRoom(*f, RoomParams{}).newPieces, 0);
    EXPECT_EQ(f->scene.pieceCount, 200);
    // The refusal leaves names and pieces in step at 200.
    EXPECT_EQ(f->pieceNames.size(), 200u);
}

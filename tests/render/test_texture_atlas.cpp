// The texture atlas: slots per distinct file, tiling and anchoring, the
// rebuild with its notice, timer and temporary files, and what happens when a
// picture is broken or the atlas would be too large.
#include "render/TextureAtlas.h"

#include "model/AddFurniture.h"
#include "model/MobilaFile.h"
#include "model/SampleFurniture.h"

#include "platform/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>

using namespace zv;

namespace {

// Each pixel's colour tells where it came from: red = x, green = y.
QImage Coordinates(int w, int h) {
    // Blue packs the high bits of both coordinates, so pictures wider or taller than 256 stay
    // distinguishable. For example, (300, 10) gives red 44, green 10 and blue 16.
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x & 255, y & 255, (x >> 8) * 16 + (y >> 8)));
    return img;
}

QImage Solid(int w, int h, QRgb c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The atlas pixel at (x, y) counted from the top, as the picture shows it.
QRgb AtlasPixel(const AtlasPixels& p, int x, int yFromTop) {
    // Rows are stored bottom first with a stride of rowBytes, three bytes per pixel read as R, G,
    // B. For height 500 and yFromTop 0 this reads stored row 499, at offset 499 * rowBytes + 3 *
    // x.
    const unsigned char* q = p.rgb.data() +
                             static_cast<std::size_t>(p.height - 1 - yFromTop) * static_cast<std::size_t>(p.rowBytes) +
                             3 * x;
    return qRgb(q[0], q[1], q[2]);
}

// The per-channel tolerance absorbs JPEG's lossy encoding, which shifts solid colours by a few
// levels.
bool Near(QRgb a, QRgb b, int tol = 12) {
    return std::abs(qRed(a) - qRed(b)) <= tol && std::abs(qGreen(a) - qGreen(b)) <= tol &&
           std::abs(qBlue(a) - qBlue(b)) <= tol;
}

// Counts the notice calls and models the timer, so tests can check that a rebuild shows and hides
// the notice once and leaves the timer as it found it.
struct FakeWindow {
    bool timerRunning = true;
    int shown = 0, hidden = 0;
    bool noticeVisible = false;
    AtlasHooks Hooks() {
        AtlasHooks h;
        h.showNotice = [this] {
            ++shown;
            noticeVisible = true;
        };
        h.hideNotice = [this] {
            ++hidden;
            noticeVisible = false;
        };
        // Reports whether the timer was running, so restoreTimer can restart it only in that case
        // and a stopped timer stays stopped.
        h.pauseTimer = [this] {
            const bool was = timerRunning;
            timerRunning = false;
            return was;
        };
        h.restoreTimer = [this](bool was) {
            if (was) timerRunning = true;
        };
        return h;
    }
};

// Members build in declaration order, so the temporary directory exists before anything else and
// is destroyed last. opt is declared after SetUp but is still constructed before SetUp runs.
class Atlas : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<Furniture> f = std::make_unique<Furniture>();
    AtlasPixels pixels;
    FakeWindow window;
    ScopedDialogScript dialogs;

    void SetUp() override {
        f->SetSlotDefaults();
        // Points the atlas's temporary files at this test's own directory, which is where
        // TempFilesLeft looks.
        opt.tempFolder = dir.path().toStdString();
    }
    AtlasOptions opt;

    std::string Path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    // The expectation inside the helper fails the test on a bad save but still returns the path,
    // so the test keeps running.
    std::string Jpeg(const std::string& name, const QImage& img) const {
        const std::string p = Path(name);
        EXPECT_TRUE(SaveJpeg(p, img).ok);
        return p;
    }
    std::string Bmp(const std::string& name, const QImage& img) const {
        const std::string p = Path(name);
        EXPECT_TRUE(SaveBmp(p, img).ok);
        return p;
    }
    // The new piece's index is the count before AddBox adds it, and its texture file is stored
    // under that same index.
    void AddPiece(const std::string& texture) {
        const int i = f->scene.pieceCount;
        f->scene.AddBox(0, 0, 0, 100, 100, 18);
        f->attrs.textureFile[static_cast<std::size_t>(i)] = texture;
    }
    // A piece with no usable texture has index -1, as the tests below expect.
    int Index(int piece) const { return f->attrs.textureIndex[static_cast<std::size_t>(piece)]; }
    // Builds fresh hooks bound to the fake window on every call, then rebuilds into the fixture's
    // pixel buffer.
    AtlasBuildResult Rebuild() { return BuildTextureAtlas(*f, pixels, window.Hooks(), opt); }
    bool TempFilesLeft() const {
        return QFile::exists(dir.filePath(kAtlasJpegFile)) || QFile::exists(dir.filePath(kAtlasBmpFile));
    }
    // Counts only the dialog records of kind "message", ignoring any other dialogs the script
    // recorded.
    int Messages() {
        int n = 0;
        for (const auto& r : dialogs->records) n += r.what == "message";
        return n;
    }
};

} // namespace

// The extension is the last four characters lowercased, and it is empty when the name has four
// characters or fewer. So ".jpg" gives "" and "photo.jpeg" gives "jpeg", which is why IsJpegName
// rejects ".jpeg".
TEST(LowerExtension, LastFourCharactersOfLongerNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.JPG", ".jpg"}, {".jpg", ""}, {"", ""}, {"x.Bmp", ".bmp"}, {"photo.jpeg", "jpeg"}, {"DIR/A.JPG", ".jpg"}};
    for (const auto& [name, ext] : cases) EXPECT_EQ(LowerExtension(name), ext) << name;
    EXPECT_TRUE(IsJpegName("a.JPG"));
    EXPECT_FALSE(IsJpegName("a.jpeg"));
}

// Traced for 100 x 80 into 500 x 500: row 499 is picture row 79 (green 79). Each copy's bottom row
// sits 80 rows higher than the last. Row 20 is the top row of the sixth copy, and rows 0 to 19
// show picture rows 60 to 79 of a cut seventh copy.
TEST(TileBitmap, SmallPictureIsRepeatedFromTheBottomLeftCorner) {
    QImage b = Coordinates(100, 80);
    TileBitmap(b, 500, 500);
    ASSERT_EQ(b.size(), QSize(500, 500));
    // Whole copies start at the bottom-left corner: 5 across, 6.25 up, so the
    // top row is cut through the picture.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(b.pixel(100 * k, 499), qRgb(0, 79, 0)) << k;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b.pixel(0, 499 - 80 * k), qRgb(0, 79, 0)) << k;
    EXPECT_EQ(b.pixel(0, 499 - 80 * 6 + 1), qRgb(0, 0, 0)) << "the last whole copy's top row";
    EXPECT_EQ(b.pixel(0, 0), qRgb(0, 60, 0)) << "a quarter copy at the top";
    // The column wraps every 100 pixels, so x 499 shows picture column 99.
    EXPECT_EQ(b.pixel(499, 0), qRgb(99, 60, 0));
}

// Cropping keeps the bottom-left 500 x 500. Output row 0 is source row 700 - 500 = 200, and output
// row 499 is source row 699.
TEST(TileBitmap, LargePictureKeepsItsBottomLeftPart) {
    QImage b = Coordinates(600, 700);
    TileBitmap(b, 500, 500);
    ASSERT_EQ(b.size(), QSize(500, 500));
    EXPECT_EQ(b.pixel(0, 499), Coordinates(600, 700).pixel(0, 699));
    EXPECT_EQ(b.pixel(0, 0), Coordinates(600, 700).pixel(0, 200));
    EXPECT_EQ(b.pixel(499, 0), Coordinates(600, 700).pixel(499, 200));
}

// A zero target dimension leaves the picture as it was. A null picture instead becomes a white
// picture of the target size.
TEST(TileBitmap, DegenerateSizes) {
    QImage b = Coordinates(10, 10);
    TileBitmap(b, 0, 50);
    EXPECT_EQ(b.size(), QSize(10, 10)) << "nothing when the target is empty";
    QImage empty;
    TileBitmap(empty, 4, 3);
    ASSERT_EQ(empty.size(), QSize(4, 3));
    EXPECT_EQ(empty.pixel(2, 2), qRgb(255, 255, 255));
}

// Widths add up (10 + 5 = 15) and the height is the larger one (30). The first picture's column 9
// turns white from row 20 down, beneath where its 20 rows end.
TEST(AppendBitmapRight, TopAlignedAndWhiteBelowTheLowerOne) {
    QImage atlas;
    AppendBitmapRight(atlas, Solid(10, 20, qRgb(255, 0, 0)));
    ASSERT_EQ(atlas.size(), QSize(10, 20));
    AppendBitmapRight(atlas, Solid(5, 30, qRgb(0, 0, 255)));
    ASSERT_EQ(atlas.size(), QSize(15, 30));
    EXPECT_EQ(atlas.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(atlas.pixel(9, 19), qRgb(255, 0, 0));
    EXPECT_EQ(atlas.pixel(9, 20), qRgb(255, 255, 255));
    EXPECT_EQ(atlas.pixel(10, 0), qRgb(0, 0, 255));
    EXPECT_EQ(atlas.pixel(14, 29), qRgb(0, 0, 255));
}

// Slots follow the order files are first seen: a is slot 0 and b is slot 1, and repeats reuse
// them. Both the missing file and the empty name get -1 without adding a slot.
TEST_F(Atlas, OneSlotPerDistinctFileAndMissingFilesGetNone) {
    const std::string a = Jpeg("a.jpg", Solid(64, 64, qRgb(200, 30, 30)));
    const std::string b = Bmp("b.bmp", Solid(64, 64, qRgb(30, 30, 200)));
    for (const std::string& t : {a, a, b, a, Path("missing.jpg"), std::string()}) AddPiece(t);
    Rebuild();
    EXPECT_EQ(f->textures.count, 2);
    const int expected[] = {0, 0, 1, 0, -1, -1};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Index(i), expected[i]) << i;
    EXPECT_EQ(Messages(), 0) << "a missing file is not an error";
}

// Paths are compared case-sensitively, so identical pictures under two spellings take two slots.
// Two slots at the default width of 500 give the width of 1000.
TEST_F(Atlas, NamesDifferingInCaseAreTwoSlots) {
    const std::string lower = Jpeg("wood.jpg", Solid(8, 8, qRgb(120, 80, 40)));
    const std::string upper = Jpeg("WOOD.jpg", Solid(8, 8, qRgb(120, 80, 40)));
    AddPiece(lower);
    AddPiece(upper);
    AddPiece(lower);
    Rebuild();
    EXPECT_EQ(f->textures.count, 2);
    EXPECT_EQ(Index(0), 0);
    EXPECT_EQ(Index(1), 1);
    EXPECT_EQ(Index(2), 0);
    EXPECT_EQ(pixels.width, 1000);
}

// Slot 0 is 500 wide and 300 high, and slot 1 keeps the 500 x 500 default. That makes an atlas of
// 1000 x 500 with 3000 bytes per row.
TEST_F(Atlas, LayoutSizesAndOrientation) {
    // Slot 0: 100 x 80 red/green in a 500 x 300 slot; slot 1: 600 x 700 blue in 500 x 500.
    QImage small = Solid(100, 80, qRgb(220, 20, 20));
    for (int y = 64; y < 80; ++y) // the bottom 16 rows green
        for (int x = 0; x < 100; ++x) small.setPixel(x, y, qRgb(20, 220, 20));
    AddPiece(Jpeg("small.jpg", small));
    AddPiece(Bmp("big.bmp", Solid(600, 700, qRgb(20, 20, 220))));
    f->textures.requestedWidth[0] = 500;
    f->textures.requestedHeight[0] = 300;
    f->textures.repeatScale[0] = 7;
    const AtlasBuildResult r = Rebuild();
    EXPECT_TRUE(r.errors.empty());
    EXPECT_FALSE(r.direct);
    ASSERT_EQ(pixels.width, 1000);
    ASSERT_EQ(pixels.height, 500);
    EXPECT_EQ(pixels.rowBytes, 3000);
    EXPECT_EQ(pixels.rgb.size(), 3000u * 500u);
    // A picture smaller than its slot reports its own size (100 x 80). One larger than its slot
    // reports the slot's size (500 x 500), since it is cropped.
    EXPECT_EQ(f->textures.width[0], 100);
    EXPECT_EQ(f->textures.height[0], 80);
    EXPECT_EQ(f->textures.width[1], 500);
    EXPECT_EQ(f->textures.height[1], 500);
    EXPECT_EQ(f->textures.repeatScale[0], 200);
    // Slot rows start at the top of the atlas; the bytes are bottom row first.
    EXPECT_TRUE(Near(AtlasPixel(pixels, 250, 150), qRgb(220, 20, 20)));
    // Row 400 is below slot 0's 300 rows, where the atlas is filled with white.
    EXPECT_TRUE(Near(AtlasPixel(pixels, 250, 400), qRgb(255, 255, 255))) << "below the shorter slot";
    EXPECT_TRUE(Near(AtlasPixel(pixels, 750, 250), qRgb(20, 20, 220)));
    // The first bytes are the atlas's bottom-left pixel (white under slot 0),
    // the last row its top (red).
    EXPECT_TRUE(Near(qRgb(pixels.rgb[0], pixels.rgb[1], pixels.rgb[2]), qRgb(255, 255, 255)));
    const unsigned char* top = pixels.rgb.data() + 499 * 3000;
    EXPECT_TRUE(Near(qRgb(top[0], top[1], top[2]), qRgb(220, 20, 20)));
    // The picture's bottom (green) lies on the slot's bottom rows, ending at 299.
    EXPECT_TRUE(Near(AtlasPixel(pixels, 50, 292), qRgb(20, 220, 20), 30));
    EXPECT_TRUE(Near(AtlasPixel(pixels, 50, 276), qRgb(220, 20, 20), 30));
    EXPECT_TRUE(Near(AtlasPixel(pixels, 50, 292 - 80), qRgb(20, 220, 20), 30));
    EXPECT_FALSE(TempFilesLeft());
}

// 333 pixels take 999 bytes, so each row is padded to 1000. Seven rows make 7000 bytes.
TEST_F(Atlas, OddSlotWidthIsPaddedPerRow) {
    AddPiece(Bmp("odd.bmp", Solid(40, 40, qRgb(90, 90, 90))));
    f->textures.requestedWidth[0] = 333;
    f->textures.requestedHeight[0] = 7;
    Rebuild();
    ASSERT_EQ(pixels.width, 333);
    EXPECT_EQ(pixels.rowBytes, 1000);
    EXPECT_EQ(pixels.rgb.size(), 7000u);
    // The last column of the bottom row is still inside the tiled grey picture.
    EXPECT_TRUE(Near(AtlasPixel(pixels, 332, 6), qRgb(90, 90, 90)));
}

// Runs the same case with the timer running and with it stopped. The notice is shown and hidden
// once, and the timer state is kept, even when no slot loads.
TEST_F(Atlas, NoTexturesLeavesNoFileAndTheTimerAsItWas) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        window.timerRunning = running;
        window.shown = window.hidden = 0;
        AddPiece(Path("absent.bmp"));
        // Twelve bytes are a 2 x 2 atlas at 3 bytes per pixel. The rebuild must clear them.
        pixels.rgb.assign(12, 1); // an earlier atlas is dropped
        pixels.width = pixels.height = 2;
        Rebuild();
        EXPECT_TRUE(pixels.Empty());
        EXPECT_EQ(f->textures.count, 0);
        EXPECT_EQ(window.timerRunning, running);
        EXPECT_EQ(window.shown, 1);
        EXPECT_EQ(window.hidden, 1);
        EXPECT_FALSE(TempFilesLeft());
    }
}

// The broken file is seen first, so it holds slot 0 and the good file gets slot 1. Slot 0 still
// takes atlas width but stays white, and only the pieces naming the broken file drop to -1.
TEST_F(Atlas, BrokenPictureIsReportedAndOnlyItsPiecesLoseTheTexture) {
    const std::string good = Jpeg("good.jpg", Solid(50, 50, qRgb(10, 160, 10)));
    const std::string whole = Jpeg("whole.jpg", Solid(300, 300, qRgb(10, 10, 160)));
    // A truncated copy: half of the file.
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const std::string broken = Path("broken.jpg");
    // Writes only the first half of the valid JPEG's bytes.
    std::ofstream(broken, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size() / 2));
    AddPiece(broken);
    AddPiece(good);
    AddPiece(broken);
    window.timerRunning = true;
    const AtlasBuildResult r = Rebuild();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find("broken.jpg"), std::string::npos);
    EXPECT_EQ(Messages(), 1);
    // One error-kind dialog, matching the single entry in the result's error list.
    EXPECT_EQ(dialogs->records[0].kind, MsgKind::Error);
    EXPECT_EQ(Index(0), -1);
    EXPECT_EQ(Index(1), 1);
    EXPECT_EQ(Index(2), -1);
    ASSERT_EQ(pixels.width, 1000);
    EXPECT_TRUE(Near(AtlasPixel(pixels, 250, 250), qRgb(255, 255, 255))) << "the broken slot stays white";
    EXPECT_TRUE(Near(AtlasPixel(pixels, 750, 250), qRgb(10, 160, 10)));
    EXPECT_TRUE(window.timerRunning);
    EXPECT_FALSE(window.noticeVisible);
    EXPECT_FALSE(TempFilesLeft());
}

// The loader's exception escapes the rebuild, but the notice is still hidden exactly once, the
// timer restarts and no temporary file remains.
TEST_F(Atlas, AnExceptionStillHidesTheNoticeAndRestoresTheTimer) {
    AddPiece(Jpeg("a.jpg", Solid(8, 8, qRgb(1, 2, 3))));
    opt.loader = [](const std::string&, QImage&) -> PictureResult { throw std::runtime_error("disk gone"); };
    window.timerRunning = true;
    EXPECT_THROW(Rebuild(), std::runtime_error);
    EXPECT_TRUE(window.timerRunning);
    EXPECT_FALSE(window.noticeVisible);
    EXPECT_EQ(window.hidden, 1);
    EXPECT_FALSE(TempFilesLeft());
}

TEST_F(Atlas, PictureOfNoPixelsIsAnErrorNotADivision) {
    AddPiece(Jpeg("a.jpg", Solid(8, 8, qRgb(1, 2, 3))));
    // The loader reports success but hands back a null picture. The rebuild must still treat this
    // as an error.
    opt.loader = [](const std::string&, QImage& img) -> PictureResult {
        img = QImage();
        return {true, {}};
    };
    const AtlasBuildResult r = Rebuild();
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0], "Textura nu poate fi incarcata:\nPoza din fisierul \"" + f->attrs.textureFile[0] +
                               "\" nu are niciun punct.");
    EXPECT_EQ(Index(0), -1);
    // With the only slot unusable, the pixel buffer stays empty, just as when there are no
    // textures.
    EXPECT_TRUE(pixels.Empty()) << "no slot loaded: nothing to hand to OpenGL";
    EXPECT_FALSE(TempFilesLeft());
}

// Requested sizes below 1 become 1, and oversized ones become kMaxSlotSide. The clamped values are
// written back into the slot table.
TEST_F(Atlas, ZeroAndAbsurdRequestedSizesAreClamped) {
    AddPiece(Jpeg("a.jpg", Solid(8, 8, qRgb(200, 0, 0))));
    AddPiece(Jpeg("b.jpg", Solid(8, 8, qRgb(0, 200, 0))));
    f->textures.requestedWidth[0] = 0;
    f->textures.requestedHeight[0] = -5;
    f->textures.requestedWidth[1] = 2000000000;
    f->textures.requestedHeight[1] = 3;
    Rebuild();
    EXPECT_EQ(f->textures.requestedWidth[0], 1);
    EXPECT_EQ(f->textures.requestedHeight[0], 1);
    EXPECT_EQ(f->textures.requestedWidth[1], kMaxSlotSide);
    // Atlas width is 1 + kMaxSlotSide, and its height is the larger of 1 and 3.
    EXPECT_EQ(pixels.width, 1 + kMaxSlotSide);
    EXPECT_EQ(pixels.height, 3);
    // The 8-pixel picture is cropped to its 1-pixel slot.
    EXPECT_EQ(f->textures.width[0], 1);
}

// Three default 500-wide slots make 1500, over the 1024 limit. The atlas is scaled to 1024 wide,
// its 500 height stays, and one message is shown.
TEST_F(Atlas, AtlasLargerThanTheTextureLimitIsScaledWithAMessage) {
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    for (int k = 0; k < 3; ++k) AddPiece(Jpeg("s" + std::to_string(k) + ".jpg", Solid(64, 64, colours[k])));
    opt.maxTextureSize = 1024;
    const AtlasBuildResult r = Rebuild();
    EXPECT_TRUE(r.scaled);
    EXPECT_EQ(Messages(), 1);
    ASSERT_EQ(pixels.width, 1024);
    EXPECT_EQ(pixels.height, 500);
    // Each slot keeps its share of the width: 1024 * 500 / 1500.
    EXPECT_TRUE(Near(AtlasPixel(pixels, 170, 100), colours[0]));
    EXPECT_TRUE(Near(AtlasPixel(pixels, 512, 100), colours[1]));
    EXPECT_TRUE(Near(AtlasPixel(pixels, 860, 100), colours[2]));
    // Scaling affects only the built pixels. The requested slot sizes keep their values.
    EXPECT_EQ(f->textures.requestedWidth[0], 500) << "the stored slot sizes stay";
}

// Seventeen slots at the largest slot width exceed kMaxJpegSide, so the atlas is scaled down to
// that width. It still goes through the temporary file rather than the direct handover.
TEST_F(Atlas, AtlasWiderThanJpegIsScaledNotWrittenHalfWay) {
    for (int k = 0; k < 17; ++k) {
        AddPiece(Jpeg("w" + std::to_string(k) + ".jpg", Solid(16, 16, qRgb(10 * k, 100, 100))));
        f->textures.requestedWidth[static_cast<std::size_t>(k)] = kMaxSlotSide;
        f->textures.requestedHeight[static_cast<std::size_t>(k)] = 2;
    }
    const AtlasBuildResult r = Rebuild();
    EXPECT_TRUE(r.scaled);
    EXPECT_EQ(pixels.width, kMaxJpegSide);
    EXPECT_FALSE(r.direct);
    // All 17 slots keep their pieces after scaling.
    EXPECT_EQ(f->textures.count, 17);
    EXPECT_EQ(Index(16), 16);
}

// When the temporary folder does not exist, the rebuild reports direct and still fills the pixel
// buffer and the slot indices.
TEST_F(Atlas, UnwritableFolderHandsThePixelsOverDirectly) {
    AddPiece(Jpeg("a.jpg", Solid(32, 32, qRgb(30, 140, 30))));
    opt.tempFolder = Path("no/such/folder");
    const AtlasBuildResult r = Rebuild();
    EXPECT_TRUE(r.direct);
    ASSERT_EQ(pixels.width, 500);
    EXPECT_TRUE(Near(AtlasPixel(pixels, 10, 10), qRgb(30, 140, 30)));
    EXPECT_EQ(Index(0), 0);
}

TEST_F(Atlas, TwoHundredDistinctTexturesFillEverySlot) {
    // One piece per slot, each with a picture of its own colour, in 16 x 16 slots.
    const auto colour = [](int k) { return qRgb((k * 53) % 256, k % 2 ? 220 : 30, (k * 29) % 256); };
    for (int k = 0; k < kMaxTextureSlots; ++k) {
        AddPiece(Bmp("t" + std::to_string(k) + ".bmp", Solid(8, 8, colour(k))));
        f->textures.requestedWidth[static_cast<std::size_t>(k)] = 16;
        f->textures.requestedHeight[static_cast<std::size_t>(k)] = 16;
    }
    ASSERT_EQ(f->scene.pieceCount, kMaxTextureSlots);
    const AtlasBuildResult r = Rebuild();
    EXPECT_TRUE(r.errors.empty());
    EXPECT_EQ(f->textures.count, kMaxTextureSlots);
    EXPECT_EQ(Index(0), 0);
    EXPECT_EQ(Index(kMaxTextureSlots - 1), kMaxTextureSlots - 1);
    EXPECT_EQ(f->textures.width[kMaxTextureSlots - 1], 8);
    // Every slot is 16 wide and 16 high, so slot k starts at column 16 * k, and each sample is
    // taken at its centre.
    ASSERT_EQ(pixels.width, 16 * kMaxTextureSlots);
    ASSERT_EQ(pixels.height, 16);
    for (int k = 0; k < kMaxTextureSlots; ++k)
        EXPECT_TRUE(Near(AtlasPixel(pixels, 16 * k + 8, 8), colour(k))) << "slot " << k;
    EXPECT_FALSE(TempFilesLeft());
}

// UpdatePieceTexture returns true only when a piece now needs a file that has no slot yet. A file
// already in a slot is reused at once, and a missing file leaves the old index.
TEST_F(Atlas, UpdatePieceTextureReusesASlotOrAsksForARebuild) {
    const std::string a = Jpeg("a.jpg", Solid(8, 8, qRgb(1, 2, 3)));
    const std::string b = Jpeg("b.jpg", Solid(8, 8, qRgb(3, 2, 1)));
    AddPiece(a);
    AddPiece(b);
    AddPiece(std::string());
    Rebuild();
    ASSERT_EQ(Index(1), 1);
    f->attrs.textureFile[2] = b;
    EXPECT_FALSE(UpdatePieceTexture(*f, 2));
    EXPECT_EQ(Index(2), 1);
    f->attrs.textureFile[2] = Path("missing.jpg");
    EXPECT_FALSE(UpdatePieceTexture(*f, 2));
    EXPECT_EQ(Index(2), 1) << "a missing file changes nothing";
    f->attrs.textureFile[2] = Jpeg("c.jpg", Solid(8, 8, qRgb(9, 9, 9)));
    EXPECT_TRUE(UpdatePieceTexture(*f, 2));
    // Piece 7 does not exist with three pieces, so the call returns false and changes nothing.
    EXPECT_FALSE(UpdatePieceTexture(*f, 7)) << "no such piece";
}

// Checks slot merging when one furniture is added to another. A file both share keeps the open
// furniture's size, and files only the added one uses come in with its sizes. The result must also
// survive a save and reopen.
TEST_F(Atlas, AnAddedFurnitureKeepsItsTextureEntriesAndTheSharedFileKeepsTheOpenOnes) {
    const std::string stejar = Jpeg("stejar.jpg", Solid(64, 64, qRgb(150, 100, 50)));
    const std::string nuc = Jpeg("nuc.jpg", Solid(64, 64, qRgb(90, 60, 30)));
    const std::string wenge = Jpeg("wenge.jpg", Solid(64, 64, qRgb(40, 30, 20)));
    const std::string alb = Jpeg("alb.jpg", Solid(64, 64, qRgb(250, 250, 250)));
    struct Size {
        int w, h;
        bool operator==(const Size&) const = default;
    };
    // The open furniture: the carcass in stejar at 400 x 300, the doors in nuc at 500 x 500.
    *f = samples::MakeDulap();
    for (int i : {0, 1, 2, 3, 4}) f->attrs.textureFile[static_cast<std::size_t>(i)] = stejar;
    for (int i : {8, 9}) f->attrs.textureFile[static_cast<std::size_t>(i)] = nuc;
    f->textures.requestedWidth[0] = 400;
    f->textures.requestedHeight[0] = 300;
    Rebuild();
    ASSERT_EQ(f->textures.count, 2);
    // The added one: its sides in stejar too but at 256 x 256, the top in
    // wenge at 200 x 100, the drawer fronts in alb at 256 x 128.
    Furniture comoda = samples::MakeComoda();
    for (int i : {0, 1}) comoda.attrs.textureFile[static_cast<std::size_t>(i)] = stejar;
    comoda.attrs.textureFile[2] = wenge;
    for (int i : {6, 7, 8}) comoda.attrs.textureFile[static_cast<std::size_t>(i)] = alb;
    // The added furniture's own slot table lists its three files in the order its pieces first use
    // them.
    const Size own[] = {{256, 256}, {200, 100}, {256, 128}}; // its slots: stejar, wenge, alb
    comoda.textures.count = 3;
    for (std::size_t k = 0; k < 3; ++k) {
        comoda.textures.requestedWidth[k] = own[k].w;
        comoda.textures.requestedHeight[k] = own[k].h;
    }
    const StagedFurniture staged = StageFurniture(CaptureMobilaFile(comoda, 0), 0, AddPosition::Dreapta, *f);
    const int n0 = f->scene.pieceCount;

    // The note lists only stejar, the one file both use at different sizes, giving the open
    // furniture's size first and the added file's second.
    EXPECT_EQ(SharedTextureNote(staged.file, *f),
              "Mobila adaugata foloseste texturi ale mobilei curente la alta marime. Piesele ei le primesc la "
              "marimea din mobila curenta:\n" +
                  stejar + ": 400 x 300 (in fisierul adaugat 256 x 256)");
    // After the add there are four slots: stejar, nuc, wenge and alb. Their widths sum to 400 +
    // 500 + 200 + 256 = 1356.
    ASSERT_EQ(AddFurniture(*f, staged.file, staged.offsets).newPieces, 9);
    const auto expected = [&](const std::string& file) {
        if (file == stejar) return Size{400, 300};
        if (file == nuc) return Size{500, 500};
        if (file == wenge) return Size{200, 100};
        return Size{256, 128};
    };
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(f->textures.count, 4);
        for (int i = 0; i < f->scene.pieceCount; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            const std::string& file = f->attrs.textureFile[ii];
            // Pieces with no texture, or with a file the sample names that is not on disk, must
            // have no slot.
            if (file != stejar && file != nuc && file != wenge && file != alb) {
                EXPECT_EQ(Index(i), -1) << i << " " << file; // none, or the sample's missing picture
                continue;
            }
            ASSERT_GE(Index(i), 0) << i;
            const auto k = static_cast<std::size_t>(Index(i));
            EXPECT_EQ((Size{f->textures.requestedWidth[k], f->textures.requestedHeight[k]}), expected(file))
                << "piece " << i << " " << f->pieceNames[ii];
        }
        EXPECT_EQ(pixels.width, 400 + 500 + 200 + 256);
    };
    Rebuild();
    // Added piece 2 uses wenge, the first file new to the open furniture, so it takes slot 2.
    // Added piece 6 uses alb, which takes slot 3.
    EXPECT_EQ(Index(n0 + 2), 2); // wenge, the first new file
    EXPECT_EQ(Index(n0 + 6), 3);
    check("after the add");

    // Saved and opened again, each piece finds the same entry.
    const MobilaFile saved = DecodeMobilaFile(EncodeMobilaFile(CaptureMobilaFile(*f, 0)));
    *f = Furniture{};
    f->scene.Init();
    f->SetSlotDefaults();
    ReplaceWithMobilaFile(saved, *f);
    Rebuild();
    check("saved and opened");
}

// A 5 x 3 BMP loads with rows of 15 bytes padded to 16. The first pixel's bytes read 1 and 3 at
// offsets 0 and 2, the same R, G, B order AtlasPixel reads.
TEST_F(Atlas, LoadBitmapFileChecksTheHeader) {
    const std::string good = Bmp("g.bmp", Solid(5, 3, qRgb(1, 2, 3)));
    AtlasPixels px;
    ASSERT_TRUE(LoadBitmapFile(good, px).ok);
    EXPECT_EQ(px.width, 5);
    EXPECT_EQ(px.rowBytes, 16);
    EXPECT_EQ(px.rgb[0], 1);
    EXPECT_EQ(px.rgb[2], 3);
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Each failure in the picture readers' words, naming the file.
    const std::string named = "Poza din fisierul \"" + Path("c.bmp") + "\"";
    const struct {
        std::size_t cut;
        std::string error;
    } cuts[] = {
        {0, named + " nu poate fi citita: nu este o poza BMP valida."},
        {30, named + " este deteriorata sau incompleta."},
        {54, named + " este deteriorata sau incompleta."},
        {bytes.size() - 1, named + " este deteriorata sau incompleta."},
    };
    // Each truncation rewrites c.bmp from the valid bytes. An empty file is rejected as not a BMP;
    // cuts inside the 54-byte file and info header, and one byte short of the end, are reported as
    // damaged. Every failure leaves the output empty.
    for (const auto& c : cuts) {
        std::ofstream(Path("c.bmp"), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(c.cut));
        AtlasPixels out;
        const PictureResult r = LoadBitmapFile(Path("c.bmp"), out);
        EXPECT_FALSE(r.ok) << c.cut;
        EXPECT_EQ(r.error, c.error) << c.cut;
        EXPECT_TRUE(out.Empty());
    }
    std::string eightBit = bytes;
    // Offset 28 holds the BMP bits-per-pixel field, so this makes an otherwise intact file claim 8
    // bits per pixel. The reader rejects it as a kind of BMP it does not know.
    eightBit[28] = 8;
    std::ofstream(Path("e.bmp"), std::ios::binary)
        .write(eightBit.data(), static_cast<std::streamsize>(eightBit.size()));
    AtlasPixels out;
    EXPECT_EQ(LoadBitmapFile(Path("e.bmp"), out).error,
              "Poza din fisierul \"" + Path("e.bmp") +
                  "\" nu poate fi citita: este un fel de BMP pe care programul nu il cunoaste.");
    // A path that cannot be opened gets its own message, different from the one for a damaged
    // file.
    EXPECT_EQ(LoadBitmapFile(Path("lipsa.bmp"), out).error, "Nu pot deschide fisierul \"" + Path("lipsa.bmp") + "\".");
}

/*
 * Tests the slide player's form and its JPEG reader with gtest. The Slides fixture moves the
 * working folder into a fresh temporary one and writes numbered 16 x 8 pictures whose red level is
 * 40 times their number, so Red tells which slide the form holds; each test writes its pictures
 * before it builds the TForm1. The form is driven by mouse clicks and by calling Timer1Timer
 * directly, and read back through Panel2's number, Timer1's state and BitBtn1's caption. The
 * second half feeds damaged, oversized and many-scan files to DecodeJpegData and DecodeJpegFile
 * and checks each exact message, the decoded size and the growth of peak memory.
 */
#include "support/LocaleText.h"
#include "TForm1.h"

#include "Jpeg.h"
#include "JpegFixtures.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

using demo::TForm1;

namespace {
// A plain-colour JPEG written with libjpeg for the fixtures.
void WriteJpeg(const QString& path, int w, int h, unsigned char r, unsigned char g, unsigned char b) {
    // ASSERT_NE in this void helper returns on failure, so the encoder never gets a null file.
    std::FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    ASSERT_NE(f, nullptr);
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    jpeg_stdio_dest(&c, f);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    // Every pixel has the same colour, so one row is filled once and written again for each
    // scanline.
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    for (int x = 0; x < w; ++x) {
        row[x * 3] = r;
        row[x * 3 + 1] = g;
        row[x * 3 + 2] = b;
    }
    while (c.next_scanline < c.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    // finish_compress flushes the last data into f, so f is closed only after it and after
    // destroy.
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::fclose(f);
}

// A folder of numbered pictures made current for the test.
class Slides : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder is saved first so TearDown can go back to it; an invalid temporary folder
        // stops the test before the current folder changes.
        old_ = QDir::currentPath();
        ASSERT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    void TearDown() override { QDir::setCurrent(old_); }
    void Make(std::initializer_list<int> numbers) {
        // Red levels: 1 gives 40, 3 gives 120, 5 gives 200; the byte cast wraps from 7 on (280
        // becomes 24). Green and blue stay 0.
        for (int n : numbers) WriteJpeg(QString::number(n) + ".jpg", 16, 8, static_cast<unsigned char>(n * 40), 0, 0);
    }
    // Destroyed after TearDown has left the folder, which removes it together with its pictures.
    QTemporaryDir dir_;
    QString old_;
};

// Pixel (4, 4) lies inside each 16 x 8 slide; JPEG loss is why most checks allow 2 either way.
int Red(const TForm1& f) { return qRed(f.Image1->image.pixel(4, 4)); }
} // namespace

TEST_F(Slides, EmptyFolder) {
    TForm1 f;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Demo Zarvelo v2.02");
    EXPECT_TRUE(f.Image1->image.isNull());
    EXPECT_TRUE(f.Timer1->isActive());
    // With no 1.jpg, the first tick stops the show and the caption is back to Play.
    f.Timer1Timer();
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_EQ(f.BitBtn1->text(), "Play");
    f.Button5Click();
    EXPECT_EQ(f.Panel2->text(), "1");
}

TEST_F(Slides, RunWithAGap) {
    // 4.jpg is missing, so the show runs 1 to 3 and 5 is never reached.
    Make({1, 2, 3, 5});
    TForm1 f;
    f.show();
    EXPECT_EQ(Red(f), 40);
    QTest::mouseClick(f.Button2, Qt::LeftButton); // "<" at 1 stays and reloads 1
    EXPECT_EQ(f.Panel2->text(), "1");
    QTest::mouseClick(f.Button5, Qt::LeftButton); // ">>" stops before the gap
    EXPECT_EQ(f.Panel2->text(), "3");
    EXPECT_NEAR(Red(f), 120, 2);
    QTest::mouseClick(f.Button4, Qt::LeftButton); // ">" at the end stays
    EXPECT_EQ(f.Panel2->text(), "3");
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    EXPECT_EQ(f.Panel2->text(), "1");
    f.Timer1Timer();
    f.Timer1Timer();
    EXPECT_EQ(f.Panel2->text(), "3");
    f.Timer1Timer(); // 4 is missing: the show is over, the last picture stays
    // The counter returns to 1 while the picture of 3 (red 120) stays on screen.
    EXPECT_EQ(f.Panel2->text(), "1");
    EXPECT_FALSE(f.Timer1->isActive());
    EXPECT_NEAR(Red(f), 120, 2);
    EXPECT_EQ(f.BitBtn1->text(), "Play");
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton); // "Play" shows 1 and runs again
    EXPECT_EQ(f.BitBtn1->text(), "Pauza");
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_NEAR(Red(f), 40, 2);
    QTest::mouseClick(f.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(f.Timer1->isActive());
}

TEST_F(Slides, TheIntervalPanelShowsItsWordsWhole) {
    TForm1 f;
    f.show();
    // Both labels are looked up by object name inside Panel1, so renaming them fails the ASSERT
    // below.
    const auto* interval = f.Panel1->findChild<QLabel*>("Label1");
    const auto* sec = f.Panel1->findChild<QLabel*>("Label2");
    ASSERT_TRUE(interval && sec);
    for (const QLabel* l : {interval, sec}) {
        // A label at least as wide as its text's advance shows the word unclipped.
        EXPECT_GE(l->width(), QFontMetrics(l->font()).horizontalAdvance(l->text())) << l->text().toStdString();
        EXPECT_TRUE(f.Panel1->rect().contains(l->geometry())) << l->text().toStdString();
    }
    EXPECT_EQ(interval->text(), "Interval:");
    // Side by side, none covering another.
    EXPECT_LE(interval->geometry().right(), f.Edit1->geometry().left());
    EXPECT_LE(f.Edit1->geometry().right(), sec->geometry().left());
    EXPECT_LE(f.Panel1->geometry().right(), f.Panel2->geometry().left());
    EXPECT_EQ(f.Panel1->geometry().left(), 144);
}

TEST_F(Slides, IntervalField) {
    TForm1 f;
    // Rows run in order on one form, so an expected value equal to the row before, as 2500 for
    // "abc", is the interval that row left; 0.0015 s is 1.5 ms, expected as 2.
    const struct {
        const char* text;
        int ms;
    } cases[] = {
        {"2.5", 2500}, {"abc", 2500}, {"1", 1000}, {"0", 1000}, {"-3", 1000}, {"0.0015", 2}, {"1e99", 2},
    };
    for (const auto& c : cases) {
        f.Edit1->setText(QString::fromStdString(WithSystemSeparator(c.text)));
        EXPECT_EQ(f.Timer1->interval(), c.ms) << c.text;
    }
    // "." is read under every system separator, as in every number field;
    // two separators, or two signs, make no number.
    const struct {
        const char* text;
        int ms;
    } typed[] = {{"3.5", 3500}, {"1.000,5", 3500}, {"1,000.5", 3500}, {"+-2", 3500}, {"+4", 4000}, {"0.25", 250}};
    for (const auto& c : typed) {
        // Set as written, without the separator swap: "1.000,5", "1,000.5" and "+-2" keep 3500
        // from "3.5", while "+4" shows a single leading plus is taken.
        f.Edit1->setText(c.text);
        EXPECT_EQ(f.Timer1->interval(), c.ms) << c.text;
    }
    f.Edit1->setText(QString::fromStdString(WithSystemSeparator("1.5")));
    EXPECT_EQ(f.Timer1->interval(), 1500);
}

// ---- damaged and oversized pictures ----

namespace {
using fixtures::Bytes;

// Decodes through the player's reader as a slide of an 800 x 600 box.
struct Decoded {
    bool ok = false;
    QImage image;
    std::string error;
};
// With the 800 x 600 box the reader may pick a reduced scale; the 96 x 64 cases below still come
// out full size.
Decoded DecodeAsSlide(const Bytes& b) {
    Decoded d;
    d.ok = demo::DecodeJpegData(b.data(), b.size(), d.image, d.error, QSize(800, 600));
    return d;
}
} // namespace

TEST_F(Slides, UnreadablePictureGivesOneMessageAndTheShowGoesOn) {
    Make({1, 3});
    const Bytes whole = fixtures::DetailedJpeg(320, 240);
    const std::size_t scan = fixtures::ScanDataStart(whole);
    // The cut below falls halfway through the scan data, so it lands inside entropy-coded data and
    // not in the headers.
    ASSERT_GT(whole.size() - scan, 2000u) << "most of the file is scan data";
    const struct {
        const char* what;
        Bytes bytes;
        const char* after; // after 'Poza din fisierul "2.jpg"'
    } cases[] = {
        {"cut inside its scan data",
         Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(scan + (whole.size() - scan) / 2)),
         " este deteriorata sau incompleta."},
        {"thousands of scans", fixtures::ManyScanJpeg(64, 64, 3, 2000),
         " nu poate fi citita: este o poza JPEG progresiva cu prea multe treceri (cel mult 100)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites 2.jpg and builds a new form, so no message carries over between
        // cases.
        fixtures::WriteFile("2.jpg", c.bytes);
        TForm1 f;
        std::vector<std::string> errors;
        // Set before show, so a message from the very first picture would also be collected
        // instead of shown.
        f.showError = [&](const std::string& e) { errors.push_back(e); };
        f.show();
        // One tick moves from 1 to the broken 2; the counter shows 2 although nothing new is
        // drawn.
        f.Timer1Timer();
        EXPECT_EQ(f.Panel2->text(), "2");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], std::string("Poza din fisierul \"2.jpg\"") + c.after);
        EXPECT_NEAR(Red(f), 40, 2) << "no half-grey picture replaces the last good one";
        EXPECT_TRUE(f.Timer1->isActive());
        f.Timer1Timer();
        EXPECT_EQ(f.Panel2->text(), "3");
        EXPECT_NEAR(Red(f), 120, 2);
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST(PlayerJpeg, MessagesAreRomanianAndNameTheFile) {
    QTemporaryDir dir;
    const Bytes whole = fixtures::DetailedJpeg(64, 64);
    const auto cut = [&](std::size_t n) {
        return Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    };
    Bytes sevenBits = whole; // a sample precision no decoder takes
    // After FF C0 come two length bytes, so offset 4 is the sample precision; WithSize writes
    // height and width at offsets 5 to 8.
    sevenBits[fixtures::FindMarker(whole, {0xC0}) + 4] = 7;
    const struct {
        const char* name;
        Bytes bytes;
        const char* after; // after 'Poza din fisierul "<file>"'
    } cases[] = {
        {"1.jpg", cut(fixtures::ScanDataStart(whole) + 40), " este deteriorata sau incompleta."},
        {"2.jpg", cut(40), " este deteriorata sau incompleta."},
        {"3.jpg", sevenBits, " nu poate fi citita: este un fel de JPEG pe care programul nu il cunoaste."},
        {"4.jpg", {'B', 'M', 'n', 'u'}, " nu poate fi citita: nu este o poza JPEG valida."},
        {"5.jpg", fixtures::WithSize(whole, 30000, 30000),
         " este prea mare: 30000 x 30000 pixeli (cel mult 64 megapixeli)."},
        {"6.jpg", fixtures::WithSize(whole, 65501, 64),
         " este prea mare: 65501 x 64 pixeli (cel mult 65500 pixeli pe latura)."},
        {"7.jpg", fixtures::WithSize(whole, 64, 0), " nu are niciun punct."},
        {"8.jpg",
         [&] { // lossless, a process libjpeg does not decode
             Bytes b = whole;
             // Changing the frame code from C0 to C3 marks the file lossless while its scan data
             // stays baseline.
             b[fixtures::FindMarker(whole, {0xC0}) + 1] = 0xC3;
             return b;
         }(),
         " nu poate fi citita: este un fel de JPEG pe care programul nu il cunoaste."},
        {"9.jpg", fixtures::ManyScanJpeg(16, 16, 3, 2000),
         " nu poate fi citita: este o poza JPEG progresiva cu prea multe treceri (cel mult 100)."},
    };
    for (const auto& c : cases) {
        const std::string file = dir.filePath(c.name).toStdString();
        fixtures::WriteFile(file, c.bytes);
        QImage img;
        std::string error;
        // Called without a box, so the full size is checked against the limits.
        EXPECT_FALSE(demo::DecodeJpegFile(file, img, error));
        EXPECT_EQ(error, "Poza din fisierul \"" + file + "\"" + c.after);
    }
    std::string error;
    QImage img;
    // 10.jpg is never written, which gives the open failure instead of a decoding message.
    const std::string missing = dir.filePath("10.jpg").toStdString();
    EXPECT_FALSE(demo::DecodeJpegFile(missing, img, error));
    EXPECT_EQ(error, "Nu pot deschide fisierul \"" + missing + "\".");
}

TEST(PlayerJpeg, ProgressivePicturesOpenUpToTheScanLimit) {
    // The same bound as the designer's: the scripts encoders write open, a
    // file of thousands of scans is refused at the one past the limit (cut
    // short after it, it is still refused for its scans: nothing later is read).
    const Bytes many = fixtures::ManyScanJpeg(48, 32, 3, 2000);
    const struct {
        const char* what;
        Bytes bytes;
        bool opens;
    } cases[] = {
        {"libjpeg's progressive", fixtures::DetailedJpeg(96, 64, true), true},
        {"at the limit", fixtures::ManyScanJpeg(96, 64, 3, zv::kMaxJpegScans), true},
        {"one past it", fixtures::ManyScanJpeg(96, 64, 3, zv::kMaxJpegScans + 1), false},
        {"thousands", many, false},
        {"thousands, cut short", Bytes(many.begin(), many.begin() + static_cast<std::ptrdiff_t>(many.size() / 2)),
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Decoded d = DecodeAsSlide(c.bytes);
        EXPECT_EQ(d.ok, c.opens) << d.error;
        // Refused files leave the image at 0 x 0; opened ones stay at 96 x 64, inside the 800 x
        // 600 box.
        EXPECT_EQ(d.image.size(), c.opens ? QSize(96, 64) : QSize(0, 0));
        if (!c.opens) {
            EXPECT_EQ(d.error,
                      "Poza nu poate fi citita: este o poza JPEG progresiva cu prea multe treceri (cel mult 100).");
        }
    }
}

TEST(PlayerJpeg, TinyFilesClaimingHugePicturesAreRefusedWithBoundedMemory) {
    const Bytes small = fixtures::DetailedJpeg(64, 64);
    const Bytes smallProgressive = fixtures::DetailedJpeg(64, 64, true);
    // Peak memory only rises, so the difference counts only memory above the highest peak reached
    // before this point.
    const long before = fixtures::PeakMemoryMb();
    for (const Bytes* b : {&small, &smallProgressive}) {
        // Only the four size bytes change, so the file keeps its few kilobytes of real data while
        // claiming 900 million pixels.
        const Bytes bomb = fixtures::WithSize(*b, 30000, 30000);
        ASSERT_LT(bomb.size(), 4000u);
        const Decoded d = DecodeAsSlide(bomb);
        EXPECT_FALSE(d.ok);
        EXPECT_TRUE(d.image.isNull());
        EXPECT_FALSE(d.error.empty());
    }
    // Whole, the pictures would take gigabytes.
    EXPECT_LT(fixtures::PeakMemoryMb() - before, 200);
}

TEST(PlayerJpeg, PixelLimitHoldsForThePictureAsDecoded) {
    // Full size (no box): 8192 x 8192 is exactly the limit and goes on to
    // the (missing) data; one row more is refused by name.
    const Bytes small = fixtures::DetailedJpeg(64, 64);
    // 8192 x 8192 is 67,108,864 pixels, exactly 64 x 1,048,576; 8193 rows add 8192 past it. Both
    // files fail on their missing data, so only the message tells them apart.
    for (const auto& [h, refused] : std::vector<std::pair<unsigned, bool>>{{8192, false}, {8193, true}}) {
        const Bytes b = fixtures::WithSize(small, 8192, h);
        QImage img;
        std::string error;
        EXPECT_FALSE(demo::DecodeJpegData(b.data(), b.size(), img, error));
        EXPECT_EQ(error == "Poza este prea mare: 8192 x " + std::to_string(h) + " pixeli (cel mult 64 megapixeli).",
                  refused)
            << error;
    }
}

// The expected values are the smallest n in 1..8 with w·n/8 and h·n/8 both reaching the box, 8
// when none does or the box is empty: 1598 needs 5, since 4 gives 799 < 800, while 1601 needs only
// 4 (800.5).
TEST(PlayerJpeg, ScaleCoversTheBoxAndNoMore) {
    const struct {
        long long w, h;
        int boxW, boxH, eighths;
    } cases[] = {
        {20000, 15000, 800, 600, 1}, {1600, 1200, 800, 600, 4}, {1601, 1200, 800, 600, 4},
        {1598, 1200, 800, 600, 5},   {800, 600, 800, 600, 8},   {16, 8, 800, 600, 8},
        {8000, 100, 1000, 50, 4},    {4000, 3000, 0, 0, 8},     {4000, 3000, 1920, 1080, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(demo::ScaleEighthsFor(c.w, c.h, c.boxW, c.boxH), c.eighths) << c.w << "x" << c.h << " in " << c.boxW;
}

TEST_F(Slides, HugePictureIsShownReducedWithBoundedMemory) {
    // Built by repeating three bytes for every four blocks, so no encoder pass over 300 million
    // pixels is needed.
    fixtures::WriteFile("1.jpg", fixtures::FlatGreyJpeg(20000, 15000));
    const long before = fixtures::PeakMemoryMb();
    TForm1 f;
    std::vector<std::string> errors;
    f.showError = [&](const std::string& e) { errors.push_back(e); };
    f.show();
    // errors.front() is evaluated only when the expectation fails, that is when the list is not
    // empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The 808 x 634 window needs an eighth: 2500 x 1875 instead of 1.2 GB.
    EXPECT_EQ(f.Image1->image.size(), QSize(2500, 1875));
    // Pixel (1250, 900) lies near the middle of the reduced picture, which stays flat grey 128.
    EXPECT_NEAR(qRed(f.Image1->image.pixel(1250, 900)), 128, 2);
    EXPECT_LT(fixtures::PeakMemoryMb() - before, 200);
}

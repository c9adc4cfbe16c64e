/*
 * Tests for the number and text helpers: rounding to int, and formatting and parsing reals with
 * either a fixed '.' or the system decimal separator. They also cover integer parsing,
 * length-capped texts, I/O error texts and counted nouns. Tests that depend on the separator run
 * once with '.' and once with ','. SepGuard sets the separator through OverrideDecimalSeparator
 * for the length of one test.
 */
#include "platform/IoError.h"
#include "platform/Numbers.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zv;

namespace {
// Overrides the decimal separator for one scope and passes 0 on exit, the value these tests use to
// drop the override, so later tests are unaffected even when an expectation fails.
struct SepGuard {
    explicit SepGuard(char c) { OverrideDecimalSeparator(c); }
    ~SepGuard() { OverrideDecimalSeparator(0); }
};
} // namespace

TEST(Numbers, RoundingHalvesToEvenAndTruncTowardsZero) {
    // Halves go to the even neighbour for both signs; 1e12 lies past int's range, and both
    // functions clamp it to the largest int.
    const struct {
        double v;
        int round, trunc;
    } cases[] = {
        {12.5, 12, 12},    {13.5, 14, 13},
        {-12.5, -12, -12}, {-13.5, -14, -13},
        {0.4999, 0, 0},    {2.6, 3, 2},
        {-2.6, -3, -2},    {1e12, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundEven(c.v), c.round) << c.v;
        EXPECT_EQ(TruncZero(c.v), c.trunc) << c.v;
    }
    // NaN gives 0, and negative infinity clamps to the smallest int.
    EXPECT_EQ(RoundEven(std::nan("")), 0);
    EXPECT_EQ(TruncZero(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
}

class NumbersUnderSeparator : public ::testing::TestWithParam<char> {};

TEST_P(NumbersUnderSeparator, GeneralFormatUsesTheSystemSeparator) {
    const char sep = GetParam();
    SepGuard g(sep);
    const std::string half = std::string("0") + sep + "5";
    EXPECT_EQ(FormatGeneral(18), "18");
    EXPECT_EQ(FormatGeneral(0.5), half);
    EXPECT_EQ(FormatGeneral(-1234.25), std::string("-1234") + sep + "25");
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), std::string("0") + sep + "3"); // 15 digits hide the binary noise
    // Large values switch to exponent form with a capital E and no sign or leading zeros in the
    // exponent.
    EXPECT_EQ(FormatGeneral(1e20), "1E20");
    EXPECT_EQ(FormatGeneral(0), "0");
    // Catalogue thicknesses always with ".".
    EXPECT_EQ(FormatFixedDot(18, 2), "18.00");
    EXPECT_EQ(FormatFixedDot(2.5, 2), "2.50");
}

TEST_P(NumbersUnderSeparator, ParsingDotAndSystem) {
    const char sep = GetParam();
    SepGuard g(sep);
    EXPECT_EQ(ParseRealDot("18.5"), 18.5);
    EXPECT_EQ(ParseRealDot("-3"), -3.0);
    EXPECT_EQ(ParseRealDot("1e3"), 1000.0);
    EXPECT_EQ(ParseRealDot(".5"), 0.5);
    const std::string sys = std::string("2") + sep + "25";
    EXPECT_EQ(ParseRealSystem(sys), 2.25);
    // With ',' the two parsers differ, so each must refuse the other's separator; with '.' they
    // coincide and the check is skipped.
    if (sep != '.') {
        EXPECT_FALSE(ParseRealDot(sys));
        EXPECT_FALSE(ParseRealSystem("2.25"));
    }
    // Blanks at either end, special values, overflow to infinity, hex, and a bare sign or exponent
    // are all refused.
    for (const char* bad : {"", " 1", "1 ", "abc", "1.2.3", "nan", "inf", "1e", "-", "1e999", "0x10", "+"})
        EXPECT_FALSE(ParseRealDot(bad)) << bad;
}

// Whatever a field shows, reading it back gives the value that was written.
TEST_P(NumbersUnderSeparator, FieldsReadBackWhatTheyShow) {
    const char sep = GetParam();
    SepGuard g(sep);
    // FormatField must keep enough digits for values such as 1/3 and 0.1 + 0.2 to read back within
    // 1e-14 of their own size.
    for (double v : {0.0, 12.5, -0.25, 600.0, 1e-7, 1e20, 1234567.891, -1000000.0, 0.1 + 0.2, 1.0 / 3.0}) {
        const std::string shown = FormatField(v);
        const auto back = ParseField(shown);
        ASSERT_TRUE(back) << shown;
        EXPECT_NEAR(*back, v, std::abs(v) * 1e-14) << shown;
    }
    EXPECT_EQ(FormatField(12.5), std::string("12") + sep + "5");
    // What users type: "." always, the system's separator too, a point still being typed.
    const struct {
        const char* text;
        double value;
    } typed[] = {
        {"12.5", 12.5}, {"12.", 12}, {" 7 ", 7}, {"-3", -3}, {".5", 0.5}, {"1E3", 1000},
    };
    for (const auto& t : typed) {
        const auto v = ParseField(t.text);
        ASSERT_TRUE(v) << t.text;
        EXPECT_EQ(*v, t.value) << t.text;
    }
    // A comma is accepted only when it is the system separator.
    EXPECT_EQ(ParseField("12,5"), sep == ',' ? std::optional<double>(12.5) : std::nullopt);
    // Refused: mixed separators in one number, trailing letters, blanks alone, and special values.
    for (const char* bad : {"", "  ", "abc", "1,2.3", "1.2,3", "12a", "-", "NAN", "INF", "1e999"})
        EXPECT_FALSE(ParseField(bad)) << bad;
}

// Runs each parameterised test once with '.' and once with ','.
INSTANTIATE_TEST_SUITE_P(DotAndComma, NumbersUnderSeparator, ::testing::Values('.', ','));

TEST(Numbers, IntegersAndBlanks) {
    EXPECT_EQ(ParseInt("42"), 42);
    EXPECT_EQ(ParseInt("-7"), -7);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_FALSE(ParseInt("4.2"));
    // 99999999999 lies past int's range and is refused rather than wrapped.
    EXPECT_FALSE(ParseInt("99999999999"));
    EXPECT_FALSE(ParseInt(""));
    // RemoveBlanks strips spaces and tabs at both ends, leaving text that ParseRealDot accepts.
    EXPECT_EQ(RemoveBlanks("  18.50 \t"), "18.50");
    EXPECT_EQ(ParseRealDot(RemoveBlanks("  18.50")), 18.5);
}

TEST(Text, BoundedTextsAreCutInOnePlace) {
    // Names are cut to 50 characters, codes to 10 and file names to 255.
    EXPECT_EQ(CutFurnitureName(std::string(60, 'a')).size(), 50u);
    EXPECT_EQ(CutCode("ABCDEFGHIJKL"), "ABCDEFGHIJ");
    EXPECT_EQ(CutFileName(std::string(300, 'f')).size(), 255u);
    // UpperAscii changes only ASCII letters; the byte 0xC8 passes through unchanged.
    EXPECT_EQ(UpperAscii("pal-18 \xC8x"), "PAL-18 \xC8X");
}

TEST(IoErrors, TextsByCode) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "File not found"},
        {3, "Invalid filename"},
        {4, "Too many open files"},
        {5, "File access denied"},
        {100, "Read beyond end of file"},
        {101, "Disk full"},
        {106, "Invalid numeric input"},
        {32, "I/O error 32"},
    };
    // A code without a text of its own falls back to "I/O error" and the number, as 32 shows.
    for (const auto& c : cases) EXPECT_EQ(IoErrorText(c.code), c.text);
    EXPECT_EQ(IoError(5).code(), 5);
    // what() gives the same text as IoErrorText for the code.
    EXPECT_STREQ(IoError(101).what(), "Disk full");
}

TEST(CountText, RomanianSingularPluralAndDe) {
    const struct {
        long long n;
        const char* text;
    } cases[] = {
        {0, "0 piese"},      {1, "1 piesa"},        {2, "2 piese"},          {19, "19 piese"},
        {20, "20 de piese"}, {21, "21 de piese"},   {100, "100 de piese"},   {101, "101 piese"},
        {119, "119 piese"},  {120, "120 de piese"}, {1000, "1000 de piese"}, {1001, "1001 piese"},
        {-1, "-1 piesa"},    {-2, "-2 piese"},      {-20, "-20 de piese"},   {-105, "-105 piese"},
    };
    // The singular is used only for 1 and -1. "de" appears from 20 on when the magnitude's last
    // two digits are 00 or 20..99, so 101..119 and 1001 go without it.
    for (const auto& c : cases) EXPECT_EQ(CountText(c.n, "piesa", "piese"), c.text) << c.n;
    EXPECT_EQ(CountText(1, "element de feronerie", "elemente de feronerie"), "1 element de feronerie");
    // Multi-word forms keep the same rule, with "de" placed between the number and the plural.
    EXPECT_EQ(CountText(25, "element de feronerie", "elemente de feronerie"), "25 de elemente de feronerie");
}

// Reading "FoaiePal.app" as the designer writes it, and refusing what is not.
#include "Samples.h"
#include "core/CutList.h"
#include "core/PieceFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>

using namespace rz;
using namespace rz::test;

TEST(PieceFile, ReadsTheDesignersFileWithEitherLineEnd) {
    for (const std::string eol : {"\r\n", "\n"}) {
        const PieceFileResult r = ParsePieceFile(Lines(ShelfAndSide(), eol));
        ASSERT_TRUE(r.ok()) << r.error;
        ASSERT_EQ(r.pieces.size(), 2u);
        EXPECT_EQ(r.pieces[0].name, "Polita 1");
        // The first size in the file becomes length and the second width, with no swap to put the
        // longer side first: 300 then 596 stays length 300, width 596.
        EXPECT_DOUBLE_EQ(r.pieces[0].length, 300.0);
        EXPECT_DOUBLE_EQ(r.pieces[0].width, 596.0);
        EXPECT_EQ(r.pieces[0].modelFile, "");
        EXPECT_EQ(r.pieces[1].name, "Lateral stanga");
        EXPECT_DOUBLE_EQ(r.pieces[1].length, 720.0);
        EXPECT_DOUBLE_EQ(r.pieces[1].width, 300.0);
        // The model file, rotation and mirror come from the piece's fourth to sixth lines, which
        // PieceLines fills with "Model1.bmp", "1" and "1" for the side.
        EXPECT_EQ(r.pieces[1].modelFile, "Model1.bmp");
        EXPECT_EQ(r.pieces[1].modelRotation, 1);
        EXPECT_EQ(r.pieces[1].modelMirror, 1);
    }
}

TEST(PieceFile, LastLineWithoutItsEndAndBlankLinesAfterAreRead) {
    std::string text = Lines(ShelfAndSide());
    // Lines ends every line with "\r\n", so removing two characters drops exactly the final
    // terminator and leaves the last "0" bare.
    text.resize(text.size() - 2); // no CR LF after the last "0"
    EXPECT_TRUE(ParsePieceFile(text).ok());
    // Empty lines, or lines of blanks only, after the last piece: an editor's
    // leftovers, not text.
    for (const std::string after : {"\r\n\r\n", "   \r\n", "\t\r\n", " \t \n\n", "  "}) {
        // The blanks go after the last terminator; the count of two shows they are ignored rather
        // than read as the start of a third piece.
        const PieceFileResult r = ParsePieceFile(Lines(ShelfAndSide()) + after);
        EXPECT_TRUE(r.ok()) << "[" << after << "] " << r.error;
        EXPECT_EQ(r.pieces.size(), 2u);
    }
}

// Up to the designer's limit of 1000000 mm a size is read as written, and
// written back the same in the cut list and the window.
TEST(PieceFile, SizesUpToTheDesignersLimitAreReadAndWrittenExactly) {
    struct Case {
        std::string text;
        double value;
        std::string written;
    };
    // Each case gives the text, the double it must become, compared exactly, and the text
    // FormatSize must give back: "1e6" shows an exponent is read, "999999,5" a comma separator,
    // and "1000000.00" that trailing zeros are dropped on output.
    const Case cases[] = {
        {"1000000", 1e6, "1000000"},
        {"1000000.00", 1e6, "1000000"},
        {"1e6", 1e6, "1000000"},
        {"999999.99", 999999.99, "999999.99"},
        {"999999,5", 999999.5, "999999.5"},
        {"0.01", 0.01, "0.01"},
        {"0.00", 0, "0"},
    };
    for (const Case& c : cases) {
        auto l = Header(1);
        // The size under test is the piece's first size, so it lands in length.
        for (const auto& x : PieceLines("Blat", c.text, "600.00")) l.push_back(x);
        const PieceFileResult r = ParsePieceFile(Lines(l));
        ASSERT_TRUE(r.ok()) << c.text << ": " << r.error;
        EXPECT_EQ(r.pieces[0].length, c.value) << c.text;
        EXPECT_EQ(FormatSize(r.pieces[0].length), c.written) << c.text;
    }
}

// Whatever the size, its text is that number, never one cut short by a
// buffer: read back it is the same double.
TEST(PieceFile, AnySizeIsWrittenAsItsOwnNumber) {
    for (double v : {1e6, 123456789.25, 1e15, 1e63, 1e64 + 12345, 1e100, 1e300, std::numeric_limits<double>::max()}) {
        for (char sep : {'.', ','}) {
            const std::string t = FormatSize(v, sep);
            // Only digits and the chosen separator may appear, so even 1e300 is written out digit
            // by digit, with no exponent or sign.
            EXPECT_EQ(t.find_first_not_of(std::string("0123456789") + sep), std::string::npos) << t;
            double back = 0;
            // ParseNumber must take values far over 1000000 here, though the file reader refuses
            // them, so that limit is checked outside it.
            ASSERT_TRUE(ParseNumber(t, back)) << t;
            EXPECT_EQ(back, v) << t;
        }
    }
    // 2 to the 70th is exactly a double, so all 22 digits are expected, not a rounded form.
    EXPECT_EQ(FormatSize(std::ldexp(1.0, 70)), "1180591620717411303424");
    // A tiny negative value rounds to zero and is written without a minus sign.
    EXPECT_EQ(FormatSize(-0.001), "0");
}

TEST(PieceFile, NamesKeepTheirBytesAndSizesTakeEitherSeparator) {
    auto l = Header(1);
    // The name carries a comma and non-ASCII bytes; the sizes carry surrounding blanks, a comma
    // separator and an exponent.
    for (const auto& x : PieceLines("Usa \xC8\x99i sertar, 2", " 596,5 ", "1e2")) l.push_back(x);
    const PieceFileResult r = ParsePieceFile(Lines(l));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.pieces[0].name, "Usa \xC8\x99i sertar, 2");
    EXPECT_DOUBLE_EQ(r.pieces[0].length, 596.5);
    EXPECT_DOUBLE_EQ(r.pieces[0].width, 100.0);
}

// Each bad file gives a message naming its line, and no piece at all.
TEST(PieceFile, BadFilesGiveTheMessageWithTheLine) {
    struct Case {
        const char* what;
        int line; // which line (1-based) to replace, 0: none
        std::string with;
        int keep; // lines kept from the start, -1: all
        std::string expected;
    };
    const Case cases[] = {
        {"cut short in the last piece", 0, "", 20, "Fisier incomplet: lipseste linia 21 (linia 7 a piesei 2)."},
        {"cut short in the header", 0, "", 3, "Fisier incomplet: lipseste linia 4 (numarul de piese)."},
        {"empty file", 0, "", 0, "Fisier incomplet: lipseste linia 1 (antet)."},
        {"size not a number", 8, "abc", -1, "Fisier invalid, linia 8: se astepta un numar pentru lungimea piesei 1."},
        {"size with a unit", 9, "596mm", -1, "Fisier invalid, linia 9: se astepta un numar pentru latimea piesei 1."},
        {"size below zero", 17, "-300.00", -1, "Fisier invalid, linia 17: latimea piesei 2 nu poate fi negativa."},
        {"NaN", 8, "nan", -1, "Fisier invalid, linia 8: se astepta un numar pentru lungimea piesei 1."},
        {"infinity", 9, "inf", -1, "Fisier invalid, linia 9: se astepta un numar pentru latimea piesei 1."},
        {"overflowing size", 9, "1e999", -1, "Fisier invalid, linia 9: se astepta un numar pentru latimea piesei 1."},
        {"infinity spelt out", 8, "Infinity", -1,
         "Fisier invalid, linia 8: se astepta un numar pentru lungimea piesei 1."},
        {"minus infinity", 9, "-inf", -1, "Fisier invalid, linia 9: se astepta un numar pentru latimea piesei 1."},
        {"NaN in capitals", 16, "NAN", -1, "Fisier invalid, linia 16: se astepta un numar pentru lungimea piesei 2."},
        {"hexadecimal", 8, "0x1p20", -1, "Fisier invalid, linia 8: se astepta un numar pentru lungimea piesei 1."},
        {"over the designer's limit", 8, "1000001", -1,
         "Fisier invalid, linia 8: lungimea piesei 1 trebuie sa fie cel mult 1000000 mm."},
        {"a hundredth over the limit", 17, "1000000.01", -1,
         "Fisier invalid, linia 17: latimea piesei 2 trebuie sa fie cel mult 1000000 mm."},
        {"largest exponent", 9, "1e308", -1,
         "Fisier invalid, linia 9: latimea piesei 1 trebuie sa fie cel mult 1000000 mm."},
        {"63 digits", 16, "1" + std::string(63, '0'), -1,
         "Fisier invalid, linia 16: lungimea piesei 2 trebuie sa fie cel mult 1000000 mm."},
        {"empty size", 8, "", -1, "Fisier invalid, linia 8: se astepta un numar pentru lungimea piesei 1."},
        {"count not a number", 4, "doua", -1,
         "Fisier invalid, linia 4: numarul de piese trebuie sa fie un numar intreg, 0 sau mai mare."},
        {"count below zero", 4, "-1", -1,
         "Fisier invalid, linia 4: numarul de piese trebuie sa fie un numar intreg, 0 sau mai mare."},
        {"count larger than the file", 4, "3", -1, "Fisier incomplet: lipseste linia 23 (numele piesei 3)."},
        {"huge count", 4, "999999999999", -1, "Fisier incomplet: lipseste linia 23 (numele piesei 3)."},
        {"count smaller than the file", 4, "1", -1,
         "Fisier invalid, linia 15: textul de dupa ultima piesa nu se potriveste cu numarul de piese (1)."},
        {"rotation not a number", 11, "x", -1,
         "Fisier invalid, linia 11: se astepta un numar intreg pentru rotirea modelului piesei 1."},
        {"header constant not a number", 3, "alb", -1, "Fisier invalid, linia 3: se astepta un numar intreg."},
        {"no pieces", 4, "0", 6, "Fisierul nu contine nicio piesa."},
    };
    for (const Case& c : cases) {
        auto lines = ShelfAndSide();
        // The replacement comes before the truncation, so a case may change a line and also drop
        // what follows; the line number is 1-based, hence the minus one.
        if (c.line > 0) lines[static_cast<std::size_t>(c.line - 1)] = c.with;
        if (c.keep >= 0) lines.resize(static_cast<std::size_t>(c.keep));
        const PieceFileResult r = ParsePieceFile(Lines(lines));
        EXPECT_EQ(r.error, c.expected) << c.what;
        // On any error no piece may be returned, not even those read before the bad line.
        EXPECT_TRUE(r.pieces.empty()) << c.what;
    }
}

TEST(PieceFile, ReadsFromDiskAndNamesAMissingFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("FoaiePal.app").toStdString();
    {
        // Binary mode keeps the CR LF ends unchanged on every platform, and the inner block closes
        // the stream so the file is complete before ReadPieceFile opens it.
        std::ofstream o(path, std::ios::binary);
        o << Lines(ShelfAndSide());
    }
    EXPECT_EQ(ReadPieceFile(path).pieces.size(), 2u);
    const std::string missing = dir.filePath("Lipsa.app").toStdString();
    // The message must carry the full path exactly as passed in.
    EXPECT_EQ(ReadPieceFile(missing).error, "Nu pot deschide fisierul " + missing + ".");
}

// Damaged copies of a good file: each is read whole or refused with a line,
// never half.
TEST(PieceFile, DamagedFilesAreReadWholeOrRefused) {
    const std::string good = Lines(ShelfAndSide());
    std::mt19937 rng(7);
    // Digits, signs, separators, exponent letters, blanks, line ends and the letters of nan and
    // inf make edits that look like numbers rather than plain noise.
    const std::string alphabet = "0123456789.,-+eE \r\nnaif\t";
    // The fixed seed gives the same 3000 damaged copies on every run.
    for (int i = 0; i < 3000; ++i) {
        std::string t = good;
        // One to four edits per copy: replace a character, erase one to six, or cut the text
        // short; the loop stops once the text is empty.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !t.empty(); ++e) {
            const std::size_t at = rng() % t.size();
            switch (rng() % 3) {
            case 0: t[at] = alphabet[rng() % alphabet.size()]; break;
            case 1: t.erase(at, 1 + rng() % 6); break;
            default: t.resize(at); break;
            }
        }
        const PieceFileResult r = ParsePieceFile(t);
        if (r.ok()) {
            ASSERT_FALSE(r.pieces.empty());
            for (const Piece& p : r.pieces)
                ASSERT_TRUE(p.length >= 0 && p.width >= 0 && std::isfinite(p.length + p.width));
        } else {
            ASSERT_TRUE(r.pieces.empty());
            // Every refusal must name a line, except the one for a file that holds no piece.
            ASSERT_TRUE(r.error.find("linia") != std::string::npos || r.error == "Fisierul nu contine nicio piesa.")
                << r.error;
        }
    }
}

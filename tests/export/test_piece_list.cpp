/*
 * Tests of the furniture piece list export: which boxes count as boards, edge-band lengths by
 * code, the tab-separated CRLF list under both decimal separators, the distance text between two
 * pieces, and writing the list file whole. Sample builds one three-box furniture shared by the
 * format tests. Tests that check formatted numbers hold a SeparatorGuard, so their output does not
 * follow the machine's decimal separator.
 */
#include "export/BoardPiece.h"
#include "export/PieceList.h"
#include "fileio/WholeFile.h"
#include "platform/Numbers.h"
#include "ui/TMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileLimit.h"

#include <fstream>
#include <memory>
#include <sstream>

using namespace zv;

namespace {

// The destructor passes 0, which clears the override when the scope ends, even after a failed
// expectation, so no later test inherits the separator.
struct SeparatorGuard {
    explicit SeparatorGuard(char c) { OverrideDecimalSeparator(c); }
    ~SeparatorGuard() { OverrideDecimalSeparator(0); }
};

// Three boxes, one of each kind the list treats differently: a board that is listed, a rail that
// is left out, and a textured door.
std::unique_ptr<Furniture> Sample() {
    auto f = std::make_unique<Furniture>();
    f->scene.Init();
    f->name = "Comoda\thol";
    f->dim = {600, 720.5, 300, 18, 3.2, 10, 0};
    auto add = [&](const char* name, double x, double y, double z, double sx, double sy, double sz) {
        f->scene.AddBox(x, y, z, sx, sy, sz);
        // AddBox has just raised pieceCount, so pieceCount - 1 is the new box; pieceNames grows
        // with it and stays parallel to the boxes.
        f->scene.color[static_cast<std::size_t>(f->scene.pieceCount - 1)] = Scene3D::kDefaultColor;
        f->pieceNames.push_back(name);
    };
    add("Polita", 0, 100, 0, 600, 18, 300);           // a board: 600, 300, 18
    add("Sina", 0, 0, 0, 40, 40, 600);                // a rail: left out
    // Its CR and LF each come out as a space, "Usa  stanga", just as the tab in the furniture name
    // does.
    add("Usa\r\nstanga", 10.5, 0, -20, 400, 700, 18); // a textured door with a broken name
    // Code 6 on a 600 by 300 board gives 1200 mm of banding, the Cant column of the Polita line.
    f->attrs.edgeBand[0] = 6;
    f->attrs.edgeBand[2] = 9; // unknown code: no banding
    f->attrs.textureFile[2] = "Texturi/stejar.jpg";
    return f;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
}

} // namespace

// TMain's static and the free IsBoardPiece must agree on every case. The edges: 3.5 thick is a
// board but 2 is not, and 50 by 51 is one but 50.0001 by 51 is not.
TEST(PieceList, BoardRuleTable) {
    struct Case {
        double a, b, c;
        bool board;
    };
    const Case cases[] = {
        {600, 18, 300, true},  {18, 720, 300, true}, {40, 40, 600, false},
        {20, 20, 150, false},  {2, 400, 600, false}, {50, 50, 50, false},
        {3.5, 400, 600, true}, {50, 51, 600, true},  {50.0001, 51, 600, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TMain::IsBoardPiece(c.a, c.b, c.c), c.board) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(IsBoardPiece(c.a, c.b, c.c), c.board);
    }
}

TEST(PieceList, EdgeBandingByCode) {
    // With length 600 and width 300, for example, code 5 gives 900 and code 8 gives 1800. Codes
    // outside 0 to 8 give 0.
    const double expected[] = {0, 600, 300, 1200, 600, 900, 1200, 1500, 1800};
    for (int code = 0; code <= 8; ++code) EXPECT_EQ(EdgeBandLength(code, 600, 300), expected[code]) << code;
    EXPECT_EQ(EdgeBandLength(9, 600, 300), 0);
    EXPECT_EQ(EdgeBandLength(-1, 600, 300), 0);
}

TEST(PieceList, WholeFileByteByByteUnderBothSeparators) {
    const auto f = Sample();
    // The rail is absent. The door shows its texture path in the last column; the shelf shows its
    // colour number.
    const std::string dot =
        "DENUMIRE MOBILA: \tComoda hol\r\n"
        "\r\n"
        "Dimensiuni mobila:\r\n"
        "  Latime:       \t600\r\n"
        "  Inaltime:     \t720.5\r\n"
        "  Adancime:     \t300\r\n"
        "  Grosime pal:  \t18\r\n"
        "  Gros. carton: \t3.2\r\n"
        "  Cant spate:   \t10\r\n"
        "\r\n"
        "Denumire piesa\tLatime\tLungine\tGrosime\tPoz. x\tPoz. y\tPoz. z\tCant\tCuloare/textura\r\n"
        "Polita\t600\t300\t18\t0\t100\t0\t1200\t9211020\r\n"
        "Usa  stanga\t400\t700\t18\t10.5\t0\t-20\t0\tTexturi/stejar.jpg\r\n";
    {
        SeparatorGuard g('.');
        EXPECT_EQ(FormatPieceList(*f), dot);
    }
    // Only the three fractional numbers differ, so the comma text replaces the first match of
    // each; "720.5" first appears in the dimensions block.
    std::string comma = dot;
    for (const char* from : {"720.5", "3.2", "10.5"}) {
        std::string to = from;
        to[to.find('.')] = ',';
        comma.replace(comma.find(from), std::string(from).size(), to);
    }
    // The first guard's block has closed, so only this override is active.
    SeparatorGuard g(',');
    EXPECT_EQ(FormatPieceList(*f), comma);
}

TEST(PieceList, ExtentsComeFromTheWholeBoxNotTheFirstFace) {
    // Every point of the first face lies at zmin: read from it, no piece would be a board.
    auto f = std::make_unique<Furniture>();
    f->scene.Init();
    f->scene.AddBox(0, 0, 0, 596, 18, 300);
    f->pieceNames = {"Raft"};
    // A colour read with a high byte set: the list gives the RGB of the low 24 bits.
    f->scene.color[0] = 0xFF123456u;
    SeparatorGuard g('.');
    const std::string text = FormatPieceList(*f);
    EXPECT_NE(text.find("\r\nRaft\t596\t300\t18\t0\t0\t0\t0\t1193046\r\n"), std::string::npos) << text;
}

// With no pieces, the list ends at the column header; the 50-character name is not cut short.
TEST(PieceList, FullNameKeptAndNoPiecesGivesTheHeaderOnly) {
    auto f = std::make_unique<Furniture>();
    f->scene.Init();
    f->name = std::string(50, 'N');
    const std::string text = FormatPieceList(*f);
    // rfind from position 0 returns 0 only when the text starts with the line.
    EXPECT_EQ(text.rfind("DENUMIRE MOBILA: \t" + std::string(50, 'N') + "\r\n", 0), 0u);
    const std::string header = "Culoare/textura\r\n";
    EXPECT_EQ(text.substr(text.size() - header.size()), header);
}

TEST(PieceList, DistancesToItselfAndOneAboveAnother) {
    auto f = std::make_unique<Furniture>();
    f->scene.Init();
    f->scene.AddBox(0, 500, 0, 600, 18, 300); // above
    f->scene.AddBox(0, 0, 0, 600, 18, 300);
    f->pieceNames = {"Sus", "Jos"};
    SeparatorGuard g('.');
    // A piece against itself gives 0 on like sides and minus or plus its own size on opposite
    // sides: 600, 18 and 300.
    EXPECT_EQ(FormatPieceDistances(*f, 0, 0), "Distantele intre \"Sus\" si \"Sus\":\n\n"
                                              "stanga-stanga:   0 mm\n"
                                              "dreapta-dreapta: 0 mm\n"
                                              "stanga-dreapta:  -600 mm\n"
                                              "dreapta-stanga:  600 mm\n\n"
                                              "sus-sus:         0 mm\n"
                                              "jos-jos:         0 mm\n"
                                              "sus-jos:         18 mm\n"
                                              "jos-sus:         -18 mm\n\n"
                                              "fata-fata:       0 mm\n"
                                              "spate-spate:     0 mm\n"
                                              "fata-spate:      -300 mm\n"
                                              "spate-fata:      300 mm");
    // Sus spans y 500 to 518 and Jos y 0 to 18: 500 - 18 = 482 and 518 - 0 = 518.
    const std::string above = FormatPieceDistances(*f, 0, 1);
    EXPECT_NE(above.find("\njos-sus:         482 mm\n"), std::string::npos) << above;
    EXPECT_NE(above.find("\nsus-jos:         518 mm\n"), std::string::npos) << above;
    // An index past the last piece gives an empty string.
    EXPECT_EQ(FormatPieceDistances(*f, 0, 2), "");
}

TEST(PieceList, WriteReplacesTheFileOrKeepsTheOldOne) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("lista.xls").toStdString();
    EXPECT_EQ(WriteWholeFileText(path, "vechi"), "");
    EXPECT_EQ(ReadAll(path), "vechi");
    EXPECT_EQ(WriteWholeFileText(path, "nou\r\n"), "");
    EXPECT_EQ(ReadAll(path), "nou\r\n");
    // A name of the longest length a folder allows is replaced like any
    // other; a list the disk takes only in part leaves the old one whole.
    const std::string longest = dir.filePath(QString(251, 'a') + ".xls").toStdString();
    std::ofstream(longest, std::ios::binary) << "vechi";
    ASSERT_EQ(ReadAll(longest), "vechi");
    EXPECT_EQ(WriteWholeFileText(longest, "altceva"), "");
    EXPECT_EQ(ReadAll(longest), "altceva");
    {
        // A 4-byte file size limit makes the 5000-byte write fail as a full disk would.
        SmallFileLimit limit(4);
        EXPECT_EQ(WriteWholeFileText(longest, std::string(5000, 'x')), "Disk full (" + longest + ")");
    }
    EXPECT_EQ(ReadAll(longest), "altceva");
    // Hidden files are counted too, so a temporary left beside the two lists would make this 3.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

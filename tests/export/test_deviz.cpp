#include "support/LocaleText.h"
#include "support/ModelValues.h"
#include "export/BoardPiece.h"
#include "export/Deviz.h"
#include "model/Room.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace zv;
using zv::test::EmptyFurniture;

namespace {

// One piece of the given sizes, named.
int Add(Furniture& f, double sx, double sy, double sz, const std::string& name = "Piesa",
        const std::string& code = "PAL") {
    const int i = f.scene.pieceCount;
    f.scene.AddBox(0, 0, 0, sx, sy, sz);
    f.pieceNames.push_back(name);
    f.attrs.materialCode[static_cast<std::size_t>(i)] = code;
    return i;
}

PalPflItem Board(const std::string& code, double price, double edgePrice) {
    PalPflItem b;
    b.code = code;
    b.price = price;
    b.edgePrice = edgePrice;
    b.thickness = 18;
    return b;
}
} // namespace

// The piece list's board rule.
TEST(BoardPiece, BySizesAndNotARoomPiece) {
    const struct {
        double a, b, c;
        const char* name;
        bool board;
    } cases[] = {
        {600, 18, 500, "Polita", true},
        {600, 300, 18, "Usa", true},
        {600, 50, 500, "Polita groasa", true},
        {600, 50.5, 500, "Bloc", false},
        {600, 500, 51, "Bloc", false},
        {18, 18, 600, "Sipca", false},
        {40, 40, 600, "Bara", false},
        {20, 20, 150, "Maner", false},
        {50, 50, 50, "Cub", false},
        {600, 3.5, 400, "Spate", true},
        {600, 3.4, 400, "Spate subtire", false},
        {2, 400, 600, "Folie", false},
        {4000, 50, 2500, "Perete spate", false},
        {4000, 50, 2500, "Perete", true},
        {4000, 40, 4000, "Pardoseala", false},
    };
    auto f = EmptyFurniture();
    for (const auto& c : cases) {
        const int i = Add(*f, c.a, c.b, c.c, c.name);
        EXPECT_EQ(IsBoardPiece(*f, i), c.board) << c.name << " " << c.a << " x " << c.b << " x " << c.c;
        if (!IsRoomPiece(*f, i)) {
            EXPECT_EQ(IsBoardPiece(c.a, c.b, c.c), c.board);
        }
    }
    EXPECT_FALSE(IsBoardPiece(*f, -1));
    EXPECT_FALSE(IsBoardPiece(*f, f->scene.pieceCount));
}

// What the material list and the estimate count: every panel, whatever its
// thickness; bars stay out as in the piece list, and so do beams and pieces
// without a size.
TEST(BoardPiece, PanelsBarsAndBlocks) {
    const struct {
        double a, b, c;
        PieceShape shape;
        bool pieceList; // the piece list's own rule, unchanged
    } cases[] = {
        {1184, 2014, 3, PieceShape::Panel, false}, // a 3 mm back
        {1184, 3.2, 2014, PieceShape::Panel, false},
        {600, 400, 2, PieceShape::Panel, false},
        {1184, 2014, 4, PieceShape::Panel, true},
        {18, 2082, 600, PieceShape::Panel, true},
        {1164, 70, 18, PieceShape::Panel, true},     // a plinth
        {600, 51, 18, PieceShape::Panel, true},      // a narrow strip still cut from a sheet
        {1000, 500, 50.5, PieceShape::Panel, false}, // a worktop thicker than 50
        {600, 500, 250, PieceShape::Panel, false},   // exactly half the width
        {600, 500, 251, PieceShape::Block, false},
        {600, 60, 40, PieceShape::Block, true}, // a beam the piece list takes
        {600, 100, 51, PieceShape::Block, false},
        {1164, 25, 25, PieceShape::Bar, false}, // a hanging rail
        {20, 20, 150, PieceShape::Bar, false},  // a handle
        {40, 40, 100, PieceShape::Bar, false},  // a leg
        {3, 45, 600, PieceShape::Bar, false},   // a fibreboard strip
        {50, 50, 50, PieceShape::Bar, false},
        {600, 400, 0, PieceShape::Flat, false},
        {600, -400, 18, PieceShape::Flat, false},
        {std::nan(""), 400, 18, PieceShape::Flat, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PieceShapeOf(c.a, c.b, c.c), c.shape) << c.a << " x " << c.b << " x " << c.c;
        EXPECT_EQ(PieceShapeOf(c.c, c.a, c.b), c.shape) << "in another order";
        EXPECT_EQ(IsBoardPiece(c.a, c.b, c.c), c.pieceList) << c.a << " x " << c.b << " x " << c.c;
    }
}

TEST(Deviz, EdgeBandingByCode) {
    // A board 1000 long and 500 wide: metres of banding for codes 0..8, and
    // none for a code outside the table.
    const struct {
        int code;
        double metres;
    } cases[] = {{0, 0},   {1, 1.0}, {2, 0.5}, {3, 2.0}, {4, 1.0}, {5, 1.5},
                 {6, 2.0}, {7, 2.5}, {8, 3.0}, {9, 0},   {-1, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(EdgeBandMetres(c.code, 1000, 500), c.metres) << c.code;
        // The same through the material list: length and width as the piece
        // list sorts them.
        auto f = EmptyFurniture();
        const int i = Add(*f, 1000, 18, 500);
        f->attrs.edgeBand[static_cast<std::size_t>(i)] = c.code;
        const MaterialList list = ListMaterials(*f, {}, {});
        ASSERT_EQ(list.boards.size(), 1u);
        EXPECT_DOUBLE_EQ(list.boards[0].edgeMetres, c.metres) << c.code;
    }
}

TEST(Deviz, EdgeLengthAndWidthAsThePieceListSortsThem) {
    // A side panel of a new carcass carries "1 latime": its front edge, the
    // height of the furniture (length 600 along the depth, width 2000).
    auto f = EmptyFurniture();
    const int i = Add(*f, 18, 2000, 600);
    f->attrs.edgeBand[static_cast<std::size_t>(i)] = 2;
    EXPECT_DOUBLE_EQ(ListMaterials(*f, {}, {}).boards[0].edgeMetres, 2.0);
}

TEST(Deviz, ListAndEstimate) {
    auto f = EmptyFurniture();
    f->scene.AddBox(0, 0, 0, 1000, 18, 500);   // 0.5 mp, 2 lengths banded
    f->scene.AddBox(0, 18, 0, 18, 1000, 500);  // 0.5 mp, none
    f->scene.AddBox(0, 0, 0, 20, 20, 900);     // a rail: not a panel
    f->scene.AddBox(0, 0, 500, 1000, 1000, 4); // back, another material
    f->scene.AddBox(0, 0, 0, 1000, 50, 500);   // a 50 mm worktop
    f->scene.AddBox(0, 0, 0, 1000, 50.5, 500); // thicker still: a panel all the same
    f->pieceNames = {"Jos", "Lateral", "Bara", "Spate", "Blat", "Bloc"};
    f->attrs.materialCode[0] = "PAL18";
    f->attrs.materialCode[1] = "PAL18";
    f->attrs.materialCode[3] = "PFL4";
    f->attrs.materialCode[4] = "BLAT50";
    f->attrs.materialCode[5] = "BLAT50";
    f->attrs.edgeBand[0] = 3;
    f->attrs.edgeBand[4] = 8;
    f->attrs.edgeBand[5] = 8;
    f->attrs.hardware[0].Add("BAL", 2);
    f->attrs.hardware[1].Add("BAL", 2);
    f->attrs.hardware[1].Add("NOPE", 1);
    const std::vector<PalPflItem> boards = {Board("PAL18", 40, 2), Board("BLAT50", 100, 5)};
    std::vector<FeronerieItem> hw(1);
    hw[0].code = "BAL";
    hw[0].price = 5;
    const MaterialList list = ListMaterials(*f, boards, hw);
    ASSERT_EQ(list.boards.size(), 3u);
    EXPECT_EQ(list.boards[0].code, "PAL18");
    EXPECT_EQ(list.boards[0].pieces, 2);
    EXPECT_DOUBLE_EQ(list.boards[0].area, 1.0);
    EXPECT_DOUBLE_EQ(list.boards[0].edgeMetres, 2.0);
    EXPECT_FALSE(list.boards[1].listed);
    EXPECT_DOUBLE_EQ(list.boards[1].thickness, 4);
    EXPECT_EQ(list.boards[2].code, "BLAT50");
    EXPECT_EQ(list.boards[2].pieces, 2);
    EXPECT_DOUBLE_EQ(list.boards[2].area, 1.0);
    EXPECT_DOUBLE_EQ(list.boards[2].edgeMetres, 6.0);
    ASSERT_EQ(list.leftOut.size(), 1u);
    EXPECT_EQ(list.leftOut[0].name, "Bara");
    EXPECT_EQ(list.leftOut[0].reason, LeftOutReason::Bar);
    ASSERT_EQ(list.hardware.size(), 2u);
    EXPECT_EQ(list.hardware[0].quantity, 4);

    // Losses that differ: boards 10 %, edges 25 %, margin 40 %.
    const Deviz d = ComputeDeviz(list, 10, 25, 40);
    EXPECT_EQ(d.boards, 4400 + 0 + 11000); // 1.100 mp x 40, 1.100 mp x 0 (PFL4 unlisted), 1.100 mp x 100
    EXPECT_EQ(d.edges, 500 + 0 + 3750);    // 2.50 ml x 2, 7.50 ml x 5
    EXPECT_EQ(d.hardware, 2000);           // 4 x 5, NOPE has no price
    EXPECT_EQ(d.subtotal, 21650);
    EXPECT_EQ(d.margin, 8660);
    EXPECT_EQ(d.total, 30310);
    const std::string text = FormatDeviz(list, d);
    EXPECT_NE(text.find(WithSystemSeparator("PAL18: 1.100 mp x 40.00 = 44.00; cant 2.50 ml x 2.00 = 5.00")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(WithSystemSeparator("NOPE: 1 buc. x 0.00 = 0.00 (cod negasit in catalog)")), std::string::npos);
    EXPECT_NE(text.find(WithSystemSeparator("Total deviz: 303.10")), std::string::npos) << text;
    const std::string shown = FormatMaterialList(list);
    EXPECT_NE(shown.find(WithSystemSeparator("PAL18: 2 piese, 1.000 mp, cant 2.00 ml")), std::string::npos) << shown;
    EXPECT_NE(shown.find(WithSystemSeparator("PFL4: 1 piesa, 1.000 mp, cant 0.00 ml (cod negasit in catalog)")),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("1 piesa necuprinsa:\r  - Bara (900 x 20 x 20): bara, sina, maner sau picior"),
              std::string::npos)
        << shown;
}

// A catalogue price with more decimals than the ban is shown whole, so that
// each line can be checked by hand; the amount is rounded to the ban.
TEST(Deviz, APriceIsShownWithEveryDecimalItHas) {
    auto f = EmptyFurniture();
    Add(*f, 1000, 18, 500, "Jos", "PAL18");
    Add(*f, 1000, 18, 500, "Sus", "PAL18");
    f->attrs.hardware[0].Add("SUR", 3);
    std::vector<FeronerieItem> hw(1);
    hw[0].code = "SUR";
    hw[0].price = 0.125;
    const MaterialList list = ListMaterials(*f, {Board("PAL18", 12.345, 1.5)}, hw);
    const std::string text = FormatDeviz(list, ComputeDeviz(list, 0, 0, 0));
    EXPECT_NE(text.find(WithSystemSeparator("PAL18: 1.000 mp x 12.345 = 12.35; cant 0.00 ml x 1.50 = 0.00")),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(WithSystemSeparator("SUR: 3 buc. x 0.125 = 0.38")), std::string::npos) << text;
}

namespace {

// The independent price: integers only, in the units shown (thousandths of a
// square metre, hundredths of a metre, bani), each halved up.
long long Div(long long num, long long den) { return (2 * num + den) / (2 * den); }

std::string Dec(long long v, int decimals) {
    std::string d = std::to_string(v);
    while (static_cast<int>(d.size()) <= decimals) d.insert(0, "0");
    // The separator the program shows (codes such as "SUR3.5X50" keep their dot).
    d.insert(d.size() - static_cast<std::size_t>(decimals), WithSystemSeparator("0.0").substr(1, 1));
    return d;
}

struct Part {
    const char* name;
    int sx, sy, sz;
    const char* code;
    int edge;
    std::vector<std::pair<const char*, int>> hardware;
    const char* leftOut; // the reason shown, or null when counted
};

struct PricedCase {
    const char* title;
    int boardLoss, edgeLoss, margin;
    std::vector<Part> parts;
};

const char* const kBar = "bara, sina, maner sau picior (doua dimensiuni de cel mult 50 mm)";

// The carcass of a 1200 x 2100 x 600 wardrobe on a 70 mm plinth, 18 mm body
// and the back given, with one door.
std::vector<Part> Wardrobe(const char* backCode, int backThickness) {
    return {
        {"Spate", 1184, 2014, backThickness, backCode, 0, {}, nullptr},
        {"Stanga", 18, 2082, 600, "PAL18STJ", 2, {}, nullptr},
        {"Dreapta", 18, 2082, 600, "PAL18STJ", 2, {}, nullptr},
        {"Sus", 1200, 18, 600, "PAL18STJ", 6, {}, nullptr},
        {"Jos", 1164, 18, 600, "PAL18STJ", 1, {}, nullptr},
        {"Soclu", 1164, 70, 18, "PAL18STJ", 0, {}, nullptr},
        {"Usa", 1196, 2026, 18, "PAL18STJ", 8, {{"BAL35", 4}, {"MAN128", 1}}, nullptr},
    };
}

std::vector<Part> With(std::vector<Part> parts, std::vector<Part> more) {
    parts.insert(parts.end(), more.begin(), more.end());
    return parts;
}

const std::vector<PricedCase>& PricedCases() {
    static const std::vector<PricedCase> cases = {
        {"spate de 3 mm", 10, 10, 40, Wardrobe("PFL3ALB", 3)},
        {"spate de 4 mm", 10, 10, 40, Wardrobe("PFL4FAG", 4)},
        {"spate de 3.2 mm, alte procente", 15, 5, 25, Wardrobe("Pfl3.2GRI", 3)},
        {"bare, manere, picioare", 10, 10, 40,
         With(Wardrobe("PFL3ALB", 3),
              {
                  {"Bara umeras", 1164, 25, 25, "PAL18STJ", 0, {{"SUPPOL", 2}}, kBar},
                  {"Maner", 20, 20, 150, "", 0, {}, kBar},
                  {"Picior", 40, 40, 100, "PAL18STJ", 0, {{"PIC100", 4}}, kBar},
                  {"Grinda", 1164, 80, 60, "PAL25WEN", 0, {}, "nu este panou (grosimea trece de jumatate din latime)"},
                  {"Polita", 1164, 18, 560, "", 1, {}, "fara cod pal/pfl"},
                  {"Blat", 1300, 60, 650, "PAL25WEN", 7, {}, nullptr},
                  {"Fund sertar", 500, 3, 450, "PFL3ALB", 0, {}, nullptr},
              })},
        {"feronerie cu cantitate negativa", 10, 10, 40,
         With(Wardrobe("PFL3ALB", 3),
              {{"Polita", 1164, 18, 560, "PAL18STJ", 1, {{"SUR3.5X50", -2}, {"SUPPOL", 4}}, nullptr},
               {"Polita 2", 1164, 18, 560, "PAL18STJ", 1, {{"SUR3.5X50", 10}}, nullptr}})},
        {"feronerie cu cantitate 0", 0, 0, 0,
         With(Wardrobe("PFL3ALB", 3),
              {{"Polita", 1164, 18, 560, "PAL18STJ", 1, {{"GLIS450", 0}, {"BAL35", 2}}, nullptr}})},
        {"coduri lipsa din catalog", 10, 10, 40,
         With(Wardrobe("PFL3ALB", 3), {{"Polita", 1164, 18, 560, "PAL99XX", 5, {{"NUEXISTA", 3}}, nullptr}})},
        {"o singura piesa", 10, 10, 40, {{"Jos", 1000, 18, 500, "PAL18STJ", 1, {{"BAL35", 1}}, nullptr}}},
    };
    return cases;
}

// The edge code as lengths and widths banded.
std::pair<int, int> Edges(int code) {
    static const std::pair<int, int> t[] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {1, 2}, {2, 1}, {2, 2}};
    return code >= 0 && code <= 8 ? t[code] : std::pair<int, int>{0, 0};
}

std::string Plural(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The estimate's lines and total, computed here.
struct Expected {
    std::vector<std::string> lines;
    long long total = 0;
};

Expected PriceByHand(const PricedCase& c, const std::vector<PalPflItem>& boards,
                     const std::vector<FeronerieItem>& hardware) {
    // Bani, or -1 for a code not in the catalogue.
    const auto boardPrice = [&](const std::string& code, bool edge) -> long long {
        for (const PalPflItem& it : boards)
            if (it.code == code) return std::llround((edge ? it.edgePrice : it.price) * 100);
        return -1;
    };
    const auto hardwarePrice = [&](const std::string& code) -> long long {
        for (const FeronerieItem& it : hardware)
            if (it.code == code) return std::llround(it.price * 100);
        return -1;
    };
    struct Sum {
        std::string code;
        long long mm2 = 0, edgeMm = 0;
    };
    std::vector<Sum> sums;
    std::vector<std::pair<std::string, long long>> hw;
    std::vector<std::string> left, zero;
    for (const Part& p : c.parts) {
        int s[3] = {p.sx, p.sy, p.sz};
        std::sort(s, s + 3);
        for (const auto& [code, q] : p.hardware) {
            if (q <= 0) {
                zero.push_back(std::string("  - ") + p.name + ": " + code + ", " + std::to_string(q) + " buc.");
                continue;
            }
            auto it = std::find_if(hw.begin(), hw.end(), [&](const auto& h) { return h.first == code; });
            if (it == hw.end())
                hw.emplace_back(code, q);
            else
                it->second += q;
        }
        if (p.leftOut) {
            left.push_back(std::string("  - ") + p.name + " (" + std::to_string(s[2]) + " x " + std::to_string(s[1]) +
                           " x " + std::to_string(s[0]) + "): " + p.leftOut);
            continue;
        }
        auto it = std::find_if(sums.begin(), sums.end(), [&](const Sum& x) { return x.code == p.code; });
        if (it == sums.end()) it = sums.insert(sums.end(), Sum{p.code});
        it->mm2 += static_cast<long long>(s[2]) * s[1];
        // Length and width as the piece list names them, which the edge code
        // refers to: the thinnest axis dropped (the last among equals), a
        // piece thin along X giving Z then Y, the others in axis order.
        int thin = 0;
        if (p.sy <= p.sx && p.sy <= p.sz) thin = 1;
        if (p.sz <= p.sx && p.sz <= p.sy) thin = 2;
        const int length = thin == 0 ? p.sz : p.sx, width = thin == 2 ? p.sy : thin == 1 ? p.sz : p.sy;
        const auto [nl, nw] = Edges(p.edge);
        it->edgeMm += nl * length + nw * width;
    }
    Expected e;
    long long boardSum = 0, edgeSum = 0, hwSum = 0;
    for (const Sum& x : sums) {
        const long long price = boardPrice(x.code, false), edgePrice = boardPrice(x.code, true);
        const long long area = Div(x.mm2 * (100 + c.boardLoss), 100LL * 1000); // thousandths of mp
        const long long edge = Div(x.edgeMm * (100 + c.edgeLoss), 100LL * 10); // hundredths of m
        const long long a = Div(area * std::max(price, 0LL), 1000), b = Div(edge * std::max(edgePrice, 0LL), 100);
        boardSum += a;
        edgeSum += b;
        e.lines.push_back(x.code + ": " + Dec(area, 3) + " mp x " + Dec(std::max(price, 0LL), 2) + " = " + Dec(a, 2) +
                          "; cant " + Dec(edge, 2) + " ml x " + Dec(std::max(edgePrice, 0LL), 2) + " = " + Dec(b, 2) +
                          (price < 0 ? " (cod negasit in catalog)" : ""));
    }
    for (const auto& [code, q] : hw) {
        const long long price = hardwarePrice(code);
        const long long a = q * std::max(price, 0LL);
        hwSum += a;
        e.lines.push_back(code + ": " + std::to_string(q) + " buc. x " + Dec(std::max(price, 0LL), 2) + " = " +
                          Dec(a, 2) + (price < 0 ? " (cod negasit in catalog)" : ""));
    }
    const long long subtotal = boardSum + edgeSum + hwSum;
    const long long margin = Div(subtotal * c.margin, 100);
    e.total = subtotal + margin;
    e.lines.push_back("");
    e.lines.push_back("Pal/pfl: " + Dec(boardSum, 2));
    e.lines.push_back("Cant: " + Dec(edgeSum, 2));
    e.lines.push_back("Feronerie: " + Dec(hwSum, 2));
    e.lines.push_back("Total materiale: " + Dec(subtotal, 2));
    e.lines.push_back("Adaos comercial (" + std::to_string(c.margin) + "%): " + Dec(margin, 2));
    e.lines.push_back("Total deviz: " + Dec(e.total, 2));
    if (!left.empty() || !zero.empty()) e.lines.push_back("");
    if (!left.empty()) {
        e.lines.push_back(Plural(static_cast<long long>(left.size()), "piesa necuprinsa", "piese necuprinse") + ":");
        e.lines.insert(e.lines.end(), left.begin(), left.end());
    }
    if (!zero.empty()) {
        e.lines.push_back(Plural(static_cast<long long>(zero.size()), "element de feronerie necuprins",
                                 "elemente de feronerie necuprinse") +
                          " (cantitate 0 sau negativa):");
        e.lines.insert(e.lines.end(), zero.begin(), zero.end());
    }
    return e;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        out.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "the last line ends the text";
    return out;
}

// A shown amount "...= 21.18" or "...: 21.18" as bani.
long long ShownBani(const std::string& line) {
    const std::size_t at = line.find_last_of(" ");
    std::string v = line.substr(at + 1);
    v.erase(std::remove_if(v.begin(), v.end(), [](char ch) { return ch == '.' || ch == ','; }), v.end());
    return std::stoll(v);
}

} // namespace

// Furnitures priced by hand from the sample catalogue: every line and every
// sum as shown, and the total the sum of the lines to the ban.
TEST(Deviz, PricedByHandFromTheSampleCatalogue) {
    const auto boards = ReadPalPflCatalogue(std::string(ZV_DATA_DIR) + "/pal-pfl.dat");
    const auto hardware = ReadFeronerieCatalogue(std::string(ZV_DATA_DIR) + "/feron.dat");
    ASSERT_EQ(boards.status, CatalogueStatus::Ok);
    ASSERT_EQ(hardware.status, CatalogueStatus::Ok);
    for (const PricedCase& c : PricedCases()) {
        SCOPED_TRACE(c.title);
        auto f = EmptyFurniture();
        for (const Part& p : c.parts) {
            const int i = Add(*f, p.sx, p.sy, p.sz, p.name, p.code);
            f->attrs.edgeBand[static_cast<std::size_t>(i)] = p.edge;
            for (const auto& [code, q] : p.hardware) f->attrs.hardware[static_cast<std::size_t>(i)].Add(code, q);
        }
        const MaterialList list = ListMaterials(*f, boards.items, hardware.items);
        const Deviz d = ComputeDeviz(list, c.boardLoss, c.edgeLoss, c.margin);
        const std::string text = FormatDeviz(list, d);
        const Expected e = PriceByHand(c, boards.items, hardware.items);
        EXPECT_EQ(Lines(text), e.lines) << text;
        EXPECT_EQ(d.total, e.total);

        // The sums add the amounts shown on the lines above them.
        const std::vector<std::string> shown = Lines(text);
        long long boardSum = 0, edgeSum = 0, hwSum = 0;
        std::size_t i = 0;
        for (; i < shown.size() && !shown[i].empty(); ++i) {
            if (const std::size_t cant = shown[i].find("; cant "); cant != std::string::npos) {
                boardSum += ShownBani(shown[i].substr(0, cant));
                edgeSum += ShownBani(shown[i].substr(0, shown[i].find(" (cod negasit")));
            } else {
                hwSum += ShownBani(shown[i].substr(0, shown[i].find(" (cod negasit")));
            }
        }
        ASSERT_LT(i + 6, shown.size());
        EXPECT_EQ(ShownBani(shown[i + 1]), boardSum);
        EXPECT_EQ(ShownBani(shown[i + 2]), edgeSum);
        EXPECT_EQ(ShownBani(shown[i + 3]), hwSum);
        EXPECT_EQ(ShownBani(shown[i + 4]), boardSum + edgeSum + hwSum);
        EXPECT_EQ(ShownBani(shown[i + 6]), ShownBani(shown[i + 4]) + ShownBani(shown[i + 5]));
    }
}

// The wardrobe of a 3 mm back, as a cabinet maker prices it: the back is in
// the estimate and the material list, and the total is the sum of the lines.
TEST(Deviz, TheFibreboardBackIsCounted) {
    const auto boards = ReadPalPflCatalogue(std::string(ZV_DATA_DIR) + "/pal-pfl.dat");
    auto f = EmptyFurniture();
    for (const Part& p : Wardrobe("PFL3ALB", 3)) Add(*f, p.sx, p.sy, p.sz, p.name, p.code);
    const MaterialList list = ListMaterials(*f, boards.items, {});
    EXPECT_TRUE(list.leftOut.empty());
    const std::string text = FormatDeviz(list, ComputeDeviz(list, 10, 10, 40));
    EXPECT_NE(text.find(WithSystemSeparator("PFL3ALB: 2.623 mp x 9.80 = 25.71; cant 0.00 ml x 0.00 = 0.00\r\n")),
              std::string::npos)
        << text;
    EXPECT_NE(
        FormatMaterialList(list).find(WithSystemSeparator("PFL3ALB (Pfl alb 3 mm): 1 piesa, 2.385 mp, cant 0.00 ml")),
        std::string::npos)
        << FormatMaterialList(list);
}

// Amounts round half away from zero to the ban, also where binary arithmetic
// falls a hair below the half.
TEST(Deviz, OneRoundingRule) {
    const struct {
        double v;
        int decimals;
        long long scaled;
        const char* text;
    } cases[] = {
        {0.55 * 38.5, 2, 2118, "21.18"},
        {2.623 * 9.8, 2, 2571, "25.71"},
        {0.005, 2, 1, "0.01"},
        {0.0049, 2, 0, "0.00"},
        {-0.005, 2, -1, "-0.01"},
        {1.0005, 3, 1001, "1.001"},
        {1.1 * 1.1, 3, 1210, "1.210"},
        {447.28 + 178.91, 2, 62619, "626.19"},
        {12345678.125, 2, 1234567813, "12345678.13"},
        {std::nan(""), 2, 0, "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaledRound(c.v, c.decimals), c.scaled) << c.v;
        EXPECT_EQ(ScaledText(ScaledRound(c.v, c.decimals), c.decimals), WithSystemSeparator(c.text));
    }
}

TEST(Deviz, HardwareOfNoPiecesIsNotPriced) {
    auto f = EmptyFurniture();
    Add(*f, 1000, 18, 500, "Jos", "PAL18");
    Add(*f, 1000, 18, 500, "Sus", "PAL18");
    f->attrs.hardware[0].Add("SUR", -2);
    f->attrs.hardware[0].Add("BAL", 0);
    f->attrs.hardware[1].Add("SUR", 10);
    std::vector<FeronerieItem> hw(2);
    hw[0].code = "SUR";
    hw[0].price = 9.4;
    hw[1].code = "BAL";
    hw[1].price = 6.4;
    const MaterialList list = ListMaterials(*f, {Board("PAL18", 40, 2)}, hw);
    ASSERT_EQ(list.hardware.size(), 1u);
    EXPECT_EQ(list.hardware[0].code, "SUR");
    EXPECT_EQ(list.hardware[0].quantity, 10);
    ASSERT_EQ(list.uncounted.size(), 2u);
    EXPECT_EQ(list.uncounted[0].piece, "Jos");
    EXPECT_EQ(list.uncounted[0].quantity, -2);
    const Deviz d = ComputeDeviz(list, 0, 0, 0);
    EXPECT_EQ(d.hardware, 9400);
    const std::string text = FormatDeviz(list, d);
    EXPECT_EQ(text.find("-18"), std::string::npos) << text;
    EXPECT_NE(text.find("2 elemente de feronerie necuprinse (cantitate 0 sau negativa):\r\n  - Jos: SUR, -2 buc.\r\n"
                        "  - Jos: BAL, 0 buc.\r\n"),
              std::string::npos)
        << text;
    const std::string shown = FormatMaterialList(list);
    EXPECT_NE(shown.find("SUR: 10 buc."), std::string::npos) << shown;
    EXPECT_NE(shown.find("  - Jos: SUR, -2 buc."), std::string::npos) << shown;
    EXPECT_EQ(shown.find("BAL:"), std::string::npos) << shown;
}

TEST(Deviz, TheRoomIsNoPartOfIt) {
    auto f = EmptyFurniture();
    Add(*f, 800, 18, 500);
    RoomParams p;
    p.wall = 50; // as thin as a board
    ASSERT_EQ(AddRoom(*f, p).newPieces, 4);
    f->attrs.hardware[2].Add("CUI", 10);
    const MaterialList list = ListMaterials(*f, {}, {});
    ASSERT_EQ(list.boards.size(), 1u);
    EXPECT_EQ(list.boards[0].pieces, 1);
    EXPECT_DOUBLE_EQ(list.boards[0].area, 0.4);
    EXPECT_TRUE(list.hardware.empty());
    EXPECT_TRUE(list.leftOut.empty()); // the walls are not the furniture's
    EXPECT_TRUE(list.uncounted.empty());
}

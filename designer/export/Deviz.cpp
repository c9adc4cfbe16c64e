/*
 * Turns a furniture into a material list and then into a priced estimate. ListMaterials walks the
 * pieces twice: once for panels, grouped by board code with their area and edge banding, and once
 * for hardware entries. Every piece or entry it does not count is recorded with its reason.
 * ComputeDeviz prices that list, rounding each quantity as it will be shown before multiplying and
 * keeping every amount in integer bani, so the sums match the printed lines. FormatDeviz pairs the
 * list and the Deviz by index, so the Deviz must come from the same list.
 */
#include "Deviz.h"

#include "BoardPiece.h"
#include "model/Room.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace zv {

double EdgeBandMetres(int code, double length, double width) {
    // Codes 1..8 band one or two lengths and none, one or two widths; any other code bands
    // nothing. Example: code 7 on a 600 x 400 board gives (2*600 + 400) / 1000 = 1.6 m.
    double l = 0, w = 0; // how many lengths and widths carry banding
    switch (code) {
    case 1: l = 1; break;
    case 2: w = 1; break;
    case 3: l = 2; break;
    case 4: w = 2; break;
    case 5:
        l = 1;
        w = 1;
        break;
    case 6:
        l = 1;
        w = 2;
        break;
    case 7:
        l = 2;
        w = 1;
        break;
    case 8:
        l = 2;
        w = 2;
        break;
    default: break;
    }
    return (l * length + w * width) / 1000.0;
}

namespace {
// An index outside the names gets a reference to a static empty string, which outlives the call.
const std::string& NameOf(const Furniture& f, int p) {
    static const std::string none;
    return p >= 0 && static_cast<std::size_t>(p) < f.pieceNames.size() ? f.pieceNames[static_cast<std::size_t>(p)]
                                                                       : none;
}

// Null when the piece is counted, the reason otherwise.
std::optional<LeftOutReason> WhyLeftOut(PieceShape shape, const std::string& code) {
    // Only a panel can be counted, and then only if it has a board code; every other shape gets
    // its own reason, checked before the code.
    switch (shape) {
    case PieceShape::Bar: return LeftOutReason::Bar;
    case PieceShape::Block: return LeftOutReason::Block;
    case PieceShape::Flat: return LeftOutReason::Flat;
    case PieceShape::Panel: break;
    }
    if (code.empty()) return LeftOutReason::NoCode;
    return std::nullopt;
}
} // namespace

MaterialList ListMaterials(const Furniture& f, const std::vector<PalPflItem>& boards,
                           const std::vector<FeronerieItem>& hardware) {
    MaterialList out;
    const Scene3D& s = f.scene;
    // First pass, panels. Slots at or beyond kMaxPieces are never read, whatever pieceCount says.
    for (int p = 0; p < s.pieceCount && p < kMaxPieces; ++p) {
        // Invalid and room pieces are skipped without a note: they are no part of the furniture,
        // so they do not appear in leftOut either.
        if (!s.ValidPiece(p) || IsRoomPiece(f, p)) continue;
        const auto box = s.PieceBox(p);
        double a = box.x1 - box.x0, b = box.y1 - box.y0, c = box.z1 - box.z0;
        const std::string& code = f.attrs.materialCode[p];
        if (const auto why = WhyLeftOut(PieceShapeOf(a, b, c), code)) {
            double sizes[3] = {a, b, c};
            // Sorted largest first to fill the length, width and thickness fields of LeftOutPiece
            // in that order.
            std::sort(sizes, sizes + 3, std::greater<>());
            out.leftOut.push_back({NameOf(f, p), sizes[0], sizes[1], sizes[2], *why});
            continue;
        }
        SortDimensions(a, b, c); // length and width as the piece list names them, which edge codes refer to
        MaterialUse* use = nullptr;
        // Boards merge by exact code with a linear search; the first piece of a code fixes its
        // place in the list and its catalogue data.
        for (auto& m : out.boards)
            if (m.code == code) use = &m;
        if (!use) {
            MaterialUse m;
            m.code = code;
            // With no catalogue entry, the third sorted size stays as the thickness, both prices
            // stay 0 and listed stays false.
            m.thickness = c;
            if (const int i = FindCode(boards, code); i >= 0) {
                const PalPflItem& it = boards[static_cast<std::size_t>(i)];
                m.description = it.description;
                m.thickness = it.thickness;
                m.price = it.price;
                m.edgePrice = it.edgePrice;
                m.listed = true;
            }
            out.boards.push_back(m);
            // The pointer is taken after push_back, because growing the vector can move the
            // earlier elements.
            use = &out.boards.back();
        }
        use->pieces += 1;
        // Millimetres squared to square metres: a 600 x 400 panel adds 0.24.
        use->area += a * b / 1e6;
        use->edgeMetres += EdgeBandMetres(f.attrs.edgeBand[p], a, b);
    }
    // Second pass, hardware: the entries of every non-room piece slot, in piece order.
    for (int p = 0; p < s.pieceCount && p < kMaxPieces; ++p) {
        if (IsRoomPiece(f, p)) continue;
        for (const HardwareEntry& e : f.attrs.hardware[p].Items()) {
            // An entry of zero or fewer pieces goes to uncounted, so the notes name it instead of
            // letting it lower a total.
            if (e.quantity <= 0) {
                out.uncounted.push_back({NameOf(f, p), e.code, e.quantity});
                continue;
            }
            HardwareUse* use = nullptr;
            for (auto& h : out.hardware)
                if (h.code == e.code) use = &h;
            if (!use) {
                HardwareUse h;
                h.code = e.code;
                if (const int i = FindCode(hardware, e.code); i >= 0) {
                    h.description = hardware[static_cast<std::size_t>(i)].description;
                    h.price = hardware[static_cast<std::size_t>(i)].price;
                    h.listed = true;
                }
                out.hardware.push_back(h);
                use = &out.hardware.back();
            }
            use->quantity += e.quantity;
        }
    }
    return out;
}

// Non-finite input gives 0. The value is scaled by ten once per decimal, nudged, and clamped to
// plus or minus 9e15 before the cast, so the conversion to long long stays in range.
long long ScaledRound(double v, int decimals) {
    if (!std::isfinite(v)) return 0;
    double x = v;
    for (int i = 0; i < decimals; ++i) x *= 10;
    // A product meant to end in a half can fall a hair below it in binary
    // (0.55 x 38.5 gives 21.17499...): a nudge far below a thousandth of the
    // last place puts it back.
    x += std::copysign(std::max(1.0, std::fabs(x)) * 1e-12, x);
    constexpr double kLimit = 9e15; // integers exact in a double
    return static_cast<long long>(std::round(std::clamp(x, -kLimit, kLimit)));
}

// Works on the magnitude and puts the sign back in front. It pads with zeros so that a digit comes
// before the separator: 5 at 2 decimals becomes "005" and then "0.05"; 2118 becomes "21.18".
std::string ScaledText(long long scaled, int decimals) {
    const bool negative = scaled < 0;
    std::string digits = std::to_string(negative ? -scaled : scaled);
    if (decimals > 0) {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, SystemDecimalSeparator());
    }
    return negative ? "-" + digits : digits;
}

namespace {
// Quantities go through the same rounding ComputeDeviz applies, so the text shows exactly the
// value that was multiplied.
std::string Qty(double v, int decimals) { return ScaledText(ScaledRound(v, decimals), decimals); }
std::string Money(long long bani) { return ScaledText(bani, 2); }
// Two decimals, more when the catalogue's price has them, so a line can be
// checked by hand.
std::string PriceText(double price) {
    // Example: 12.5 gives 1250 bani, which maps back exactly, so the text is "12.50". 12.345 gives
    // 1235 bani, which is 0.005 off, so the general format shows every digit.
    const long long bani = ScaledRound(price, 2);
    if (std::fabs(static_cast<double>(bani) / 100.0 - price) <= 1e-9 * std::max(1.0, std::fabs(price)))
        return Money(bani);
    return FormatGeneral(price);
}
// An empty code is shown as a placeholder rather than as a blank.
std::string CodeText(const std::string& code) { return code.empty() ? "(fara cod)" : code; }

const char* ReasonText(LeftOutReason r) {
    switch (r) {
    case LeftOutReason::Bar: return "bara, sina, maner sau picior (doua dimensiuni de cel mult 50 mm)";
    case LeftOutReason::Block: return "nu este panou (grosimea trece de jumatate din latime)";
    case LeftOutReason::Flat: return "o dimensiune este 0";
    case LeftOutReason::NoCode: return "fara cod pal/pfl";
    }
    return "";
}

// What the list left out, the same in the material list and the estimate.
std::string NotesText(const MaterialList& list, const char* eol) {
    // Builds up to two blocks, the left-out pieces and then the uncounted hardware, joined by one
    // line end. When nothing was left out it returns an empty string and the callers add no notes
    // section.
    std::string t;
    if (!list.leftOut.empty()) {
        t += CountText(static_cast<long long>(list.leftOut.size()), "piesa necuprinsa", "piese necuprinse") + ":";
        for (const LeftOutPiece& p : list.leftOut)
            t += std::string(eol) + "  - " + p.name + " (" + FormatGeneral(p.length) + " x " + FormatGeneral(p.width) +
                 " x " + FormatGeneral(p.thickness) + "): " + ReasonText(p.reason);
    }
    if (!list.uncounted.empty()) {
        if (!t.empty()) t += eol;
        t += CountText(static_cast<long long>(list.uncounted.size()), "element de feronerie necuprins",
                       "elemente de feronerie necuprinse") +
             " (cantitate 0 sau negativa):";
        for (const UncountedHardware& h : list.uncounted)
            t += std::string(eol) + "  - " + h.piece + ": " + CodeText(h.code) + ", " + std::to_string(h.quantity) +
                 " buc.";
    }
    return t;
}
} // namespace

std::string FormatMaterialList(const MaterialList& list) {
    // Uses bare CR line ends, unlike the CR LF of FormatDeviz. An empty section still gets a
    // placeholder line.
    std::string t = "Pal/pfl:";
    if (list.boards.empty()) t += "\r  - nimic";
    for (const auto& m : list.boards) {
        t += "\r  - " + CodeText(m.code);
        if (!m.description.empty()) t += " (" + m.description + ")";
        // Area to 3 decimals and banding to 2, the same places ComputeDeviz rounds to.
        t += ": " + CountText(m.pieces, "piesa", "piese") + ", " + Qty(m.area, 3) + " mp, cant " +
             Qty(m.edgeMetres, 2) + " ml";
        if (!m.listed) t += " (cod negasit in catalog)";
    }
    t += "\rFeronerie:";
    if (list.hardware.empty()) t += "\r  - nimic";
    for (const auto& h : list.hardware) {
        t += "\r  - " + CodeText(h.code);
        if (!h.description.empty()) t += " (" + h.description + ")";
        t += ": " + std::to_string(h.quantity) + " buc.";
        if (!h.listed) t += " (cod negasit in catalog)";
    }
    // The notes follow a blank line, and only when something was left out.
    if (const std::string notes = NotesText(list, "\r"); !notes.empty()) t += "\r\r" + notes;
    return t;
}

Deviz ComputeDeviz(const MaterialList& list, double boardLossPct, double edgeLossPct, double marginPct) {
    Deviz d;
    d.boardLossPct = boardLossPct;
    d.edgeLossPct = edgeLossPct;
    d.marginPct = marginPct;
    for (const auto& m : list.boards) {
        DevizBoardLine l;
        // Stored as the rounded integer divided back, so FormatDeviz prints the same number this
        // line multiplies.
        l.area = static_cast<double>(ScaledRound(m.area * (1 + boardLossPct / 100.0), 3)) / 1000.0;
        l.edgeMetres = static_cast<double>(ScaledRound(m.edgeMetres * (1 + edgeLossPct / 100.0), 2)) / 100.0;
        l.boardBani = ScaledRound(l.area * m.price, 2);
        l.edgeBani = ScaledRound(l.edgeMetres * m.edgePrice, 2);
        d.boards += l.boardBani;
        d.edges += l.edgeBani;
        d.boardLines.push_back(l);
    }
    for (const auto& h : list.hardware) {
        // Hardware has no loss: quantity times price, rounded to the ban.
        const long long bani = ScaledRound(static_cast<double>(h.quantity) * h.price, 2);
        d.hardware += bani;
        d.hardwareBani.push_back(bani);
    }
    d.subtotal = d.boards + d.edges + d.hardware;
    // The margin is taken on the integer subtotal and rounded to whole bani, so the total stays an
    // exact sum of the shown amounts. Example: 10000 bani at 15% gives 1500.
    d.margin = ScaledRound(static_cast<double>(d.subtotal) * marginPct / 100.0, 0);
    d.total = d.subtotal + d.margin;
    return d;
}

std::string FormatDeviz(const MaterialList& list, const Deviz& d) {
    std::string t;
    // The lists and the Deviz pair by index. Each loop stops at the shorter vector, so a Deviz of
    // another length drops lines rather than reading past the end.
    for (std::size_t i = 0; i < list.boards.size() && i < d.boardLines.size(); ++i) {
        const MaterialUse& m = list.boards[i];
        const DevizBoardLine& l = d.boardLines[i];
        t += CodeText(m.code) + ": " + Qty(l.area, 3) + " mp x " + PriceText(m.price) + " = " + Money(l.boardBani) +
             "; cant " + Qty(l.edgeMetres, 2) + " ml x " + PriceText(m.edgePrice) + " = " + Money(l.edgeBani);
        if (!m.listed) t += " (cod negasit in catalog)";
        t += "\r\n";
    }
    for (std::size_t i = 0; i < list.hardware.size() && i < d.hardwareBani.size(); ++i) {
        const HardwareUse& h = list.hardware[i];
        t += CodeText(h.code) + ": " + std::to_string(h.quantity) + " buc. x " + PriceText(h.price) + " = " +
             Money(d.hardwareBani[i]);
        if (!h.listed) t += " (cod negasit in catalog)";
        t += "\r\n";
    }
    t += "\r\nPal/pfl: " + Money(d.boards) + "\r\n";
    t += "Cant: " + Money(d.edges) + "\r\n";
    t += "Feronerie: " + Money(d.hardware) + "\r\n";
    t += "Total materiale: " + Money(d.subtotal) + "\r\n";
    t += "Adaos comercial (" + FormatGeneral(d.marginPct) + "%): " + Money(d.margin) + "\r\n";
    t += "Total deviz: " + Money(d.total) + "\r\n";
    // The same notes text as in the material list, here with CR LF line ends.
    if (const std::string notes = NotesText(list, "\r\n"); !notes.empty()) t += "\r\n" + notes + "\r\n";
    return t;
}

} // namespace zv

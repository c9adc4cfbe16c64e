/*
 * Formats sizes for display and builds the cut list as delimited text with CRLF line ends.
 * FormatSize writes two fixed decimals, then trims trailing zeros and a bare separator.
 * FormatCutList writes a header row, then one row per placement sheet by sheet, then the oversize
 * and too-small pieces with empty position fields.
 */
#include "CutList.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace rz {

std::string FormatSize(double v, char separator) {
    // NaN and infinities are written as "0".
    if (!std::isfinite(v)) return "0";
    // Room for every digit of the largest double: the number written is
    // always the one given, however large.
    char buf[std::numeric_limits<double>::max_exponent10 + 32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    std::string s(buf, r.ptr);
    // The separator is swapped in after formatting, since to_chars always writes '.'.
    for (char& c : s)
        if (c == '.') c = separator;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == separator) s.pop_back();
    // A small negative such as -0.001 prints "-0.00", which trims to "-0" and is written as "0".
    if (s == "-0") s = "0";
    return s;
}

std::string FormatCutList(const Layout& l, const std::vector<Piece>& pieces, char field, char decimal) {
    auto quoted = [&](const std::string& s) {
        // Only names holding the field separator, a quote or a line break get quoted; quotes
        // inside are doubled.
        if (s.find_first_of(std::string{field, '"', '\r', '\n'}) == std::string::npos) return s;
        std::string o = "\"";
        for (char c : s) {
            if (c == '"') o += '"';
            o += c;
        }
        return o + "\"";
    };
    auto row = [&](const std::vector<std::string>& cells) {
        std::string o;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) o += field;
            o += cells[i];
        }
        // CRLF line ends for every row, including the header.
        return o + "\r\n";
    };
    auto size = [&](double v) { return FormatSize(v, decimal); };
    std::string o = row({"Foaie", "Piesa", "Lungime", "Latime", "x", "y", "Rotita", "Fibra"});
    for (std::size_t k = 0; k < l.sheets.size(); ++k)
        for (const Placement& p : l.sheets[k].placements) {
            // Assumes every placement's piece index is valid for `pieces`.
            const Piece& pc = pieces[static_cast<std::size_t>(p.piece)];
            o += row({std::to_string(k + 1), quoted(pc.name), size(pc.length), size(pc.width), size(p.x), size(p.y),
                      ShownTurned(p, l.allowTurn) ? "da" : "nu", GrainAlong(p, l.allowTurn)});
        }
    // Listed too, so a board that needs another sheet, or a size corrected,
    // is not forgotten.
    const std::pair<const std::vector<int>*, const char*> apart[] = {{&l.oversize, "nu incape"},
                                                                     {&l.tooSmall, "prea mica"}};
    // The oversize pieces are listed before the too-small ones.
    for (const auto& [list, what] : apart)
        for (int i : *list) {
            const Piece& pc = pieces[static_cast<std::size_t>(i)];
            o += row({what, quoted(pc.name), size(pc.length), size(pc.width), "", "", "", ""});
        }
    return o;
}

} // namespace rz

/*
 * Geometry rules for pieces on a sheet: the usable area, whether and which way a piece fits, grain
 * direction, validation of the settings, and area statistics for a finished layout. FitsSheet with
 * a direction and DirectionAllowed combine in the two-argument FitsSheet, which AreaLowerBound
 * uses to count only pieces that fit.
 */
#include "Layout.h"

#include <cmath>

namespace rz {

// The trim comes off both ends: a 2800 sheet with trim 10 leaves 2780.
double UsableLength(const SheetSettings& s) { return s.length - 2 * s.trim; }
double UsableWidth(const SheetSettings& s) { return s.width - 2 * s.trim; }

bool FitsSheet(const Piece& p, const SheetSettings& s, bool turned) {
    const double l = turned ? p.width : p.length, w = turned ? p.length : p.width;
    // A margin of 1e-9 lets a piece exactly the usable size fit despite rounding.
    return l <= UsableLength(s) + 1e-9 && w <= UsableWidth(s) + 1e-9;
}

// With the grain rule on, a piece whose width exceeds its length must lie turned.
bool GrainTurned(const Piece& p, const SheetSettings& s) { return !s.asGiven && p.width > p.length; }

bool DirectionAllowed(const Piece& p, const SheetSettings& s, bool turned) {
    // With turning off, a 300 long by 600 wide piece is allowed only turned.
    if (s.allowTurn || (!s.asGiven && p.width == p.length)) return true;
    return turned == GrainTurned(p, s);
}

// A too-small piece never counts as fitting; both directions are tried when allowed.
bool FitsSheet(const Piece& p, const SheetSettings& s) {
    if (p.TooSmall()) return false;
    for (bool t : {false, true})
        if (DirectionAllowed(p, s, t) && FitsSheet(p, s, t)) return true;
    return false;
}

bool ShownTurned(const Placement& p, bool allowTurn) { return allowTurn && p.length < p.width; }

const char* GrainAlong(const Placement& p, bool allowTurn) {
    if (allowTurn) return "";
    return p.turned ? "latime" : "lungime";
}

std::string CheckSettings(const SheetSettings& s) {
    // Non-finite values are rejected first, so the comparisons after them are meaningful.
    const double v[] = {s.length, s.width, s.kerf, s.trim};
    for (double x : v)
        if (!std::isfinite(x)) return "Dimensiunile foii trebuie sa fie numere.";
    if (s.length <= 0 || s.width <= 0) return "Lungimea si latimea foii trebuie sa fie mai mari ca 0.";
    for (double x : v)
        if (x > kMaxSize) return "Dimensiunile foii trebuie sa fie cel mult 1000000 mm.";
    if (s.kerf < 0) return "Grosimea taieturii nu poate fi negativa.";
    if (s.trim < 0) return "Marginea de tundere nu poate fi negativa.";
    // Trim on both sides must leave a positive area.
    if (UsableLength(s) <= 0 || UsableWidth(s) <= 0) return "Cu marginea de tundere aleasa nu ramane nimic din foaie.";
    // The kerf must be smaller than each usable side.
    if (s.kerf >= UsableLength(s) || s.kerf >= UsableWidth(s))
        return "Cu grosimea taieturii aleasa nu ramane nimic din foaie.";
    return {};
}

std::vector<Rect> KeptOffcuts(const SheetLayout& s, double min) {
    std::vector<Rect> out;
    for (const Rect& r : s.leftover)
        if (r.length >= min && r.width >= min) out.push_back(r);
    return out;
}

double PlacedArea(const SheetLayout& s) {
    double a = 0;
    for (const Placement& p : s.placements) a += p.length * p.width;
    return a;
}

double WastePercent(const Layout& l, const SheetSettings& s) {
    if (l.sheets.empty()) return 0;
    double used = 0;
    for (const SheetLayout& sh : l.sheets) used += PlacedArea(sh);
    const double total = s.length * s.width * static_cast<double>(l.sheets.size());
    // Measured against the full sheets, so the trimmed edges count as waste.
    return total > 0 ? 100.0 * (total - used) / total : 0;
}

int AreaLowerBound(const std::vector<Piece>& pieces, const SheetSettings& s) {
    const double usable = UsableLength(s) * UsableWidth(s);
    if (!(usable > 0)) return 0;
    double a = 0;
    for (const Piece& p : pieces)
        if (FitsSheet(p, s)) a += p.length * p.width;
    // Subtracting 1e-9 keeps an exact multiple from rounding up: an area of exactly two usable
    // sheets gives 2, not 3.
    return static_cast<int>(std::ceil(a / usable - 1e-9));
}

} // namespace rz

#pragma once
// Piece files as the designer writes them, for the tests.
#include "core/Layout.h"

#include <string>
#include <vector>

namespace rz::test {

// Lines joined with `eol`, each one ended by it.
inline std::string Lines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string o;
    for (const auto& l : lines) o += l + eol;
    return o;
}

inline std::vector<std::string> Header(int n) { return {"", "", "16777215", std::to_string(n), "0", "2"}; }

inline std::vector<std::string> PieceLines(const std::string& name, const std::string& a, const std::string& b,
                                           const std::string& model = "", const std::string& rot = "0",
                                           const std::string& mirror = "0") {
    return {name, a, b, model, rot, mirror, "1", "0"};
}

// A 596 x 18 x 300 shelf and a 18 x 720 x 300 side: 22 lines.
inline std::vector<std::string> ShelfAndSide() {
    std::vector<std::string> l = Header(2);
    for (const auto& x : PieceLines("Polita 1", "300.00", "596.00")) l.push_back(x);
    for (const auto& x : PieceLines("Lateral stanga", "720.00", "300.00", "Model1.bmp", "1", "1")) l.push_back(x);
    return l;
}

// The boards of the sample wardrobe "Dulap" as the designer exports them,
// each with the side along its grain: the first size is a door's, a
// shelf's, a top's or a bottom's shorter side, a side's or a plinth's longer.
struct DulapBoard {
    std::string name, first, second;
    const char* grain; // "lungime": along the first size; "latime": along the second
};
inline std::vector<DulapBoard> DulapBoards() {
    return {{"Lateral stanga", "2000.00", "600.00", "lungime"},
            {"Lateral dreapta", "2000.00", "600.00", "lungime"},
            {"Capac", "600.00", "964.00", "latime"},
            {"Baza", "600.00", "964.00", "latime"},
            {"Soclu", "964.00", "80.00", "lungime"},
            {"Polita", "580.00", "964.00", "latime"},
            {"Usa stanga", "498.00", "1916.00", "latime"},
            {"Usa dreapta", "498.00", "1916.00", "latime"},
            {"Spate", "1000.00", "2000.00", "latime"},
            {"Bara haine", "964.00", "20.00", "lungime"}};
}
inline std::vector<std::string> DulapFile() {
    const auto boards = DulapBoards();
    std::vector<std::string> l = Header(static_cast<int>(boards.size()));
    for (const DulapBoard& b : boards)
        for (const auto& x : PieceLines(b.name, b.first, b.second)) l.push_back(x);
    return l;
}

inline Piece P(const std::string& name, double length, double width) {
    Piece p;
    p.name = name;
    p.length = length;
    p.width = width;
    return p;
}

} // namespace rz::test

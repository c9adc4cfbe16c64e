#pragma once
// Which pieces are boards. The piece list keeps its own rule (IsBoardPiece);
// the material list and the estimate count every panel cut from a sheet,
// whatever its thickness (PieceShapeOf).
#include "model/Mobila.h"

namespace zv {

// Three sizes of a board of the piece list (not a rail, handle or leg):
// every size at least 3.5 mm and exactly one of them at most 50 mm.
bool IsBoardPiece(double a, double b, double c);

// A piece of the furniture that is a board by its sizes; the pieces of the
// room around the furniture are not.
bool IsBoardPiece(const Furniture& f, int piece);

// Largest bar section: a piece with two sizes at most this is a bar.
inline constexpr double kBarSection = 50.0;

enum class PieceShape {
    // One size much smaller than the other two: the thickness at most half
    // of each other size, both of these above kBarSection. A 3 mm back, an
    // 18 mm side, a 60 mm worktop.
    Panel,
    // Two sizes or more at most kBarSection: rails, bars, handles, legs.
    Bar,
    // The thickness above half of the width: a beam or a block, not a panel.
    Block,
    // A size of 0 or less, or not a number: no piece to cut.
    Flat,
};

PieceShape PieceShapeOf(double a, double b, double c);

} // namespace zv

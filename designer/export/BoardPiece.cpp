/*
 * Classifies a piece by its three box sizes: as a board for the piece list, or as panel, bar,
 * block or flat for the material list. Both rules count how many sizes are at most 50 mm.
 */
#include "BoardPiece.h"

#include "model/Room.h"

#include <algorithm>
#include <cmath>

namespace zv {

bool IsBoardPiece(double a, double b, double c) {
    if (!(a >= 3.5 && b >= 3.5 && c >= 3.5)) return false;
    const int thin = (a <= 50.0) + (b <= 50.0) + (c <= 50.0);
    return thin == 1;
}

bool IsBoardPiece(const Furniture& f, int piece) {
    if (!f.scene.ValidPiece(piece) || IsRoomPiece(f, piece)) return false;
    const auto box = f.scene.PieceBox(piece);
    return IsBoardPiece(box.x1 - box.x0, box.y1 - box.y0, box.z1 - box.z0);
}

PieceShape PieceShapeOf(double a, double b, double c) {
    for (double v : {a, b, c})
        if (!(std::isfinite(v) && v > 0)) return PieceShape::Flat;
    const int thin = (a <= kBarSection) + (b <= kBarSection) + (c <= kBarSection);
    if (thin >= 2) return PieceShape::Bar;
    double s[3] = {a, b, c};
    std::sort(s, s + 3); // thickness, width, length
    // Example: sorted 18, 400, 600 gives 36 <= 400, a panel; 40, 60, 600 gives 80 > 60, a block.
    return 2 * s[0] <= s[1] ? PieceShape::Panel : PieceShape::Block;
}

} // namespace zv

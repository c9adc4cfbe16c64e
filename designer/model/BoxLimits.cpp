/*
 * Checks numbers against kMaxFieldMillimetres and kMinSizeMillimetres. It works level by level:
 * single field values by kind, then box axes, whole boxes, ranges of scene pieces and whole
 * scenes, each level built from the one below. AxisOutOfLimits also reports which axis failed, so
 * a caller can point at a field.
 */
#include "BoxLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zv {

bool SizeKept(double v) { return v >= kMinSizeMillimetres && v <= kMaxFieldMillimetres; }

// Zero passes here although SizeKept refuses it; callers that need a real size refuse 0
// themselves.
bool SizeAccepted(double v) { return v == 0 || SizeKept(v); }

bool DistanceAccepted(double v) { return v >= 0 && v <= kMaxFieldMillimetres; }

bool PositionAccepted(double v) { return std::isfinite(v) && std::abs(v) <= kMaxFieldMillimetres; }

std::string FieldRefusalMessage(const std::string& label, const std::string& why) {
    return "Valoare invalida in campul \"" + label + "\": " + why + ".";
}

bool ExtentKept(double lo, double hi) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
    const double size = hi - lo;
    // Slack of four ulps at the larger end. At lo = 999999.99 it is about 8.9e-10 mm, so a
    // hundredth stored there still passes even though hi - lo comes out a hair under 0.01.
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * std::max(std::abs(lo), std::abs(hi));
    return size >= kMinSizeMillimetres - rounding && size <= kMaxFieldMillimetres;
}

bool SpanWithinLimits(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const double lo = std::min(a, b), hi = std::max(a, b);
    return PositionAccepted(lo) && ExtentKept(lo, hi);
}

bool BoxWithinLimits(const Scene3D::Box& b) {
    return SpanWithinLimits(b.x0, b.x1) && SpanWithinLimits(b.y0, b.y1) && SpanWithinLimits(b.z0, b.z1);
}

bool PieceWithinLimits(const Scene3D& s, int piece) {
    return s.ValidPiece(piece) && BoxWithinLimits(s.PieceBox(piece));
}

bool PiecesWithinLimits(const Scene3D& s, int first, int count) {
    // A negative first starts at 0, and the end is clipped to both counts; a count of 0 or less
    // checks nothing and returns true.
    const int end = std::min(first + count, std::min(s.pieceCount, Scene3D::kMaxPieces));
    for (int i = std::max(first, 0); i < end; ++i) {
        if (!PieceWithinLimits(s, i)) return false;
    }
    return true;
}

int AxisOutOfLimits(const Scene3D& s, int first, int count) {
    const int end = std::min(first + count, std::min(s.pieceCount, Scene3D::kMaxPieces));
    for (int i = std::max(first, 0); i < end; ++i) {
        const Scene3D::Box b = s.PieceBox(i);
        if (!SpanWithinLimits(b.x0, b.x1)) return 0;
        if (!SpanWithinLimits(b.y0, b.y1)) return 1;
        if (!SpanWithinLimits(b.z0, b.z1)) return 2;
    }
    return -1;
}

bool SceneWithinLimits(const Scene3D& s) { return PiecesWithinLimits(s, 0, s.pieceCount); }

} // namespace zv

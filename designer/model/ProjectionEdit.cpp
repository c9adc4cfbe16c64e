/*
 * Turns a drag in a projection view into a move or a resize of one piece along one model axis, and
 * turns an align command into a case number. The view picks the axes. DragTarget derives the new
 * minimum or size, and DragChanges drops drags that change nothing or give a non-finite target.
 * CheckProjectionDrag runs DragScene through PieceBoxAfter to get a refusal, and
 * ApplyProjectionDrag runs the same DragScene on the real scene.
 */
#include "ProjectionEdit.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

namespace zv {

// View 1 runs X across and every other view runs Z across; view 0 runs X upward and every other
// view runs Y upward.
Axis ViewHorizontalAxis(int view) { return view == 1 ? Axis::X : Axis::Z; }
Axis ViewVerticalAxis(int view) { return view == 0 ? Axis::X : Axis::Y; }
Axis DragAxis(int view, bool vertical) { return vertical ? ViewVerticalAxis(view) : ViewHorizontalAxis(view); }

namespace {
// Orders the two ends so that lo <= hi even when a box's stored ends are reversed, as after a
// negative size.
void Sides(const Scene3D& s, int piece, Axis axis, double& lo, double& hi) {
    const Scene3D::Box b = s.PieceBox(piece);
    lo = std::min(BoxLo(b, axis), BoxHi(b, axis));
    hi = std::max(BoxLo(b, axis), BoxHi(b, axis));
}
} // namespace

double PieceMinimum(const Scene3D& s, int piece, Axis axis) {
    double lo, hi;
    Sides(s, piece, axis, lo, hi);
    return lo;
}

double PieceExtent(const Scene3D& s, int piece, Axis axis) {
    double lo, hi;
    Sides(s, piece, axis, lo, hi);
    return hi - lo;
}

double DragStep(const std::optional<double>& typed) {
    // The drag divides by the step: nothing at or near 0 may reach it.
    if (!typed || !(*typed >= kMinDragStep)) return 1.0;
    return *typed;
}

double WholeSteps(double pixels, double scale, double step) {
    // A zero, negative or NaN scale or step yields 0. Otherwise, for example, 30 pixels at scale 2
    // with step 5 gives 3 steps, which is 15.
    if (!(scale > 0) || !(step > 0)) return 0;
    return RoundEven(pixels / scale / step) * step;
}

double DragTarget(const ProjectionDragEdit& d, const Scene3D& s) {
    const Axis axis = DragAxis(d.view, d.vertical);
    // Screen y grows downwards, the model's vertical axis upwards.
    const double minimum = d.vertical ? d.vStart - d.dv : d.hStart + d.dh;
    if (!d.resize) return minimum;
    // The new minimum minus the current minimum, plus the size at press. For example, minimum 120,
    // piece at 100, width 50 gives 70. A minimum of 30 gives -20, which is kept as 20.
    const double size = minimum - PieceMinimum(s, d.piece, axis) + (d.vertical ? d.heightAtPress : d.widthAtPress);
    return std::abs(size);
}

bool DragChanges(const Furniture& f, const ProjectionDragEdit& d) {
    if (!f.scene.ValidPiece(d.piece)) return false;
    const Axis axis = DragAxis(d.view, d.vertical);
    const double target = DragTarget(d, f.scene);
    // Non-finite targets come from non-finite drag inputs and are never applied.
    if (!std::isfinite(target)) return false;
    if (!d.resize) return target != PieceMinimum(f.scene, d.piece, axis);
    // A size of 0 leaves the piece as it is.
    return target != 0 && target != PieceExtent(f.scene, d.piece, axis);
}

namespace {
void DragScene(Scene3D& s, const ProjectionDragEdit& d) {
    const Axis axis = DragAxis(d.view, d.vertical);
    const double target = DragTarget(d, s);
    double dx, dy, dz;
    if (d.resize) {
        AlongAxis(axis, target, dx, dy, dz);
        s.SetObjectSize(d.piece, dx, dy, dz);
    } else {
        // A move shifts the piece by the target minus its current minimum.
        AlongAxis(axis, target - PieceMinimum(s, d.piece, axis), dx, dy, dz);
        s.MoveObject(d.piece, dx, dy, dz);
    }
}
} // namespace

std::string CheckProjectionDrag(const Furniture& f, const ProjectionDragEdit& d) {
    // An empty string means nothing to refuse, including drags that change nothing.
    if (!DragChanges(f, d)) return {};
    return LimitRefusal(PieceBoxAfter(f.scene, d.piece, [&](Scene3D& s) { DragScene(s, d); }));
}

EditResult ApplyProjectionDrag(Furniture& f, const ProjectionDragEdit& d) {
    if (DragChanges(f, d)) DragScene(f.scene, d);
    return {};
}

// X gives cases 0-3, Y 4-7 and Z 8-11. When both edges are 1 the case is base+1, when neither is 1
// it is base, and when only the first is 1 it is base+3, otherwise base+2. For example, Z with
// edges 1 and 0 gives 11.
int AlignCase(Axis axis, int firstEdge, int secondEdge) {
    const bool a = firstEdge == 1, b = secondEdge == 1;
    int base = 0;
    switch (axis) {
    case Axis::X: base = 0; break;
    case Axis::Y:
        // "sus" (the maximum) comes first on Y.
        if (a == b) return a ? 4 : 5;
        return a ? 6 : 7;
    case Axis::Z: base = 8; break;
    }
    if (a == b) return base + (a ? 1 : 0);
    return base + (a ? 3 : 2);
}

TangentEdit ProjectionAlignment(int selected, int other, Axis axis, int firstEdge, int secondEdge, bool stretch) {
    return TangentEdit{selected, other, AlignCase(axis, firstEdge, secondEdge), stretch};
}

bool SizeChangesPiece(const Furniture& f, int piece, Axis axis, double size) {
    // Zero is excluded because SetObjectSize leaves an axis with size 0 unchanged.
    if (!f.scene.ValidPiece(piece) || !SizeAccepted(size) || size == 0) return false;
    return size != PieceExtent(f.scene, piece, axis);
}

} // namespace zv

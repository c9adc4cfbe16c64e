/*
 * Checks and applies three piece edits: a step along an axis, alignment of one piece's face to
 * another's, and shrinking chosen sides. Each Check function runs the same scene change through
 * PieceBoxAfter and passes the resulting box to LimitRefusal, which returns an empty string when
 * the edit is allowed. The apply functions change f.scene in place and return an empty EditResult.
 * They skip invalid pieces but do not repeat the limit checks, so the matching Check has to run
 * first.
 */
#include "PieceAlign.h"

#include <cmath>

namespace zv {

namespace {

// Stretch passes false as the side flag, the same flag ShrinkScene uses for the right, top and
// back sides. Otherwise the whole piece is moved.
void StepScene(Scene3D& sc, const PieceStep& s) {
    double dx, dy, dz;
    AlongAxis(s.axis, s.delta, dx, dy, dz);
    if (s.stretch)
        sc.StretchObject(false, s.piece, dx, dy, dz);
    else
        sc.MoveObject(s.piece, dx, dy, dz);
}

} // namespace

// Each axis must keep a positive extent, or the vanish text returns at once; a NaN extent also
// fails the !(extent > 0) test. Position and size faults are collected over all three axes, and a
// position fault is reported before a size fault.
std::string LimitRefusal(const Scene3D::Box& b) {
    bool position = true, size = true;
    for (int k = 0; k < 3; ++k) {
        const Axis a = static_cast<Axis>(k);
        const double extent = BoxHi(b, a) - BoxLo(b, a);
        if (!(extent > 0)) return kSizeWouldVanish;
        position = position && PositionAccepted(BoxLo(b, a));
        size = size && ExtentKept(BoxLo(b, a), BoxHi(b, a));
    }
    if (!position) return kPiecePositionRefused;
    return size ? std::string() : kPieceSizeRefused;
}

std::string CheckStepPiece(const Furniture& f, const PieceStep& s) {
    // An invalid piece gives no refusal here, and StepPiece then leaves the scene unchanged.
    if (!PositionAccepted(s.delta)) return kStepRefused;
    if (!f.scene.ValidPiece(s.piece)) return {};
    return LimitRefusal(PieceBoxAfter(f.scene, s.piece, [&](Scene3D& sc) { StepScene(sc, s); }));
}

EditResult StepPiece(Furniture& f, const PieceStep& s) {
    if (f.scene.ValidPiece(s.piece)) StepScene(f.scene, s);
    return {};
}

const char* const kTangentRelationNames[kTangentRelations] = {
    "stanga-stanga", "dreapta-dreapta", "stanga-dreapta", "dreapta-stanga", "sus-sus",    "jos-jos",
    "sus-jos",       "jos-sus",         "fata-fata",      "spate-spate",    "fata-spate", "spate-fata"};

TangentRow TangentRelation(int relation) {
    // Per axis: min-min, max-max, min-max, max-min; Y lists "sus" (max) first.
    static const TangentRow rows[kTangentRelations] = {
        {Axis::X, true, true},   {Axis::X, false, false}, {Axis::X, true, false}, {Axis::X, false, true},
        {Axis::Y, false, false}, {Axis::Y, true, true},   {Axis::Y, false, true}, {Axis::Y, true, false},
        {Axis::Z, true, true},   {Axis::Z, false, false}, {Axis::Z, true, false}, {Axis::Z, false, true}};
    // A relation out of range falls back to row 0.
    if (relation < 0 || relation >= kTangentRelations) return rows[0];
    return rows[relation];
}

// Returns the signed distance along the relation's axis from the chosen face of current to the
// chosen face of other. For example, with relation 0, other's low X at 400 and current's low X at
// 100, the result is 300.
double TangentDelta(const Scene3D& s, int current, int other, int relation) {
    if (!s.ValidPiece(current) || !s.ValidPiece(other) || relation < 0 || relation >= kTangentRelations) return 0;
    const TangentRow r = TangentRelation(relation);
    const Scene3D::Box c = s.PieceBox(current), o = s.PieceBox(other);
    const double target = r.otherMin ? BoxLo(o, r.axis) : BoxHi(o, r.axis);
    const double from = r.currentMin ? BoxLo(c, r.axis) : BoxHi(c, r.axis);
    return target - from;
}

namespace {
// Stretching passes currentMin, so the face named by the relation is the one that moves.
void AlignScene(Scene3D& s, const TangentEdit& t) {
    const TangentRow r = TangentRelation(t.relation);
    double dx, dy, dz;
    AlongAxis(r.axis, TangentDelta(s, t.current, t.other, t.relation), dx, dy, dz);
    if (t.stretch)
        s.StretchObject(r.currentMin, t.current, dx, dy, dz);
    else
        s.MoveObject(t.current, dx, dy, dz);
}
} // namespace

std::string CheckTangent(const Furniture& f, const TangentEdit& t) {
    // Another piece outside the furniture is refused like the same piece.
    if (t.other == t.current || !f.scene.ValidPiece(t.other)) return kSamePieceTangent;
    // An invalid current piece or relation gives no refusal, and AlignTangent then does nothing.
    if (!f.scene.ValidPiece(t.current) || t.relation < 0 || t.relation >= kTangentRelations) return {};
    return LimitRefusal(PieceBoxAfter(f.scene, t.current, [&](Scene3D& sc) { AlignScene(sc, t); }));
}

EditResult AlignTangent(Furniture& f, const TangentEdit& t) {
    if (!f.scene.ValidPiece(t.current) || !f.scene.ValidPiece(t.other) || t.relation < 0 ||
        t.relation >= kTangentRelations)
        return {};
    AlignScene(f.scene, t);
    return {};
}

namespace {
// A positive v moves each selected side inward: low sides by +v and high sides by -v. For example,
// v=5 with left and right set narrows X by 10.
void ShrinkScene(Scene3D& s, const ShrinkEdit& e) {
    const double v = e.value;
    // Sides in the order the dialog lists them.
    if (e.left) s.StretchObject(true, e.piece, v, 0, 0);
    if (e.right) s.StretchObject(false, e.piece, -v, 0, 0);
    if (e.top) s.StretchObject(false, e.piece, 0, -v, 0);
    if (e.bottom) s.StretchObject(true, e.piece, 0, v, 0);
    if (e.front) s.StretchObject(true, e.piece, 0, 0, v);
    if (e.back) s.StretchObject(false, e.piece, 0, 0, -v);
}
} // namespace

std::string CheckShrink(const Furniture& f, const ShrinkEdit& e) {
    // Under a hundredth no side moves by anything that can be cut.
    if (!PositionAccepted(e.value) || (e.value != 0 && std::abs(e.value) < kMinSizeMillimetres)) return kShrinkInvalid;
    if (!f.scene.ValidPiece(e.piece)) return {};
    return LimitRefusal(PieceBoxAfter(f.scene, e.piece, [&](Scene3D& sc) { ShrinkScene(sc, e); }));
}

// No limit check is made here, so CheckShrink must pass first.
EditResult ShrinkPiece(Furniture& f, const ShrinkEdit& e) {
    if (f.scene.ValidPiece(e.piece)) ShrinkScene(f.scene, e);
    return {};
}

} // namespace zv

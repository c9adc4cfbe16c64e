/*
 * Adds a furniture read from a file to the open one. StageFurniture loads the file into a scratch
 * furniture, turns it, captures it back and measures the offsets for the chosen side.
 * CheckAddFurniture refuses the file when pieces, points or texture slots would pass their limits.
 * AddFurniture appends it, shifts the new points by the offsets and updates the centres.
 * AddLimitRefusal runs AddFurniture on a copy to test the moved pieces against the box limits. The
 * staged file and its offsets must come from the same staging.
 */
#include "AddFurniture.h"

#include "BoxLimits.h"
#include "WholeEdit.h"

#include <algorithm>
#include <memory>

namespace zv {

namespace {

// Both indexes are clamped into the span, so a reversed range gives t[from] alone and an empty
// span gives 0. Example: {5, 2, 9} from 0 to 2 gives a minimum of 2 and a maximum of 9.
double OfRange(std::span<const double> t, int from, int to, bool largest) {
    if (t.empty()) return 0.0;
    const int last = static_cast<int>(t.size()) - 1;
    from = std::clamp(from, 0, last);
    to = std::clamp(to, 0, last);
    double r = t[static_cast<std::size_t>(from)];
    for (int i = from + 1; i <= to; ++i) {
        const double v = t[static_cast<std::size_t>(i)];
        if (largest ? v > r : v < r) r = v;
    }
    return r;
}

std::string TooMany(long total, long limit, const char* what) {
    return "Mobila nu poate fi adaugata: impreuna cu mobila curenta ar avea " + std::to_string(total) + " " + what +
           ", peste limita de " + std::to_string(limit) + ".";
}

} // namespace

double MinOfRange(std::span<const double> t, int from, int to) { return OfRange(t, from, to, false); }
double MaxOfRange(std::span<const double> t, int from, int to) { return OfRange(t, from, to, true); }

AddOffsets AddOffsetsFor(const Furniture& current, const Scene3D& staged, AddPosition pos) {
    const Scene3D& s = current.scene;
    // Only the staged points below kMaxPoints are measured.
    const int k = std::min(staged.pointCount, Scene3D::kMaxPoints);
    // Without points on either side there is nothing to measure, and no
    // table slot past the counts is read.
    if (s.pointCount <= 0 || k <= 0) return {};
    const double minX = s.MinX(), maxX = s.MaxX(), minY = s.MinY(), maxY = s.MaxY(), minZ = s.MinZ(), maxZ = s.MaxZ();
    const double aMinX = MinOfRange(staged.X, 0, k - 1), aMaxX = MaxOfRange(staged.X, 0, k - 1);
    const double aMinY = MinOfRange(staged.Y, 0, k - 1), aMaxY = MaxOfRange(staged.Y, 0, k - 1);
    const double aMaxZ = MaxOfRange(staged.Z, 0, k - 1);
    switch (pos) {
    // Example for Stanga: a current minX of 0 and a staged maxX of 800 give x = -800, so the added
    // furniture ends where the current one begins. The y offset matches both minimum Y values and
    // the z offset matches both maximum Z values.
    case AddPosition::Stanga: return {minX - aMaxX, minY - aMinY, maxZ - aMaxZ};
    case AddPosition::Dreapta: return {maxX - aMinX, minY - aMinY, maxZ - aMaxZ};
    case AddPosition::Sus: return {minX - aMinX, maxY - aMinY, maxZ - aMaxZ};
    case AddPosition::Jos: return {minX - aMinX, minY - aMaxY, maxZ - aMaxZ};
    // The front positions instead place the staged maximum Z at the current minimum Z.
    case AddPosition::FataStanga: return {minX - aMinX, minY - aMinY, minZ - aMaxZ};
    case AddPosition::FataDreapta: return {maxX - aMaxX, minY - aMinY, minZ - aMaxZ};
    }
    return {};
}

StagedFurniture StageFurniture(const MobilaFile& f, int quarterTurns, AddPosition pos, const Furniture& current) {
    // The file is loaded into a separate furniture, so turning and measuring it leaves the open
    // furniture untouched.
    auto scratch = std::make_unique<Furniture>();
    scratch->scene.Init();
    scratch->SetSlotDefaults();
    ReplaceWithMobilaFile(f, *scratch);
    // Quarter turns are clamped to 0..3: a negative count gives no turn, and more than three gives
    // three.
    for (int i = 0; i < std::clamp(quarterTurns, 0, 3); ++i) TurnFurniture(*scratch);
    StagedFurniture r;
    r.file = CaptureMobilaFile(*scratch, f.displayMode);
    r.file.oldLayout = f.oldLayout;
    r.addedPointCount = scratch->scene.pointCount;
    r.addedPieceCount = scratch->scene.pieceCount;
    // The offsets are measured on the turned scratch scene, which matches the points the captured
    // file now holds.
    r.offsets = AddOffsetsFor(current, scratch->scene, pos);
    return r;
}

std::string CheckAddFurniture(const MobilaFile& f, const Furniture& current) {
    if (f.points.empty()) return "Mobila din fisier nu are nicio piesa de adaugat.";
    const Scene3D& s = current.scene;
    // A negative current count is taken as 0, and the sums are done in long.
    const long pieces = std::max(s.pieceCount, 0) + static_cast<long>(f.pieces.size());
    if (pieces > kMaxPieces) return TooMany(pieces, kMaxPieces, "piese");
    const long points = std::max(s.pointCount, 0) + static_cast<long>(f.points.size());
    if (points > Scene3D::kMaxPoints) return TooMany(points, Scene3D::kMaxPoints, "puncte");
    // Only the texture entries the added pieces use, and only those of files
    // the open furniture does not use already, take a slot.
    const long textures = std::max(current.textures.count, 0) +
                          static_cast<long>(MergeTextures(f, current).newEntries.size());
    if (textures > kMaxTextureSlots) return TooMany(textures, kMaxTextureSlots, "texturi");
    return {};
}

std::string SharedTextureNote(const MobilaFile& f, const Furniture& current) {
    const std::vector<SharedTexture> shared = MergeTextures(f, current).shared;
    if (shared.empty()) return {};
    std::string note = "Mobila adaugata foloseste texturi ale mobilei curente la alta marime. Piesele ei le primesc "
                       "la marimea din mobila curenta:";
    const auto size = [](const MobilaTexture& t) {
        return std::to_string(t.requestedWidth) + " x " + std::to_string(t.requestedHeight);
    };
    for (const SharedTexture& t : shared)
        note += "\n" + t.file + ": " + size(t.kept) + " (in fisierul adaugat " + size(t.dropped) + ")";
    return note;
}

EditResult AddFurniture(Furniture& model, const MobilaFile& staged, const AddOffsets& off) {
    // The limits are checked again here, so even a call made without CheckAddFurniture cannot pass
    // them. A refusal or a failed append returns a default EditResult.
    if (!CheckAddFurniture(staged, model).empty()) return {};
    const auto r = AppendMobilaFile(staged, model, false);
    if (!r) return {};
    Scene3D& s = model.scene;
    // The appended points lie past the current pointCount until the counts are raised below; each
    // is shifted by the offset and passed through Stored.
    for (int i = r->firstPoint; i < r->firstPoint + r->pointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.X[k] = Scene3D::Stored(s.X[k] + off.x);
        s.Y[k] = Scene3D::Stored(s.Y[k] + off.y);
        s.Z[k] = Scene3D::Stored(s.Z[k] + off.z);
    }
    // The counts grow only after the shift; then the centres of the new pieces and of the model
    // are updated.
    s.pointCount += r->pointCount;
    s.pieceCount += r->pieceCount;
    for (int p = r->firstPiece; p < r->firstPiece + r->pieceCount; ++p) s.UpdateObjectCentre(p);
    s.UpdateModelCentre();
    EditResult e;
    e.firstNewPiece = r->firstPiece;
    e.newPieces = r->pieceCount;
    e.extentsChanged = true;
    return e;
}

std::string AddLimitRefusal(const Furniture& model, const MobilaFile& staged, const AddOffsets& off) {
    // The moved boxes as the scene stores them: an offset that swallows a
    // board's size shows only there.
    const auto scratch = std::make_unique<Furniture>(model);
    // The add runs on a full copy of the model, so this test never changes the open furniture.
    const EditResult r = AddFurniture(*scratch, staged, off);
    return PiecesWithinLimits(scratch->scene, r.firstNewPiece, r.newPieces) ? std::string() : kAddOutOfLimits;
}

} // namespace zv

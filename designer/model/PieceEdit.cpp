#include "PieceEdit.h"

#include "platform/Text.h"

#include <cmath>

namespace zv {

namespace {
std::size_t Slot(int piece) { return static_cast<std::size_t>(piece); }

void SizeOnScene(Scene3D& s, int piece, Axis axis, double size) {
    s.SetObjectSize(piece, axis == Axis::X ? size : 0, axis == Axis::Y ? size : 0, axis == Axis::Z ? size : 0);
}

void PositionOnScene(Scene3D& s, int piece, Axis axis, double position) {
    const Scene3D::Box b = s.PieceBox(piece);
    switch (axis) {
    case Axis::X: s.MoveObject(piece, position - b.x0, 0, 0); break;
    case Axis::Y: s.MoveObject(piece, 0, position - b.y0, 0); break;
    case Axis::Z: s.MoveObject(piece, 0, 0, position - b.z0); break;
    }
}
} // namespace

EditResult SetPieceSize(Furniture& f, int piece, Axis axis, double size) {
    if (f.scene.ValidPiece(piece)) SizeOnScene(f.scene, piece, axis, size);
    return {};
}

EditResult SetPiecePosition(Furniture& f, int piece, Axis axis, double position) {
    if (f.scene.ValidPiece(piece)) PositionOnScene(f.scene, piece, axis, position);
    return {};
}

bool PieceFieldAccepted(const Scene3D& s, int piece, Axis axis, bool position, double value) {
    if (!s.ValidPiece(piece) || !(position ? PositionAccepted(value) : SizeAccepted(value))) return false;
    const Scene3D::Box before = s.PieceBox(piece);
    const Scene3D::Box after = PieceBoxAfter(s, piece, [&](Scene3D& scratch) {
        if (position)
            PositionOnScene(scratch, piece, axis, value);
        else
            SizeOnScene(scratch, piece, axis, value);
    });
    const double lo0 = BoxLo(before, axis), hi0 = BoxHi(before, axis);
    const double lo1 = BoxLo(after, axis), hi1 = BoxHi(after, axis);
    // The field changes one axis only. What it sets must land within the
    // limit as stored; the other half of that axis (the size under a move,
    // the position under a new size) must not leave it. So a piece an older
    // file left outside the limit can be brought back one field at a time.
    const bool placed = PositionAccepted(lo1), sized = ExtentKept(lo1, hi1);
    if (position) return placed && (sized || !ExtentKept(lo0, hi0));
    return (value == 0 || sized) && (placed || !PositionAccepted(lo0));
}

EditResult RenamePiece(Furniture& f, int piece, const std::string& name) {
    if (!f.scene.ValidPiece(piece)) return {};
    if (f.pieceNames.size() <= Slot(piece)) f.pieceNames.resize(Slot(piece) + 1);
    f.pieceNames[Slot(piece)] = StoredName(name);
    return {};
}

EditResult SetPieceEdgeBand(Furniture& f, int piece, int code) {
    if (!f.scene.ValidPiece(piece) || code < 0 || code > 8) return {};
    f.attrs.edgeBand[Slot(piece)] = code;
    return {};
}

EditResult SetPieceMaterial(Furniture& f, int piece, const std::string& code, std::uint32_t color,
                            const std::string& textureFile) {
    if (!f.scene.ValidPiece(piece)) return {};
    const std::size_t p = Slot(piece);
    f.attrs.materialCode[p] = StoredCode(code);
    f.scene.color[p] = color;
    f.attrs.textureFile[p] = CutFilePath(textureFile);
    f.attrs.textureIndex[p] = -1;
    return {};
}

EditResult SetPieceTextureRepeated(Furniture& f, int piece, bool on) {
    if (f.scene.ValidPiece(piece)) f.attrs.textureRepeated[Slot(piece)] = on ? 1 : 0;
    return {};
}

EditResult SetPieceTextureRotated(Furniture& f, int piece, bool on) {
    if (f.scene.ValidPiece(piece)) f.attrs.textureRotated[Slot(piece)] = on ? 1 : 0;
    return {};
}

int ThinnestFace(const Scene3D& scene, int piece) {
    const Scene3D::Box b = scene.PieceBox(piece);
    double dx = b.x1 - b.x0, dy = b.y1 - b.y0, dz = b.z1 - b.z0;
    return SortDimensions(dx, dy, dz);
}

EditResult SetPieceModelFile(Furniture& f, int piece, const std::string& file) {
    if (!f.scene.ValidPiece(piece)) return {};
    const std::size_t p = Slot(piece);
    if (f.attrs.modelFile[p].empty()) {
        f.attrs.modelFace[p] = static_cast<std::uint8_t>(ThinnestFace(f.scene, piece));
        UprightModelTurn(f.attrs.modelFace[p], f.attrs.modelRotation[p], f.attrs.modelMirror[p]);
    }
    f.attrs.modelFile[p] = CutFilePath(file);
    return {};
}

DrawingAxes UprightDrawingAxes(int face) {
    switch (face) {
    case 1: return {Axis::X, Axis::Y};
    case 2: return {Axis::Z, Axis::Y};
    default: return {Axis::X, Axis::Z};
    }
}

void UprightModelTurn(int face, std::uint8_t& rotation, std::uint8_t& mirror) {
    // Unturned, the outline's x and y lie along the face rectangle's first and
    // second axis: X and Y on face 1, Y and Z on face 2, Z and X on face 0.
    // The upright axes of faces 0 and 2 are those two swapped, which is a
    // mirror followed by three quarter turns.
    const bool swapped = face != 1;
    mirror = swapped ? 1 : 0;
    rotation = swapped ? 3 : 0;
}

EditResult TurnPieceModel(Furniture& f, int piece) {
    if (!f.scene.ValidPiece(piece)) return {};
    std::uint8_t& r = f.attrs.modelRotation[Slot(piece)];
    r = r >= 3 ? 0 : static_cast<std::uint8_t>(r + 1);
    return {};
}

EditResult MirrorPieceModel(Furniture& f, int piece) {
    if (!f.scene.ValidPiece(piece)) return {};
    std::uint8_t& m = f.attrs.modelMirror[Slot(piece)];
    m = m == 1 ? 0 : 1;
    return {};
}

EditResult NextPieceModelFace(Furniture& f, int piece) {
    if (!f.scene.ValidPiece(piece)) return {};
    std::uint8_t& face = f.attrs.modelFace[Slot(piece)];
    face = face >= 2 ? 0 : static_cast<std::uint8_t>(face + 1);
    return {};
}

EditResult RemovePieceModel(Furniture& f, int piece) {
    if (!f.scene.ValidPiece(piece)) return {};
    const std::size_t p = Slot(piece);
    f.attrs.modelFile[p].clear();
    f.attrs.modelMirror[p] = 0;
    f.attrs.modelRotation[p] = 0;
    return {};
}

} // namespace zv

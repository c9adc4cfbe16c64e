#pragma once
// Edits of one piece as the current-piece window makes them: size and
// position along one axis, name, edge banding, board material, texture flags,
// and the contour model's file, face, turn and mirror. No widgets. Each
// function leaves the furniture alone when `piece` is not one of its pieces.
#include "BoxLimits.h"
#include "EditResult.h"
#include "Mobila.h"

#include <cstdint>
#include <string>

namespace zv {

enum class Axis { X = 0, Y = 1, Z = 2 };

// The ends of a box along one axis, as the box holds them.
inline double BoxLo(const Scene3D::Box& b, Axis a) { return a == Axis::X ? b.x0 : a == Axis::Y ? b.y0 : b.z0; }
inline double BoxHi(const Scene3D::Box& b, Axis a) { return a == Axis::X ? b.x1 : a == Axis::Y ? b.y1 : b.z1; }
// A move of `d` along one axis, as the scene's three deltas.
inline void AlongAxis(Axis a, double d, double& dx, double& dy, double& dz) {
    dx = a == Axis::X ? d : 0;
    dy = a == Axis::Y ? d : 0;
    dz = a == Axis::Z ? d : 0;
}

// The size along the axis, the minimum corner kept; 0 changes nothing.
EditResult SetPieceSize(Furniture& f, int piece, Axis axis, double size);
// The minimum corner along the axis lands on `position`.
EditResult SetPiecePosition(Furniture& f, int piece, Axis axis, double position);

// Whether the size field of the axis (the position field with `position`)
// takes `value` for the piece: the value within the field's bounds, and the
// box as the scene would store it within the limit along that axis (the one
// the field changes). False for no such piece.
bool PieceFieldAccepted(const Scene3D& s, int piece, Axis axis, bool position, double value);
// What the size and position fields say when they refuse a value; the other
// piece commands say the same of the box they would make.
inline constexpr const char* kPieceSizeRefused = "Dimensiunea piesei trebuie sa fie de cel putin o sutime de mm si cel mult 1000000 mm.";
inline constexpr const char* kPiecePositionRefused = "Pozitia piesei trebuie sa fie intre -1000000 si 1000000 mm.";
// Names are cut as the undo cuts them.
EditResult RenamePiece(Furniture& f, int piece, const std::string& name);
EditResult SetPieceEdgeBand(Furniture& f, int piece, int code);
// Code and colour of the board; the texture file, or "" for none (index -1).
// A new texture file gets its atlas slot from the caller.
EditResult SetPieceMaterial(Furniture& f, int piece, const std::string& code, std::uint32_t color,
                            const std::string& textureFile);
EditResult SetPieceTextureRepeated(Furniture& f, int piece, bool on);
EditResult SetPieceTextureRotated(Furniture& f, int piece, bool on);

// A contour model from a file. A piece without one starts on the face across
// its thinnest side, turned so that the drawing reads upright there (below);
// one that had a model keeps its face, turn and mirror.
EditResult SetPieceModelFile(Furniture& f, int piece, const std::string& file);

// How a drawing reads on a piece: the model axes its left-to-right and its
// upward direction run along, each towards the larger coordinate. A side
// (face 2) is drawn as seen from the right, its back to the right; a lying
// piece (face 0) as seen from above, its back up; a door or back (face 1) as
// seen from the front.
struct DrawingAxes {
    Axis across, up;
};
DrawingAxes UprightDrawingAxes(int face);
// The turn and mirror that give a model on `face` those axes. Stored models
// keep the turn and mirror they have.
void UprightModelTurn(int face, std::uint8_t& rotation, std::uint8_t& mirror);
EditResult TurnPieceModel(Furniture& f, int piece);     // a quarter turn: 0, 1, 2, 3, 0
EditResult MirrorPieceModel(Furniture& f, int piece);   // 0, 1, 0
EditResult NextPieceModelFace(Furniture& f, int piece); // 0, 1, 2, 0
// The model taken off with its turn and mirror; the face stays.
EditResult RemovePieceModel(Furniture& f, int piece);

// The face across the piece's thinnest side (0 thin along Y, 1 along Z, 2 along X).
int ThinnestFace(const Scene3D& scene, int piece);

} // namespace zv

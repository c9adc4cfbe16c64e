/*
 * Writes a furniture as VRML 1.0 text: a top Separator with the name, then one named Separator per
 * piece holding a material colour, its points and a face set that indexes them. Face indexes are
 * made relative to the piece's first point, so each piece's Coordinate3 stands on its own.
 */
#include "Vrml.h"

#include "fileio/WholeFile.h"
#include "platform/Numbers.h"

#include <cmath>
#include <sstream>

namespace zv {

namespace {
// Up to 15 significant digits; VRML wants "." whatever the locale.
std::string Num(double v) {
    // Non-finite values are written as 0, and a comma from the locale's decimal separator becomes
    // a point.
    std::string s = FormatGeneral(std::isfinite(v) ? v : 0.0);
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // Quotes and backslashes get a backslash in front, so the name stays one VRML string.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}
} // namespace

std::string FurnitureToVrml(const Furniture& f) {
    const Scene3D& s = f.scene;
    std::ostringstream o;
    o << "#VRML V1.0 ascii\n\n";
    o << "Separator {\n";
    o << "  Info { string " << Quoted(f.name) << " }\n";
    // Seen from outside, every face's points run counter-clockwise.
    o << "  ShapeHints { vertexOrdering COUNTERCLOCKWISE }\n";
    for (int p = 0; p < s.pieceCount && p < Scene3D::kMaxPieces; ++p) {
        // Only the low 24 bits are used. The lowest byte comes first in diffuseColor, and each
        // byte is scaled from 0..255 to 0..1.
        const std::uint32_t c = s.color[p] & 0xFFFFFF;
        const std::string name = p < static_cast<int>(f.pieceNames.size()) ? f.pieceNames[p] : std::string();
        o << "  DEF Piesa" << p << " Separator {\n";
        o << "    Info { string " << Quoted(name) << " }\n";
        o << "    Material { diffuseColor " << Num((c & 255) / 255.0) << ' ' << Num(((c >> 8) & 255) / 255.0) << ' '
          << Num(((c >> 16) & 255) / 255.0) << " }\n";
        o << "    Coordinate3 { point [\n";
        // A piece's points are taken to start at the first point of its first face and to run for
        // PiecePointCount points.
        const int first = s.faceFirst[p][0];
        const int count = s.PiecePointCount(p);
        for (int k = 0; k < count; ++k) {
            const int i = first + k;
            // Stops at the end of the table rather than reading past it.
            if (i < 0 || i >= Scene3D::kPointSlots) break;
            // Our depth grows towards the back; VRML's z grows towards the viewer.
            o << "      " << Num(s.X[i]) << ' ' << Num(s.Y[i]) << ' ' << Num(-s.Z[i]) << (k + 1 < count ? ",\n" : "\n");
        }
        o << "    ] }\n";
        o << "    IndexedFaceSet { coordIndex [\n";
        for (int fc = 0; fc < s.faceCount[p] && fc < Scene3D::kMaxFaces; ++fc) {
            o << "      ";
            // Each index is shifted by first so that it counts from the start of this piece's own
            // point list; -1 ends a face.
            for (int k = 0; k < s.facePoints[p][fc]; ++k) o << (s.faceFirst[p][fc] - first + k) << ", ";
            o << "-1" << (fc + 1 < s.faceCount[p] ? ",\n" : "\n");
        }
        o << "    ] }\n";
        o << "  }\n";
    }
    o << "}\n";
    return o.str();
}

std::string WriteVrmlFile(const Furniture& f, const std::string& path) {
    return WriteWholeFileText(path, FurnitureToVrml(f));
}

} // namespace zv

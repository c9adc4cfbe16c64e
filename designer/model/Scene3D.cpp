/*
 * Keeps pieces as ranges of shared X, Y and Z point tables: each piece lists faces, and each face
 * has a first point and a point count. AddBox writes 24 points in the face order below. Move,
 * scale, size and stretch edits change points through ForEachPoint or ForBoxSide. Except for
 * scaling, each edit then refreshes the piece centre (the mean of its points) and the model centre
 * (the mid-range of all points). DeleteObject compacts the tables and shifts later pieces down,
 * and every coordinate written passes through Stored.
 */
#include "Scene3D.h"

#include <cmath>

namespace zv {

// Box point order. Face f of a box starting at point v occupies v+4f..v+4f+3:
//   0 front  z=z0: (x0,y0) (x1,y0) (x1,y1) (x0,y1)
//   1 back   z=z1: (x0,y1) (x1,y1) (x1,y0) (x0,y0)
//   2 left   x=x0: (y0,z0) (y1,z0) (y1,z1) (y0,z1)
//   3 right  x=x1: (y0,z1) (y1,z1) (y1,z0) (y0,z0)
//   4 bottom y=y0: (x0,z0) (x0,z1) (x1,z1) (x1,z0)
//   5 top    y=y1: (x1,z0) (x1,z1) (x0,z1) (x0,z0)
namespace {
// For each face and point of a box: 1 when the point lies on the maximum side
// of the axis, 0 on the minimum side.
constexpr int kOnMaxX[6][4] = {{0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 0}};
// Rows follow the face order above. For example, point 2 of face 4, the bottom, is (x1,z1): it is
// 1 in kOnMaxX and kOnMaxZ and 0 in kOnMaxY.
constexpr int kOnMaxY[6][4] = {{0, 0, 1, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}};
constexpr int kOnMaxZ[6][4] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}, {1, 1, 0, 0}, {0, 1, 1, 0}, {0, 1, 1, 0}};

// Checks against the table's slots, not against pointCount.
bool InTable(int i) { return i >= 0 && i < Scene3D::kPointSlots; }
} // namespace

// Subnormal values such as 1e-310 are stored as 0.
double Scene3D::Stored(double v) { return std::fpclassify(v) == FP_SUBNORMAL ? 0.0 : v; }

void Scene3D::Init() {
    observerX = 0;
    observerY = 0;
    observerZ = -500;
    screenCx = 285;
    screenCy = 160;
    pointCount = 0;
    pieceCount = 0;
    zoom = 1.0;
    current = 0;
    color.fill(kDefaultColor);
}

void Scene3D::Clear() {
    pointCount = 0;
    pieceCount = 0;
    rotX = rotY = rotZ = 0.0;
}

// Caps faces at kMaxFaces and skips any point index outside the table.
template <class Fn> void Scene3D::ForEachPoint(int piece, Fn fn) const {
    const int fc = faceCount[piece];
    for (int f = 0; f < fc && f < kMaxFaces; ++f) {
        const int first = faceFirst[piece][f];
        const int n = facePoints[piece][f];
        for (int k = 0; k < n; ++k)
            if (InTable(first + k)) fn(first + k);
    }
}

// A box gives 6 x 4 = 24.
int Scene3D::PiecePointCount(int piece) const {
    int k = 0;
    for (int f = 0; f < faceCount[piece] && f < kMaxFaces; ++f) k += facePoints[piece][f];
    return k;
}

// Reads face 0's first point (x0,y0,z0), point 1 for x1, point 2 for y1 and point 10 (face 2's
// third point) for z1. This assumes box point order; a lo above hi is kept as stored.
Scene3D::Box Scene3D::PieceBox(int piece) const {
    const int v = faceFirst[piece][0];
    if (v < 0 || v + 10 >= kPointSlots) return {0, 0, 0, 0, 0, 0};
    return {X[v], Y[v], Z[v], X[v + 1], Y[v + 2], Z[v + 10]};
}

bool Scene3D::AddBox(double x, double y, double z, double sx, double sy, double sz) {
    if (pieceCount >= kMaxPieces) return false;
    // Fails when the piece table is full or 24 more points would overflow.
    if (pointCount < 0 || pointCount + 24 > kMaxPoints) return false;
    const int n = pieceCount;
    const int v = pointCount;
    faceCount[n] = 6;
    for (int f = 0; f < 6; ++f) {
        faceFirst[n][f] = v + 4 * f;
        facePoints[n][f] = 4;
    }
    for (int f = 6; f < kMaxFaces; ++f) {
        faceFirst[n][f] = 0;
        facePoints[n][f] = 0;
    }
    const double x0 = x, y0 = y, z0 = z, x1 = x + sx, y1 = y + sy, z1 = z + sz;
    const double pts[24][3] = {
        {x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}, {x0, y0, z1},
        {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}, {x1, y0, z0},
        {x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {x0, y1, z0},
    };
    for (int k = 0; k < 24; ++k) {
        X[v + k] = Stored(pts[k][0]);
        Y[v + k] = Stored(pts[k][1]);
        Z[v + k] = Stored(pts[k][2]);
    }
    pointCount += 24;
    // n is not yet counted in pieceCount when its centre is set, hence the unchecked form.
    UpdateObjectCentreUnchecked(n);
    ++pieceCount;
    UpdateModelCentre();
    return true;
}

void Scene3D::MoveObject(int piece, double dx, double dy, double dz) {
    if (!ValidPiece(piece)) return;
    // A NaN delta compares unequal to 0 but must change nothing.
    const bool mx = dx != 0.0 && !std::isnan(dx);
    const bool my = dy != 0.0 && !std::isnan(dy);
    const bool mz = dz != 0.0 && !std::isnan(dz);
    // Only axes with a real delta are rewritten, so the other coordinates are not passed through
    // Stored again.
    ForEachPoint(piece, [&](int i) {
        if (mx) X[i] = Stored(X[i] + dx);
        if (my) Y[i] = Stored(Y[i] + dy);
        if (mz) Z[i] = Stored(Z[i] + dz);
    });
    UpdateObjectCentre(piece);
    UpdateModelCentre();
}

// Scales about (cx,cy,cz), and a factor of 1 skips its axis. For example, X 30 about 10 by 2
// becomes 50. Centres are left as they were.
void Scene3D::ScaleObject(int piece, double cx, double cy, double cz, double kx, double ky, double kz) {
    if (!ValidPiece(piece)) return;
    ForEachPoint(piece, [&](int i) {
        if (kx != 1.0) X[i] = Stored((X[i] - cx) * kx + cx);
        if (ky != 1.0) Y[i] = Stored((Y[i] - cy) * ky + cy);
        if (kz != 1.0) Z[i] = Stored((Z[i] - cz) * kz + cz);
    });
}

namespace {
// Clamps to six faces of four points so that the side tables are only indexed in range. Side 1
// selects maximum-side points and side 0 minimum-side points.
template <class Fn> void ForBoxSide(const Scene3D& s, int piece, const int (&table)[6][4], int side, Fn fn) {
    const int fc = s.faceCount[piece] < 6 ? s.faceCount[piece] : 6;
    for (int f = 0; f < fc; ++f) {
        const int first = s.faceFirst[piece][f];
        const int n = s.facePoints[piece][f] < 4 ? s.facePoints[piece][f] : 4;
        for (int k = 0; k < n; ++k)
            if (table[f][k] == side && InTable(first + k)) fn(first + k);
    }
}
} // namespace

// Every maximum-side point goes to the minimum corner plus the size, so x0 100 with sx 50 puts all
// of them at 150. A size of 0 leaves that axis alone, and a negative size puts the maximum side
// below the minimum corner.
void Scene3D::SetObjectSize(int piece, double sx, double sy, double sz) {
    if (!ValidPiece(piece)) return;
    const int v = faceFirst[piece][0];
    if (!InTable(v)) return;
    const double bx = X[v], by = Y[v], bz = Z[v];
    if (sx != 0.0) ForBoxSide(*this, piece, kOnMaxX, 1, [&](int i) { X[i] = Stored(bx + sx); });
    if (sy != 0.0) ForBoxSide(*this, piece, kOnMaxY, 1, [&](int i) { Y[i] = Stored(by + sy); });
    if (sz != 0.0) ForBoxSide(*this, piece, kOnMaxZ, 1, [&](int i) { Z[i] = Stored(bz + sz); });
    UpdateObjectCentre(piece);
    UpdateModelCentre();
}

void Scene3D::StretchObject(bool minSide, int piece, double dx, double dy, double dz) {
    if (!ValidPiece(piece)) return;
    const int side = minSide ? 0 : 1;
    // Only the chosen side moves, so the opposite face stays where it is.
    if (dx != 0.0) ForBoxSide(*this, piece, kOnMaxX, side, [&](int i) { X[i] = Stored(X[i] + dx); });
    if (dy != 0.0) ForBoxSide(*this, piece, kOnMaxY, side, [&](int i) { Y[i] = Stored(Y[i] + dy); });
    if (dz != 0.0) ForBoxSide(*this, piece, kOnMaxZ, side, [&](int i) { Z[i] = Stored(Z[i] + dz); });
    UpdateObjectCentre(piece);
    UpdateModelCentre();
}

void Scene3D::DeleteObject(int piece) {
    if (pieceCount <= 0) return;
    if (!ValidPiece(piece)) return;
    const int k = PiecePointCount(piece);
    const int s = faceFirst[piece][0];
    // The piece's points are taken as one contiguous run starting at face 0's first point.
    if (s < 0 || s + k > pointCount || k < 0) return;
    for (int i = s; i + k < pointCount; ++i) {
        X[i] = X[i + k];
        Y[i] = Y[i + k];
        Z[i] = Z[i + k];
    }
    for (int j = piece + 1; j < pieceCount; ++j) {
        color[j - 1] = color[j];
        faceCount[j - 1] = faceCount[j];
        for (int f = 0; f < kMaxFaces; ++f) {
            // Later pieces' active face starts drop by k. For example, deleting the first of two
            // boxes moves starts 24..44 to 0..20.
            faceFirst[j - 1][f] = f < faceCount[j] ? faceFirst[j][f] - k : faceFirst[j][f];
            facePoints[j - 1][f] = facePoints[j][f];
        }
    }
    pointCount -= k;
    --pieceCount;
    // Every centre is recomputed, and the selection resets to 0.
    for (int j = 0; j < pieceCount; ++j) UpdateObjectCentre(j);
    UpdateModelCentre();
    current = 0;
}

void Scene3D::UpdateObjectCentreUnchecked(int piece) {
    double sx = 0, sy = 0, sz = 0;
    int n = 0;
    ForEachPoint(piece, [&](int i) {
        sx += X[i];
        sy += Y[i];
        sz += Z[i];
        ++n;
    });
    if (n == 0) {
        pieceCx[piece] = pieceCy[piece] = pieceCz[piece] = 0.0;
        return;
    }
    // A box lists each of its 8 corners three times, so this mean is the box centre.
    pieceCx[piece] = sx / n;
    pieceCy[piece] = sy / n;
    pieceCz[piece] = sz / n;
}

void Scene3D::UpdateObjectCentre(int piece) {
    if (!ValidPiece(piece)) return;
    UpdateObjectCentreUnchecked(piece);
}

void Scene3D::UpdateModelCentre() {
    if (pointCount <= 0) return;
    // When there are no points, the old model centre is kept.
    const int n = pointCount < kPointSlots ? pointCount : kPointSlots;
    modelCx = MidRange(n, X.data());
    modelCy = MidRange(n, Y.data());
    modelCz = MidRange(n, Z.data());
}

// For example, 2, 8 and 5 give (2 + 8) / 2 = 5. The else is sound because both bounds start at the
// first value.
double Scene3D::MidRange(int n, const double* values) {
    if (n <= 0) return 0.0;
    double mn = values[0], mx = values[0];
    for (int i = 1; i < n; ++i) {
        if (values[i] > mx)
            mx = values[i];
        else if (values[i] < mn)
            mn = values[i];
    }
    return (mn + mx) / 2;
}

// Returns the largest or smallest of the counted values, starting from slot 0.
double Scene3D::Extent(const std::array<double, kPointSlots>& t, bool max) const {
    double r = t[0];
    const int n = pointCount < kPointSlots ? pointCount : kPointSlots;
    for (int i = 1; i < n; ++i) {
        if (max ? t[i] > r : t[i] < r) r = t[i];
    }
    return r;
}

// Rotates (a,b) by the angle given as cos and sin: (1,0) with cos 0 and sin 1 becomes (0,1).
void Scene3D::RotatePair(double& a, double& b, double cos, double sin) {
    const double na = a * cos - b * sin;
    const double nb = a * sin + b * cos;
    a = na;
    b = nb;
}

// The same rotation about the centre (cx,cy) instead of the origin.
void Scene3D::RotateAround(double& x, double& y, double cos, double sin, double cx, double cy) {
    const double dx = x - cx, dy = y - cy;
    x = dx * cos - dy * sin + cx;
    y = dx * sin + dy * cos + cy;
}

// Each point is taken relative to the model centre and rotated about X, then about Y. The key is
// the largest resulting z, or -100000 for an invalid piece or one without points.
double Scene3D::DepthKey(int piece, double cosX, double sinX, double cosY, double sinY) const {
    double key = -100000.0;
    if (!ValidPiece(piece)) return key;
    ForEachPoint(piece, [&](int i) {
        double x = X[i] - modelCx, y = Y[i] - modelCy, z = Z[i] - modelCz;
        RotatePair(y, z, cosX, sinX);
        RotatePair(z, x, cosY, sinY);
        if (z > key) key = z;
    });
    return key;
}

} // namespace zv

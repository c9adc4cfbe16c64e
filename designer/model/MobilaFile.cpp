// The furniture file, byte by byte: integers are 32-bit and reals 64-bit
// IEEE, both little-endian, without padding. A text ("str") is a 32-bit length
// and that many bytes; a code ("s10") is a length byte 0..10 and ten bytes,
// zeros past the length. Text bytes are code page 1250: the reader turns them
// into the model's UTF-8 and the writer back (platform/Text.h), one byte per
// character, so a file read and written again keeps every text byte for byte
// and the name's limit of 50 and the file names' of 255 count characters.
#include "MobilaFile.h"

#include "fileio/WholeFile.h"
#include "platform/IoError.h"
#include "platform/Text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace zv {

namespace {

// A code field on disk: one length byte plus ten character bytes, the step both S10 methods take.
constexpr std::size_t kS10Size = 11;

// ---- reading ----

class Reader {
public:
    // Reads in sequence from a view of the whole file, so the caller's bytes must outlive the
    // Reader. A short buffer throws IoError(100) through Need; a value outside its allowed range
    // throws InvalidMobilaFile.
    explicit Reader(std::string_view b) : b_(b) {}

    std::size_t Left() const { return b_.size() - pos_; }

    // Assembles the four bytes from the last to the first, so bytes 01 02 00 00 give 0x0201 = 513.
    // The unsigned value is then cast back to signed.
    std::int32_t Int() {
        Need(4);
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b_[pos_ + static_cast<std::size_t>(i)]);
        pos_ += 4;
        return static_cast<std::int32_t>(v);
    }
    std::uint8_t Byte() {
        Need(1);
        return static_cast<std::uint8_t>(b_[pos_++]);
    }
    double Real() {
        Need(8);
        std::uint64_t v = 0;
        for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b_[pos_ + static_cast<std::size_t>(i)]);
        pos_ += 8;
        double d;
        std::memcpy(&d, &v, sizeof d);
        // A NaN or infinity in the file is refused here, so every real read from a file is finite.
        if (!std::isfinite(d)) throw InvalidMobilaFile();
        return d;
    }
    // A count in 0..limit.
    int Count(int limit) {
        const std::int32_t n = Int();
        if (n < 0 || n > limit) throw InvalidMobilaFile();
        return n;
    }
    // A code in 0..max.
    std::int32_t Code(std::int32_t max) {
        const std::int32_t v = Int();
        if (v < 0 || v > max) throw InvalidMobilaFile();
        return v;
    }
    std::uint8_t ByteCode(std::uint8_t max) {
        const std::uint8_t v = Byte();
        if (v > max) throw InvalidMobilaFile();
        return v;
    }
    // Length-prefixed text; the first `keep` characters stay.
    std::string Str(std::size_t keep = std::string::npos) {
        const std::int32_t n = Int();
        if (n < 0 || static_cast<std::size_t>(n) > Left()) throw InvalidMobilaFile();
        // Only the first keep bytes are converted, but pos_ moves past all n, so a longer text is
        // cut without shifting the fields after it. Since each character is one byte, keep counts
        // characters.
        std::string s = FromFileText(b_.substr(pos_, std::min(static_cast<std::size_t>(n), keep)));
        pos_ += static_cast<std::size_t>(n);
        return s;
    }
    // A length byte 0..10 and ten character bytes.
    std::string S10() {
        // Always advances eleven bytes; bytes past the length are stepped over unread.
        Need(kS10Size);
        const auto n = static_cast<unsigned char>(b_[pos_]);
        if (n > kMaxCode) throw InvalidMobilaFile();
        std::string s = FromFileText(b_.substr(pos_ + 1, n));
        pos_ += kS10Size;
        return s;
    }
    std::string_view Raw(std::size_t n) {
        Need(n);
        const std::string_view s = b_.substr(pos_, n);
        pos_ += n;
        return s;
    }

private:
    void Need(std::size_t n) const {
        // A truncated file shows up as an I/O error with code 100 rather than as
        // InvalidMobilaFile.
        if (Left() < n) throw IoError(100);
    }
    std::string_view b_;
    std::size_t pos_ = 0;
};

// ---- writing ----

class Writer {
public:
    // Writes the low byte first, mirroring Reader::Int; a negative value goes out as its
    // two's-complement bits.
    void Int(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    void Byte(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
    void Real(double d) {
        std::uint64_t u;
        std::memcpy(&u, &d, sizeof u);
        for (int i = 0; i < 8; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    void Str(const std::string& text) {
        const std::string s = ToFileText(text);
        Int(static_cast<std::int32_t>(s.size()));
        out_ += s;
    }
    // Bytes past the length are written as zeros.
    void S10(const std::string& text) {
        const std::string s = ToFileText(text);
        // A code longer than kMaxCode bytes after conversion is cut. The zero padding keeps the
        // field at its fixed size, so the reader's eleven-byte step stays aligned.
        const std::size_t n = std::min(s.size(), kMaxCode);
        Byte(static_cast<std::uint8_t>(n));
        out_.append(s, 0, n);
        out_.append(kMaxCode - n, '\0');
    }
    void Raw(const char* s, std::size_t n) { out_.append(s, n); }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Compares all seven members, S included. The file never carries S: DecodeMobilaFile leaves it at
// 0, and CaptureMobilaFile sets it to 0.
bool SameDims(const MobilaDimensions& a, const MobilaDimensions& b) {
    return a.W == b.W && a.H == b.H && a.D == b.D && a.G == b.G && a.P == b.P && a.B == b.B && a.S == b.S;
}

bool SamePans(const ProjectionViewParams& a, const ProjectionViewParams& b) {
    for (int i = 0; i < 3; ++i)
        if (a.x[i] != b.x[i] || a.y[i] != b.y[i]) return false;
    return true;
}

// The model may hold a NaN or an infinity after a degenerate edit; the file
// gets 0 instead, so that what we write we can read back.
double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// Needs lo <= hi, which the callers here keep by passing ranges such as 0..max(n-1, 0).
template <class T> T Clamp(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Values that the windows already show by a rule of their own are read and
// written by that rule, so an old file opens instead of being refused:
// an edge-band code outside 0..8 bands nothing, as "deloc" (the piece list
// gives it no length); a model face outside 0..2 is face 0, as the
// current-piece window draws it; a current piece of -1 (none chosen) is the
// first piece, as after deleting a piece.
std::int32_t ShownEdgeBand(std::int32_t code) { return code >= 0 && code <= 8 ? code : 0; }
// Used both by the reader and by the capture, so a stored face is mapped the same way whichever
// path it takes.
std::uint8_t ShownModelFace(std::uint8_t face) { return face <= 2 ? face : 0; }

// Points and pieces of the file go to the model's slots from (m0, n0).
void PutPieces(const MobilaFile& f, Furniture& model, int m0, int n0) {
    // Writes the arrays directly and leaves pointCount and pieceCount alone; the callers set or
    // raise those.
    Scene3D& s = model.scene;
    for (std::size_t i = 0; i < f.points.size(); ++i) {
        const auto k = static_cast<std::size_t>(m0) + i;
        s.X[k] = f.points[i].x;
        s.Y[k] = f.points[i].y;
        s.Z[k] = f.points[i].z;
    }
    // Names past n0 are dropped before the file's names are pushed, so the file's name j lands at
    // index n0 + j.
    model.pieceNames.resize(static_cast<std::size_t>(n0));
    for (std::size_t j = 0; j < f.pieces.size(); ++j) {
        const MobilaPiece& p = f.pieces[j];
        const auto k = static_cast<std::size_t>(n0) + j;
        s.faceCount[k] = static_cast<std::int32_t>(p.faces.size());
        for (std::size_t q = 0; q < static_cast<std::size_t>(Scene3D::kMaxFaces); ++q) {
            // Face starts are shifted by m0 so that appended pieces point at their own appended
            // points; face slots past the piece's face count are zeroed.
            s.faceFirst[k][q] = q < p.faces.size() ? p.faces[q].first + m0 : 0;
            s.facePoints[k][q] = q < p.faces.size() ? p.faces[q].count : 0;
        }
        s.pieceCx[k] = p.cx;
        s.pieceCy[k] = p.cy;
        s.pieceCz[k] = p.cz;
        s.color[k] = p.color;
        PiesaAttributes& a = model.attrs;
        a.edgeBand[k] = p.edgeBand;
        a.materialCode[k] = p.materialCode;
        a.hardware[k] = p.hardware;
        a.modelFile[k] = p.modelFile;
        a.modelFace[k] = p.modelFace;
        a.modelRotation[k] = p.modelRotation;
        a.modelMirror[k] = p.modelMirror;
        a.textureFile[k] = p.textureFile;
        a.textureRepeated[k] = p.textureRepeated;
        a.textureRotated[k] = p.textureRotated;
        a.textureIndex[k] = -1; // the atlas is rebuilt from the texture files
        model.pieceNames.push_back(p.name);
    }
}

// Writes entries from slot t0 on, then sets count to t0 plus their number, so any slots counted
// past that end are no longer counted.
void PutTextures(const std::vector<MobilaTexture>& entries, Furniture& model, int t0) {
    TextureTable& t = model.textures;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto k = static_cast<std::size_t>(t0) + i;
        t.repeatScale[k] = entries[i].repeatScale;
        t.requestedWidth[k] = entries[i].requestedWidth;
        t.requestedHeight[k] = entries[i].requestedHeight;
        t.width[k] = entries[i].width;
        t.height[k] = entries[i].height;
    }
    t.count = static_cast<std::int32_t>(t0 + static_cast<int>(entries.size()));
}

} // namespace

// backType is compared only for the new layout: an old-layout file carries none, and decoding
// leaves it at its default.
bool MobilaFile::operator==(const MobilaFile& o) const {
    return oldLayout == o.oldLayout && name == o.name && SameDims(dim, o.dim) && displayMode == o.displayMode &&
           rotX == o.rotX && rotY == o.rotY && rotZ == o.rotZ && panX == o.panX && panY == o.panY && panZ == o.panZ &&
           SamePans(projParams, o.projParams) && current == o.current && modelCx == o.modelCx && modelCy == o.modelCy &&
           modelCz == o.modelCz && points == o.points && pieces == o.pieces && textures == o.textures &&
           (oldLayout || backType == o.backType);
}

// Always writes the new layout. The sections after the texture table (back type, hardware lists,
// material codes) exist only under the mo4 signature, and the reader expects every section in
// exactly this order.
std::string EncodeMobilaFile(const MobilaFile& f) {
    Writer w;
    w.Raw("mo4", 3);
    w.Int(kFileReserved);
    w.Str(f.name);
    for (double d : {f.dim.W, f.dim.H, f.dim.D, f.dim.G, f.dim.P, f.dim.B}) w.Real(d);
    // The piece and point counts come before the arrays they size; the reader checks them against
    // kFileMaxPieces and kFileMaxPoints.
    w.Int(static_cast<std::int32_t>(f.pieces.size()));
    w.Int(static_cast<std::int32_t>(f.points.size()));
    w.Int(f.displayMode);
    for (double d : {f.rotX, f.rotY, f.rotZ, f.panX, f.panY, f.panZ}) w.Real(d);
    for (int i = 0; i < 3; ++i) {
        w.Real(f.projParams.x[i]);
        w.Real(f.projParams.y[i]);
    }
    w.Int(f.current);
    for (double d : {f.modelCx, f.modelCy, f.modelCz}) w.Real(d);
    for (const MobilaPoint& p : f.points) {
        w.Real(p.x);
        w.Real(p.y);
        w.Real(p.z);
    }
    for (const MobilaPiece& p : f.pieces) {
        w.Int(p.edgeBand);
        w.Int(static_cast<std::int32_t>(p.color));
        w.Int(static_cast<std::int32_t>(p.faces.size()));
        w.Real(p.cx);
        w.Real(p.cy);
        w.Real(p.cz);
        w.Str(p.name);
        for (const MobilaFace& q : p.faces) {
            w.Int(q.first);
            w.Int(q.count);
        }
    }
    // Per-piece data is written in separate passes over the pieces: geometry first, then model and
    // texture fields, then hardware lists and material codes. Each pass runs in piece order.
    for (const MobilaPiece& p : f.pieces) {
        w.Str(p.modelFile);
        w.Byte(p.modelFace);
        w.Byte(p.modelRotation);
        w.Byte(p.modelMirror);
        w.Str(p.textureFile);
        w.Int(p.textureRotated);
        w.Int(p.textureRepeated);
    }
    w.Int(static_cast<std::int32_t>(f.textures.size()));
    for (const MobilaTexture& t : f.textures) {
        w.Int(t.repeatScale);
        w.Int(t.requestedWidth);
        w.Int(t.requestedHeight);
        w.Int(t.width);
        w.Int(t.height);
    }
    w.Int(static_cast<std::int32_t>(f.backType));
    for (const MobilaPiece& p : f.pieces) {
        w.Int(p.hardware.Count());
        for (const HardwareEntry& e : p.hardware.Items()) {
            w.Int(e.quantity);
            w.S10(e.code);
        }
    }
    for (const MobilaPiece& p : f.pieces) w.S10(p.materialCode);
    return w.Take();
}

// Checks the signature, then reads each section in the order EncodeMobilaFile writes it. A failed
// range check throws InvalidMobilaFile; a short read throws IoError from Reader.
MobilaFile DecodeMobilaFile(std::string_view bytes) {
    if (bytes.size() < 3) throw InvalidMobilaFile();
    Reader r(bytes);
    const std::string_view sig = r.Raw(3);
    if (sig != "mo2" && sig != "mo4") throw InvalidMobilaFile();
    MobilaFile f;
    f.oldLayout = sig == "mo2";
    r.Int(); // reserved
    f.name = r.Str(kMaxFurnitureName);
    f.dim.W = r.Real();
    f.dim.H = r.Real();
    f.dim.D = r.Real();
    f.dim.G = r.Real();
    f.dim.P = r.Real();
    f.dim.B = r.Real();
    const int n = r.Count(kFileMaxPieces);
    const int m = r.Count(kFileMaxPoints);
    f.displayMode = r.Code(2);
    f.rotX = r.Real();
    f.rotY = r.Real();
    f.rotZ = r.Real();
    f.panX = r.Real();
    f.panY = r.Real();
    f.panZ = r.Real();
    for (int i = 0; i < 3; ++i) {
        f.projParams.x[i] = r.Real();
        f.projParams.y[i] = r.Real();
    }
    f.current = r.Int();
    if (f.current == -1) f.current = 0;
    // max(n, 1) lets a file with no pieces carry current 0; otherwise current must name one of the
    // file's pieces.
    if (f.current < 0 || f.current >= std::max(n, 1)) throw InvalidMobilaFile();
    f.modelCx = r.Real();
    f.modelCy = r.Real();
    f.modelCz = r.Real();
    f.points.resize(static_cast<std::size_t>(m));
    for (MobilaPoint& p : f.points) {
        p.x = r.Real();
        p.y = r.Real();
        p.z = r.Real();
    }
    f.pieces.resize(static_cast<std::size_t>(n));
    for (MobilaPiece& p : f.pieces) {
        p.edgeBand = ShownEdgeBand(r.Int());
        p.color = static_cast<std::uint32_t>(r.Int());
        const int fc = r.Count(kFileMaxFaces);
        p.cx = r.Real();
        p.cy = r.Real();
        p.cz = r.Real();
        p.name = r.Str();
        p.faces.resize(static_cast<std::size_t>(fc));
        for (MobilaFace& q : p.faces) {
            q.first = r.Int();
            q.count = r.Int();
            // The sum is taken in 64 bits, so first = 2147483647 with count 1 cannot wrap; each
            // face must lie within the m points read above.
            if (q.first < 0 || q.count < 0 || static_cast<std::int64_t>(q.first) + q.count > m)
                throw InvalidMobilaFile();
        }
    }
    for (MobilaPiece& p : f.pieces) {
        p.modelFile = r.Str(kMaxFileName);
        p.modelFace = ShownModelFace(r.Byte());
        p.modelRotation = r.ByteCode(3);
        p.modelMirror = r.ByteCode(1);
        p.textureFile = r.Str(kMaxFileName);
        p.textureRotated = r.Int();
        p.textureRepeated = r.Int();
    }
    f.textures.resize(static_cast<std::size_t>(r.Count(kFileMaxTextures)));
    for (MobilaTexture& t : f.textures) {
        t.repeatScale = r.Int();
        t.requestedWidth = r.Int();
        t.requestedHeight = r.Int();
        t.width = r.Int();
        t.height = r.Int();
    }
    // Old-layout files end after the texture table, which leaves backType, hardware and material
    // codes at their defaults.
    if (!f.oldLayout) {
        f.backType = static_cast<BackType>(r.Code(1));
        for (MobilaPiece& p : f.pieces) {
            const int h = r.Count(kFileMaxHardware);
            for (int k = 0; k < h; ++k) {
                // Read into its own variable first: the quantity comes before the code on disk,
                // and the order in which function arguments are evaluated is unspecified.
                const std::int32_t qty = r.Int();
                p.hardware.Add(r.S10(), qty);
            }
        }
        for (MobilaPiece& p : f.pieces) p.materialCode = r.S10();
    }
    return f;
}

MobilaFile ReadMobilaFile(const std::string& path) {
    errno = 0;
    // The unique_ptr closes the file on every exit, including the throws below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> fp(std::fopen(path.c_str(), "rb"), &std::fclose);
    // When the failing call leaves errno at 0, ENOENT (for the open) or EIO (for a read) is
    // reported instead.
    if (!fp) throw IoError(IoCodeFromErrno(errno ? errno : ENOENT));
    std::string bytes;
    char sig[3];
    // The signature is read alone first, so a file that does not start with mo2 or mo4 is refused
    // without loading the rest. A file shorter than three bytes is still read, and
    // DecodeMobilaFile refuses it.
    const std::size_t got = std::fread(sig, 1, sizeof sig, fp.get());
    if (std::ferror(fp.get())) throw IoError(IoCodeFromErrno(errno ? errno : EIO));
    bytes.assign(sig, got);
    // Only a furniture file is read whole.
    if (got == sizeof sig && bytes != "mo2" && bytes != "mo4") throw InvalidMobilaFile();
    char buf[65536];
    std::size_t k;
    while ((k = std::fread(buf, 1, sizeof buf, fp.get())) > 0) bytes.append(buf, k);
    if (std::ferror(fp.get())) throw IoError(IoCodeFromErrno(errno ? errno : EIO));
    return DecodeMobilaFile(bytes);
}

void WriteMobilaFile(const std::string& path, const MobilaFile& f) {
    if (const int code = WriteWholeFile(path, EncodeMobilaFile(f))) throw IoError(code);
}

// Builds a MobilaFile that passes DecodeMobilaFile's checks. Non-finite reals become 0, codes and
// counts are clamped to the ranges the reader accepts, and face ranges are kept inside the
// captured points.
MobilaFile CaptureMobilaFile(const Furniture& model, int displayMode) {
    const Scene3D& s = model.scene;
    MobilaFile f;
    f.name = model.name;
    f.dim = model.dim;
    // S is not part of the file; zeroing it keeps a captured file equal to one decoded from its
    // own bytes.
    f.dim.S = 0;
    for (double* d : {&f.dim.W, &f.dim.H, &f.dim.D, &f.dim.G, &f.dim.P, &f.dim.B}) *d = Finite(*d);
    f.displayMode = Clamp(displayMode, 0, 2);
    f.rotX = Finite(s.rotX);
    f.rotY = Finite(s.rotY);
    f.rotZ = Finite(s.rotZ);
    f.panX = Finite(s.panX);
    f.panY = Finite(s.panY);
    f.panZ = Finite(s.panZ);
    for (int i = 0; i < 3; ++i) {
        f.projParams.x[i] = Finite(model.projParams.x[i]);
        f.projParams.y[i] = Finite(model.projParams.y[i]);
    }
    f.modelCx = Finite(s.modelCx);
    f.modelCy = Finite(s.modelCy);
    f.modelCz = Finite(s.modelCz);
    const int m = Clamp(s.pointCount, 0, kFileMaxPoints);
    const int n = Clamp(s.pieceCount, 0, kFileMaxPieces);
    // A current piece outside the range is clamped rather than refused; with no pieces it becomes
    // 0, which the reader allows.
    f.current = Clamp(s.current, 0, std::max(n - 1, 0));
    f.points.resize(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const auto k = static_cast<std::size_t>(i);
        f.points[k] = {Finite(s.X[k]), Finite(s.Y[k]), Finite(s.Z[k])};
    }
    f.pieces.resize(static_cast<std::size_t>(n));
    const PiesaAttributes& a = model.attrs;
    for (int i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        MobilaPiece& p = f.pieces[k];
        p.edgeBand = ShownEdgeBand(a.edgeBand[k]);
        p.color = s.color[k];
        p.cx = Finite(s.pieceCx[k]);
        p.cy = Finite(s.pieceCy[k]);
        p.cz = Finite(s.pieceCz[k]);
        if (k < model.pieceNames.size()) p.name = model.pieceNames[k];
        const int fc = Clamp(s.faceCount[k], 0, kFileMaxFaces);
        p.faces.resize(static_cast<std::size_t>(fc));
        for (int q = 0; q < fc; ++q) {
            const auto qk = static_cast<std::size_t>(q);
            const int first = Clamp(s.faceFirst[k][qk], 0, m);
            // first is clamped to 0..m and count to what remains after it: with m = 10, a face
            // starting at 8 with 5 points keeps 2.
            p.faces[qk] = {first, Clamp(s.facePoints[k][qk], 0, m - first)};
        }
        p.modelFile = a.modelFile[k];
        p.modelFace = ShownModelFace(a.modelFace[k]);
        // Rotation and mirror are capped at 3 and 1, the maxima ByteCode accepts when reading.
        p.modelRotation = std::min<std::uint8_t>(a.modelRotation[k], 3);
        p.modelMirror = std::min<std::uint8_t>(a.modelMirror[k], 1);
        p.textureFile = a.textureFile[k];
        p.textureRotated = a.textureRotated[k];
        p.textureRepeated = a.textureRepeated[k];
        // The copy stops at kFileMaxHardware entries, and PieceHardware::Add also refuses entries
        // past 101.
        for (int h = 0; h < a.hardware[k].Count() && h < kFileMaxHardware; ++h)
            p.hardware.Add(a.hardware[k].At(h).code, a.hardware[k].At(h).quantity);
        p.materialCode = CutCode(a.materialCode[k]);
    }
    const int t = Clamp(model.textures.count, 0, kFileMaxTextures);
    f.textures.resize(static_cast<std::size_t>(t));
    for (int i = 0; i < t; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const TextureTable& tt = model.textures;
        f.textures[k] = {tt.repeatScale[k], tt.requestedWidth[k], tt.requestedHeight[k], tt.width[k], tt.height[k]};
    }
    // Any value other than Incastrat is written as Aplicat, so the reader's 0..1 check always
    // passes.
    f.backType = model.backType == BackType::Incastrat ? BackType::Incastrat : BackType::Aplicat;
    return f;
}

// Overwrites the model from slot 0. Counts, view state and centres come from the file, and
// PutPieces and PutTextures fill the arrays. S, the file state and the slots past the file's
// counts are left as they were.
void ReplaceWithMobilaFile(const MobilaFile& f, Furniture& model) {
    Scene3D& s = model.scene;
    model.name = CutFurnitureName(f.name);
    model.dim.W = f.dim.W;
    model.dim.H = f.dim.H;
    model.dim.D = f.dim.D;
    model.dim.G = f.dim.G;
    model.dim.P = f.dim.P;
    model.dim.B = f.dim.B;
    s.pointCount = static_cast<std::int32_t>(f.points.size());
    s.pieceCount = static_cast<std::int32_t>(f.pieces.size());
    s.rotX = f.rotX;
    s.rotY = f.rotY;
    s.rotZ = f.rotZ;
    s.panX = f.panX;
    s.panY = f.panY;
    s.panZ = f.panZ;
    s.current = f.current;
    s.modelCx = f.modelCx;
    s.modelCy = f.modelCy;
    s.modelCz = f.modelCz;
    model.projParams = f.projParams;
    PutPieces(f, model, 0, 0);
    PutTextures(f.textures, model, 0);
    // An old-layout file leaves the model's current back type in place.
    if (!f.oldLayout) model.backType = f.backType;
}

// The error_code overload returns false instead of throwing when the path cannot be examined.
bool TextureFileExists(const std::string& name) {
    if (name.empty()) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec);
}

// Gives each existing file a slot number in order of first appearance, and -1 to a missing or
// empty name. For files a, b, a, c with c missing, the slots are 0, 1, 0, -1 and the result is 2.
int TextureSlotsOf(const std::vector<std::string>& files, std::vector<int>& slots) {
    slots.assign(files.size(), -1);
    std::vector<std::size_t> firstOfSlot; // index in files of each distinct file
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!TextureFileExists(files[i])) continue;
        std::size_t k = 0;
        while (k < firstOfSlot.size() && files[firstOfSlot[k]] != files[i]) ++k;
        if (k == firstOfSlot.size()) firstOfSlot.push_back(i);
        // Distinct files past kMaxTextureSlots still count in the return value, but their entries
        // keep -1.
        if (k < static_cast<std::size_t>(kMaxTextureSlots)) slots[i] = static_cast<int>(k);
    }
    return static_cast<int>(firstOfSlot.size());
}

// Works out, without changing the model, where each appended piece's texture goes. A file the
// model's pieces already use reuses that entry; any other file gets a new entry after the model's
// count. Reused entries whose requested sizes differ are listed in shared.
TextureMerge MergeTextures(const MobilaFile& f, const Furniture& model) {
    const int n0 = std::clamp(model.scene.pieceCount, 0, kMaxPieces);
    std::vector<std::string> own(model.attrs.textureFile.begin(), model.attrs.textureFile.begin() + n0);
    std::vector<std::string> added;
    for (const MobilaPiece& p : f.pieces) added.push_back(p.textureFile);
    std::vector<int> ownSlots, localSlots;
    TextureSlotsOf(own, ownSlots);
    const int local = TextureSlotsOf(added, localSlots);

    const TextureTable& t = model.textures;
    // A negative count is taken as 0, so new entries would start at slot 0.
    const std::int32_t t0 = std::max(t.count, 0);
    const auto entryOf = [&](int k) {
        const auto i = static_cast<std::size_t>(k);
        return MobilaTexture{t.repeatScale[i], t.requestedWidth[i], t.requestedHeight[i], t.width[i], t.height[i]};
    };
    TextureMerge m;
    // Index each of the file's slots gets: a slot the model's pieces already
    // have for the same file, or a new entry behind the model's.
    std::vector<std::int32_t> indexOfLocal(static_cast<std::size_t>(std::min(local, kMaxTextureSlots)), -1);
    for (std::size_t j = 0; j < added.size(); ++j) {
        const int l = localSlots[j];
        // Only the first piece of each local slot decides that slot's index; later pieces with the
        // same file reuse it, and pieces whose texture file is missing are skipped.
        if (l < 0 || indexOfLocal[static_cast<std::size_t>(l)] != -1) continue;
        // What the file asks for this slot; a table too short gives the start-up size.
        const MobilaTexture wanted = static_cast<std::size_t>(l) < f.textures.size()
                                         ? f.textures[static_cast<std::size_t>(l)]
                                         : MobilaTexture{200, 500, 500, 0, 0};
        std::int32_t index = -1;
        // Stops at the first model piece that uses the same file.
        for (int i = 0; i < n0 && index == -1; ++i) {
            const auto ii = static_cast<std::size_t>(i);
            if (ownSlots[ii] < 0 || own[ii] != added[j]) continue;
            const std::int32_t k = model.attrs.textureIndex[ii];
            // The piece's own textureIndex is used when it names a counted entry; otherwise its
            // slot number among the model's files gives the entry.
            index = k >= 0 && k < t0 ? k : ownSlots[ii];
            const MobilaTexture kept = entryOf(index);
            // Only the requested sizes are compared; a mismatch is recorded with both the kept and
            // the wanted entry, and the model's entry stays.
            if (kept.requestedWidth != wanted.requestedWidth || kept.requestedHeight != wanted.requestedHeight)
                m.shared.push_back({added[j], kept, wanted});
        }
        if (index == -1) {
            // New entries are numbered in order after t0: with t0 = 3, the first new file gets 3
            // and the next gets 4.
            index = t0 + static_cast<std::int32_t>(m.newEntries.size());
            m.newEntries.push_back(wanted);
        }
        indexOfLocal[static_cast<std::size_t>(l)] = index;
    }
    // pieceIndex holds one value per piece of the file, -1 for a piece whose texture file is
    // missing.
    for (std::size_t j = 0; j < added.size(); ++j)
        m.pieceIndex.push_back(localSlots[j] < 0 ? -1 : indexOfLocal[static_cast<std::size_t>(localSlots[j])]);
    return m;
}

bool FitsBehind(const MobilaFile& f, const Furniture& model) {
    const Scene3D& s = model.scene;
    // The sums are taken in long so large counts cannot overflow int. Points are held to
    // kFileMaxPoints; pieces and texture entries are held to the model's array sizes.
    return s.pointCount >= 0 && s.pieceCount >= 0 && model.textures.count >= 0 &&
           s.pointCount + static_cast<long>(f.points.size()) <= kFileMaxPoints &&
           s.pieceCount + static_cast<long>(f.pieces.size()) <= kMaxPieces &&
           model.textures.count + static_cast<long>(MergeTextures(f, model).newEntries.size()) <= kMaxTextureSlots;
}

// Writes the file's points, pieces and new texture entries behind the model's, or returns nullopt
// and changes nothing when FitsBehind refuses. With raiseCounts false, the data lands in the slots
// past the counts while pieceCount and pointCount stay as they were.
std::optional<AppendedRange> AppendMobilaFile(const MobilaFile& f, Furniture& model, bool raiseCounts) {
    if (!FitsBehind(f, model)) return std::nullopt;
    const TextureMerge textures = MergeTextures(f, model);
    Scene3D& s = model.scene;
    AppendedRange r;
    r.firstPoint = s.pointCount;
    r.pointCount = static_cast<int>(f.points.size());
    r.firstPiece = s.pieceCount;
    r.pieceCount = static_cast<int>(f.pieces.size());
    r.firstTexture = model.textures.count;
    r.textureCount = static_cast<int>(textures.newEntries.size());
    // PutPieces sets every added piece's textureIndex to -1, so the merge's indices must be
    // written after it, as the loop below does.
    PutPieces(f, model, r.firstPoint, r.firstPiece);
    PutTextures(textures.newEntries, model, r.firstTexture);
    // Each added piece keeps the entry of its own texture through the rebuild.
    for (int j = 0; j < r.pieceCount; ++j)
        model.attrs.textureIndex[static_cast<std::size_t>(r.firstPiece + j)] =
            textures.pieceIndex[static_cast<std::size_t>(j)];
    // The back type stays the open furniture's: it describes its own carcass.
    if (raiseCounts) {
        s.pointCount += r.pointCount;
        s.pieceCount += r.pieceCount;
        // The model centre is recomputed only once the counts include the new pieces.
        s.UpdateModelCentre();
    }
    return r;
}

} // namespace zv

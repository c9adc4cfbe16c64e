/*
 * Builds the single texture of a piece of furniture: one slot per distinct texture file, with the
 * slot pictures tiled to their requested sizes and laid side by side in one white image. That
 * image is reduced evenly when it is too large. It then goes through a temporary JPEG and BMP to
 * get the bytes OpenGL is handed; when that fails, the image is converted directly. Build rewrites
 * the Furniture's texture indices and table, so EntriesInUse and the table copy must be taken
 * before AssignTextureSlots renumbers, and CarryEntries must run after it. BuildTextureAtlas wraps
 * Build in NoticeGuard and shows the collected errors once the notice is gone.
 */
#include "TextureAtlas.h"

#include "GLRender.h"
#include "model/MobilaFile.h"
#include "platform/Dialogs.h"

#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace zv {

namespace {

using Clock = std::chrono::steady_clock;
// A double, so stages shorter than a millisecond still add up in the stage times.
double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// For example, a requested side of 0 becomes 1 and 10000 becomes kMaxSlotSide.
int ClampSide(std::int32_t v) { return std::clamp<std::int32_t>(v, 1, kMaxSlotSide); }

// A 24-bit row rounded up to a multiple of 4 bytes, computed in 64 bits; for example, width 5
// gives 15 bytes, padded to 16.
int RowBytesOf(int width) { return static_cast<int>((static_cast<std::int64_t>(width) * 3 + 3) / 4 * 4); }

// Copies src into dst at (dx, dy), clipped to dst.
void CopyInto(QImage& dst, int dx, int dy, const QImage& src) {
    // x0..x1 is where src overlaps dst; for example, dx = -2, src width 10 and dst width 5 give x0
    // = 0 and x1 = 5, copied from src column 2.
    const int x0 = std::max(0, dx), x1 = std::min(dst.width(), dx + src.width());
    if (x1 <= x0) return;
    // Rows are clipped the same way, and y - dy is the source row; both images must have 32-bit
    // QRgb rows, since whole rows are copied as QRgb.
    for (int y = std::max(0, dy); y < std::min(dst.height(), dy + src.height()); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(y - dy)) + (x0 - dx);
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y)) + x0;
        std::memcpy(d, s, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
    }
}

// A null image here means the allocation failed; callers test isNull to report lack of memory.
QImage WhiteImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    if (!img.isNull()) img.fill(0xFFFFFFFFu);
    return img;
}

// The atlas as OpenGL takes it, without the JPEG round trip.
void ImageToPixels(const QImage& img, AtlasPixels& out) {
    // Row 0 of the output takes the image's last scan line, the same bottom-first order
    // LoadBitmapFile gives; the padding bytes stay 0 from assign.
    out.Clear();
    const int w = img.width(), h = img.height();
    out.width = w;
    out.height = h;
    out.rowBytes = RowBytesOf(w);
    out.rgb.assign(static_cast<std::size_t>(out.rowBytes) * static_cast<std::size_t>(h), 0);
    for (int row = 0; row < h; ++row) {
        const auto* s = reinterpret_cast<const QRgb*>(img.constScanLine(h - 1 - row));
        unsigned char* d = out.rgb.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.rowBytes);
        for (int x = 0; x < w; ++x, d += 3) {
            d[0] = static_cast<unsigned char>(qRed(s[x]));
            d[1] = static_cast<unsigned char>(qGreen(s[x]));
            d[2] = static_cast<unsigned char>(qBlue(s[x]));
        }
    }
}

// Shows the notice and pauses the redraw timer for the rebuild, and undoes
// both however the rebuild ends.
class NoticeGuard {
public:
    // The notice is shown before the timer pauses, and the destructor undoes the two in reverse
    // order; without a pauseTimer hook, restoreTimer is given false.
    explicit NoticeGuard(const AtlasHooks& h) : hooks_(h) {
        if (hooks_.showNotice) hooks_.showNotice();
        if (hooks_.pauseTimer) wasRunning_ = hooks_.pauseTimer();
    }
    ~NoticeGuard() {
        if (hooks_.restoreTimer) hooks_.restoreTimer(wasRunning_);
        if (hooks_.hideNotice) hooks_.hideNotice();
    }
    NoticeGuard(const NoticeGuard&) = delete;
    NoticeGuard& operator=(const NoticeGuard&) = delete;

private:
    // Held by reference, so the hooks must outlive the guard, as the parameter of
    // BuildTextureAtlas does.
    const AtlasHooks& hooks_;
    bool wasRunning_ = false;
};

// Removes the temporary files however the rebuild ends.
struct TempFiles {
    std::string jpeg, bmp;
    // Also removes any files with the ".part" suffix; removing a file that is already gone only
    // fails, so this can follow the removals in Build.
    ~TempFiles() {
        std::remove(jpeg.c_str());
        std::remove(bmp.c_str());
        std::remove((jpeg + ".part").c_str());
        std::remove((bmp + ".part").c_str());
    }
};

// An empty folder gives the bare name, which is resolved against the current folder.
std::string InFolder(const std::string& folder, const char* name) {
    if (folder.empty()) return name;
    return (std::filesystem::path(folder) / name).string();
}

// Every piece within the clamped piece count that uses this slot becomes untextured (-1).
void DropSlot(Furniture& f, int slot) {
    const int n = std::clamp(f.scene.pieceCount, 0, kMaxPieces);
    for (int i = 0; i < n; ++i)
        if (f.attrs.textureIndex[static_cast<std::size_t>(i)] == slot)
            f.attrs.textureIndex[static_cast<std::size_t>(i)] = -1;
}

// The entry each piece's texture has before the slots are numbered again:
// its texture index while that is one of the table's entries, else -1.
std::vector<std::int32_t> EntriesInUse(const Furniture& f) {
    const int n = std::clamp(f.scene.pieceCount, 0, kMaxPieces);
    std::vector<std::int32_t> entry(static_cast<std::size_t>(n), -1);
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const std::int32_t k = f.attrs.textureIndex[i];
        // Compared with the count of the old table, because Build resets the count only after this
        // has run.
        if (k >= 0 && k < f.textures.count) entry[i] = k;
    }
    return entry;
}

// Slots are numbered by file in piece order, so a slot may move (pieces
// added, deleted, or given another file): it takes the requested size of the
// entry its first piece had. A slot none of whose pieces had one keeps the
// entry at its own number, as when a file is opened.
void CarryEntries(Furniture& f, const TextureTable& before, const std::vector<std::int32_t>& entryOfPiece) {
    TextureTable& t = f.textures;
    for (int k = 0; k < t.count; ++k) {
        const auto kk = static_cast<std::size_t>(k);
        for (std::size_t i = 0; i < entryOfPiece.size(); ++i) {
            // For example, a piece that had entry 2 and now sits on slot 0 gives slot 0 the
            // requested and actual sizes of old entry 2; later pieces on the same slot are
            // ignored.
            if (f.attrs.textureIndex[i] != k || entryOfPiece[i] < 0) continue;
            const auto from = static_cast<std::size_t>(entryOfPiece[i]);
            t.requestedWidth[kk] = before.requestedWidth[from];
            t.requestedHeight[kk] = before.requestedHeight[from];
            t.width[kk] = before.width[from];
            t.height[kk] = before.height[from];
            break;
        }
    }
}

void Build(Furniture& f, AtlasPixels& pixels, const AtlasOptions& opt, AtlasBuildResult& r) {
    TextureTable& t = f.textures;
    pixels.Clear();
    // A copy of the old table, which CarryEntries reads after the table itself has been reset and
    // renumbered.
    const TextureTable before = t;
    const std::vector<std::int32_t> entryOfPiece = EntriesInUse(f);
    t.count = 0;
    // Every entry, used or not, gets a repeat scale of 200 on each rebuild.
    t.repeatScale.fill(200);
    const std::vector<std::string> files = AssignTextureSlots(f);
    CarryEntries(f, before, entryOfPiece);
    // With no textured piece, the pixels stay empty and the table count stays 0.
    if (files.empty()) return;
    const int slotCount = static_cast<int>(files.size());

    // Layout at the requested sizes, clamped so nothing divides by 0 or
    // allocates an absurd amount.
    std::int64_t totalWidth = 0;
    int maxHeight = 0;
    for (int k = 0; k < slotCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Clamped after carrying, so a 0 or oversized size carried from an old entry cannot reach
        // a division or an allocation.
        t.requestedWidth[i] = ClampSide(t.requestedWidth[i]);
        t.requestedHeight[i] = ClampSide(t.requestedHeight[i]);
        // 64 bits, because many slots of up to kMaxSlotSide each can exceed an int.
        totalWidth += t.requestedWidth[i];
        maxHeight = std::max(maxHeight, static_cast<int>(t.requestedHeight[i]));
    }
    // Wider than libjpeg encodes or than the texture OpenGL takes: the whole
    // atlas is reduced evenly. Texture coordinates are fractions of the
    // atlas and of the slot, so they need no change.
    int limit = kMaxJpegSide;
    if (opt.maxTextureSize > 0) limit = std::min(limit, opt.maxTextureSize);
    // Width and height are reduced separately; for example, a limit of 4096 and a total width of
    // 8192 give fx = 0.5, while a height of 2048 keeps fy = 1.
    const double fx = totalWidth > limit ? static_cast<double>(limit) / static_cast<double>(totalWidth) : 1.0;
    const double fy = maxHeight > limit ? static_cast<double>(limit) / maxHeight : 1.0;
    const int atlasWidth = static_cast<int>(std::min<std::int64_t>(totalWidth, limit));
    const int atlasHeight = std::min(maxHeight, limit);
    if (fx < 1.0 || fy < 1.0) {
        r.scaled = true;
        r.errors.push_back("Texturile nu incap intr-o singura imagine de cel mult " + std::to_string(limit) +
                           " pixeli pe latura: au fost micsorate.");
    }

    // White, so a slot that fails and the area below a shorter slot stay white; if allocation
    // fails, every slot's pieces lose their texture and the pixels stay empty.
    QImage atlas = WhiteImage(atlasWidth, atlasHeight);
    if (atlas.isNull()) {
        r.errors.push_back("Memorie insuficienta pentru texturi.");
        for (int k = 0; k < slotCount; ++k) DropSlot(f, k);
        return;
    }

    const auto& loader = opt.loader;
    std::int64_t prefix = 0;
    bool anyLoaded = false;
    for (int k = 0; k < slotCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int rw = t.requestedWidth[i], rh = t.requestedHeight[i];
        // The unscaled left edge is the sum of the earlier requested widths; it grows even for
        // slots that fail, so later slots keep their place.
        const std::int64_t left = prefix;
        prefix += rw;
        QImage pic;
        auto t0 = Clock::now();
        const PictureResult pr = loader ? loader(files[i], pic) : LoadPicture(files[i], pic);
        r.times.decode += MsSince(t0);
        // A loader that reports success but gives an empty picture is reported with the Empty
        // fault text.
        if (!pr.ok || pic.isNull() || pic.width() <= 0 || pic.height() <= 0) {
            // The slot stays white; its pieces are drawn in their colour.
            r.errors.push_back("Textura nu poate fi incarcata:\n" +
                               (pr.ok ? PictureFaultText(PictureFault::Empty, files[i]) : pr.error));
            t.width[i] = t.height[i] = 0;
            DropSlot(f, k);
            continue;
        }
        t0 = Clock::now();
        // The table records the picture's own size capped at the requested size, taken before
        // tiling.
        t.width[i] = std::min(pic.width(), rw);
        t.height[i] = std::min(pic.height(), rh);
        TileBitmap(pic, rw, rh);
        // Both edges come from scaled prefix sums, so neighbouring slots meet without gap or
        // overlap; for example, with fx = 0.5, left 3 and rw 3, x0 = lround(1.5) = 2 and x1 = 3,
        // and the next slot starts at 3.
        const int x0 = static_cast<int>(std::lround(static_cast<double>(left) * fx));
        const int x1 = static_cast<int>(std::lround(static_cast<double>(left + rw) * fx));
        // At least one row, even when rh * fy rounds to 0.
        const int h = std::max(1, static_cast<int>(std::lround(rh * fy)));
        if (fx < 1.0 || fy < 1.0)
            pic = pic.scaled(std::max(1, x1 - x0), h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Top-aligned at row 0; CopyInto clips a rounded edge that passes atlasWidth.
        CopyInto(atlas, x0, 0, pic);
        r.times.tile += MsSince(t0);
        anyLoaded = true;
    }
    // When every slot failed, the pixels stay empty; the table count is left as assigned.
    if (!anyLoaded) return;

    // The JPEG round trip defines the pixels the user sees. When a temporary
    // file cannot be written or read back, the pixels go over directly.
    TempFiles temp{InFolder(opt.tempFolder, kAtlasJpegFile), InFolder(opt.tempFolder, kAtlasBmpFile)};
    auto t0 = Clock::now();
    const PictureResult saved = SaveJpeg(temp.jpeg, atlas);
    r.times.encode += MsSince(t0);
    t0 = Clock::now();
    // False when either the JPEG save or its conversion to BMP fails; the JPEG is removed as soon
    // as it has been converted.
    bool readBack = saved.ok && JpgToBmp(temp.jpeg, temp.bmp).ok;
    std::remove(temp.jpeg.c_str());
    // LoadBitmapFile replaces the pixels only on success, so after a failure they are still the
    // empty ones from Clear.
    if (readBack) readBack = LoadBitmapFile(temp.bmp, pixels).ok;
    std::remove(temp.bmp.c_str());
    // Whole or not at all: a picture of another size is not this atlas.
    if (!readBack || pixels.width != atlas.width() || pixels.height != atlas.height()) {
        ImageToPixels(atlas, pixels);
        r.direct = true;
    }
    // This time includes the direct conversion when it was needed.
    r.times.readBack += MsSince(t0);
}

} // namespace

// At least one character must come before the extension: "A.JPG" gives ".jpg", but ".jpg" alone
// gives an empty string.
std::string LowerExtension(const std::string& name) {
    if (name.size() < 5) return {};
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// Only the four-character ".jpg"; a name ending in ".jpeg" is not matched.
bool IsJpegName(const std::string& name) { return LowerExtension(name) == ".jpg"; }

void TileBitmap(QImage& bitmap, int w, int h) {
    if (w < 1 || h < 1) return;
    if (bitmap.isNull() || bitmap.width() <= 0 || bitmap.height() <= 0) {
        bitmap = WhiteImage(w, h);
        return;
    }
    // Converted so that rows can be copied as QRgb.
    const QImage src = bitmap.format() == QImage::Format_RGB32 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
    const int bw = src.width(), bh = src.height();
    // The tiled area is (w/bw + 1) x (h/bh + 1) copies; its bottom h rows and
    // left w columns are kept, so the picture sits at the bottom-left corner.
    const std::int64_t tiledHeight = (static_cast<std::int64_t>(h) / bh + 1) * bh;
    const std::int64_t off = tiledHeight - h;
    QImage out(w, h, QImage::Format_RGB32);
    // If allocation fails, the bitmap is left unchanged.
    if (out.isNull()) return;
    for (int y = 0; y < h; ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(static_cast<int>((y + off) % bh)));
        auto* d = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Columns repeat from source column 0 at x = 0, and the last copy is cut to w - x pixels.
        for (int x = 0; x < w; x += bw)
            std::memcpy(d + x, s, static_cast<std::size_t>(std::min(bw, w - x)) * sizeof(QRgb));
    }
    bitmap = std::move(out);
}

void AppendBitmapRight(QImage& atlas, const QImage& picture) {
    // A null image counts as 0 x 0.
    const int aw = atlas.isNull() ? 0 : atlas.width(), ah = atlas.isNull() ? 0 : atlas.height();
    const int pw = picture.isNull() ? 0 : picture.width(), ph = picture.isNull() ? 0 : picture.height();
    // Nothing is done when both images are empty, leaving the atlas untouched.
    if (aw + pw <= 0 || std::max(ah, ph) <= 0) return;
    QImage out = WhiteImage(aw + pw, std::max(ah, ph));
    if (out.isNull()) return;
    // Converted copies, because CopyInto reads QRgb rows.
    if (aw > 0) CopyInto(out, 0, 0, atlas.convertToFormat(QImage::Format_RGB32));
    if (pw > 0) CopyInto(out, aw, 0, picture.convertToFormat(QImage::Format_RGB32));
    atlas = std::move(out);
}

PictureResult JpgToBmp(const std::string& source, const std::string& destination) {
    QImage img;
    // A load failure is returned as it is; otherwise the result is that of SaveBmp.
    PictureResult r = LoadJpeg(source, img);
    if (!r.ok) return r;
    return SaveBmp(destination, img);
}

PictureResult LoadBitmapFile(const std::string& name, AtlasPixels& out) {
    // Each refusal carries the fault text for this file name.
    const auto refused = [&name](PictureFault fault) { return PictureResult{false, PictureFaultText(fault, name)}; };
    std::FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) return refused(PictureFault::CannotOpen);
    // Closes the file on every return below.
    struct Closer {
        std::FILE* f;
        ~Closer() { std::fclose(f); }
    } closer{f};
    unsigned char hdr[54];
    const std::size_t got = std::fread(hdr, 1, sizeof hdr, f);
    // The signature is checked first, so a short file that is not a BMP gets NotBmp, while a file
    // starting with "BM" but shorter than 54 bytes is Damaged.
    if (got < 2 || hdr[0] != 'B' || hdr[1] != 'M') return refused(PictureFault::NotBmp);
    if (got != sizeof hdr) return refused(PictureFault::Damaged);
    // A little-endian 32-bit field at a byte offset of the header.
    auto u32 = [&](int at) {
        return static_cast<std::uint32_t>(hdr[at]) | (static_cast<std::uint32_t>(hdr[at + 1]) << 8) |
               (static_cast<std::uint32_t>(hdr[at + 2]) << 16) | (static_cast<std::uint32_t>(hdr[at + 3]) << 24);
    };
    // Standard BMP header fields: pixel data offset at 10, info header size at 14, width at 18,
    // height at 22, bits per pixel at 28 and compression at 30.
    const std::uint32_t offset = u32(10), infoSize = u32(14);
    const auto width = static_cast<std::int32_t>(u32(18)), height = static_cast<std::int32_t>(u32(22));
    const unsigned bpp = hdr[28] | (hdr[29] << 8);
    const std::uint32_t compression = u32(30);
    // A negative height, as in a top-down BMP, is refused here, as is any side above 2^20.
    if (infoSize < 40 || bpp != 24 || compression != 0 || width <= 0 || height <= 0 || width > 1 << 20 ||
        height > 1 << 20 || offset < 54)
        return refused(PictureFault::UnsupportedBmp); // only the uncompressed 24-bit file JpgToBmp writes
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * 3 + 3) / 4 * 4;
    const std::uint64_t size = rowBytes * static_cast<std::uint64_t>(height);
    if (size > (std::uint64_t(1) << 31)) return refused(PictureFault::UnsupportedBmp);
    // The file must hold every row before the block is allocated.
    if (std::fseek(f, 0, SEEK_END) != 0) return refused(PictureFault::CannotRead);
    const long fileSize = std::ftell(f);
    // The subtraction is done only after fileSize >= offset has been checked, so the unsigned
    // value cannot wrap.
    if (fileSize < 0 || static_cast<std::uint64_t>(fileSize) < offset ||
        static_cast<std::uint64_t>(fileSize) - offset < size)
        return refused(PictureFault::Damaged);
    // The offset does not exceed fileSize, a long, so the cast keeps its value.
    if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0) return refused(PictureFault::CannotRead);
    AtlasPixels px;
    px.width = width;
    px.height = height;
    px.rowBytes = static_cast<int>(rowBytes);
    // The rows are kept in file order; a BMP with a positive height stores its bottom row first,
    // as AtlasPixels does.
    px.rgb.resize(size);
    if (std::fread(px.rgb.data(), 1, size, f) != size) return refused(PictureFault::CannotRead);
    // Blue-green-red to red-green-blue, row by row past the padding.
    for (std::uint64_t row = 0; row < static_cast<std::uint64_t>(height); ++row) {
        unsigned char* p = px.rgb.data() + row * rowBytes;
        for (std::int32_t x = 0; x < width; ++x, p += 3) std::swap(p[0], p[2]);
    }
    // out is replaced only here, so every refusal leaves it as it was.
    out = std::move(px);
    return {true, {}};
}

std::vector<std::string> AssignTextureSlots(Furniture& f) {
    const int n = std::clamp(f.scene.pieceCount, 0, kMaxPieces);
    const std::vector<std::string> files(f.attrs.textureFile.begin(), f.attrs.textureFile.begin() + n);
    std::vector<int> slots;
    const int distinct = TextureSlotsOf(files, slots);
    // The number of slots is capped at kMaxTextureSlots.
    std::vector<std::string> slotFiles(static_cast<std::size_t>(std::min(distinct, kMaxTextureSlots)));
    for (std::size_t i = 0; i < files.size(); ++i) {
        f.attrs.textureIndex[i] = slots[i];
        // A slot gets the file of a piece placed on it; pieces without a slot are skipped.
        if (slots[i] >= 0) slotFiles[static_cast<std::size_t>(slots[i])] = files[i];
    }
    // Build relies on the count being set here before CarryEntries and the layout run.
    f.textures.count = static_cast<std::int32_t>(slotFiles.size());
    return slotFiles;
}

AtlasBuildResult BuildTextureAtlas(Furniture& f, AtlasPixels& pixels, const AtlasHooks& hooks,
                                   const AtlasOptions& options) {
    AtlasBuildResult r;
    {
        // The inner scope ends before the errors are shown, so the guard hides the notice and
        // restores the timer first.
        NoticeGuard guard(hooks);
        Build(f, pixels, options, r);
    }
    // After the notice is gone, so the message is not hidden behind it.
    if (options.showErrors)
        for (const std::string& e : r.errors) ShowError(e);
    return r;
}

bool UpdatePieceTexture(Furniture& f, int piece) {
    // The piece must be below both pieceCount and kMaxPieces.
    if (piece < 0 || piece >= std::min(f.scene.pieceCount, kMaxPieces)) return false;
    const auto p = static_cast<std::size_t>(piece);
    const std::string& file = f.attrs.textureFile[p];
    // For a missing file, the piece's index is left unchanged and false is returned.
    if (!TextureFileExists(file)) return false;
    const int n = std::min(f.scene.pieceCount, kMaxPieces);
    for (int j = 0; j < n; ++j) {
        const auto jj = static_cast<std::size_t>(j);
        if (j == piece || f.attrs.textureFile[jj] != file) continue;
        // Only a slot that really holds the picture is shared.
        const std::int32_t k = f.attrs.textureIndex[jj];
        // For example, with piece 1 on slot 2 of 3 and piece 4 given the same file, piece 4 takes
        // slot 2 and no rebuild is needed; if piece 1 held -1, the search goes on, and true is
        // returned when nothing fits.
        if (k >= 0 && k < f.textures.count) {
            f.attrs.textureIndex[p] = k;
            return false;
        }
    }
    return true;
}

bool LoadTexture(const AtlasPixels& pixels, unsigned& textureName, bool* whiteBand) {
    if (whiteBand) *whiteBand = false;
    // The old texture is deleted even when the pixels are empty, so textureName ends as 0 then.
    if (textureName) {
        const GLuint old = textureName;
        glDeleteTextures(1, &old);
        textureName = 0;
    }
    if (pixels.Empty()) return false;
    glEnable(GL_TEXTURE_2D);
    textureName = UploadTexture(pixels.rgb.data(), pixels.width, pixels.height, whiteBand);
    // Success is a non-zero texture name.
    return textureName != 0;
}

int QueryMaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // 0, the "unknown" value of AtlasOptions::maxTextureSize, when glGetError reports an error; an
    // error still pending from earlier GL calls also gives 0.
    return glGetError() == GL_NO_ERROR ? size : 0;
}

} // namespace zv

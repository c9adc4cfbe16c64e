/*
 * Reads BMP and JPEG pictures from memory or files into Format_RGB32 QImages and writes them back,
 * reporting each failure as a PictureResult with its text. The internal decoders return an
 * Outcome, which is empty on success or a Problem carrying a PictureFault and the sizes from the
 * header; Told turns it into words only at the public functions, adding the file name when there
 * is one. LoadFile reads the whole file before a decoder sees it; LoadPicture picks the decoder
 * from the leading bytes, while SavePicture picks the encoder from the extension. JPEG work goes
 * through libjpeg with setjmp/longjmp error handlers, and BMP is parsed by hand, checking every
 * offset against the buffer size.
 */
#include "Picture.h"

#include "fileio/WholeFile.h"

#include "picturefile/JpegErrors.h"

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

namespace zv {

namespace {

// Format_RGB32 scanlines hold B, G, R, X bytes only on little-endian hosts, and the JPEG path
// decodes straight into them as JCS_EXT_BGRX.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 scanlines are read as B, G, R, X bytes");

PictureResult Fail(std::string text) { return {false, std::move(text)}; }
PictureResult Ok() { return {true, {}}; }

// BMP fields are little-endian; building them byte by byte keeps host order and alignment out of
// it.
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::int32_t S32(const unsigned char* p) { return static_cast<std::int32_t>(U32(p)); }
void Put16(unsigned char* p, std::uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Each side is tested alone first, so the product is only computed when both sides are at most the
// cap.
bool TooManyPixels(std::uint64_t w, std::uint64_t h) {
    return w > static_cast<std::uint64_t>(kMaxPicturePixels) || h > static_cast<std::uint64_t>(kMaxPicturePixels) ||
           w * h > static_cast<std::uint64_t>(kMaxPicturePixels);
}

constexpr const char* kNoMemory = "Memorie insuficienta pentru poza.";

// A picture that could not be read: what went wrong and the size its header
// claims. The words come once the caller's file name is known.
struct Problem {
    PictureFault fault = PictureFault::NotAPicture;
    long long width = 0, height = 0;
};
using Outcome = std::optional<Problem>; // empty when the picture was read

Outcome Refused(PictureFault fault, long long width = 0, long long height = 0) { return Problem{fault, width, height}; }

PictureResult Told(const Outcome& o, const std::string& file) {
    if (!o) return Ok();
    return Fail(PictureFaultText(o->fault, file, o->width, o->height));
}

// Reads in 64 KiB chunks; an allocation failure while growing bytes becomes NoMemory instead of
// escaping, and the file is closed on every path once it has opened.
Outcome ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return Refused(PictureFault::CannotOpen);
    bytes.clear();
    unsigned char buf[65536];
    std::size_t n = 0;
    Outcome o;
    try {
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
        if (std::ferror(f)) o = Refused(PictureFault::CannotRead);
    } catch (const std::bad_alloc&) {
        o = Refused(PictureFault::NoMemory);
    }
    std::fclose(f);
    return o;
}

// Through the programs' one writer: a failed write never leaves half a
// picture under the user's name, and says why, naming the file.
PictureResult WriteWholeFile(const std::string& path, const unsigned char* data, std::size_t size) {
    // An empty error text means the write succeeded.
    const std::string error = WriteWholeFileText(path, {reinterpret_cast<const char*>(data), size});
    return error.empty() ? Ok() : Fail(error);
}

bool LooksLikeBmp(const unsigned char* d, std::size_t n) { return n >= 2 && d[0] == 'B' && d[1] == 'M'; }
// A JPEG starts with the FF D8 start marker, followed directly by the FF of the next marker.
bool LooksLikeJpeg(const unsigned char* d, std::size_t n) {
    return n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF;
}

QImage NewImage(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    return img; // null when it could not be allocated
}

// ---- JPEG ----

// The decoding itself; kept free of objects with destructors between setjmp
// and longjmp.
bool DecodeJpegInto(const unsigned char* data, std::size_t size, QImage& out, Problem& problem) {
    jpeg_decompress_struct cinfo;
    JpegErrors err;
    cinfo.err = ReadingErrors(err);
    jpeg_progress_mgr progress = ScanLimit();
    // volatile because they change after setjmp and are read in the longjmp branch, where
    // non-volatile locals changed since setjmp would have indeterminate values.
    QImage* volatile img = nullptr;
    unsigned char* volatile cmykRow = nullptr;
    // setjmp returns 0 on the first pass; an error raised inside libjpeg jumps back here with a
    // nonzero value, and this branch frees whatever had been allocated up to that point.
    if (setjmp(err.jump)) {
        // The sizes are known once the frame header is read (0 before).
        problem = {JpegFaultOf(err), cinfo.image_width, cinfo.image_height};
        jpeg_destroy_decompress(&cinfo);
        delete img;
        delete[] cmykRow;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = static_cast<long>(kMaxJpegMemory);
    cinfo.progress = &progress;
    // data is read in place, so it must stay alive until the decompressor is destroyed.
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Before jpeg_start_decompress, which is where a progressive file takes
    // memory for all its coefficients.
    if (TooManyPixels(cinfo.image_width, cinfo.image_height)) {
        problem = {PictureFault::TooLarge, cinfo.image_width, cinfo.image_height};
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // CMYK and YCCK files are asked for CMYK and converted by hand below; all others come out as
    // BGRX, which matches RGB32's byte order, so their rows decode straight into the image.
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
    // Fills output_width and output_height, which the checks and allocations below rely on.
    jpeg_calc_output_dimensions(&cinfo);
    const std::uint64_t w = cinfo.output_width, h = cinfo.output_height;
    if (w == 0 || h == 0) {
        problem = {PictureFault::Empty, cinfo.image_width, cinfo.image_height};
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // The image is held through a raw pointer, so no object with a destructor is live between
    // setjmp and a longjmp, and the error branch can still delete it.
    img = new (std::nothrow) QImage(NewImage(static_cast<int>(w), static_cast<int>(h)));
    // One scratch row of 4 bytes per pixel, reused for every CMYK line.
    if (cmyk) cmykRow = new (std::nothrow) unsigned char[w * 4];
    if (!img || img->isNull() || (cmyk && !cmykRow)) {
        problem = {PictureFault::NoMemory, cinfo.image_width, cinfo.image_height};
        jpeg_destroy_decompress(&cinfo);
        delete img;
        delete[] cmykRow;
        return false;
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        unsigned char* line = img->scanLine(y);
        JSAMPROW row = cmyk ? cmykRow : line;
        // A call that returns no line ends the loop; whole is then false and the picture is
        // reported as Damaged.
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
        if (cmyk) {
            // Adobe writes CMYK inverted: each byte is already 255 - ink.
            for (std::uint64_t x = 0; x < w; ++x) {
                const unsigned c = cmykRow[4 * x], m = cmykRow[4 * x + 1], yy = cmykRow[4 * x + 2],
                               k = cmykRow[4 * x + 3];
                // Each channel is its stored byte times k: c=255, m=128, y=0, k=255 gives red 255,
                // green 128, blue 0, and k=0 gives black.
                line[4 * x] = static_cast<unsigned char>(yy * k / 255);
                line[4 * x + 1] = static_cast<unsigned char>(m * k / 255);
                line[4 * x + 2] = static_cast<unsigned char>(c * k / 255);
                line[4 * x + 3] = 255;
            }
        }
    }
    const bool whole = cinfo.output_scanline == cinfo.output_height;
    // jpeg_finish_decompress is only called after every line has been read; otherwise the
    // decompressor is just destroyed.
    if (whole) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    delete[] cmykRow;
    if (!whole) {
        // This fault carries the output sizes, while the earlier faults carry the sizes from the
        // frame header.
        problem = {PictureFault::Damaged, static_cast<long long>(w), static_cast<long long>(h)};
        delete img;
        return false;
    }
    out = std::move(*img);
    delete img;
    return true;
}

bool EncodeJpegInto(const QImage& src, std::vector<unsigned char>& bytes, std::string& error) {
    jpeg_compress_struct cinfo;
    // The output buffer beside the handlers, so it is still known after a longjmp.
    struct {
        JpegErrors err;
        unsigned char* buffer = nullptr;
        unsigned long bufferSize = 0;
    } dest;
    JpegErrors& err = dest.err;
    cinfo.err = WritingErrors(err);
    // A longjmp can arrive after jpeg_mem_dest has allocated dest.buffer, so it is freed here
    // along with the compressor.
    if (setjmp(err.jump)) {
        error = "Poza nu poate fi scrisa ca JPEG.";
        jpeg_destroy_compress(&cinfo);
        std::free(dest.buffer);
        return false;
    }
    jpeg_create_compress(&cinfo);
    // libjpeg allocates and grows dest.buffer as output is written; the caller frees it with
    // std::free.
    jpeg_mem_dest(&cinfo, &dest.buffer, &dest.bufferSize);
    cinfo.image_width = static_cast<JDIMENSION>(src.width());
    cinfo.image_height = static_cast<JDIMENSION>(src.height());
    // Four bytes per pixel are read as BGRX straight from the scanlines, so src must already be
    // RGB32, which EncodeJpeg ensures through AsRgb32.
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // const_cast only satisfies libjpeg's non-const row type; the rows are only read.
        JSAMPROW row = const_cast<JSAMPROW>(src.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    bool ok = true;
    try {
        // The bytes are copied out first and the libjpeg buffer freed afterwards, on both
        // outcomes.
        bytes.assign(dest.buffer, dest.buffer + dest.bufferSize);
    } catch (const std::bad_alloc&) {
        error = kNoMemory;
        ok = false;
    }
    std::free(dest.buffer);
    return ok;
}

QImage AsRgb32(const QImage& img) {
    return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
}

Outcome DecodeJpegBytes(const unsigned char* data, std::size_t size, QImage& out) {
    // Null data, fewer than 4 bytes and a missing signature are all refused as NotJpeg before
    // libjpeg is involved.
    if (!data || size < 4 || !LooksLikeJpeg(data, size)) return Refused(PictureFault::NotJpeg);
    Problem problem;
    QImage img;
    if (!DecodeJpegInto(data, size, img, problem)) return problem;
    out = std::move(img);
    return {};
}

// ---- BMP ----

Outcome DecodeBmpBytes(const unsigned char* data, std::size_t size, QImage& out) {
    if (!data || !LooksLikeBmp(data, size)) return Refused(PictureFault::NotBmp);
    // 14 bytes of file header plus the smallest (12-byte) info header.
    if (size < 14 + 12) return Refused(PictureFault::Damaged);
    const std::uint64_t pixelOffset = U32(data + 10);
    const std::uint32_t headerSize = U32(data + 14);
    // Accepts the 12-byte core header or any header of 40 bytes or more; sizes in between are
    // refused.
    if (headerSize != 12 && headerSize < 40) return Refused(PictureFault::UnsupportedBmp);
    if (14 + static_cast<std::uint64_t>(headerSize) > size) return Refused(PictureFault::Damaged);
    const unsigned char* ih = data + 14;
    std::int64_t width = 0, height = 0;
    unsigned bpp = 0, compression = 0;
    std::uint64_t coloursUsed = 0;
    unsigned paletteEntrySize = 4;
    if (headerSize == 12) { // the oldest header: 16-bit sizes, 3-byte palette entries
        width = U16(ih + 4);
        // The core header's height is read as signed 16-bit, so a top-down core file keeps its
        // negative sign.
        height = static_cast<std::int16_t>(U16(ih + 6));
        bpp = U16(ih + 10);
        paletteEntrySize = 3;
    } else {
        width = S32(ih + 4);
        height = S32(ih + 8);
        bpp = U16(ih + 14);
        compression = U32(ih + 16);
        coloursUsed = U32(ih + 32);
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return Refused(PictureFault::UnsupportedBmp);
    // 0 is plain RGB; 3 gives channel masks for 16- and 32-bit pixels.
    if (compression != 0 && !(compression == 3 && (bpp == 16 || bpp == 32)))
        return Refused(PictureFault::UnsupportedBmp);
    // A negative height means rows are stored top to bottom: -100 gives 100 rows read in order.
    const bool topDown = height < 0;
    if (topDown) height = -height;
    // Empty is checked before the width sign, so a zero height reports Empty even when the width
    // is negative.
    if (width == 0 || height == 0) return Refused(PictureFault::Empty, width, height);
    if (width < 0) return Refused(PictureFault::Damaged);
    if (TooManyPixels(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)))
        return Refused(PictureFault::TooLarge, width, height);

    // Channel masks: defaults for plain files, from the header or right after it.
    std::uint32_t masks[3] = {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    // 16-bit files without masks use 5 bits per channel.
    if (bpp == 16) {
        masks[0] = 0x7C00u;
        masks[1] = 0x03E0u;
        masks[2] = 0x001Fu;
    }
    std::uint64_t paletteStart = 14 + static_cast<std::uint64_t>(headerSize);
    if (compression == 3) {
        // Headers of 52 bytes or more hold the masks at info-header offsets 40..51; shorter ones
        // have them right after the header, which pushes the palette 12 bytes later.
        const std::uint64_t at = headerSize >= 52 ? 14 + 40 : paletteStart;
        if (at + 12 > size) return Refused(PictureFault::Damaged);
        for (int i = 0; i < 3; ++i) masks[i] = U32(data + at + 4 * i);
        if (headerSize < 52) paletteStart += 12;
    }

    // Palette.
    std::vector<QRgb> palette;
    if (bpp <= 8) {
        const std::uint64_t maxEntries = std::uint64_t(1) << bpp;
        // At 8 bpp a count of 0 or 300 gives 256 entries and a count of 16 gives 16.
        std::uint64_t entries = coloursUsed == 0 || coloursUsed > maxEntries ? maxEntries : coloursUsed;
        const std::uint64_t room = (size > paletteStart ? size - paletteStart : 0) / paletteEntrySize;
        if (pixelOffset > paletteStart) {
            // The pixels start after the palette: never read the table past them.
            const std::uint64_t fit = (pixelOffset - paletteStart) / paletteEntrySize;
            if (fit < entries) entries = fit;
        }
        if (entries > room) return Refused(PictureFault::Damaged);
        palette.resize(entries);
        for (std::uint64_t i = 0; i < entries; ++i) {
            const unsigned char* p = data + paletteStart + i * paletteEntrySize;
            // Entries are stored blue, green, red, followed by a pad byte when they are 4 bytes
            // long.
            palette[i] = qRgb(p[2], p[1], p[0]);
        }
    }

    // Rows are padded to 4 bytes: 3 pixels at 24 bpp are 72 bits, (72+31)/32 = 3 words, so 12
    // bytes.
    const std::uint64_t rowBytes = ((static_cast<std::uint64_t>(width) * bpp + 31) / 32) * 4;
    const std::uint64_t pixelBytes = rowBytes * static_cast<std::uint64_t>(height);
    std::uint64_t start = pixelOffset;
    // A pixel offset of 0 means the pixels follow the palette directly.
    if (start == 0) start = paletteStart + palette.size() * paletteEntrySize;
    // start is checked against size first, so size - start cannot wrap.
    if (start > size || pixelBytes > size - start) return Refused(PictureFault::Damaged, width, height);

    QImage img = NewImage(static_cast<int>(width), static_cast<int>(height));
    if (img.isNull()) return Refused(PictureFault::NoMemory, width, height);

    // A channel of any width, up to all 32 bits, scaled to 0..255.
    struct Channel {
        std::uint32_t mask = 0;
        int shift = 0;
        std::uint64_t max = 0;
        // For mask 0x7C00, shift is 10 and max is 31; a value of 16 gives (16*255+15)/31 = 132,
        // and 31 gives 255.
        int Get(std::uint32_t v) const {
            if (!max) return 0;
            const std::uint64_t c = (v & mask) >> shift;
            return static_cast<int>((c * 255u + max / 2) / max);
        }
    };
    Channel channel[3];
    for (int c = 0; c < 3; ++c) {
        Channel& ch = channel[c];
        ch.mask = masks[c];
        if (!ch.mask) continue;
        while (!((ch.mask >> ch.shift) & 1u)) ++ch.shift;
        ch.max = ch.mask >> ch.shift;
    }
    auto scale = [&](std::uint32_t v, int c) { return channel[c].Get(v); };
    // Plain 32-bit pixels take a byte-copy path; their fourth byte is ignored.
    const bool standard32 = bpp == 32 && masks[0] == 0x00FF0000u && masks[1] == 0x0000FF00u && masks[2] == 0x000000FFu;

    for (std::int64_t row = 0; row < height; ++row) {
        const unsigned char* src = data + start + static_cast<std::uint64_t>(row) * rowBytes;
        // Bottom-up files store the last row first.
        const int y = static_cast<int>(topDown ? row : height - 1 - row);
        auto* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
        switch (bpp) {
        case 24:
            for (std::int64_t x = 0; x < width; ++x, src += 3) dst[x] = qRgb(src[2], src[1], src[0]);
            break;
        case 32:
            if (standard32) {
                for (std::int64_t x = 0; x < width; ++x, src += 4) dst[x] = qRgb(src[2], src[1], src[0]);
            } else {
                for (std::int64_t x = 0; x < width; ++x, src += 4) {
                    const std::uint32_t v = U32(src);
                    dst[x] = qRgb(scale(v, 0), scale(v, 1), scale(v, 2));
                }
            }
            break;
        case 16:
            for (std::int64_t x = 0; x < width; ++x, src += 2) {
                const std::uint32_t v = U16(src);
                dst[x] = qRgb(scale(v, 0), scale(v, 1), scale(v, 2));
            }
            break;
        default: { // 1, 4, 8: indices packed from the high bits of each byte
            // At 4 bpp perByte is 2 and mask 0xF: x=0 reads the high nibble (shift 4) and x=1 the
            // low one (shift 0).
            const unsigned perByte = 8 / bpp, mask = (1u << bpp) - 1u;
            for (std::int64_t x = 0; x < width; ++x) {
                const unsigned byte = src[x / perByte];
                const unsigned shift = 8 - bpp * (1 + static_cast<unsigned>(x % perByte));
                const unsigned idx = (byte >> shift) & mask;
                // An index past a short palette is black rather than a read past it.
                dst[x] = idx < palette.size() ? palette[idx] : qRgb(0, 0, 0);
            }
        }
        }
    }
    out = std::move(img);
    return {};
}

// The whole file read, then decoded by `decode`.
template <class Decode> PictureResult LoadFile(const std::string& path, QImage& out, Decode decode) {
    std::vector<unsigned char> bytes;
    Outcome o = ReadWholeFile(path, bytes);
    if (!o) o = decode(bytes.data(), bytes.size(), out);
    return Told(o, path);
}

} // namespace

// No file name is known for bytes in memory, so the fault text is built with an empty one.
PictureResult DecodeBmp(const unsigned char* data, std::size_t size, QImage& out) {
    return Told(DecodeBmpBytes(data, size, out), {});
}

PictureResult LoadBmp(const std::string& path, QImage& out) { return LoadFile(path, out, DecodeBmpBytes); }

std::vector<unsigned char> EncodeBmp(const QImage& source) {
    const QImage img = AsRgb32(source);
    const std::uint64_t w = static_cast<std::uint64_t>(img.width()), h = static_cast<std::uint64_t>(img.height());
    // 24-bit rows are padded to 4 bytes: a width of 3 takes 9 bytes, stored in 12.
    const std::uint64_t rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint64_t imageBytes = rowBytes * h;
    // 54 is the 14-byte file header plus the 40-byte info header; the vector starts zeroed, so
    // compression and palette fields stay 0.
    std::vector<unsigned char> out(54 + imageBytes, 0);
    unsigned char* p = out.data();
    p[0] = 'B';
    p[1] = 'M';
    // A size beyond 32 bits is written as 0; SaveBmp refuses such pictures before calling this.
    Put32(p + 2, static_cast<std::uint32_t>(out.size() <= 0xFFFFFFFFu ? out.size() : 0));
    Put32(p + 10, 54);
    Put32(p + 14, 40);
    Put32(p + 18, static_cast<std::uint32_t>(w));
    // A positive height marks the file as bottom-up, which is why the rows below are read from the
    // last scan line.
    Put32(p + 22, static_cast<std::uint32_t>(h));
    Put16(p + 26, 1);
    Put16(p + 28, 24);
    Put32(p + 34, static_cast<std::uint32_t>(imageBytes <= 0xFFFFFFFFu ? imageBytes : 0));
    // 3780 pixels per metre.
    Put32(p + 38, 3780); // 96 dpi
    Put32(p + 42, 3780);
    for (std::uint64_t row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const QRgb*>(img.constScanLine(static_cast<int>(h - 1 - row)));
        unsigned char* dst = p + 54 + row * rowBytes;
        for (std::uint64_t x = 0; x < w; ++x, dst += 3) {
            const QRgb c = src[x];
            dst[0] = static_cast<unsigned char>(qBlue(c));
            dst[1] = static_cast<unsigned char>(qGreen(c));
            dst[2] = static_cast<unsigned char>(qRed(c));
        }
    }
    return out;
}

PictureResult SaveBmp(const std::string& path, const QImage& img) {
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) return Fail("Nu exista imagine de salvat.");
    // The size fields are 32-bit.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(img.width()) * 3 + 3) / 4 * 4;
    // The whole file, header included, must fit the 32-bit size fields.
    if (rowBytes * static_cast<std::uint64_t>(img.height()) + 54 > 0xFFFFFFFFu)
        return Fail("Poza este prea mare pentru un fisier BMP.");
    // Allocation failures in conversion, encoding or the byte vector all become kNoMemory.
    try {
        const QImage rgb = AsRgb32(img);
        if (rgb.isNull()) return Fail(kNoMemory);
        const std::vector<unsigned char> bytes = EncodeBmp(rgb);
        return WriteWholeFile(path, bytes.data(), bytes.size());
    } catch (const std::bad_alloc&) {
        return Fail(kNoMemory);
    }
}

// ---- JPEG ----

PictureResult DecodeJpeg(const unsigned char* data, std::size_t size, QImage& out) {
    return Told(DecodeJpegBytes(data, size, out), {});
}

PictureResult LoadJpeg(const std::string& path, QImage& out) { return LoadFile(path, out, DecodeJpegBytes); }

PictureResult EncodeJpeg(const QImage& source, std::vector<unsigned char>& bytes) {
    if (source.isNull() || source.width() <= 0 || source.height() <= 0) return Fail("Nu exista imagine de salvat.");
    // Sides above kMaxJpegSide are refused before any conversion or libjpeg call.
    if (source.width() > kMaxJpegSide || source.height() > kMaxJpegSide)
        return Fail("Poza este prea mare pentru un fisier JPEG (cel mult 65500 pixeli pe latura).");
    const QImage rgb = AsRgb32(source);
    if (rgb.isNull()) return Fail(kNoMemory);
    std::string error;
    if (!EncodeJpegInto(rgb, bytes, error)) return Fail(error);
    return Ok();
}

PictureResult SaveJpeg(const std::string& path, const QImage& img) {
    std::vector<unsigned char> bytes;
    const PictureResult r = EncodeJpeg(img, bytes);
    // A failed encode is returned as it is, and nothing is written.
    if (!r.ok) return r;
    return WriteWholeFile(path, bytes.data(), bytes.size());
}

// ---- by name or content ----

PictureResult LoadPicture(const std::string& path, QImage& out) {
    // The BMP signature is tested first; DecodeJpegBytes repeats its own checks on size and
    // signature.
    return LoadFile(path, out, [](const unsigned char* data, std::size_t size, QImage& img) -> Outcome {
        if (LooksLikeBmp(data, size)) return DecodeBmpBytes(data, size, img);
        if (LooksLikeJpeg(data, size)) return DecodeJpegBytes(data, size, img);
        return Refused(PictureFault::NotAPicture);
    });
}

PictureResult SavePicture(const std::string& path, const QImage& img) {
    // Only the last four characters are compared, without regard to case: "a.JPG" saves as JPEG,
    // while "a.jpeg" and every other name save as BMP.
    std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : std::string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext == ".jpg" ? SaveJpeg(path, img) : SaveBmp(path, img);
}

} // namespace zv

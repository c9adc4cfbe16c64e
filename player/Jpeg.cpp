/*
 * Decodes a JPEG from a file or from memory into an RGB32 QImage through libjpeg, shrunk by an M/8
 * scale chosen for a display box. Both public functions fill a Source and call Decode. Decode
 * reports failure as a fault kind plus the header's sizes in a Failure, which the callers turn
 * into text with PictureFaultText. Libjpeg errors longjmp back into Decode's setjmp branch, which
 * destroys the decompressor and deletes the image. FileCloser closes the opened file on every
 * return from DecodeJpegFile.
 */
#include "Jpeg.h"

#include "picturefile/JpegErrors.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <new>

// JCS_EXT_BGRX writes B, G, R, X bytes per pixel, which is Format_RGB32's 0xffRRGGBB word only in
// little-endian memory.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "RGB32 scanlines are written as B, G, R, X bytes");

namespace demo {

namespace {

using zv::PictureFault;

// NotJpeg is the default, so a path that sets no fault still has one. The sizes are only for the
// message.
struct Failure {
    PictureFault fault = PictureFault::NotJpeg;
    long long width = 0, height = 0;
};

// Decode reads from `file` when it is non-null, else from `data`/`size`.
struct Source {
    std::FILE* file = nullptr;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// Kept free of objects with destructors between setjmp and longjmp.
bool Decode(const Source& src, QImage& out, Failure& failure, QSize box) {
    jpeg_decompress_struct cinfo;
    zv::JpegErrors err;
    cinfo.err = zv::ReadingErrors(err);
    jpeg_progress_mgr progress = zv::ScanLimit();
    // Volatile so its value is reliable after longjmp; a non-volatile local changed between setjmp
    // and longjmp is indeterminate there.
    QImage* volatile img = nullptr;
    // Nonzero only when the error manager jumps back from inside a libjpeg call.
    if (setjmp(err.jump)) {
        // The sizes are those the header gave before the error, for the message.
        failure = {zv::JpegFaultOf(err), cinfo.image_width, cinfo.image_height};
        jpeg_destroy_decompress(&cinfo);
        delete img;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // Bounds libjpeg's own allocations, such as a progressive file's coefficient buffers.
    cinfo.mem->max_memory_to_use = static_cast<long>(zv::kMaxJpegMemory);
    // Installed before any scans are read, so the hook runs during them.
    cinfo.progress = &progress;
    if (src.file)
        jpeg_stdio_src(&cinfo, src.file);
    else
        jpeg_mem_src(&cinfo, src.data, static_cast<unsigned long>(src.size));
    jpeg_read_header(&cinfo, TRUE);
    // Set after jpeg_read_header, which resets the decoding parameters to their defaults.
    cinfo.out_color_space = JCS_EXT_BGRX;
    // For example, 4000x3000 into a 1000x750 box gives M = 2, so the output is 1000x750.
    cinfo.scale_num = static_cast<unsigned>(
        ScaleEighthsFor(cinfo.image_width, cinfo.image_height, box.width(), box.height()));
    cinfo.scale_denom = 8;
    jpeg_calc_output_dimensions(&cinfo);
    // Checked before jpeg_start_decompress, which allocates; a progressive
    // file's coefficients there are bounded by the memory cap.
    const std::uint64_t w = cinfo.output_width, h = cinfo.output_height;
    // Each side is at most 65535 in a JPEG, so the 64-bit product cannot overflow.
    if (w == 0 || h == 0 || w * h > static_cast<std::uint64_t>(zv::kMaxPicturePixels)) {
        jpeg_destroy_decompress(&cinfo);
        failure = {w == 0 || h == 0 ? PictureFault::Empty : PictureFault::TooLarge, cinfo.image_width, cinfo.image_height};
        return false;
    }
    // nothrow: a failed allocation gives null instead of an exception crossing the setjmp frame. A
    // QImage that cannot get its buffer is null.
    img = new (std::nothrow) QImage(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (!img || img->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        delete img;
        failure.fault = PictureFault::NoMemory;
        return false;
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        // Each row is decoded straight into the image's own scanline, with no intermediate buffer.
        JSAMPROW row = img->scanLine(static_cast<int>(cinfo.output_scanline));
        // A call that yields no row (a source that has run dry) ends the loop instead of spinning.
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
    }
    // A partly read picture is discarded and reported as Damaged, so `out` is left untouched.
    const bool whole = cinfo.output_scanline == cinfo.output_height;
    // Finishing is only valid after every scanline has been read.
    if (whole) jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (!whole) {
        delete img;
        failure.fault = PictureFault::Damaged;
        return false;
    }
    out = std::move(*img);
    delete img;
    return true;
}

// Closes the file on each return path, including those after a failed decode.
struct FileCloser {
    std::FILE* f;
    ~FileCloser() {
        if (f) std::fclose(f);
    }
};
} // namespace

// Tries M from 1 up. For a 4000-wide picture and a 1000-wide box, M = 1 gives 500, too small, and
// M = 2 gives 1000, enough. A width and a height are both needed to cover the box.
int ScaleEighthsFor(long long width, long long height, int boxW, int boxH) {
    if (boxW <= 0 || boxH <= 0 || width <= 0 || height <= 0) return 8;
    // libjpeg rounds a scaled side up.
    auto side = [](long long full, int m) { return (full * m + 7) / 8; };
    for (int m = 1; m < 8; ++m)
        if (side(width, m) >= boxW && side(height, m) >= boxH) return m;
    return 8;
}

bool DecodeJpegFile(const std::string& path, QImage& out, std::string& error, QSize box) {
    // Binary mode, so no bytes are translated on any platform.
    FileCloser file{std::fopen(path.c_str(), "rb")};
    if (!file.f) {
        error = zv::PictureFaultText(PictureFault::CannotOpen, path);
        return false;
    }
    Source src;
    src.file = file.f;
    Failure failure;
    if (!Decode(src, out, failure, box)) {
        error = zv::PictureFaultText(failure.fault, path, failure.width, failure.height);
        return false;
    }
    return true;
}

bool DecodeJpegData(const unsigned char* data, std::size_t size, QImage& out, std::string& error, QSize box) {
    Failure failure;
    if (!data || size == 0) {
        // No file name, so the message uses the "from memory" form.
        error = zv::PictureFaultText(PictureFault::NotJpeg, {});
        return false;
    }
    Source src;
    src.data = data;
    src.size = size;
    if (Decode(src, out, failure, box)) return true;
    error = zv::PictureFaultText(failure.fault, {}, failure.width, failure.height);
    return false;
}

} // namespace demo

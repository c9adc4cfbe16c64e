#include "picturefile/JpegErrors.h"

#include <jerror.h>

namespace zv {
namespace {

[[noreturn]] void JumpBack(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// Warnings that say nothing about the pixels: stray bytes between markers,
// an unknown JFIF revision or Adobe transform code, a bad colour profile.
bool HarmlessWarning(int code) {
    return code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM ||
           code == JWRN_BOGUS_ICC;
}

// Every other warning means the decoder would fill in or skip pixels: stop
// there rather than decode grey rows to the end of a damaged file.
void DecodeWarning(j_common_ptr cinfo, int level) {
    if (level >= 0) return; // trace messages
    cinfo->err->num_warnings++;
    if (HarmlessWarning(cinfo->err->msg_code)) return;
    reinterpret_cast<JpegErrors*>(cinfo->err)->damaged = true;
    JumpBack(cinfo);
}

void EncodeWarning(j_common_ptr cinfo, int level) {
    if (level < 0) cinfo->err->num_warnings++;
}

void NoOutput(j_common_ptr) {}

// libjpeg calls this between the bands of rows it reads, in every scan; the
// scan it has come to is counted by the decompressor. Refused as soon as one
// past the limit begins, before its data is decoded.
void LimitScans(j_common_ptr cinfo) {
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number <= kMaxJpegScans) return;
    reinterpret_cast<JpegErrors*>(cinfo->err)->tooManyScans = true;
    JumpBack(cinfo);
}

jpeg_error_mgr* Init(JpegErrors& e, void (*warning)(j_common_ptr, int)) {
    jpeg_std_error(&e.mgr);
    e.mgr.error_exit = JumpBack;
    e.mgr.emit_message = warning;
    e.mgr.output_message = NoOutput;
    e.damaged = false;
    e.tooManyScans = false;
    return &e.mgr;
}

} // namespace

jpeg_error_mgr* ReadingErrors(JpegErrors& e) { return Init(e, DecodeWarning); }
jpeg_error_mgr* WritingErrors(JpegErrors& e) { return Init(e, EncodeWarning); }

jpeg_progress_mgr ScanLimit() {
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    return progress;
}

PictureFault JpegFaultOf(const JpegErrors& e) {
    if (e.tooManyScans) return PictureFault::TooManyScans;
    if (e.damaged) return PictureFault::Damaged;
    switch (e.mgr.msg_code) {
    case JERR_NO_BACKING_STORE: // over the memory cap: a progressive file too large to hold
    case JERR_OUT_OF_MEMORY: return PictureFault::NoMemory;
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY: return PictureFault::Damaged;
    case JERR_IMAGE_TOO_BIG: return PictureFault::TooWideForJpeg;
    case JERR_EMPTY_IMAGE: return PictureFault::Empty;
    case JERR_ARITH_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_CCIR601_NOTIMPL:
    case JERR_COMPONENT_COUNT:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_FRACT_SAMPLE_NOTIMPL:
    case JERR_NOT_COMPILED:
    case JERR_SOF_UNSUPPORTED: return PictureFault::UnsupportedJpeg;
    default: return PictureFault::NotJpeg;
    }
}

} // namespace zv

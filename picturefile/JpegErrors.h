#pragma once
// libjpeg's errors as both readers take them: an error or a warning that
// spoils pixels jumps back to the reader's setjmp instead of ending the
// process, and a progressive file is stopped at its scan past kMaxJpegScans.
#include "picturefile/PictureFault.h"

#include <csetjmp>
#include <cstdio> // before jpeglib.h, which uses FILE

#include <jpeglib.h>

namespace zv {

struct JpegErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    bool damaged = false;      // a warning that means pixels are missing or wrong
    bool tooManyScans = false;
};

// The handlers set up in `e`; the result goes in the decompressor's `err`
// before jpeg_create_decompress.
jpeg_error_mgr* ReadingErrors(JpegErrors& e);
// For the compressor: errors jump back, warnings are only counted.
jpeg_error_mgr* WritingErrors(JpegErrors& e);

// The progress monitor that counts the scans; set as the decompressor's
// `progress` after jpeg_create_decompress.
jpeg_progress_mgr ScanLimit();

// What the jump back was for; libjpeg's errors a reader cannot tell apart
// are "not a valid JPEG".
PictureFault JpegFaultOf(const JpegErrors& e);

} // namespace zv

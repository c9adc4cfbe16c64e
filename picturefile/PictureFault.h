#pragma once
// The limits on a picture and the words for what keeps one from being read,
// shared by the designer's reader and the player's, so both refuse the same
// files and say so alike.
#include <string>

namespace zv {

// The most pixels a picture may have, whatever its kind: a real photograph
// fits, and a header that claims more is refused before anything is allocated.
inline constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
// libjpeg's own memory (a progressive file's coefficients) is capped at this.
inline constexpr long long kMaxJpegMemory = 10 * kMaxPicturePixels;
// libjpeg's own limit on either side.
inline constexpr int kMaxJpegSide = 65500;

// A progressive JPEG is a series of scans, each a pass over the whole
// picture, so its decoding time grows with their number: a few thousand
// hold a reader for seconds or minutes. The scan scripts encoders write stay
// in the tens (libjpeg's own: 6 for grey, 10 for colour, 18 for CMYK). 100
// leaves five times the largest, and refusing a file at its 101st scan costs
// about what reading an ordinary one of the same size does (bench_picture).
inline constexpr int kMaxJpegScans = 100;

// What keeps a picture from being read.
enum class PictureFault {
    CannotOpen,      // no such file, or not allowed
    CannotRead,      // opened, but reading failed
    NotAPicture,     // neither BMP nor JPEG
    NotBmp,          // read as BMP, but it is not one
    NotJpeg,         // read as JPEG, but it is not a valid one (libjpeg's other errors too)
    Damaged,         // cut short, or its data spoiled
    UnsupportedBmp,  // compressed, or bits per pixel the reader does not take
    UnsupportedJpeg, // arithmetic, lossless, 12-bit, a colour space without conversion
    Empty,           // a side of 0 pixels
    TooLarge,        // over kMaxPicturePixels
    TooWideForJpeg,  // a side over kMaxJpegSide
    TooManyScans,    // over kMaxJpegScans
    NoMemory,
};

// The message for the user, in one style for every reader: 'Poza din
// fisierul "a.jpg" este ...' when the file is known, "Poza este ..." when
// the bytes came from memory. The sizes are those the header claims.
std::string PictureFaultText(PictureFault fault, const std::string& file, long long width = 0, long long height = 0);

} // namespace zv

#pragma once
// Reading and writing the pictures the designer uses: BMP (24-bit written;
// 1-, 4-, 8-, 24- and 32-bit read) and JPEG through libjpeg with default
// settings. Every failure is reported to the caller, never by ending the process.
#include <QImage>
#include <string>
#include <vector>

namespace zv {

// The most pixels a picture may have, whatever its kind: a real photograph
// fits, and a header that claims more is refused before anything is allocated.
inline constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
// libjpeg's own memory (a progressive file's coefficients) is capped at this.
inline constexpr long long kMaxJpegMemory = 10 * kMaxPicturePixels;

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
    TooWideForJpeg,  // a side over libjpeg's 65500
    TooManyScans,    // over kMaxJpegScans
    NoMemory,
};

// The message for the user, in one style for every reader: 'Poza din
// fisierul "a.jpg" este ...' when the file is known, "Poza este ..." when
// the bytes came from memory. The sizes are those the header claims.
std::string PictureFaultText(PictureFault fault, const std::string& file, long long width = 0, long long height = 0);

// "Poza este prea mare: W x H pixeli (cel mult 64 megapixeli)."
std::string PictureTooLargeText(long long width, long long height);

struct PictureResult {
    bool ok = false;
    std::string error; // user-facing text when !ok
};

// Reads a BMP or JPEG file (chosen by content) into an RGB32 image.
PictureResult LoadPicture(const std::string& path, QImage& out);
PictureResult LoadBmp(const std::string& path, QImage& out);
PictureResult LoadJpeg(const std::string& path, QImage& out);
// From memory, for tests and readers that already hold the bytes.
PictureResult DecodeBmp(const unsigned char* data, std::size_t size, QImage& out);
PictureResult DecodeJpeg(const unsigned char* data, std::size_t size, QImage& out);

// Writes a 24-bit BMP or a default-quality JPEG.
PictureResult SaveBmp(const std::string& path, const QImage& img);
PictureResult SaveJpeg(const std::string& path, const QImage& img);
// The same into memory. EncodeBmp expects a non-empty picture whose pixels
// fit the 32-bit size fields (SaveBmp checks both).
std::vector<unsigned char> EncodeBmp(const QImage& img);
PictureResult EncodeJpeg(const QImage& img, std::vector<unsigned char>& bytes);
// By the name's ending: ".jpg" is JPEG, everything else BMP.
PictureResult SavePicture(const std::string& path, const QImage& img);

} // namespace zv

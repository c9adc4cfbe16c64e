#pragma once
// JPEG decoding for the player through libjpeg, with default settings. A
// broken or oversized file gives an error text; the process never ends on it.
// The limits and the words are the designer's (picturefile/).
#include "picturefile/PictureFault.h"

#include <QImage>
#include <QSize>
#include <cstddef>
#include <string>

namespace demo {

// libjpeg decodes at M/8 of the full size. The least M (1..8) whose picture
// still covers a box of boxW x boxH, so a huge photograph is never decoded
// whole to be shrunk on screen; 8 when the box is empty or the picture is
// smaller than the box.
int ScaleEighthsFor(long long width, long long height, int boxW, int boxH);

// Decodes the file into an RGB32 image, reduced to no more than `box` needs
// (full size for an empty box); false and the error text on failure. A
// damaged file stops at its first fault and gives no picture.
bool DecodeJpegFile(const std::string& path, QImage& out, std::string& error, QSize box = {});
// The same from memory.
bool DecodeJpegData(const unsigned char* data, std::size_t size, QImage& out, std::string& error, QSize box = {});

} // namespace demo

/*
 * Builds the Romanian message shown for a picture that could not be opened, read or accepted,
 * naming the file when one is given.
 */
#include "picturefile/PictureFault.h"

namespace zv {

std::string PictureFaultText(PictureFault fault, const std::string& file, long long width, long long height) {
    const std::string quoted = "\"" + file + "\"";
    // With an empty file name the "from the file" part is left out, so the message begins with
    // "Poza" alone.
    const std::string from = file.empty() ? "" : " din fisierul " + quoted;
    const std::string head = "Poza" + from;
    // width and height are used only by the two too-large messages.
    const std::string size = std::to_string(width) + " x " + std::to_string(height) + " pixeli";
    switch (fault) {
    case PictureFault::CannotOpen: return "Nu pot deschide fisierul " + quoted + ".";
    case PictureFault::CannotRead: return "Nu pot citi fisierul " + quoted + ".";
    case PictureFault::NotAPicture: return "Fisierul " + quoted + " nu este o poza BMP sau JPEG.";
    case PictureFault::NotBmp: return head + " nu poate fi citita: nu este o poza BMP valida.";
    case PictureFault::NotJpeg: return head + " nu poate fi citita: nu este o poza JPEG valida.";
    case PictureFault::Damaged: return head + " este deteriorata sau incompleta.";
    case PictureFault::UnsupportedBmp:
        return head + " nu poate fi citita: este un fel de BMP pe care programul nu il cunoaste.";
    case PictureFault::UnsupportedJpeg:
        return head + " nu poate fi citita: este un fel de JPEG pe care programul nu il cunoaste.";
    case PictureFault::Empty: return head + " nu are niciun punct.";
    case PictureFault::TooLarge:
        // The pixel limit is shown in whole megapixels of 1024 x 1024 pixels; integer division
        // drops any remainder.
        return head + " este prea mare: " + size + " (cel mult " + std::to_string(kMaxPicturePixels / (1024 * 1024)) +
               " megapixeli).";
    case PictureFault::TooWideForJpeg:
        return head + " este prea mare: " + size + " (cel mult " + std::to_string(kMaxJpegSide) + " pixeli pe latura).";
    case PictureFault::TooManyScans:
        return head + " nu poate fi citita: este o poza JPEG progresiva cu prea multe treceri (cel mult " +
               std::to_string(kMaxJpegScans) + ").";
    // NoMemory, and any value the switch does not list, fall through to the memory message after
    // it.
    case PictureFault::NoMemory: break;
    }
    return "Nu este destula memorie pentru poza" + from + ".";
}

} // namespace zv

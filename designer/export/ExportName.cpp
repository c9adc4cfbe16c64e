/*
 * Builds the default export file name by copying the furniture name byte by byte, putting '_' for
 * each byte a file name cannot hold, and then appending the ending.
 */
#include "ExportName.h"

#include <cstring>

namespace zv {

std::string ExportFileName(const std::string& furnitureName, const std::string& ending) {
    std::string name;
    bool leading = true;
    for (std::size_t i = 0; i < furnitureName.size(); ++i) {
        const char c = furnitureName[i];
        const auto b = static_cast<unsigned char>(c);
        // A UTF-8 C1 control is the byte 0xC2 followed by 0x80..0x9F; the two bytes become a
        // single '_'.
        const bool c1 = b == 0xC2 && i + 1 < furnitureName.size() &&
                        static_cast<unsigned char>(furnitureName[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(furnitureName[i + 1]) <= 0x9F;
        if (c1) ++i; // U+0080..U+009F, two bytes
        const bool bad = c1 || b < 0x20 || b == 0x7F || std::strchr("/\\:*?\"<>|", c) || (leading && c == '.');
        name += bad ? '_' : c;
        // Stays true only through a run of leading dots, so "..a.b" gives "__a.b".
        leading = leading && c == '.';
    }
    return (name.empty() ? std::string("Mobila") : name) + ending;
}

} // namespace zv

#include "Text.h"

#include <QString>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace zv {

namespace {

// Characters of the bytes 0x80..0xFF of code page 1250.
constexpr char16_t kHigh[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

unsigned char Byte(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Length in bytes of the character at i: 1 for ASCII and for any byte that
// does not start a whole UTF-8 character.
std::size_t CharLength(std::string_view s, std::size_t i) {
    const unsigned char b = Byte(s, i);
    const std::size_t want = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
    if (want == 1 || i + want > s.size()) return 1;
    for (std::size_t k = 1; k < want; ++k)
        if ((Byte(s, i + k) & 0xC0) != 0x80) return 1;
    return want;
}

void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The byte of `c` in the code page; nullopt-like 0x100 when it has none.
int ExactByte(char32_t c) {
    if (c < 0x80) return static_cast<int>(c);
    for (int k = 0; k < 128; ++k)
        if (kHigh[k] == c) return 0x80 + k;
    return 0x100;
}

// The byte a character is stored as; '?' for one the code page lacks.
char FileByte(char32_t c) {
    switch (c) {
    case 0x0218: c = 0x015E; break; // Ș
    case 0x0219: c = 0x015F; break; // ș
    case 0x021A: c = 0x0162; break; // Ț
    case 0x021B: c = 0x0163; break; // ț
    default: break;
    }
    const int b = ExactByte(c);
    return b < 0x100 ? static_cast<char>(b) : '?';
}

constexpr char32_t kNoCharacter = 0xFFFFFFFF;

// Calls f(c, bytes) for each character of a UTF-8 text; a byte that is no
// whole character gives kNoCharacter.
template <class F> void EachCharacter(std::string_view text, F f) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = CharLength(text, i);
        const unsigned char b = Byte(text, i);
        char32_t c = b;
        if (len > 1) {
            c = b & (0xFF >> (len + 1));
            for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (Byte(text, i + k) & 0x3F);
        } else if (b >= 0x80) {
            c = kNoCharacter;
        }
        f(c, text.substr(i, len));
        i += len;
    }
}

bool AllAscii(std::string_view s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

// Whole UTF-8 (as Qt reads and writes it back unchanged).
bool IsUtf8(std::string_view s) {
    const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const QByteArray back = q.toUtf8();
    return std::string_view(back.constData(), static_cast<std::size_t>(back.size())) == s;
}

// Whether every character has its byte in the code page. Such a text is
// composed already: the code page has no combining marks.
bool InCodePage(std::string_view text) {
    bool all = true;
    EachCharacter(text, [&](char32_t c, std::string_view) { all = all && c != kNoCharacter && ExactByte(c) < 0x100; });
    return all;
}

// The composed form (NFC) of a whole UTF-8 text; anything else as it is.
std::string Composed(std::string_view text) {
    if (AllAscii(text) || InCodePage(text) || !IsUtf8(text)) return std::string(text);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .normalized(QString::NormalizationForm_C)
        .toStdString();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(std::filesystem::path(path), ec);
}

} // namespace

std::size_t TextLength(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) ++n;
    return n;
}

std::string CutText(const std::string& s, std::size_t n) {
    std::size_t end = 0;
    for (std::size_t k = 0; k < n && end < s.size(); ++k) end += CharLength(s, end);
    return end >= s.size() ? s : s.substr(0, end);
}

std::string FromFileText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else
            PutUtf8(out, kHigh[b - 0x80]);
    }
    return out;
}

std::string ToFileText(std::string_view text) {
    const std::string composed = Composed(text);
    std::string out;
    out.reserve(composed.size());
    EachCharacter(composed, [&](char32_t c, std::string_view) { out += c == kNoCharacter ? '?' : FileByte(c); });
    return out;
}

StoredText AsStored(std::string_view typed) {
    StoredText r;
    const std::string composed = Composed(typed);
    std::string bytes;
    EachCharacter(composed, [&](char32_t c, std::string_view chars) {
        const char b = c == kNoCharacter ? '?' : FileByte(c);
        bytes += b;
        if (b != '?' || c == U'?') return;
        const std::string shown = c == kNoCharacter ? std::string("\xEF\xBF\xBD") : std::string(chars);
        for (const std::string& seen : r.changed)
            if (seen == shown) return;
        r.changed.push_back(shown);
    });
    r.text = FromFileText(bytes);
    return r;
}

std::string StoredCode(std::string_view code) {
    // Most codes are short ASCII, already as stored: looked up often, kept cheap.
    if (code.size() <= kMaxCode && AllAscii(code)) return std::string(code);
    return CutCode(AsStored(code).text);
}

namespace {
// The code page 1250 bytes of a path; nothing when a character has none.
bool PathInCodePage(std::string_view path, std::string& bytes) {
    bool all = true;
    bytes.clear();
    EachCharacter(path, [&](char32_t c, std::string_view) {
        const int b = c == kNoCharacter ? 0x100 : ExactByte(c);
        if (b == 0x100) all = false;
        else bytes += static_cast<char>(b);
    });
    return all;
}
} // namespace

std::string FromFilePath(std::string_view bytes) {
    std::string codePage = FromFileText(bytes);
    if (AllAscii(bytes) || !IsUtf8(bytes) || FileExists(codePage)) return codePage;
    return std::string(bytes);
}

std::string ToFilePath(std::string_view path) {
    std::string bytes;
    if (PathInCodePage(path, bytes) && FromFilePath(bytes) == path) return bytes;
    return std::string(path);
}

std::string CutFilePath(const std::string& path) {
    if (path.size() <= kMaxFileName || ToFilePath(path).size() <= kMaxFileName) return path;
    const std::string byCharacters = CutText(path, kMaxFileName);
    if (ToFilePath(byCharacters).size() <= kMaxFileName) return byCharacters;
    // Whole characters within as many bytes: stored either way, it fits.
    std::size_t end = 0;
    while (end < path.size() && end + CharLength(path, end) <= kMaxFileName) end += CharLength(path, end);
    return path.substr(0, end);
}

} // namespace zv

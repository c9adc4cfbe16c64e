#pragma once
// The bounded texts of the model: every place that stores one cuts it here.
//
// Texts in the model and in the windows are UTF-8 (what Qt hands over). The
// furniture file and the catalogues hold 8-bit text in code page 1250, the
// Central European code page of Romanian Windows (ă â î ş ţ are e3 e2 ee ba
// fe). Their readers turn the bytes into UTF-8 with FromFileText and their
// writers turn UTF-8 back with ToFileText, so one character of the model is
// one byte of the file and the limits count characters. File paths are the
// exception: they keep the bytes that name the file (ToFilePath below), and
// their limit counts the bytes stored.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

inline constexpr std::size_t kMaxFurnitureName = 50;
inline constexpr std::size_t kMaxFileName = 255;
inline constexpr std::size_t kMaxCode = 10;

// Characters of a UTF-8 text. A byte that does not belong to a whole UTF-8
// character counts as one character of its own.
std::size_t TextLength(std::string_view s);

// The first n characters; the text itself when it has no more. A cut falls
// only between characters, so cutting again changes nothing.
std::string CutText(const std::string& s, std::size_t n);
inline std::string CutFurnitureName(const std::string& s) { return CutText(s, kMaxFurnitureName); }
inline std::string CutCode(const std::string& s) { return CutText(s, kMaxCode); }

// Code page 1250 bytes as UTF-8. Every byte has its character (the five bytes
// the code page leaves free stand for the control characters of the same
// number), so ToFileText gives the same bytes back.
std::string FromFileText(std::string_view bytes);
// UTF-8 as code page 1250 bytes, one per character of the composed text (a
// letter typed as a base and a combining mark is one letter). The comma-below
// ș ț Ș Ț become the cedilla letters the code page has; any other character
// it lacks, and a byte that is no whole character, becomes "?".
std::string ToFileText(std::string_view text);

// What a typed text (a name, a code, a description) becomes in the files, in
// the model's UTF-8: FromFileText(ToFileText(typed)). `changed` lists, each
// once and in order, the characters that become "?"; the comma-below letters
// taking their cedilla form are not listed.
struct StoredText {
    std::string text;
    std::vector<std::string> changed;
};
StoredText AsStored(std::string_view typed);
// A code as the files hold it: stored, then cut to its limit. Codes are
// compared in this form, so two codes the files would hold alike are one.
std::string StoredCode(std::string_view code);
// A furniture or piece name as the files hold it, cut to its limit.
inline std::string StoredName(std::string_view name) { return CutFurnitureName(AsStored(name).text); }
inline bool SameCode(std::string_view a, std::string_view b) { return StoredCode(a) == StoredCode(b); }

// File paths (contour models, textures, catalogue pictures) name files on
// disk and are kept byte for byte, not converted as texts. A path is stored
// in code page 1250 when every character has a byte there and those bytes
// read back as the same path, otherwise as its UTF-8 bytes. Stored bytes that
// are UTF-8 read as UTF-8 unless their code page 1250 reading names an
// existing file; any other bytes read as code page 1250, as files of older
// programs always did. Relative paths are looked up from the current folder,
// where the program opens them.
std::string ToFilePath(std::string_view path);
std::string FromFilePath(std::string_view bytes);
// The longest start of a path, cut between characters, whose stored form
// holds at most kMaxFileName bytes.
std::string CutFilePath(const std::string& path);

// Codes are sorted and searched upper-cased, letters a to z only, byte by byte.
inline std::string UpperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace zv

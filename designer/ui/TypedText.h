#pragma once
// Texts the user types (names, codes, descriptions) on their way into the
// model or a catalogue: they are held as the files will hold them, and what
// the files cannot hold is said before it changes.
#include <initializer_list>
#include <string>
#include <vector>

namespace zv {

struct TypedText {
    const char* field; // the field's label, as the window shows it
    std::string* text;  // becomes its stored form when accepted
};

// The message listing, field by field, the characters that will become "?";
// empty when none will.
std::string TypedTextsMessage(std::initializer_list<TypedText> texts);

// Every text takes its stored form (AsStored). When characters of any will
// become "?", the user is told which and asked whether to go on; false, the
// texts as typed, when he says no.
bool AcceptTypedTexts(std::initializer_list<TypedText> texts);

// AcceptTypedTexts for an entry dialog that checks its fields when OK is
// pressed and again once it has closed: the same texts are asked about once.
class TypedTextsCheck {
public:
    bool Accept(std::initializer_list<TypedText> texts);

private:
    std::vector<std::string> accepted_;
};

} // namespace zv

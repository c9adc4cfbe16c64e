/*
 * Compares typed texts with their stored form, builds the warning listing the characters that will
 * become "?", and stores the texts once the user agrees. TypedTextsCheck remembers the texts last
 * agreed to, so an unchanged set is not asked about twice.
 */
#include "TypedText.h"

#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <QString>

namespace zv {

namespace {
// A combining mark on its own is shown on a dotted circle, as it would be typed.
std::string Shown(const std::string& c) {
    const QList<uint> points = QString::fromStdString(c).toUcs4();
    // Only the first code point decides.
    return !points.isEmpty() && QChar::isMark(points.front()) ? "\xE2\x97\x8C" + c : c;
}

std::vector<std::string> Raw(std::initializer_list<TypedText> texts) {
    std::vector<std::string> out;
    for (const TypedText& t : texts) out.push_back(*t.text);
    return out;
}

void Store(std::initializer_list<TypedText> texts) {
    for (const TypedText& t : texts) *t.text = AsStored(*t.text).text;
}
} // namespace

std::string TypedTextsMessage(std::initializer_list<TypedText> texts) {
    std::string lines;
    for (const TypedText& t : texts) {
        const StoredText s = AsStored(*t.text);
        if (s.changed.empty()) continue;
        lines += std::string("\n") + t.field + ":";
        for (const std::string& c : s.changed) lines += " " + Shown(c);
    }
    if (lines.empty()) return {};
    return "Urmatoarele caractere nu pot fi scrise in fisier si vor fi inlocuite cu \"?\":" + lines +
           "\n\nContinuati ?";
}

bool AcceptTypedTexts(std::initializer_list<TypedText> texts) {
    const std::string message = TypedTextsMessage(texts);
    // Declining returns before Store, so every text stays as typed.
    if (!message.empty() && ShowMessage(MsgKind::Warning, message, MsgButtons::YesNo) != MsgResult::Yes) return false;
    Store(texts);
    return true;
}

bool TypedTextsCheck::Accept(std::initializer_list<TypedText> texts) {
    std::vector<std::string> raw = Raw(texts);
    // Texts equal, as typed, to those last agreed to are stored without asking again.
    if (raw == accepted_) {
        Store(texts);
        return true;
    }
    if (!AcceptTypedTexts(texts)) return false;
    accepted_ = std::move(raw);
    return true;
}

} // namespace zv

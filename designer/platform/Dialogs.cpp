/*
 * Sends every message, input, file, colour, print and font question through one process-wide
 * backend pointer, with a module-level ScriptedDialogs answering when none is installed.
 * ScriptedDialogs records each question and takes the next answer from that kind's queue; an empty
 * queue cancels, except that messages get Yes or Ok. ScopedDialogScript installs its own script
 * for its lifetime and reports unused answers through the reporter. SaveFile is not virtual: it
 * calls ChooseSaveFile and then asks the overwrite question through the same backend's Message.
 */
#include "Dialogs.h"

#include "fileio/WholeFile.h"

#include <QPrinter>

namespace zv {

namespace {
DialogBackend* g_backend = nullptr;
ScriptedDialogs g_fallback; // when nothing is installed (library use without a UI)
} // namespace

void SetDialogBackend(DialogBackend* backend) { g_backend = backend; }
// The fallback is never reset, so its records and queues build up across every call made while no
// backend is installed.
DialogBackend& Dialogs() { return g_backend ? *g_backend : g_fallback; }

MsgResult ShowMessage(MsgKind kind, const std::string& text, MsgButtons buttons) {
    return Dialogs().Message(kind, text, buttons);
}

std::optional<FileDialogAnswer> DialogBackend::SaveFile(const FileDialogRequest& r) {
    auto answer = ChooseSaveFile(r);
    // The question is asked only when the chosen name would replace a file. Under a script with no
    // message answer left it gets Yes, so the save goes ahead.
    if (answer && r.askOverwrite && FileWouldBeReplaced(answer->fileName) &&
        Message(MsgKind::Confirmation, kOverwriteQuestion, MsgButtons::YesNo) != MsgResult::Yes)
        return std::nullopt;
    return answer;
}

std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt, const std::string& value) {
    return Dialogs().Input(caption, prompt, value);
}

MsgResult ScriptedDialogs::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
    Record r;
    r.what = "message";
    r.kind = kind;
    r.buttons = buttons;
    r.text = text;
    records.push_back(r);
    if (!messageAnswers.empty()) {
        MsgResult a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    // With the queue empty, YesNo and YesNoCancel give Yes, while Ok and OkCancel give Ok, so an
    // unscripted confirmation is accepted.
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgResult::Yes : MsgResult::Ok;
}

namespace {
// The next scripted answer, or "cancelled" when the script has none left.
template <class T> std::optional<T> Next(std::deque<std::optional<T>>& answers) {
    // A queued nullopt is a scripted cancel, which lets one dialog be cancelled while later
    // answers stay queued.
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}
} // namespace

std::optional<std::string> ScriptedDialogs::Input(const std::string& caption, const std::string& prompt,
                                                  const std::string& value) {
    Record r;
    r.what = "input";
    r.caption = caption;
    r.text = prompt;
    r.value = value;
    records.push_back(r);
    return Next(inputAnswers);
}

std::optional<FileDialogAnswer> ScriptedDialogs::OpenFile(const FileDialogRequest& req) {
    // Open and save both take from fileAnswers, so the script must list their answers in the order
    // the dialogs appear.
    records.push_back(Record{"open", MsgKind::Information, MsgButtons::Ok, req.title, {}, {}, req});
    return Next(fileAnswers);
}

std::optional<FileDialogAnswer> ScriptedDialogs::ChooseSaveFile(const FileDialogRequest& req) {
    records.push_back(Record{"save", MsgKind::Information, MsgButtons::Ok, req.title, {}, {}, req});
    return Next(fileAnswers);
}

std::optional<std::uint32_t> ScriptedDialogs::Color(std::uint32_t initial) {
    Record r;
    r.what = "color";
    r.value = std::to_string(initial);
    records.push_back(r);
    return Next(colorAnswers);
}

// ---- printing ----
bool ScriptedDialogs::Print(QPrinter& printer) {
    Record r;
    r.what = "print";
    r.text = printer.docName().toStdString();
    records.push_back(r);
    const auto file = Next(printAnswers);
    if (!file) return false;
    // Without an answer the printer is left untouched and the job is cancelled; with one, output
    // goes to that PDF file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*file));
    return true;
}
// ---- font dialog ----
std::optional<FontChoice> ScriptedDialogs::Font(const FontChoice& initial) {
    Record r;
    r.what = "font";
    r.value = initial.family + " " + std::to_string(initial.pixelHeight);
    records.push_back(r);
    return Next(fontAnswers);
}
// ---- end of font dialog ----

std::vector<std::string> ScriptedDialogs::Messages() const {
    std::vector<std::string> out;
    // Only message records count; inputs and dialogs are skipped.
    for (const auto& r : records)
        if (r.what == "message") out.push_back(r.text);
    return out;
}

namespace {
ScriptReporter g_reporter = nullptr;
}

void SetScriptReporter(ScriptReporter reporter) { g_reporter = reporter; }
void ReportScript(const ScriptPlace& where, const std::string& what) {
    // Without a reporter the text is dropped.
    if (g_reporter) g_reporter(where.file, where.line, what);
}

// previous_ is whatever Dialogs() returns now, which is the fallback when nothing is installed.
ScopedDialogScript::ScopedDialogScript(ScriptPlace where) : previous_(&Dialogs()), where_(where) {
    SetDialogBackend(&script_);
}
ScopedDialogScript::~ScopedDialogScript() {
    // The fallback is restored as nullptr so that g_backend returns to empty. Each script restores
    // the backend that was in force when it was made, so nested scripts must end in reverse order.
    SetDialogBackend(previous_ == &g_fallback ? nullptr : previous_);
    const auto& s = script_;
    // All six queues are counted, e.g. 1 message and 2 file answers left gives a report starting
    // "3 scripted dialog answer(s)".
    const std::size_t left = s.messageAnswers.size() + s.inputAnswers.size() + s.fileAnswers.size() +
                             s.colorAnswers.size() + s.fontAnswers.size() + s.printAnswers.size();
    if (left > 0)
        ReportScript(
            where_,
            std::to_string(left) + " scripted dialog answer(s) not used: " + std::to_string(s.messageAnswers.size()) +
                " message, " + std::to_string(s.inputAnswers.size()) + " input, " +
                std::to_string(s.fileAnswers.size()) + " file, " + std::to_string(s.colorAnswers.size()) + " colour, " +
                std::to_string(s.fontAnswers.size()) + " font, " + std::to_string(s.printAnswers.size()) + " print");
}

} // namespace zv

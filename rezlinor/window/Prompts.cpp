/*
 * Routes every question the window asks either to Qt's dialogs or, while a ScopedPrompts lives, to
 * that object. The object records each message and question title and pops the next scripted
 * answer from its queues. It registers itself in a file-level pointer when built and puts back the
 * pointer it replaced when destroyed, so nested scripts must end in reverse order of creation.
 * AskSaveFile then asks its own replace question after either source has named a file that already
 * exists.
 */
#include "Prompts.h"

#include "fileio/WholeFile.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace rz {

namespace {
ScopedPrompts* g_script = nullptr;

// An empty queue means cancel, and so does a queued empty answer, since the front entry is
// returned as it is.
std::optional<QString> NextFile(ScopedPrompts& s) {
    if (s.files.empty()) return std::nullopt;
    auto f = s.files.front();
    s.files.pop_front();
    return f;
}
} // namespace

ScopedPrompts::ScopedPrompts() : previous_(g_script) { g_script = this; }
ScopedPrompts::~ScopedPrompts() { g_script = previous_; }

void ShowMessage(QWidget* parent, MsgKind kind, const QString& text) {
    if (g_script) {
        g_script->messages.push_back({kind, text});
        return;
    }
    QMessageBox box(parent);
    box.setWindowTitle("Rezlinor");
    box.setIcon(kind == MsgKind::Error     ? QMessageBox::Critical
                : kind == MsgKind::Warning ? QMessageBox::Warning
                                           : QMessageBox::Information);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<QString> AskOpenFile(QWidget* parent, const QString& title, const QString& filter) {
    if (g_script) {
        g_script->asked.push_back(title);
        return NextFile(*g_script);
    }
    const QString f = QFileDialog::getOpenFileName(parent, title, QString(), filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> AskSaveFile(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& suggested) {
    std::optional<QString> f;
    if (g_script) {
        g_script->asked.push_back(title);
        f = NextFile(*g_script);
    } else {
        // The question is ours, in the words of every save of the programs.
        const QString chosen = QFileDialog::getSaveFileName(parent, title, suggested, filter, nullptr,
                                                            QFileDialog::DontConfirmOverwrite);
        if (!chosen.isEmpty()) f = chosen;
    }
    // A cancel, or a file that would not be replaced, returns at once with no question asked.
    if (!f || !zv::FileWouldBeReplaced(QFile::encodeName(*f).toStdString())) return f;
    const QString question = zv::kOverwriteQuestion;
    if (g_script) {
        g_script->messages.push_back({MsgKind::Question, question});
        // An empty replace queue answers no, as the real box does through its default button.
        const bool yes = !g_script->replace.empty() && g_script->replace.front();
        if (!g_script->replace.empty()) g_script->replace.pop_front();
        return yes ? f : std::nullopt;
    }
    QMessageBox box(parent);
    box.setWindowTitle("Rezlinor");
    box.setIcon(QMessageBox::Question);
    box.setText(question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? f : std::nullopt;
}

bool AskPrint(QWidget* parent, QPrinter& printer) {
    if (g_script) {
        g_script->asked.push_back("print");
        // The title "print" is already recorded when an empty queue cancels the print.
        if (g_script->prints.empty()) return false;
        const bool go = g_script->prints.front();
        g_script->prints.pop_front();
        // Only an accepted print is redirected to the PDF file, so a cancelled one leaves the
        // printer as it was.
        if (go && !g_script->pdfForPrint.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(g_script->pdfForPrint);
        }
        return go;
    }
    QPrintDialog d(&printer, parent);
    d.setWindowTitle("Tiparire");
    return d.exec() == QDialog::Accepted;
}

} // namespace rz

/*
 * Implements the dialog service with the toolkit's standard dialogs, each parented to the window
 * on top. Message maps kinds and button sets onto a message box. The file dialogs turn a
 * pipe-separated filter string into name filters, can add a preview pane, and report the chosen
 * filter by a 1-based index. The colour, print and font dialogs convert between the program's
 * values and the toolkit's, and give nothing back when cancelled.
 */
#include "QtDialogs.h"

#include "platform/Canvas.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <QPrintDialog>
#include <QPrinter>

namespace zv {

namespace {
// The modal window on top comes first, so a box opened from inside another dialog stays above it;
// with neither a modal nor an active window, the box has no parent.
QWidget* ActiveParent() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) w = QApplication::activeWindow();
    return w;
}
} // namespace

MsgResult QtDialogs::Message(MsgKind kind, const std::string& text, MsgButtons buttons) {
    QMessageBox box(ActiveParent());
    switch (kind) {
    case MsgKind::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle("Eroare");
        break;
    case MsgKind::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle("Atentie");
        break;
    case MsgKind::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle("Informatie");
        break;
    case MsgKind::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle("Confirmare");
        break;
    }
    QString t = QString::fromStdString(text);
    // The pair is replaced before lone carriage returns: the other way round, "a\r\nb" would
    // become "a\n\nb" with an empty line, where now both "a\r\nb" and "a\rb" end as "a\nb".
    t.replace("\r\n", "\n").replace('\r', '\n');
    box.setText(t);
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    // Any result other than Yes, No or Ok reads as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Ok: return MsgResult::Ok;
    default: return MsgResult::Cancel;
    }
}

std::optional<std::string> QtDialogs::Input(const std::string& caption, const std::string& prompt,
                                            const std::string& value) {
    bool ok = false;
    const QString r = QInputDialog::getText(ActiveParent(), QString::fromStdString(caption),
                                            QString::fromStdString(prompt), QLineEdit::Normal,
                                            QString::fromStdString(value), &ok);
    // Only a cancelled dialog gives nothing; an accepted empty field comes back as "".
    if (!ok) return std::nullopt;
    return r.toStdString();
}

QStringList FilterList(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    // The i + 1 < size test drops a trailing label that has no pattern part after it.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        QString label = parts[i];
        // The toolkit reads the patterns from the label's last parentheses.
        if (!label.contains('('))
            label += " (" + patterns + ")";
        else
            label = label.left(label.lastIndexOf('(')).trimmed() + " (" + patterns + ")";
        out << label;
    }
    return out;
}

namespace {
std::optional<FileDialogAnswer> RunFileDialog(const FileDialogRequest& r, bool save) {
    QFileDialog dlg(ActiveParent(), QString::fromStdString(r.title), QString::fromStdString(r.initialDir));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Only the toolkit's own dialog has a widget layout that the preview pane below can join.
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The question before a file is replaced is the program's own
    // (DialogBackend::SaveFile), in its words and scriptable.
    if (save) dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = FilterList(r.filter);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        // The request's filterIndex counts from 1, as the answer does; 0 or a number past the list
        // leaves the toolkit's default choice.
        const int idx = r.filterIndex - 1;
        if (idx >= 0 && idx < filters.size()) dlg.selectNameFilter(filters[idx]);
    }
    if (!r.defaultExt.empty()) dlg.setDefaultSuffix(QString::fromStdString(r.defaultExt));
    if (!r.fileName.empty()) dlg.selectFile(QString::fromStdString(r.fileName));
    if (r.preview) {
        // A picture of the file under the cursor, beside the file list.
        auto* pane = new QLabel(&dlg);
        pane->setObjectName("Preview");
        pane->setFixedSize(260, 216);
        pane->setFrameShape(QFrame::StyledPanel);
        pane->setAlignment(Qt::AlignCenter);
        if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout()))
            grid->addWidget(pane, 0, grid->columnCount(), grid->rowCount(), 1);
        // The slot captures r by reference. It can run only during exec below, while r is still
        // alive, and the connection goes away with dlg when the function returns.
        QObject::connect(&dlg, &QFileDialog::currentChanged, pane, [pane, &r](const QString& path) {
            if (QFileInfo(path).isFile())
                pane->setPixmap(QPixmap::fromImage(r.preview(path.toStdString())));
            else
                pane->clear();
        });
    }
    // Cancelling, or accepting with no file selected, gives nothing.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    FileDialogAnswer a;
    a.fileName = dlg.selectedFiles().front().toStdString();
    // Maps the chosen filter's text back to its 1-based position; indexOf's -1 for a filter not in
    // the list gives 0, which the next line turns into 1, as does an empty list.
    a.filterIndex = static_cast<int>(filters.indexOf(dlg.selectedNameFilter())) + 1;
    if (a.filterIndex <= 0) a.filterIndex = 1;
    return a;
}
} // namespace

std::optional<FileDialogAnswer> QtDialogs::OpenFile(const FileDialogRequest& r) { return RunFileDialog(r, false); }
std::optional<FileDialogAnswer> QtDialogs::ChooseSaveFile(const FileDialogRequest& r) { return RunFileDialog(r, true); }

std::optional<std::uint32_t> QtDialogs::Color(std::uint32_t initial) {
    // Only the low 24 bits are colour, so a top byte in initial is dropped before conversion; a
    // cancelled dialog returns an invalid colour.
    const QColor c = QColorDialog::getColor(ToQColor(initial & 0xFFFFFF), ActiveParent());
    if (!c.isValid()) return std::nullopt;
    return FromQColor(c);
}

// ---- printing ----
bool QtDialogs::Print(QPrinter& printer) {
    QPrintDialog dlg(&printer, ActiveParent());
    return dlg.exec() == QDialog::Accepted;
}
// ---- font dialog ----
// The toolkit's dialog knows no colour; the chosen one is kept. Its point
// size becomes pixels at the screen's resolution.
std::optional<FontChoice> QtDialogs::Font(const FontChoice& initial) {
    QFont start;
    if (!initial.family.empty()) start.setFamily(QString::fromStdString(initial.family));
    // The pixel size must be positive, so a zero or negative height in initial opens the dialog at
    // 1 pixel.
    start.setPixelSize(initial.pixelHeight > 0 ? initial.pixelHeight : 1);
    start.setBold(initial.bold);
    start.setItalic(initial.italic);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, ActiveParent());
    if (!ok) return std::nullopt;
    // Starting from a copy of initial keeps every field the dialog does not set, such as the
    // colour.
    FontChoice c = initial;
    c.family = f.family().toStdString();
    // A font picked in points reports pixelSize() as -1, so QFontInfo supplies the pixel height it
    // resolves to on this screen.
    c.pixelHeight = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    if (c.pixelHeight < 1) c.pixelHeight = 1;
    c.bold = f.bold();
    c.italic = f.italic();
    return c;
}
// ---- end of font dialog ----

} // namespace zv

#include "TRezlinor.h"

#include "Prompts.h"
#include "SheetPainter.h"
#include "SheetsView.h"
#include "core/CutList.h"
#include "core/PieceFile.h"
#include "fileio/IoError.h"
#include "fileio/WholeFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>
#include <QBuffer>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <thread>

namespace rz {

namespace {

// A read-only table that selects whole rows, with no row numbers, rows one text line plus 6 pixels
// high and the last column stretched to the table's width.
QTableWidget* Grid(QWidget* parent, const QStringList& headers) {
    auto* g = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    g->setHorizontalHeaderLabels(headers);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// A cell counts as a number when, with its comma turned into a point, it parses as a double:
// "12,5" becomes 12.5 and is right-aligned, while "x = 606" and an empty cell are left-aligned. A
// default (invalid) ink leaves the table's own text colour.
void SetRow(QTableWidget* g, int row, const QStringList& cells, const QColor& ink = {}) {
    for (int c = 0; c < cells.size(); ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        // Numbers right-aligned, as in a spreadsheet.
        bool number = false;
        QString t = cells[c];
        t.replace(',', '.');
        t.toDouble(&number);
        item->setTextAlignment(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
        if (ink.isValid()) item->setForeground(ink);
        g->setItem(row, c, item);
    }
}

// With addPoints 0 the size is kept; the ink goes in the label's WindowText colour.
void Bold(QLabel* l, int addPoints = 0, const QColor& ink = {}) {
    QFont f = l->font();
    f.setBold(true);
    if (addPoints) f.setPointSize(f.pointSize() + addPoints);
    l->setFont(f);
    if (ink.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, ink);
        l->setPalette(pal);
    }
}

} // namespace

TRezlinor::TRezlinor(const QString& settingsFile, QWidget* parent) : QMainWindow(parent) {
    setObjectName("Rezlinor");
    // An empty name keeps the settings in the platform's own per-user store under the organisation
    // and program names; otherwise they go to that path as an INI file.
    settings_ = settingsFile.isEmpty() ? new QSettings("Zarvelo", "Rezlinor", this)
                                       : new QSettings(settingsFile, QSettings::IniFormat, this);

    QMenu* file = menuBar()->addMenu("&Fisier");
    ActOpen = file->addAction("&Deschidere lista piese...", this, &TRezlinor::OpenClick);
    ActOpen->setShortcut(QKeySequence::Open);
    file->addSeparator();
    ActPrint = file->addAction("&Tiparire...", this, &TRezlinor::PrintClick);
    ActPrint->setShortcut(QKeySequence::Print);
    ActPdf = file->addAction("Salvare ca &PDF...", this, &TRezlinor::PdfClick);
    ActCsv = file->addAction("Salvare lista de &debitare (CSV)...", this, &TRezlinor::CsvClick);
    file->addSeparator();
    // Exit goes through close(), and so through closeEvent, which defers it during a search.
    ActExit = file->addAction("&Iesire", this, &QWidget::close);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);

    // The settings and the summary.
    auto* left = new QWidget(central);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox("Foaia de pal", left);
    BoxSettings = box;
    auto* head = new QLabel("Caracteristici foaie:", box);
    Bold(head, 0, Qt::red);
    auto* form = new QFormLayout;
    EditLength = new QLineEdit(box);
    EditWidth = new QLineEdit(box);
    EditKerf = new QLineEdit(box);
    EditTrim = new QLineEdit(box);
    for (QLineEdit* e : {EditLength, EditWidth, EditKerf, EditTrim}) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(90);
        // Enter in any of the four fields runs the optimisation, as the button does.
        connect(e, &QLineEdit::returnPressed, this, &TRezlinor::Optimize);
    }
    form->addRow("Lungime foaie (mm):", EditLength);
    form->addRow("Latime foaie (mm):", EditWidth);
    form->addRow("Latime taietura (mm):", EditKerf);
    form->addRow("Margine tundere (mm):", EditTrim);
    CheckTurn = new QCheckBox("Piesele se pot roti\n(culoare uni, fara fibra)", box);
    LabelGrain = new QLabel("Fara rotire, latura mai lunga a fiecarei piese sta pe lungimea foii, in sensul "
                            "fibrei; o piesa patrata sta oricum.",
                            box);
    LabelGrain->setWordWrap(true);
    auto* bv = new QVBoxLayout(box);
    bv->addWidget(head);
    bv->addLayout(form);
    bv->addWidget(CheckTurn);
    bv->addWidget(LabelGrain);
    lv->addWidget(box);
    ButtonOptimize = new QPushButton("&Optimizare", left);
    {
        QFont f = ButtonOptimize->font();
        f.setBold(true);
        ButtonOptimize->setFont(f);
    }
    connect(ButtonOptimize, &QPushButton::clicked, this, &TRezlinor::Optimize);
    lv->addWidget(ButtonOptimize);

    auto* result = new QGroupBox("Rezultat", left);
    auto* rv = new QVBoxLayout(result);
    LabelSheets = new QLabel(result);
    Bold(LabelSheets, 3);
    LabelWaste = new QLabel(result);
    Bold(LabelWaste, 1);
    LabelPieces = new QLabel(result);
    LabelPieces->setWordWrap(true);
    LabelOversize = new QLabel(result);
    LabelOversize->setWordWrap(true);
    Bold(LabelOversize, 0, Qt::red);
    LabelSearch = new QLabel(result);
    LabelSearch->setWordWrap(true);
    ProgressSearch = new QProgressBar(result);
    ProgressSearch->setRange(0, 1000);
    ProgressSearch->setTextVisible(false);
    ProgressSearch->hide();
    for (QLabel* l : {LabelSheets, LabelWaste, LabelPieces, LabelOversize, LabelSearch}) rv->addWidget(l);
    rv->addWidget(ProgressSearch);
    rv->addStretch();
    // Stretch 1 gives the result box all the column's height left over by the settings.
    lv->addWidget(result, 1);
    left->setMaximumWidth(260);
    row->addWidget(left);

    // The result.
    Pages = new QTabWidget(central);
    sheetsScroll_ = new QScrollArea(Pages);
    // The sheets view is resized with the scroll area's viewport.
    sheetsScroll_->setWidgetResizable(true);
    Sheets = new SheetsView(sheetsScroll_);
    sheetsScroll_->setWidget(Sheets);
    Pages->addTab(sheetsScroll_, "Foi de pal");
    GridCuts = Grid(Pages, {"Foaia", "Nr.", "Taietura", "Pozitie (mm)", "De la", "Pana la", "Lungime"});
    Pages->addTab(GridCuts, "Ordinea taierilor");
    GridOffcuts = Grid(Pages, {"Foaia", "Lungime", "Latime", "x", "y"});
    Pages->addTab(GridOffcuts, "Resturi de pastrat");
    GridPieces = Grid(Pages, {"Nr.", "Piesa", "Lungime", "Latime", "Foaia", "x", "y", "Rotita", "Fibra"});
    Pages->addTab(GridPieces, "Piese");
    row->addWidget(Pages, 1);
    setCentralWidget(central);

    // The fields are filled before ClearLayout shows the empty state; nothing is laid out until a
    // list is opened or Optimize runs.
    LoadSettings();
    ClearLayout();
    setWindowTitle(Title());
}

TRezlinor::~TRezlinor() = default;

QString TRezlinor::Title() const {
    QString t = "Rezlinor - optimizare debitare pal";
    if (!fileName_.isEmpty()) t += " - " + QFileInfo(fileName_).fileName();
    return t;
}

void TRezlinor::LoadSettings() {
    // `d` holds the defaults; a key that is missing or does not read as a number falls back to its
    // default.
    const SheetSettings d;
    auto value = [&](const char* key, double def) {
        bool ok = false;
        const double v = settings_->value(key, def).toDouble(&ok);
        return ok ? v : def;
    };
    SheetSettings s;
    s.length = value("foaie/lungime", d.length);
    s.width = value("foaie/latime", d.width);
    s.kerf = value("foaie/taietura", d.kerf);
    s.trim = value("foaie/margine", d.trim);
    s.allowTurn = settings_->value("foaie/rotire", d.allowTurn).toBool();
    // One bad value makes all five settings revert to the defaults, not just that one.
    if (!CheckSettings(s).empty()) s = d; // a settings file edited by hand
    EditLength->setText(SizeText(s.length));
    EditWidth->setText(SizeText(s.width));
    EditKerf->setText(SizeText(s.kerf));
    EditTrim->setText(SizeText(s.trim));
    CheckTurn->setChecked(s.allowTurn);
}

void TRezlinor::SaveSettings(const SheetSettings& s) {
    settings_->setValue("foaie/lungime", s.length);
    settings_->setValue("foaie/latime", s.width);
    settings_->setValue("foaie/taietura", s.kerf);
    settings_->setValue("foaie/margine", s.trim);
    settings_->setValue("foaie/rotire", s.allowTurn);
    settings_->sync();
}

std::optional<SheetSettings> TRezlinor::ReadSettings() {
    SheetSettings s;
    // The fields and their names go by the same index; the first field that is not a number is
    // named in the message and gets the focus, and later fields are not checked.
    const std::pair<QLineEdit*, double*> fields[] = {
        {EditLength, &s.length}, {EditWidth, &s.width}, {EditKerf, &s.kerf}, {EditTrim, &s.trim}};
    const char* names[] = {"Lungimea foii", "Latimea foii", "Latimea taieturii", "Marginea de tundere"};
    for (int i = 0; i < 4; ++i) {
        if (!ParseNumber(fields[i].first->text().toStdString(), *fields[i].second)) {
            ShowMessage(this, MsgKind::Error, QString("%1 nu este un numar.").arg(names[i]));
            fields[i].first->setFocus();
            return std::nullopt;
        }
    }
    s.allowTurn = CheckTurn->isChecked();
    // CheckSettings gives the reason the values do not fit together, empty when they do.
    if (const std::string why = CheckSettings(s); !why.empty()) {
        ShowMessage(this, MsgKind::Error, QString::fromStdString(why));
        return std::nullopt;
    }
    return s;
}

bool TRezlinor::OpenFile(const QString& path) {
    // During a search nothing is opened; this is reachable from the search's local event loop.
    if (searching_) return false;
    const PieceFileResult r = ReadPieceFile(path.toStdString());
    // A file that cannot be read returns here before pieces_ or the title change, so the previous
    // result stays.
    if (!r.ok()) {
        ShowMessage(this, MsgKind::Error, QString::fromStdString(r.error));
        return false;
    }
    pieces_ = r.pieces;
    fileName_ = path;
    setWindowTitle(Title());
    // The old layout is cleared first, so if Optimize stops on bad settings the window does not
    // show a layout of the previous list.
    ClearLayout();
    return Optimize();
}

bool TRezlinor::Optimize() {
    if (searching_) return false;
    const std::optional<SheetSettings> s = ReadSettings();
    if (!s) return false;
    // Stored before the piece check, so the typed settings are kept even with no list open.
    SaveSettings(*s);
    if (pieces_.empty()) {
        ShowMessage(this, MsgKind::Information,
                    "Nu este deschisa nicio lista de piese. Alegeti \"Deschidere lista piese\" din meniul Fisier.");
        return false;
    }
    Layout made = Search(pieces_, *s);
    // A close asked for during the search: the result is dropped and the window closed now.
    if (closeAfterSearch_) {
        closeAfterSearch_ = false;
        close();
        return false;
    }
    // The layout and the settings it was made with are replaced together, and only on a finished
    // search.
    layout_ = std::move(made);
    layoutSettings_ = *s;
    haveLayout_ = true;
    ShowLayout();
    return true;
}

Layout TRezlinor::Search(const std::vector<Piece>& pieces, const SheetSettings& s) {
    // Shared with the worker: `progress` is written by Pack through o.progress and read here,
    // `done` marks the end.
    std::atomic<double> progress{0};
    std::atomic<bool> done{false};
    // Reset for each search, so a stop from an earlier run does not end this one at once.
    stopSearch_ = false;
    // A copy of the stored options with the progress and stop pointers added, so packOptions_
    // itself is never changed.
    PackOptions o = packOptions_;
    o.progress = &progress;
    o.stop = &stopSearch_;
    SetSearching(true);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(50);
    // Every 50 ms the bar shows the progress, a fraction scaled to the 0-1000 range (0.25 becomes
    // 250), and the loop ends if the worker has finished.
    connect(&tick, &QTimer::timeout, &loop, [&] {
        ProgressSearch->setValue(static_cast<int>(progress.load() * 1000));
        if (done) loop.quit();
    });
    Layout made;
    // The pieces, settings and options are captured by value; only the result, the flag and the
    // loop are shared by reference.
    std::thread worker([&made, &done, &loop, pieces, s, o] {
        made = Pack(pieces, s, o);
        done = true;
        // Queued, so the quit runs on the window's thread inside the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    tick.start();
    // Skipped when packing ended before the loop could start.
    if (!done) loop.exec();
    // After join the worker has written `made`, so it can be returned.
    worker.join();
    SetSearching(false);
    return made;
}

// While on, everything that would start another search or change the pieces is disabled; printing,
// PDF and CSV come back only when a layout exists. The override cursor is pushed and popped in
// pairs, since Search calls this once each way.
void TRezlinor::SetSearching(bool on) {
    searching_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{BoxSettings, ButtonOptimize}) w->setEnabled(!on);
    ActOpen->setEnabled(!on);
    for (QAction* a : {ActPrint, ActPdf, ActCsv}) a->setEnabled(!on && haveLayout_);
    ProgressSearch->setValue(0);
    ProgressSearch->setVisible(on);
    if (on) {
        LabelSearch->setText("Caut asezarea pieselor...");
        QApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        LabelSearch->clear();
        QApplication::restoreOverrideCursor();
    }
}

// Closing during a search would leave the worker running on members of this window.
void TRezlinor::closeEvent(QCloseEvent* e) {
    // The search is stopped, and the window closed when it has ended.
    if (searching_) {
        // Pack reads the stop flag; Optimize sees closeAfterSearch_ once Search returns and closes
        // the window.
        stopSearch_ = true;
        closeAfterSearch_ = true;
        e->ignore();
        return;
    }
    QMainWindow::closeEvent(e);
}

// The empty state: no sheets, empty tables, the save and print commands disabled.
void TRezlinor::ClearLayout() {
    layout_ = Layout{};
    haveLayout_ = false;
    ShowLayout();
}

// Everything shown comes from layout_ and layoutSettings_; the sheets view gets pointers to these
// members and reads them each time it paints.
void TRezlinor::ShowLayout() {
    const Layout& l = layout_;
    const SheetSettings& s = layoutSettings_;
    for (QAction* a : {ActPrint, ActPdf, ActCsv}) a->setEnabled(haveLayout_);
    Sheets->SetLayout(&layout_, &pieces_, s);
    GridCuts->setRowCount(0);
    GridOffcuts->setRowCount(0);
    GridPieces->setRowCount(0);
    // Without a layout, a hint is shown only when no list is open; with pieces read but no layout
    // the labels stay blank.
    if (!haveLayout_) {
        LabelSheets->setText(pieces_.empty() ? "Nicio lista de piese" : "");
        LabelWaste->clear();
        LabelPieces->setText(pieces_.empty() ? "Deschideti fisierul FoaiePal.app din meniul Fisier." : "");
        LabelOversize->clear();
        LabelSearch->clear();
        return;
    }
    const int sheets = static_cast<int>(l.sheets.size());
    LabelSheets->setText(QString("Foi de pal: %1").arg(sheets));
    // The waste is shown only with at least one sheet, to one decimal in the system's locale:
    // 12.46 shows as 12,5 where the comma is the decimal separator.
    LabelWaste->setText(sheets ? QString("Deseu: %1 %").arg(QLocale::system().toString(WastePercent(l, s), 'f', 1))
                               : QString());
    int placed = 0;
    for (const SheetLayout& sh : l.sheets) placed += static_cast<int>(sh.placements.size());
    int kept = 0;
    for (const SheetLayout& sh : l.sheets) kept += static_cast<int>(KeptOffcuts(sh).size());
    LabelPieces->setText(QString("Piese asezate: %1 din %2\nResturi de pastrat: %3\nFoaie: %4 mm, taietura %5 mm, "
                                 "margine %6 mm%7")
                             .arg(placed)
                             .arg(pieces_.size())
                             .arg(kept)
                             .arg(SizesText(s.length, s.width), SizeText(s.kerf), SizeText(s.trim),
                                  s.allowTurn ? ", cu rotire" : ", fara rotire"));
    // The pieces left out, by their index into pieces_: each non-empty group gets a heading with
    // its count, then one piece per line, such as "Nu incap pe foaie (2):" followed by two names
    // with their sizes.
    QStringList apart;
    const std::pair<const std::vector<int>*, const char*> lists[] = {{&l.oversize, "Nu incap pe foaie"},
                                                                     {&l.tooSmall, "Prea mici"}};
    for (const auto& [list, what] : lists) {
        if (list->empty()) continue;
        QStringList names;
        for (int i : *list) {
            const Piece& pc = pieces_[static_cast<std::size_t>(i)];
            names << PieceName(pc) + " (" + SizesText(pc.length, pc.width) + ")";
        }
        apart << QString("%1 (%2):\n").arg(what).arg(list->size()) + names.join("\n");
    }
    LabelOversize->setText(apart.join("\n"));
    // clockStopped marks a search cut short by its time limit.
    LabelSearch->setText(l.clockStopped ? "Cautarea a fost oprita de limita de timp: asezarea poate fi mai slaba "
                                          "decat de obicei."
                                        : QString());

    // Each table filled row by row at its whole size: tens of thousands of
    // pieces are shown at once.
    int cutRows = 0, offcutRows = 0;
    for (const SheetLayout& sh : l.sheets) {
        cutRows += static_cast<int>(sh.cuts.size());
        offcutRows += static_cast<int>(KeptOffcuts(sh).size());
    }
    GridCuts->setRowCount(cutRows);
    GridOffcuts->setRowCount(offcutRows);
    int cutRow = 0, offcutRow = 0;
    for (int k = 0; k < sheets; ++k) {
        const SheetLayout& sh = l.sheets[static_cast<std::size_t>(k)];
        for (std::size_t i = 0; i < sh.cuts.size(); ++i) {
            const Cut& c = sh.cuts[i];
            // A cut across the length sits at an x and runs along y, any other at a y running
            // along x; its length is to - from, so 10 to 2060 gives 2050.
            SetRow(GridCuts, cutRow++,
                   {QString::number(k + 1), QString::number(i + 1), CutKind(c),
                    QString(c.acrossLength ? "x = " : "y = ") + SizeText(c.pos),
                    QString(c.acrossLength ? "y = " : "x = ") + SizeText(c.from),
                    QString(c.acrossLength ? "y = " : "x = ") + SizeText(c.to), SizeText(c.to - c.from)});
        }
        for (const Rect& o : KeptOffcuts(sh))
            SetRow(GridOffcuts, offcutRow++,
                   {QString::number(k + 1), SizeText(o.length), SizeText(o.width), SizeText(o.x), SizeText(o.y)});
    }
    // Every piece in file order, where it went.
    std::vector<std::pair<int, const Placement*>> where(pieces_.size(), {0, nullptr});
    for (int k = 0; k < sheets; ++k)
        for (const Placement& p : l.sheets[static_cast<std::size_t>(k)].placements)
            where[static_cast<std::size_t>(p.piece)] = {k, &p};
    GridPieces->setRowCount(static_cast<int>(pieces_.size()));
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& pc = pieces_[i];
        const QStringList piece = {QString::number(i + 1), PieceName(pc), SizeText(pc.length), SizeText(pc.width)};
        if (const Placement* p = where[i].second)
            SetRow(GridPieces, static_cast<int>(i),
                   piece + QStringList{QString::number(where[i].first + 1), SizeText(p->x), SizeText(p->y),
                                       ShownTurned(*p, l.allowTurn) ? "da" : "nu", GrainAlong(*p, l.allowTurn)});
        else
            SetRow(GridPieces, static_cast<int>(i),
                   piece + QStringList{pc.TooSmall() ? "prea mica" : "nu incape", "", "", "", ""}, Qt::red);
    }
    // Sized after every row is in, so the widths fit the longest texts.
    for (QTableWidget* g : {GridCuts, GridOffcuts, GridPieces}) g->resizeColumnsToContents();
}

void TRezlinor::OpenClick() {
    // A cancelled dialog gives no path and nothing is opened.
    const auto f = AskOpenFile(this, "Deschidere lista piese", "Liste de piese (*.app);;Toate fisierele (*)");
    if (f) OpenFile(*f);
}

bool TRezlinor::SavePdf(const QString& path) {
    // Made whole in memory first, then written beside the target and renamed
    // over it only when every byte went out: a full disk leaves the old file.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    bool painted = false;
    {
        // The writer lives only inside this block, so it is gone before the buffer's bytes are
        // read. A4 at 1200 dots per inch with 10 mm margins.
        QPdfWriter pdf(&bytes);
        pdf.setResolution(1200);
        pdf.setTitle(Title());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        painted = PrintLayout(pdf, Title(), layout_, pieces_, layoutSettings_);
    }
    // PrintLayout failing means nothing usable was painted, so nothing is written and the old file
    // stays.
    if (!painted) {
        ShowMessage(this, MsgKind::Error, "Nu pot scrie fisierul " + path + ".");
        return false;
    }
    return WriteWhole(path, std::string_view(bytes.data().constData(), static_cast<std::size_t>(bytes.size())));
}

bool TRezlinor::SaveCsv(const QString& path) {
    // The user's spreadsheet opens it in columns: ";" between the fields
    // where "," is the decimal separator.
    const QString point = QLocale::system().decimalPoint();
    const char decimal = point == "," ? ',' : '.';
    return WriteWhole(path, FormatCutList(layout_, pieces_, decimal == ',' ? ';' : ',', decimal));
}

bool TRezlinor::WriteWhole(const QString& path, std::string_view bytes) {
    // The path is turned into the file system's 8-bit encoding; a non-zero code is a failure whose
    // text goes in the message.
    const int code = zv::WriteWholeFile(QFile::encodeName(path).toStdString(), bytes);
    if (code == 0) return true;
    ShowMessage(this, MsgKind::Error,
                "Nu pot scrie fisierul " + path + ": " + QString::fromStdString(zv::IoErrorText(code)) + ".");
    return false;
}

void TRezlinor::PrintClick() {
    // Reachable only through the menu, which is disabled without a layout; checked again all the
    // same.
    if (!haveLayout_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Title());
    // Landscape A4 with 10 mm margins is what the dialog offers first.
    printer.setPageOrientation(QPageLayout::Landscape);
    // The pages of the PDF, unless the user chooses other paper.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    // A cancelled dialog prints nothing and says nothing.
    if (!AskPrint(this, printer)) return;
    if (!PrintLayout(printer, Title(), layout_, pieces_, layoutSettings_))
        ShowMessage(this, MsgKind::Error, "Tiparirea nu a putut incepe.");
}

namespace {
// The suggested save name: the list's name with only its last suffix replaced, so "a/b.lista.app"
// gives "a/b.lista.pdf"; with no list open, FoaiePal.app stands in for it.
QString Beside(const QString& file, const QString& ext) {
    const QFileInfo fi(file.isEmpty() ? QString("FoaiePal.app") : file);
    return fi.dir().filePath(fi.completeBaseName() + ext);
}
} // namespace

void TRezlinor::PdfClick() {
    if (!haveLayout_) return;
    // The chosen path may name an existing file; SavePdf replaces it only when the whole PDF was
    // made.
    if (const auto f = AskSaveFile(this, "Salvare ca PDF", "Fisiere PDF (*.pdf)", Beside(fileName_, ".pdf")))
        SavePdf(*f);
}

void TRezlinor::CsvClick() {
    if (!haveLayout_) return;
    // The CSV is made from the layout shown, with the separators of the system's locale.
    if (const auto f = AskSaveFile(this, "Salvare lista de debitare", "Fisiere CSV (*.csv)", Beside(fileName_, ".csv")))
        SaveCsv(*f);
}

} // namespace rz

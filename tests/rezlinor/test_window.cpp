// The optimiser's window: opening the designer's file, the settings kept
// between runs, the messages, and the printing, PDF and CSV commands.
#include "Samples.h"
#include "core/Checker.h"
#include "core/CutList.h"
#include "core/Packer.h"
#include "window/Prompts.h"
#include "window/SheetPainter.h"
#include "window/SheetsView.h"
#include "window/TRezlinor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <numeric>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace rz;
using namespace rz::test;

namespace {

class Window : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    std::unique_ptr<TRezlinor> Open() {
        auto w = std::make_unique<TRezlinor>(dir.filePath("settings.ini"));
        PackOptions o;
        o.maxAttempts = 60;
        w->SetPackOptions(o);
        return w;
    }

    QString Write(const std::string& name, const std::string& text) {
        const QString path = dir.filePath(QString::fromStdString(name));
        std::ofstream(path.toStdString(), std::ios::binary) << text;
        return path;
    }

    static void Type(QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
    }

    static QString Decimal(const QString& dotted) {
        QString t = dotted;
        return t.replace(".", QLocale::system().decimalPoint());
    }

    // 250 small boards, each named by its number, that one sheet holds.
    std::string ManyOnOneSheet() {
        auto lines = Header(250);
        for (int i = 0; i < 250; ++i)
            for (const auto& x : PieceLines("Placa" + std::to_string(i + 1), std::to_string(110 + (i * 7) % 31) + ".00",
                                            std::to_string(90 + (i * 11) % 29) + ".00"))
                lines.push_back(x);
        return Lines(lines);
    }

    QTemporaryDir dir;
    ScopedPrompts prompts;
};

// The text of a PDF, its blanks and line ends made single blanks.
QString PdfText(const QString& path) {
    QProcess p;
    p.start("pdftotext", {"-raw", "-enc", "UTF-8", path, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString Simplified(const QString& s) { return QString(s).replace(QChar(0x2029), ' ').simplified(); }

int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    if (!b.startsWith("%PDF")) return -1;
    return static_cast<int>(b.count("/Type /Page\n") + b.count("/Type /Page\r") + b.count("/Type /Page>") +
                            b.count("/Type /Page ") + b.count("/Type /Page/"));
}

} // namespace

TEST_F(Window, OpensTheDesignersFileOnOneSheet) {
    auto w = Open();
    EXPECT_FALSE(w->ActPrint->isEnabled());
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(CheckLayout(w->CurrentLayout(), w->Pieces(), SheetSettings{}), "");
    EXPECT_TRUE(w->windowTitle().endsWith("FoaiePal.app"));
    EXPECT_EQ(w->LabelSheets->text(), "Foi de pal: 1");
    // 1 - (300 * 596 + 720 * 300) / (2800 * 2070)
    EXPECT_EQ(w->LabelWaste->text(), "Deseu: " + Decimal("93.2") + " %");
    EXPECT_TRUE(w->LabelOversize->text().isEmpty());
    ASSERT_EQ(w->GridPieces->rowCount(), 2);
    EXPECT_EQ(w->GridPieces->item(0, 1)->text(), "Polita 1");
    EXPECT_EQ(w->GridPieces->item(1, 1)->text(), "Lateral stanga");
    EXPECT_EQ(w->GridPieces->item(1, 4)->text(), "1");
    EXPECT_GE(w->GridCuts->rowCount(), 5);
    EXPECT_EQ(w->GridCuts->item(0, 2)->text(), "Tundere margine");
    EXPECT_GE(w->GridOffcuts->rowCount(), 1);
    for (QAction* a : {w->ActPrint, w->ActPdf, w->ActCsv}) EXPECT_TRUE(a->isEnabled());
}

TEST_F(Window, ABadFileGetsItsMessageAndLeavesWhatWasShown) {
    auto w = Open();
    auto cut = ShelfAndSide();
    cut.resize(12);
    EXPECT_FALSE(w->OpenFile(Write("Scurt.app", Lines(cut))));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(prompts.messages[0].text, "Fisier incomplet: lipseste linia 13 (linia 7 a piesei 1).");
    EXPECT_FALSE(w->HasLayout());
    EXPECT_EQ(w->GridPieces->rowCount(), 0);

    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
    auto bad = ShelfAndSide();
    bad[16] = "nan";
    EXPECT_FALSE(w->OpenFile(Write("Rau.app", Lines(bad))));
    EXPECT_EQ(prompts.messages.back().text, "Fisier invalid, linia 17: se astepta un numar pentru latimea piesei 2.");
    EXPECT_TRUE(w->HasLayout());
    EXPECT_EQ(w->GridPieces->rowCount(), 2);
    EXPECT_TRUE(w->windowTitle().endsWith("FoaiePal.app"));

    EXPECT_FALSE(w->OpenFile(Write("Gol.app", Lines(Header(0)))));
    EXPECT_EQ(prompts.messages.back().text, "Fisierul nu contine nicio piesa.");
}

TEST_F(Window, NothingOpenGetsAMessage) {
    auto w = Open();
    QTest::mouseClick(w->ButtonOptimize, Qt::LeftButton);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].kind, MsgKind::Information);
    EXPECT_FALSE(w->HasLayout());
}

TEST_F(Window, SettingsStartAtTheDefaultsAndAreKeptBetweenRuns) {
    {
        auto w = Open();
        EXPECT_EQ(w->EditLength->text(), "2800");
        EXPECT_EQ(w->EditWidth->text(), "2070");
        EXPECT_EQ(w->EditKerf->text(), "4");
        EXPECT_EQ(w->EditTrim->text(), "10");
        EXPECT_FALSE(w->CheckTurn->isChecked());
        ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
        Type(w->EditLength, "2500");
        Type(w->EditWidth, "1830");
        Type(w->EditKerf, Decimal("3.2"));
        Type(w->EditTrim, "8");
        QTest::mouseClick(w->CheckTurn, Qt::LeftButton);
        QTest::mouseClick(w->ButtonOptimize, Qt::LeftButton);
        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_NE(w->LabelPieces->text().indexOf("Foaie: 2500 x 1830 mm, taietura " + Decimal("3.2") +
                                                 " mm, margine 8 mm, cu rotire"),
                  -1)
            << w->LabelPieces->text().toStdString();
    }
    auto w = Open();
    EXPECT_EQ(w->EditLength->text(), "2500");
    EXPECT_EQ(w->EditWidth->text(), "1830");
    EXPECT_EQ(w->EditKerf->text(), Decimal("3.2"));
    EXPECT_EQ(w->EditTrim->text(), "8");
    EXPECT_TRUE(w->CheckTurn->isChecked());
}

TEST_F(Window, SettingsThatAreNotNumbersOrLeaveNoSheetAreRefused) {
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
    struct Case {
        QLineEdit* edit;
        QString text;
        QString message;
        QString shown = {}; // accepted: what the summary then says
    };
    const Case cases[] = {
        {w->EditKerf, "patru", "Latimea taieturii nu este un numar."},
        {w->EditLength, "", "Lungimea foii nu este un numar."},
        {w->EditTrim, "1035", "Cu marginea de tundere aleasa nu ramane nimic din foaie."},
        {w->EditKerf, "2050", "Cu grosimea taieturii aleasa nu ramane nimic din foaie."},
        {w->EditWidth, "-5", "Lungimea si latimea foii trebuie sa fie mai mari ca 0."},
        {w->EditLength, "1e308", "Dimensiunile foii trebuie sa fie cel mult 1000000 mm."},
        {w->EditWidth, "1000001", "Dimensiunile foii trebuie sa fie cel mult 1000000 mm."},
        {w->EditWidth, "inf", "Latimea foii nu este un numar."},
        {w->EditTrim, "nan", "Marginea de tundere nu este un numar."},
        // Accepted: a saw without kerf, a sheet already trimmed, the largest sheet.
        {w->EditKerf, "0", "", "taietura 0 mm"},
        {w->EditTrim, "0", "", "margine 0 mm"},
        {w->EditLength, "1000000", "", "Foaie: 1000000 x 2070 mm"},
    };
    for (const Case& c : cases) {
        const QString before = c.edit->text();
        Type(c.edit, c.text);
        prompts.messages.clear();
        QTest::keyClick(c.edit, Qt::Key_Return);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.messages.empty()) << c.text.toStdString();
            EXPECT_TRUE(w->LabelPieces->text().contains(c.shown)) << w->LabelPieces->text().toStdString();
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u) << c.message.toStdString();
            EXPECT_EQ(prompts.messages[0].text, c.message);
        }
        // The layout shown stays the one made with the last good settings.
        EXPECT_TRUE(w->HasLayout());
        EXPECT_EQ(w->LabelSheets->text(), "Foi de pal: 1");
        Type(c.edit, before);
        if (c.message.isEmpty()) QTest::keyClick(c.edit, Qt::Key_Return);
    }
    // Refused settings are not kept.
    auto again = Open();
    EXPECT_EQ(again->EditTrim->text(), "10");
}

TEST_F(Window, TurningIsTheUsersChoice) {
    auto w = Open();
    auto lines = Header(2);
    for (const auto& x : PieceLines("Usa dulap", "2000.00", "2700.00")) lines.push_back(x);
    for (const auto& x : PieceLines("Polita", "500.00", "300.00")) lines.push_back(x);
    // Without turning the door's longer side runs along the sheet's length,
    // with the grain: not turned, the grain along its second size.
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(lines))));
    EXPECT_TRUE(w->LabelOversize->text().isEmpty());
    EXPECT_EQ(w->GridPieces->horizontalHeaderItem(7)->text(), "Rotita");
    EXPECT_EQ(w->GridPieces->horizontalHeaderItem(8)->text(), "Fibra");
    EXPECT_EQ(w->GridPieces->item(0, 7)->text(), "nu");
    EXPECT_EQ(w->GridPieces->item(0, 8)->text(), "latime");
    EXPECT_EQ(w->GridPieces->item(1, 7)->text(), "nu");
    EXPECT_EQ(w->GridPieces->item(1, 8)->text(), "lungime");

    // A sheet entered across leaves it no room unless it may turn.
    Type(w->EditLength, "2070");
    Type(w->EditWidth, "2800");
    QTest::mouseClick(w->ButtonOptimize, Qt::LeftButton);
    EXPECT_EQ(w->LabelOversize->text(), "Nu incap pe foaie (1):\nUsa dulap (2000 x 2700)");
    EXPECT_EQ(w->GridPieces->item(0, 4)->text(), "nu incape");
    EXPECT_EQ(w->CurrentLayout().oversize, std::vector<int>{0});

    QTest::mouseClick(w->CheckTurn, Qt::LeftButton);
    QTest::mouseClick(w->ButtonOptimize, Qt::LeftButton);
    EXPECT_TRUE(w->LabelOversize->text().isEmpty());
    EXPECT_EQ(w->GridPieces->item(0, 4)->text(), "1");
    // Its longer side now runs across the sheet's length: turned.
    EXPECT_EQ(w->GridPieces->item(0, 7)->text(), "da");
    EXPECT_EQ(w->GridPieces->item(0, 8)->text(), "");
    SheetSettings turning{2070, 2800, 4, 10, true};
    EXPECT_EQ(CheckLayout(w->CurrentLayout(), w->Pieces(), turning), "");
}

TEST_F(Window, SavesTheCutListPdfAndPrints) {
    auto w = Open();
    auto lines = ShelfAndSide();
    lines[3] = "3";
    // The largest size the file may give, written whole everywhere.
    for (const auto& x : PieceLines("Blat", "1000000.00", "999999.99")) lines.push_back(x);
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(lines))));
    EXPECT_EQ(w->LabelOversize->text(), "Nu incap pe foaie (1):\nBlat (1000000 x " + Decimal("999999.99") + ")");

    const QString csv = dir.filePath("lista.csv");
    prompts.files.push_back(csv);
    w->ActCsv->trigger();
    QFile c(csv);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    // In the columns of the user's spreadsheet: ";" where "," is the decimal separator.
    const bool comma = QLocale::system().decimalPoint() == ",";
    const std::string written = c.readAll().toStdString();
    EXPECT_EQ(written, FormatCutList(w->CurrentLayout(), w->Pieces(), comma ? ';' : ',', comma ? ',' : '.'));
    EXPECT_NE(
        written.find(comma ? "nu incape;Blat;1000000;999999,99;;;;\r\n" : "nu incape,Blat,1000000,999999.99,,,,\r\n"),
        std::string::npos)
        << written;

    // One page for the sheet, one for the top that does not fit.
    const auto pages = PdfPages;
    const QString pdf = dir.filePath("foi.pdf");
    prompts.files.push_back(pdf);
    w->ActPdf->trigger();
    EXPECT_EQ(pages(pdf), 2);
    EXPECT_TRUE(Simplified(PdfText(pdf)).contains("3. Blat: 1000000 x " + Decimal("999999.99")));

    prompts.pdfForPrint = dir.filePath("tiparit.pdf");
    prompts.prints.push_back(true);
    w->ActPrint->trigger();
    EXPECT_EQ(pages(prompts.pdfForPrint), 2);

    // Cancelling writes nothing.
    w->ActCsv->trigger();
    EXPECT_EQ(prompts.asked.back(), "Salvare lista de debitare");
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Window, TheSheetIsDrawnWithItsPieces) {
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
    w->resize(1100, 700);
    w->show();
    QApplication::processEvents();
    const QImage img = w->Sheets->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // The two pieces cover (300*596 + 720*300) / (2800*2070) = 6.8% of the
    // sheet, drawn in the board colour.
    int board = 0, sheet = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c == QColor(240, 222, 178)) ++board;
            if (c != Qt::white) ++sheet;
        }
    ASSERT_GT(sheet, 0);
    EXPECT_NEAR(static_cast<double>(board) / sheet, 0.068, 0.02);
}

// Everything the window shows goes on paper: every cut of the sheet, every
// offcut worth keeping and every piece by its number, over as many pages as
// it takes, no line cut short; the printer gets the same pages.
TEST_F(Window, TheWholeCutListGoesOnPaper) {
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", ManyOnOneSheet())));
    const Layout& l = w->CurrentLayout();
    ASSERT_EQ(l.sheets.size(), 1u);
    const SheetLayout& sh = l.sheets[0];
    ASSERT_GT(sh.cuts.size(), 250u);
    ASSERT_FALSE(KeptOffcuts(sh).empty());

    const QString pdf = dir.filePath("foi.pdf");
    ASSERT_TRUE(w->SavePdf(pdf));
    prompts.pdfForPrint = dir.filePath("tiparit.pdf");
    prompts.prints.push_back(true);
    w->ActPrint->trigger();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_GT(PdfPages(pdf), 1);
    EXPECT_EQ(PdfPages(prompts.pdfForPrint), PdfPages(pdf));

    for (const QString& file : {pdf, prompts.pdfForPrint}) {
        const QString raw = PdfText(file);
        ASSERT_FALSE(raw.isEmpty()) << "pdftotext " << file.toStdString();
        EXPECT_FALSE(raw.contains(QChar(0x2026)));
        EXPECT_FALSE(raw.contains("..."));
        const QString text = Simplified(raw);
        for (std::size_t i = 0; i < sh.cuts.size(); ++i) {
            const QString line = CutLine(static_cast<int>(i) + 1, sh.cuts[i]);
            ASSERT_TRUE(text.contains(line)) << line.toStdString() << "\n" << raw.toStdString();
        }
        EXPECT_TRUE(text.contains("Resturi de pastrat"));
        for (const Rect& o : KeptOffcuts(sh)) {
            const QString line = OffcutLine(o);
            EXPECT_TRUE(text.contains(line)) << line.toStdString();
        }
        // Each piece by its number and name, on the drawing or in the legend beside it.
        for (int i = 1; i <= 250; ++i)
            ASSERT_TRUE(text.contains(QRegularExpression(QString("(^|\\s)%1\\. Placa%1(\\s|:|$)").arg(i)))) << i;
    }
}

// A PDF or a cut list that cannot be written whole (here: the files this
// process may write are made smaller than they need, as a full disk would)
// leaves the old file.
TEST_F(Window, APdfThatCannotBeWrittenWholeKeepsTheOldOne) {
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", ManyOnOneSheet())));
    const QString pdf = Write("foi.pdf", "PDF-ul de ieri");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = w->SavePdf(pdf);
    const QString csv = Write("lista.csv", "lista de ieri");
    const bool savedCsv = w->SaveCsv(csv);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(saved) << QFileInfo(pdf).size();
    EXPECT_FALSE(savedCsv) << QFileInfo(csv).size();
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].kind, MsgKind::Error);
    EXPECT_EQ(prompts.messages[0].text, "Nu pot scrie fisierul " + pdf + ": Disk full.");
    EXPECT_EQ(prompts.messages[1].text, "Nu pot scrie fisierul " + csv + ": Disk full.");
    for (const auto& [file, old] : {std::pair{pdf, "PDF-ul de ieri"}, std::pair{csv, "lista de ieri"}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(old));
    }
    EXPECT_EQ(QDir(dir.path()).entryList({"foi.pdf*", "lista.csv*"}, QDir::Files),
              (QStringList{"foi.pdf", "lista.csv"}));

    // With room again it is replaced.
    EXPECT_TRUE(w->SavePdf(pdf));
    EXPECT_GT(PdfPages(pdf), 0);
}

// A PDF or a cut list saved over a file that is there asks first, in the
// words of every save of the programs: "Nu" (or no answer) leaves it byte for
// byte, "Da" replaces it; a new name asks nothing.
TEST_F(Window, SavingOverAFileAsksFirst) {
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    const struct {
        QAction* action;
        const char* name;
        QByteArray start; // of the new file
    } cases[] = {{w->ActPdf, "foi.pdf", "%PDF"},
                 {w->ActCsv, "lista.csv", "Foaie"},
                 // Names as Linux holds them, in UTF-8: ș, ț and what no code page has.
                 {w->ActPdf, "foi \xC8\x99ifonier.pdf", "%PDF"},
                 {w->ActCsv, "lista \xC8\x9B \xE6\xA1\x8C.csv", "Foaie"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.messages.clear();
        const QString file = Write(c.name, "de ieri");
        prompts.files.push_back(file);
        c.action->trigger();
        prompts.files.push_back(file);
        prompts.replace.push_back(false);
        c.action->trigger();
        EXPECT_EQ(read(file), QByteArray("de ieri"));
        ASSERT_EQ(prompts.messages.size(), 2u);
        for (const auto& m : prompts.messages) {
            EXPECT_EQ(m.kind, MsgKind::Question);
            EXPECT_EQ(m.text, "Exista fisier cu acest nume. Suprapun ?");
        }
        prompts.files.push_back(file);
        prompts.replace.push_back(true);
        c.action->trigger();
        EXPECT_TRUE(read(file).startsWith(c.start));
        EXPECT_EQ(prompts.messages.size(), 3u);

        const QString fresh = dir.filePath(QString("nou-") + c.name);
        prompts.files.push_back(fresh);
        c.action->trigger();
        EXPECT_TRUE(read(fresh).startsWith(c.start));
        EXPECT_EQ(prompts.messages.size(), 3u);
    }
    EXPECT_TRUE(prompts.replace.empty());
}

// A folder the user may not write: the reason, the old files whole.
TEST_F(Window, AFolderThatMayNotBeWrittenIsNamedWithTheReason) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(ShelfAndSide()))));
    const QString pdf = Write("foi.pdf", "PDF-ul de ieri"), csv = Write("lista.csv", "lista de ieri");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_FALSE(w->SavePdf(pdf));
    EXPECT_FALSE(w->SaveCsv(csv));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[0].text, "Nu pot scrie fisierul " + pdf + ": File access denied.");
    EXPECT_EQ(prompts.messages[1].text, "Nu pot scrie fisierul " + csv + ": File access denied.");
    for (const auto& [file, old] : {std::pair{pdf, "PDF-ul de ieri"}, std::pair{csv, "lista de ieri"}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(old));
    }
}

// A size written as 0.00 leaves that piece out, said in the window, and the
// others laid out; the rule for the grain stands beside its check box; a
// search cut short by the clock says so.
TEST_F(Window, WhatIsLeftOutAndWhyIsShown) {
    auto w = Open();
    EXPECT_TRUE(w->LabelGrain->text().contains("latura mai lunga"));
    EXPECT_TRUE(w->LabelGrain->text().contains("lungimea foii"));
    auto lines = ShelfAndSide();
    lines[3] = "3";
    for (const auto& x : PieceLines("Sipca", "596.00", "0.00")) lines.push_back(x);
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", Lines(lines))));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(w->CurrentLayout().tooSmall, std::vector<int>{2});
    EXPECT_EQ(w->LabelOversize->text(), "Prea mici (1):\nSipca (596 x 0)");
    EXPECT_EQ(w->GridPieces->item(2, 4)->text(), "prea mica");
    EXPECT_EQ(w->GridPieces->item(0, 4)->text(), "1");
    EXPECT_TRUE(w->LabelSearch->text().isEmpty());

    PackOptions o;
    o.clockLimitSeconds = 0;
    w->SetPackOptions(o);
    QTest::mouseClick(w->ButtonOptimize, Qt::LeftButton);
    EXPECT_TRUE(w->LabelSearch->text().contains("limita de timp")) << w->LabelSearch->text().toStdString();
    EXPECT_EQ(w->LabelSheets->text(), "Foi de pal: 1");
}

namespace {

// `n` small boards on one sheet, numbered by their place in the list.
std::vector<Piece> Crowd(int n, double scale = 1) {
    std::vector<Piece> out;
    for (int i = 0; i < n; ++i)
        out.push_back(
            P("Placa" + std::to_string(i + 1), (110 + (i * 7) % 31) * scale, (90 + (i * 11) % 29) * scale));
    return out;
}

} // namespace

// On a sheet of 300 small boards no number covers another, on the screen or
// on paper: a piece or cut number without room is left out and the piece
// stands in the legend with where it lies; every cut stands in the list.
TEST_F(Window, NumbersOnACrowdedSheetCoverNoOther) {
    // Boards of about 100 mm, and boards too small for even their number.
    for (double scale : {1.0, 0.3}) {
        SCOPED_TRACE(scale);
        const std::vector<Piece> pieces = Crowd(300, scale);
        PackOptions o;
        o.maxAttempts = 20;
        const SheetSettings s;
        const Layout l = Pack(pieces, s, o);
        ASSERT_EQ(l.sheets.size(), 1u);
        const SheetLayout& sh = l.sheets[0];
        QImage screen(1100, 700, QImage::Format_RGB32);
        QPdfWriter paper(dir.filePath("x.pdf"));
        paper.setResolution(1200);
        for (QPaintDevice* dev : std::initializer_list<QPaintDevice*>{&screen, &paper}) {
            const QRectF area(0, 0, dev->width() * 0.64, dev->height());
            QPainter p(dev);
            SheetTexts painted;
            PaintSheet(p, area, sh, pieces, s, true, &painted);
            const SheetTexts texts = SheetTextsFor(dev, p.font(), area, sh, pieces, s, true);
            p.end();
            ASSERT_EQ(texts.texts.size(), painted.texts.size());
            for (std::size_t i = 0; i < texts.texts.size(); ++i) EXPECT_EQ(texts.texts[i].box, painted.texts[i].box);
            for (std::size_t i = 0; i < texts.texts.size(); ++i)
                for (std::size_t j = i + 1; j < texts.texts.size(); ++j)
                    ASSERT_FALSE(texts.texts[i].box.intersects(texts.texts[j].box))
                        << texts.texts[i].lines.join(" ").toStdString() << " / "
                        << texts.texts[j].lines.join(" ").toStdString();
            // Each piece by its number on the drawing, or listed as without one.
            std::vector<int> numbered, cuts;
            for (const SheetText& t : texts.texts) {
                if (t.kind == SheetText::Kind::Piece) {
                    numbered.push_back(t.index);
                    EXPECT_TRUE(t.lines[0].startsWith(QString::number(t.index + 1)));
                }
                if (t.kind == SheetText::Kind::Cut) cuts.push_back(t.index);
            }
            numbered.insert(numbered.end(), texts.unnumbered.begin(), texts.unnumbered.end());
            std::sort(numbered.begin(), numbered.end());
            std::vector<int> all(300);
            std::iota(all.begin(), all.end(), 0);
            EXPECT_EQ(numbered, all);
            EXPECT_TRUE(std::includes(texts.unlabelled.begin(), texts.unlabelled.end(), texts.unnumbered.begin(),
                                      texts.unnumbered.end()));
            EXPECT_FALSE(cuts.empty());
        }
    }
}

// The sheet drawn with turning off says no board is turned and shows the
// grain's way; with turning allowed the boards across the sheet say
// "(rotita)". The "Piese" tab says the same.
TEST_F(Window, TheGrainIsShownAndOnlyBoardsAcrossTheSheetAreTurned) {
    auto w = Open();
    ASSERT_TRUE(w->OpenFile(Write("Dulap.app", Lines(DulapFile()))));
    const auto boards = DulapBoards();
    ASSERT_EQ(w->GridPieces->rowCount(), static_cast<int>(boards.size()));
    for (int i = 0; i < w->GridPieces->rowCount(); ++i) {
        EXPECT_EQ(w->GridPieces->item(i, 7)->text(), "nu") << i;
        EXPECT_EQ(w->GridPieces->item(i, 8)->text(), boards[static_cast<std::size_t>(i)].grain) << i;
    }
    QImage img(1100, 700, QImage::Format_RGB32);
    auto drawn = [&](const SheetSettings& s) {
        QStringList out;
        QPainter p(&img);
        for (const SheetLayout& sh : w->CurrentLayout().sheets)
            for (const SheetText& t :
                 SheetTextsFor(&img, p.font(), QRectF(0, 0, 1100, 700), sh, w->Pieces(), s, false).texts)
                if (t.kind == SheetText::Kind::Piece) out << t.lines.join(" ");
        return out;
    };
    const QStringList fixed = drawn(SheetSettings{});
    ASSERT_FALSE(fixed.isEmpty());
    EXPECT_FALSE(fixed.join("\n").contains("rotita")) << fixed.join("\n").toStdString();
    // The boards carry the grain's lines along the sheet's length with
    // turning off; boards that may turn have no grain to show.
    const auto grainPoints = [&](const SheetSettings& s) {
        img.fill(Qt::white);
        QPainter p(&img);
        PaintSheet(p, QRectF(0, 0, 1100, 700), w->CurrentLayout().sheets[0], w->Pieces(), s, false);
        p.end();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) == qRgb(222, 196, 146);
        return n;
    };
    EXPECT_GT(grainPoints(SheetSettings{}), 1000);
    SheetSettings mayTurn;
    mayTurn.allowTurn = true;
    EXPECT_EQ(grainPoints(mayTurn), 0);

    Type(w->EditLength, "1200");
    Type(w->EditWidth, "2200");
    QTest::mouseClick(w->CheckTurn, Qt::LeftButton);
    QTest::mouseClick(w->ButtonOptimize, Qt::LeftButton);
    ASSERT_TRUE(prompts.messages.empty());
    const QStringList turning = drawn(SheetSettings{1200, 2200, 4, 10, true});
    for (const QString& t : turning)
        if (t.contains("Lateral") || t.contains("Spate")) EXPECT_TRUE(t.contains("(rotita)")) << t.toStdString();
    for (int i = 0; i < w->GridPieces->rowCount(); ++i) {
        const QString name = w->GridPieces->item(i, 1)->text();
        if (name.startsWith("Lateral") || name == "Spate") EXPECT_EQ(w->GridPieces->item(i, 7)->text(), "da") << i;
        EXPECT_EQ(w->GridPieces->item(i, 8)->text(), "") << i;
    }
}

// Each printed page says "pagina x din y", and a heading of the lists
// beside the drawing never ends a page: a sheet with from 30 to 70 cuts
// moves the offcuts' heading past the foot of the first page.
TEST_F(Window, PagesAreNumberedAndHeadingsKeepTheirFirstLine) {
    const std::vector<Piece> pieces = {P("Polita", 500, 300)};
    const SheetSettings s;
    for (int cuts = 30; cuts <= 70; ++cuts) {
        Layout l;
        SheetLayout sh;
        sh.placements.push_back(Placement{0, 10, 10, 500, 300, false});
        for (int i = 0; i < cuts; ++i) sh.cuts.push_back(Cut{true, 520.0 + i, 10, 2060, false});
        sh.leftover.push_back(Rect{600, 10, 2000, 2000});
        l.sheets.push_back(sh);
        const QString file = dir.filePath(QString("foi%1.pdf").arg(cuts));
        {
            QPdfWriter pdf(file);
            pdf.setResolution(300);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            ASSERT_TRUE(PrintLayout(pdf, "Rezlinor", l, pieces, s));
        }
        const QStringList pages = PdfText(file).split('\f', Qt::SkipEmptyParts);
        const int n = PdfPages(file);
        ASSERT_GE(n, 1);
        ASSERT_EQ(pages.size(), n) << cuts;
        for (int k = 0; k < n; ++k) {
            const QStringList lines = pages[k].split('\n', Qt::SkipEmptyParts);
            EXPECT_EQ(lines.count(PageFooter(k + 1, n)), 1) << cuts << " page " << k + 1;
            for (int i = 0; i < lines.size(); ++i)
                if (lines[i] == "Ordinea taierilor:" || lines[i].startsWith("Resturi de pastrat"))
                    EXPECT_LT(i + 1, lines.size()) << cuts << ": " << lines[i].toStdString() << " ends page " << k + 1;
        }
    }
    EXPECT_EQ(PageFooter(2, 5), "pagina 2 din 5");
}

// The search runs beside the window: while it goes on the window answers,
// shows its progress and refuses to start another search or open a file;
// a search cut short by the clock is said when it ends.
TEST_F(Window, TheWindowAnswersWhileItSearches) {
    auto w = Open();
    std::atomic<bool> answered{false};
    std::atomic<int> readings{0};
    PackOptions o;
    o.workBudget = std::int64_t{1} << 50;
    o.maxAttempts = 1 << 30;
    // The clock runs out once the window has answered during the search; a
    // window that did not answer would meet it after many readings.
    o.clock = [&] { return answered || ++readings > 100000 ? 100.0 : 0.0; };
    w->SetPackOptions(o);
    bool searching = false, progress = false, optimize = true, open = true, second = true;
    QString said;
    QTimer::singleShot(0, w.get(), [&] {
        searching = w->Searching();
        progress = w->ProgressSearch->isVisibleTo(w.get());
        optimize = w->ButtonOptimize->isEnabled() || w->EditLength->isEnabled();
        open = w->ActOpen->isEnabled();
        said = w->LabelSearch->text();
        second = w->Optimize();
        answered = true;
    });
    ASSERT_TRUE(w->OpenFile(Write("FoaiePal.app", ManyOnOneSheet())));
    EXPECT_TRUE(searching);
    EXPECT_TRUE(progress);
    EXPECT_FALSE(optimize);
    EXPECT_FALSE(open);
    EXPECT_FALSE(second);
    EXPECT_EQ(said, "Caut asezarea pieselor...");
    EXPECT_TRUE(prompts.messages.empty());
    // Done: the clock's word, the layout whole, the commands back.
    EXPECT_FALSE(w->Searching());
    EXPECT_EQ(w->LabelSearch->text(),
              "Cautarea a fost oprita de limita de timp: asezarea poate fi mai slaba decat de obicei.");
    EXPECT_FALSE(w->ProgressSearch->isVisibleTo(w.get()));
    EXPECT_TRUE(w->ButtonOptimize->isEnabled());
    EXPECT_TRUE(w->ActOpen->isEnabled());
    EXPECT_TRUE(w->ActPdf->isEnabled());
    EXPECT_EQ(CheckLayout(w->CurrentLayout(), w->Pieces(), SheetSettings{}), "");
    EXPECT_EQ(w->GridPieces->rowCount(), 250);
}

// Closing the window during a search stops the search, then closes it.
TEST_F(Window, ClosingDuringASearchStopsIt) {
    auto w = Open();
    std::atomic<int> readings{0};
    PackOptions o;
    o.workBudget = std::int64_t{1} << 50;
    o.maxAttempts = 1 << 30;
    o.clock = [&] { return ++readings > 1000000 ? 100.0 : 0.0; };
    w->SetPackOptions(o);
    w->show();
    QTimer::singleShot(0, w.get(), [&] { w->close(); });
    EXPECT_FALSE(w->OpenFile(Write("FoaiePal.app", ManyOnOneSheet())));
    EXPECT_LT(readings.load(), 1000000);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Searching());
}

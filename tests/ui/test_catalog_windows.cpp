// The board and hardware catalogue windows, the material chooser and the
// hardware list of a piece, driven as the user drives them.
#include "catalog/Catalogue.h"
#include "platform/Dialogs.h"
#include "ui/CatalogueGrid.h"
#include "ui/Forms.h"
#include "ui/TAdaugaFeronerie.h"
#include "ui/TAdaugaPalPfl.h"
#include "ui/TCarPies.h"
#include "ui/TFeronerie.h"
#include "ui/TFeroneriePiesa.h"
#include "ui/TIncarcDate.h"
#include "ui/TMain.h"
#include "ui/TPalPfl.h"
#include "ui/TVizualizarePoza.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/PictureBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "support/ShownAnswer.h"
#include "support/TypeText.h"

using namespace zv;

namespace {

void WriteFile(const QString& path, const std::string& bytes) {
    QFile f(path);
    // Truncate makes sure that rewriting a catalogue with fewer bytes leaves nothing of the old
    // one behind.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string Board(const std::string& code, const std::string& thick = "18", const std::string& price = "10.00",
                  const std::string& color = "255") {
    // One board entry is seven CRLF lines: code, description, price, an empty picture name,
    // colour, thickness and an edge price of 1.5.
    return code + "\r\nPal " + code + "\r\n" + price + "\r\n\r\n" + color + "\r\n" + thick + "\r\n1.5\r\n";
}

std::string Hardware(const std::string& code, const std::string& price = "2.50") {
    // One hardware entry is four CRLF lines: code, description, price and an empty picture name.
    return code + "\r\nFeronerie " + code + "\r\n" + price + "\r\n\r\n";
}

// The whole program with its start-up folder in a temporary folder.
struct Program {
    Program() {
        // The forms are created for each Program and destroyed in its destructor, so every test
        // starts from fresh windows.
        CreateForms();
        main = Forms().Main;
        // The main window stays hidden: these windows only need its model.
        main->startupFolder = dir.path().toStdString();
        palPfl = Forms().PalPfl;
        feronerie = Forms().Feronerie;
        piesa = Forms().FeroneriePiesa;
    }
    ~Program() { DestroyForms(); }
    // The catalogue text is written into the start-up folder under the name the windows read.
    void Boards(const std::string& bytes) { WriteFile(dir.filePath("pal-pfl.dat"), bytes); }
    void Catalogue(const std::string& bytes) { WriteFile(dir.filePath("feron.dat"), bytes); }
    // One piece, current, named "Usa".
    void OnePiece() {
        main->model.scene.AddBox(0, 0, 0, 400, 700, 18);
        main->model.pieceNames = {"Usa"};
        main->model.scene.current = 0;
    }
    // This is the hardware list of piece 0, the piece that OnePiece adds.
    PieceHardware& Hw() { return main->model.attrs.hardware[0]; }
    // Answers the next modal window with `act` run in it.
    void WhenShown(std::function<void()> act) { modal.answers.push_back(ShownAnswer(std::move(act))); }

    ScopedModalScript modal;
    QTemporaryDir dir;
    TMain* main;
    TPalPfl* palPfl;
    TFeronerie* feronerie;
    TFeroneriePiesa* piesa;
};

void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Shows the piece hardware window and runs `act` inside it, then closes it.
void InPieceWindow(Program& p, std::function<void()> act) {
    // act is copied into the answer because the answer runs later, during RunModal. BitBtn1 then
    // closes the window.
    p.WhenShown([&p, act] {
        act();
        Click(p.piesa->BitBtn1);
    });
    // The answer is queued first because RunModal takes it when it shows the window.
    RunModal(*p.piesa);
}

// Adds the catalogue row `row` to the piece through "&Adaugare" and the chooser.
void AddFromCatalogue(Program& p, int row) {
    // The answer is queued before Button1 opens the chooser; inside the chooser it selects the row
    // and BitBtn2 chooses it.
    p.WhenShown([&p, row] {
        p.feronerie->StringGrid1->SelectRow(row);
        Click(p.feronerie->BitBtn2);
    });
    Click(p.piesa->Button1);
}

// The entry dialog of the board or hardware catalogue and its fields in
// order: code, description, price, picture, then a board's thickness and edge price.
struct EntryDialog {
    CatalogueEntryDialog* d;
    std::vector<QLineEdit*> fields;
};
EntryDialog EntryFields(bool boards) {
    TAdaugaPalPfl* board = Forms().AdaugaPalPfl;
    // Both entry dialogs share the CatalogueEntryDialog base, and only the board dialog adds Edit5
    // and Edit6.
    CatalogueEntryDialog* d = boards ? static_cast<CatalogueEntryDialog*>(board) : Forms().AdaugaFeronerie;
    EntryDialog e{d, {d->Edit1, d->Edit2, d->Edit3, d->Edit4}};
    if (boards) e.fields.insert(e.fields.end(), {board->Edit5, board->Edit6});
    return e;
}

// "&Adaugare" in the board or hardware catalogue window, `act` run in the entry dialog.
void AddInCatalogueWindow(Program& p, bool boards, std::function<void()> act) {
    QPushButton* add = boards ? p.palPfl->Button1 : p.feronerie->Button1;
    QPushButton* close = boards ? p.palPfl->BitBtn1 : p.feronerie->BitBtn1;
    // The catalogue window's answer queues the entry dialog's answer before clicking add, since
    // add opens that dialog modally. BitBtn1 then closes the catalogue window.
    p.WhenShown([&p, add, close, act] {
        p.WhenShown(act);
        Click(add);
        Click(close);
    });
    // The menu handlers open the windows the same way the menu would.
    if (boards)
        p.main->Listapalpfl1Click();
    else
        p.main->Listaferonerie1Click();
}

std::vector<std::string> ListCodes(const PieceHardware& hw) {
    std::vector<std::string> out;
    for (const auto& e : hw.Items()) out.push_back(e.code);
    return out;
}

} // namespace

// ---- boards ----

TEST(PalPflWindow, SortsNumbersAndChooses) {
    Program p;
    // The header's third number is the entry count, 3 here. A1's thickness has leading spaces, and
    // a0 has price 5 and colour 65280.
    p.Boards("64 64 3\r\n" + Board("b2") + Board("A1", "  18.50") + Board("a0", "16", "5", "65280"));
    std::string code = "A1", picture = "old.bmp";
    Color color = 7;
    double thick = 0;
    p.WhenShown([&] {
        CatalogueGrid* g = p.palPfl->StringGrid1;
        ASSERT_EQ(g->EntryCount(), 3);
        // The rows sort ignoring letter case, giving a0, A1, b2, and column 0 holds the row number
        // padded to four characters.
        EXPECT_EQ(g->Column(1), (std::vector<std::string>{"a0", "A1", "b2"}));
        EXPECT_EQ(g->Column(0), (std::vector<std::string>{"   1", "   2", "   3"}));
        // The thickness "  18.50" sits in column 7 and the price 5 shows as "   5.00" in column 3:
        // numbers are shown seven wide with two decimals.
        EXPECT_EQ(g->Cell(2, 7), "  18.50");
        EXPECT_EQ(g->Cell(1, 3), "   5.00");
        // Row 2 is selected because A1, the code passed in, sorts second.
        EXPECT_EQ(g->SelectedRow(), 2); // the code passed in
        EXPECT_TRUE(p.palPfl->BitBtn2->isVisible());
        EXPECT_FALSE(Forms().IncarcDate->isVisible());
        Click(p.palPfl->BitBtn2);
    });
    // The title set here gets replaced; after choosing, the window is back to "Pal/Pfl", as
    // checked below.
    p.palPfl->setWindowTitle("Selectare pal mobila");
    EXPECT_TRUE(p.main->PickPalPfl(code, picture, color, thick));
    EXPECT_EQ(code, "A1");
    // The picture comes from the chosen entry, whose picture line is empty, so it replaces
    // "old.bmp".
    EXPECT_EQ(picture, "");
    EXPECT_EQ(color, 255u);
    EXPECT_DOUBLE_EQ(thick, 18.5);
    EXPECT_EQ(p.palPfl->windowTitle(), "Pal/Pfl");

    // The look-up reads what the last showing loaded, exactly.
    EXPECT_TRUE(p.main->FindPalPflCode("a0", picture, color, thick));
    EXPECT_EQ(color, 65280u);
    EXPECT_DOUBLE_EQ(thick, 16);
    thick = -1;
    // The lookup matches letter case exactly: "A0" is not "a0", and the empty code matches
    // nothing.
    EXPECT_FALSE(p.main->FindPalPflCode("A0", picture, color, thick));
    EXPECT_FALSE(p.main->FindPalPflCode("", picture, color, thick));
    // A failed lookup leaves thick as it was.
    EXPECT_EQ(thick, -1);
}

TEST(PalPflWindow, CodesOfTheEightBitFileAreShownAsTheirLetters) {
    Program p;
    // The catalogue is 8-bit text: e3 is "ă", written back as the same byte.
    p.Boards("64 64 1\r\n" + Board("P18ALB\xE3", "19"));
    std::string code, picture;
    Color color = 0;
    double thick = 0;
    p.WhenShown([&] { Click(p.palPfl->BitBtn2); });
    ASSERT_TRUE(p.main->PickPalPfl(code, picture, color, thick));
    // The chosen code comes back as UTF-8, two bytes for the file's one byte, and the lookup takes
    // that same form.
    EXPECT_EQ(code, "P18ALB\xC4\x83");
    thick = 0;
    EXPECT_TRUE(p.main->FindPalPflCode("P18ALB\xC4\x83", picture, color, thick));
    EXPECT_EQ(thick, 19);
}

TEST(PalPflWindow, ClosingTheChooserChangesNothing) {
    Program p;
    p.Boards("64 64 2\r\n" + Board("X1") + Board("X2"));
    std::string code = "nimic", picture = "p";
    Color color = 3;
    double thick = 4;
    // BitBtn1 closes without choosing, so PickPalPfl returns false and every output keeps its
    // value.
    p.WhenShown([&] { Click(p.palPfl->BitBtn1); });
    EXPECT_FALSE(p.main->PickPalPfl(code, picture, color, thick));
    EXPECT_EQ(code, "nimic");
    EXPECT_EQ(color, 3u);
    EXPECT_EQ(thick, 4);
}

TEST(PalPflWindow, PreselectionAndSearch) {
    Program p;
    // Sorted ignoring case, the rows are MDF, pal18, PAL25 and PFL3, so PFL3 is row 4.
    p.Boards("64 64 4\r\n" + Board("PFL3") + Board("pal18") + Board("PAL25") + Board("MDF"));
    std::string code = "PFL3", picture;
    Color color = 0;
    double thick = 0;
    // A code present is selected even with text left in the search field.
    p.palPfl->Edit1->setText("M");
    p.WhenShown([&] {
        CatalogueGrid* g = p.palPfl->StringGrid1;
        // The search field is cleared on showing, so the leftover "M" does not move the selection.
        EXPECT_EQ(p.palPfl->Edit1->text(), "");
        EXPECT_EQ(g->SelectedRow(), 4);
        const struct {
            const char* typed;
            int row;
        } cases[] = {{"p", 2}, {"pal2", 3}, {"PF", 4}, {"z", 1}, {"", 1}};
        for (const auto& c : cases) {
            p.palPfl->Edit1->clear();
            QTest::keyClicks(p.palPfl->Edit1, c.typed);
            EXPECT_EQ(g->SelectedRow(), c.row) << c.typed;
        }
        // BitBtn1 closes without choosing, since the result is not needed here.
        Click(p.palPfl->BitBtn1);
    });
    p.main->PickPalPfl(code, picture, color, thick);

    // An absent code leaves row 1 selected.
    code = "ABSENT";
    p.WhenShown([&] {
        EXPECT_EQ(p.palPfl->StringGrid1->SelectedRow(), 1);
        Click(p.palPfl->BitBtn2);
    });
    EXPECT_TRUE(p.main->PickPalPfl(code, picture, color, thick));
    // Row 1 is MDF, so choosing it returns that code.
    EXPECT_EQ(code, "MDF");

    // Enter in the search field chooses the row found.
    p.WhenShown([&] {
        QTest::keyClicks(p.palPfl->Edit1, "pa");
        QTest::keyClick(p.palPfl->Edit1, Qt::Key_Return);
    });
    EXPECT_TRUE(p.main->PickPalPfl(code, picture, color, thick));
    // "pa" finds pal18 first, ahead of PAL25.
    EXPECT_EQ(code, "pal18");
}

TEST(PalPflWindow, MissingFileOneMessageWindowStillOpens) {
    Program p;
    ScopedDialogScript script;
    bool opened = false;
    p.WhenShown([&] {
        opened = p.palPfl->isVisible();
        EXPECT_FALSE(Forms().IncarcDate->isVisible());
        Click(p.palPfl->BitBtn1);
    });
    // The window is opened from the menu here, not as a chooser.
    p.main->Listapalpfl1->trigger();
    EXPECT_TRUE(opened);
    // Opened from the menu, the window hides the choose button.
    EXPECT_FALSE(p.palPfl->BitBtn2->isVisibleTo(p.palPfl));
    EXPECT_EQ(script->Messages(), (std::vector<std::string>{"Nu am gasit fisierul cu feroneria."}));
}

TEST(PalPflWindow, BrokenFilesKeepWhatWasRead) {
    Program p;
    ScopedDialogScript script;
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> codes;
        std::vector<std::string> messages;
    } cases[] = {
        {"decimal comma",
         "64 64 3\r\n" + Board("Z9") + Board("B1", "18", "12,5") + Board("C1"),
         {"Z9"},
         {"Fisier cu feronerie alterat."}},
        {"count above the entries", "64 64 9\r\n" + Board("B") + Board("A"), {"A", "B"}, {}},
        {"N = 0", "64 64 0\r\n", {}, {}},
        {"huge count", "64 64 999999999\r\n" + Board("A"), {}, {"Nu am gasit fisierul cu feroneria."}},
    };
    // A comma in B1's price stops reading after Z9 and shows the "alterat" message. A count above
    // the entries reads the two that are there without a message. A count of 0 gives an empty
    // list. The huge count reads nothing and shows the missing-file message.
    for (const auto& c : cases) {
        p.Boards(c.bytes);
        script->records.clear();
        // A missing or refused file keeps the previous rows; start each case empty.
        p.palPfl->StringGrid1->SetEntryCount(0);
        std::string code = "keep", picture;
        Color color = 1;
        double thick = 2;
        bool stripNull = false;
        p.WhenShown([&] {
            // The strip is read while the window is shown, because hiding the window frees it.
            stripNull = p.palPfl->StringGrid1->Strip().isNull();
            Click(p.palPfl->BitBtn2);
        });
        // The window still opens and BitBtn2 still returns true, even with an empty list.
        EXPECT_TRUE(p.main->PickPalPfl(code, picture, color, thick)) << c.name;
        EXPECT_EQ(p.palPfl->StringGrid1->Column(1), c.codes) << c.name;
        EXPECT_EQ(script->Messages(), c.messages) << c.name;
        if (c.codes.empty()) {
            // With no rows, choosing leaves the code as it was given.
            EXPECT_EQ(code, "keep") << c.name;
        }
        // Thumbnails only for a file read whole.
        EXPECT_EQ(stripNull, !c.messages.empty()) << c.name;
    }
}

TEST(PalPflWindow, SampleCatalogueThumbnails) {
    Program p;
    QDir::setCurrent(ZV_DATA_DIR); // the pictures are named relative to it
    // The catalogue is read from the sample data folder itself.
    p.main->startupFolder = ZV_DATA_DIR;
    p.WhenShown([&] {
        CatalogueGrid* g = p.palPfl->StringGrid1;
        EXPECT_GE(g->EntryCount(), 12);
        const QImage& strip = g->Strip();
        // The strip holds one 64-pixel slot per entry, side by side.
        ASSERT_EQ(strip.width(), g->EntryCount() * 64);
        // Every slot holds a picture: some pixel of it is not white.
        for (int slot = 0; slot < g->EntryCount(); ++slot) {
            bool drawn = false;
            // Every third pixel in each direction is sampled, which is enough to find a drawn
            // slot.
            for (int x = slot * 64; x < slot * 64 + 64 && !drawn; x += 3)
                for (int y = 0; y < 64 && !drawn; y += 3) drawn = strip.pixel(x, y) != qRgb(255, 255, 255);
            // A failing slot is named by its row's code, which sits in row slot + 1.
            EXPECT_TRUE(drawn) << g->Cell(slot + 1, 1);
        }
        // "&Vizualizare poza" shows the selected row's picture at its own size.
        p.palPfl->SelectCode("PAL18NUC");
        QSize shown;
        p.WhenShown([&] {
            shown = Forms().VizualizarePoza->size();
            Forms().VizualizarePoza->reject();
        });
        Click(p.palPfl->Button4);
        // The viewer opens at the picture's own size of 120 x 160.
        EXPECT_EQ(shown, QSize(120, 160));
        Click(p.palPfl->BitBtn1);
    });
    p.main->Listapalpfl1Click();
    EXPECT_TRUE(p.palPfl->StringGrid1->Strip().isNull()); // freed on hiding
}

TEST(PalPflWindow, AddChangeDeleteWritesTheFile) {
    Program p;
    ScopedDialogScript script;
    // The header's first two numbers are written back as they were read, 32 32, as checked at the
    // end.
    p.Boards("32 32 1\r\n" + Board("B1"));
    TAdaugaPalPfl* d = Forms().AdaugaPalPfl;
    p.WhenShown([&] {
        // Add.
        p.WhenShown([&] {
            EXPECT_TRUE(d->Edit1->isEnabled());
            // The 15-character code is kept to its first 10 characters, as the grid shows below.
            QTest::keyClicks(d->Edit1, "A2CODEPREA-LUNG");
            QTest::keyClicks(d->Edit2, "Pal nou");
            QTest::keyClicks(d->Edit3, "21.5");
            QTest::keyClicks(d->Edit5, "18");
            QTest::keyClicks(d->Edit6, "1.25");
            // The colour answer is queued before the click on Panel1, which asks for a colour and
            // takes this answer.
            script->colorAnswers.push_back(Rgb(10, 20, 30));
            QTest::mouseClick(d->Panel1, Qt::LeftButton);
            Click(d->BitBtn1);
        });
        Click(p.palPfl->Button1);
        EXPECT_EQ(p.palPfl->StringGrid1->Column(1), (std::vector<std::string>{"A2CODEPREA", "B1"}));
        // The new entry sorts first and is selected.
        EXPECT_EQ(p.palPfl->StringGrid1->SelectedRow(), 1);
        // Change: the code stays; a bad number keeps the dialog open with it,
        // and abandoning changes nothing.
        p.WhenShown([&] {
            EXPECT_FALSE(d->Edit1->isEnabled());
            EXPECT_EQ(d->Edit3->text(), "21.5");
            d->Edit3->setText("2,5");
            Click(d->BitBtn1);
            EXPECT_EQ(script->Messages().back(), "Pret/mp invalid.");
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->Edit3->text(), "2,5");
            // BitBtn2 abandons the change, so the price stays 21.50.
            Click(d->BitBtn2);
        });
        Click(p.palPfl->Button2);
        EXPECT_EQ(p.palPfl->StringGrid1->Cell(1, 3), "  21.50");
        // Delete B1, answering Yes.
        p.palPfl->StringGrid1->SelectRow(2);
        Click(p.palPfl->Button3);
        EXPECT_EQ(script->Messages().back(), "Sterg \"B1\" din lista ?");
        Click(p.palPfl->BitBtn1);
    });
    p.main->Listapalpfl1Click();
    // After closing, the file holds only the added entry, and the count in the header is 1.
    const PalPflCatalogue back = ReadPalPflCatalogue(p.dir.filePath("pal-pfl.dat").toStdString());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.header, (CatalogueHeader{32, 32, 1}));
    ASSERT_EQ(back.items.size(), 1u);
    EXPECT_EQ(back.items[0], (PalPflItem{"A2CODEPREA", "Pal nou", 21.5, "", Rgb(10, 20, 30), 18, 1.25}));
}

TEST(CatalogueEntryDialogs, ABadFieldKeepsTheDialogOpenWithWhatWasTyped) {
    Program p;
    ScopedDialogScript script;
    p.Boards("32 32 1\r\n" + Board("B1"));
    p.Catalogue("32 32 1\r\n" + Hardware("H1"));
    // Which dialog, the field typed wrong (0-based: code, description, price,
    // picture, thickness, edge price), the wrong and the right text, the message.
    const struct {
        bool boards;
        int field;
        const char* bad;
        const char* good;
        const char* message;
    } cases[] = {
        {true, 0, "B1", "N1", "Exista deja acest cod in lista."},
        {true, 0, "", "N2", "Cod pal/pfl invalid."},
        {true, 2, "2,5", "2.5", "Pret/mp invalid."},
        {true, 4, "18mm", "18", "Grosime pal/pfl invalida."},
        {true, 5, "x", "1.5", "Pret cant/ml invalid."},
        {false, 0, "H1", "N1", "Exista deja acest element de feronerie in lista."},
        {false, 0, "", "N2", "Cod feronerie invalid."},
        {false, 2, "1 ,5", "1.5", "Pret feronerie invalid."},
    };
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.boards ? "pal/pfl " : "feronerie ") + c.message);
        const EntryDialog e = EntryFields(c.boards);
        CatalogueEntryDialog* d = e.d;
        const std::vector<QLineEdit*>& fields = e.fields;
        // The codes run N3, N4 and so on, so they never meet N1 and N2, the corrections used in
        // the code cases, and each added entry gets its own code.
        std::vector<QString> typed = {"N" + QString::number(++added + 2), "Nou", "12", "poza.jpg", "18", "1.5"};
        // The hardware dialog has only four fields, so the board-only values are dropped.
        typed.resize(fields.size());
        typed[static_cast<std::size_t>(c.field)] = c.bad;
        script->records.clear();
        AddInCatalogueWindow(p, c.boards, [&] {
            for (std::size_t i = 0; i < fields.size(); ++i) QTest::keyClicks(fields[i], typed[i]);
            Click(d->BitBtn1);
            // Exactly one message appears, for the bad field, and every field still holds what was
            // typed.
            EXPECT_EQ(script->Messages(), std::vector<std::string>{c.message});
            ASSERT_TRUE(d->isVisible());
            for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->text(), typed[i]) << i;
            fields[static_cast<std::size_t>(c.field)]->setText(c.good);
            // Only the bad field is changed, so the second OK adds the entry.
            Click(d->BitBtn1);
            EXPECT_FALSE(d->isVisible());
        });
        // The correction shows no second message.
        EXPECT_EQ(script->Messages().size(), 1u);
    }
    const auto boards = ReadPalPflCatalogue(p.dir.filePath("pal-pfl.dat").toStdString());
    const auto hardware = ReadFeronerieCatalogue(p.dir.filePath("feron.dat").toStdString());
    // B1 plus five added boards, and H1 plus three added hardware entries.
    EXPECT_EQ(boards.items.size(), 6u);
    EXPECT_EQ(hardware.items.size(), 4u);
    ASSERT_GE(FindCode(boards.items, "N1"), 0);
    EXPECT_EQ(boards.items[static_cast<std::size_t>(FindCode(boards.items, "N1"))],
              (PalPflItem{"N1", "Nou", 12, "poza.jpg", 0xFFFFFF, 18, 1.5}));
    ASSERT_GE(FindCode(hardware.items, "N2"), 0);
    EXPECT_EQ(hardware.items[static_cast<std::size_t>(FindCode(hardware.items, "N2"))],
              (FeronerieItem{"N2", "Nou", 12, "poza.jpg"}));
}

// A code is compared as the file will hold it: typed again with its
// comma-below letter, with the cedilla one, or as a letter and a combining
// comma, it is refused; so is a code whose other letters the file cannot hold
// alike. What the file cannot hold is asked about first, and "Nu" keeps the
// dialog open with what was typed.
TEST(CatalogueEntryDialogs, CodesAreComparedAsTheFileWillHoldThem) {
    Program p;
    ScopedDialogScript script;
    p.Boards("32 32 1\r\n" + Board("B1"));
    p.Catalogue("32 32 1\r\n" + Hardware("H1"));
    const std::string boardExists = "Exista deja acest cod in lista.";
    const std::string hwExists = "Exista deja acest element de feronerie in lista.";
    const std::string cjk = "Urmatoarele caractere nu pot fi scrise in fisier si vor fi inlocuite cu \"?\":\n"
                            "Cod: \xE6\x97\xA5\n\nContinuati ?";
    // Which catalogue, the code typed, the answer to the question (if asked) and the messages shown.
    const struct {
        bool boards;
        const char* code;
        std::optional<MsgResult> answer;
        std::vector<std::string> messages;
    } cases[] = {
        {true, "PAL\xC8\x98"
               "1",
         {}, {}}, // PALȘ1: added as PALŞ1
        {true, "PAL\xC8\x98"
               "1",
         {}, {boardExists}},
        {true, "PAL\xC5\x9E"
               "1",
         {}, {boardExists}}, // PALŞ1
        {true, "PALS\xCC\xA6"
               "1",
         {}, {boardExists}}, // S and a combining comma
        {true, "pal\xC8\x99"
               "1",
         {}, {}}, // another letter case is another code
        {true, "\xE6\x97\xA5"
               "1",
         MsgResult::No, {cjk}}, // 日1: not added
        {true, "\xE6\x97\xA5"
               "1",
         MsgResult::Yes, {cjk}}, // added as ?1
        {true, "\xE4\xB8\xAD"
               "1",
         {}, {boardExists}}, // 中1 is ?1 too
        {false, "\xC8\x98URUB_\xC8\x9B", {}, {}}, // ȘURUB_ț
        {false, "\xC8\x98URUB_\xC8\x9B", {}, {hwExists}},
        {false, "\xC5\x9EURUB_\xC5\xA3", {}, {hwExists}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const EntryDialog e = EntryFields(c.boards);
        CatalogueEntryDialog* d = e.d;
        const std::vector<QLineEdit*>& fields = e.fields;
        std::vector<QString> typed = {QString::fromUtf8(c.code), "Nou", "12", "", "18", "1.5"};
        typed.resize(fields.size());
        script->records.clear();
        // An answer is queued only for the cases that are asked the question.
        if (c.answer) script->messageAnswers.push_back(*c.answer);
        AddInCatalogueWindow(p, c.boards, [&] {
            // TypeText is used for these codes in place of keyClicks.
            for (std::size_t i = 0; i < fields.size(); ++i) test::TypeText(fields[i], typed[i]);
            Click(d->BitBtn1);
            EXPECT_EQ(script->Messages(), c.messages);
            // The dialog stays open after any message unless the answer was Yes.
            const bool kept = !c.messages.empty() && c.answer != MsgResult::Yes;
            EXPECT_EQ(d->isVisible(), kept);
            if (kept) {
                EXPECT_EQ(d->Edit1->text(), typed[0]);
                Click(d->BitBtn2);
            }
        });
    }
    const auto boards = ReadPalPflCatalogue(p.dir.filePath("pal-pfl.dat").toStdString());
    const auto hardware = ReadFeronerieCatalogue(p.dir.filePath("feron.dat").toStdString());
    std::vector<std::string> boardCodes, hwCodes;
    for (const auto& it : boards.items) boardCodes.push_back(it.code);
    for (const auto& it : hardware.items) hwCodes.push_back(it.code);
    std::sort(boardCodes.begin(), boardCodes.end());
    // The codes are sorted by bytes, so "?1" comes before "B1" and the capital code before the
    // small one. Each code is stored as the file holds it, not as it was typed.
    EXPECT_EQ(boardCodes, (std::vector<std::string>{"?1", "B1",
                                                    "PAL\xC5\x9E"
                                                    "1",
                                                    "pal\xC5\x9F"
                                                    "1"}));
    // The hardware codes are compared unsorted: H1 comes first, then the one that was added.
    EXPECT_EQ(hwCodes, (std::vector<std::string>{"H1", "\xC5\x9EURUB_\xC5\xA3"}));
}

// "&Modificare" asks about the description as "&Adaugare" does, once, and
// writes what it said.
TEST(CatalogueEntryDialogs, AChangedDescriptionIsAskedAboutAndWrittenAsTold) {
    Program p;
    ScopedDialogScript script;
    p.Catalogue("32 32 1\r\n" + Hardware("H1"));
    const EntryDialog e = EntryFields(false);
    // One Yes is queued for the single question.
    script->messageAnswers.push_back(MsgResult::Yes);
    p.WhenShown([&] {
        // The inner answer is queued before Button2 opens the entry dialog.
        p.WhenShown([&] {
            e.d->Edit2->clear();
            test::TypeText(e.d->Edit2, QString::fromUtf8("Balama \xE6\x97\xA5 \xC8\x99urub"));
            Click(e.d->BitBtn1);
            EXPECT_FALSE(e.d->isVisible());
        });
        // Row 1 is H1, the only entry.
        p.feronerie->StringGrid1->SelectRow(1);
        Click(p.feronerie->Button2);
        Click(p.feronerie->BitBtn1);
    });
    p.main->Listaferonerie1Click();
    EXPECT_EQ(script->Messages(), std::vector<std::string>{"Urmatoarele caractere nu pot fi scrise in fisier si vor fi "
                                                           "inlocuite cu \"?\":\nDescriere: \xE6\x97\xA5\n\n"
                                                           "Continuati ?"});
    const auto hardware = ReadFeronerieCatalogue(p.dir.filePath("feron.dat").toStdString());
    ASSERT_EQ(hardware.items.size(), 1u);
    // The character the file cannot hold becomes "?", and the other is stored in the file's form.
    EXPECT_EQ(hardware.items[0].description, "Balama ? \xC5\x9F"
                                             "urub");
}

TEST(PalPflWindow, ViewerPicksTheColourUnderTheMouse) {
    Program p;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(QColor(200, 100, 50));
    // A single red pixel at 5,6 stands out from the uniform fill.
    img.setPixelColor(5, 6, QColor(255, 0, 0));
    const QString file = p.dir.filePath("poza.bmp");
    ASSERT_TRUE(img.save(file, "BMP"));
    TAdaugaPalPfl* d = Forms().AdaugaPalPfl;
    d->Edit4->setText(file);
    // The panel colour is set to 0 first, so the pick shows as a change.
    d->SetColor(0);
    TVizualizarePoza* v = Forms().VizualizarePoza;
    p.WhenShown([&] {
        // The image is shown at the picture's size, so the click point is the same as the pixel
        // point.
        EXPECT_EQ(v->Image1->size(), QSize(40, 30));
        QTest::mouseClick(v->Image1, Qt::LeftButton, {}, QPoint(5, 6));
    });
    d->Button2Click();
    EXPECT_EQ(v->PickedColor, 0x0000FF); // red in the low byte
    EXPECT_EQ(d->PanelColor(), 0x0000FFu);
    // A right click at another point also takes that point's colour, the fill.
    p.WhenShown([&] { QTest::mouseClick(v->Image1, Qt::RightButton, {}, QPoint(20, 20)); });
    d->Button2Click();
    EXPECT_EQ(d->PanelColor(), Rgb(200, 100, 50));
    // A file that is not a picture shows nothing and changes nothing.
    WriteFile(p.dir.filePath("rau.jpg"), "not a picture");
    d->Edit4->setText(p.dir.filePath("rau.jpg"));
    // No answer is queued, since no window is expected for a file that does not load.
    d->Button2Click();
    EXPECT_EQ(d->PanelColor(), Rgb(200, 100, 50));
}

TEST(PictureViewer, ALargePictureOpensFittedToTheScreen) {
    const struct {
        QSize picture, available, shown;
    } cases[] = {{{3000, 2000}, {1264, 976}, {1264, 842}},
                 {{120, 160}, {1264, 976}, {120, 160}},
                 {{50, 5000}, {1000, 1000}, {10, 1000}},
                 {{1264, 976}, {1264, 976}, {1264, 976}}};
    // For 3000 x 2000 into 1264 x 976, the width ratio 1264/3000 ≈ 0.4213 is the smaller one,
    // giving a height of 842. A picture that already fits keeps its size. 50 x 5000 is scaled by
    // 0.2 to 10 x 1000.
    for (const auto& c : cases) EXPECT_EQ(FitPictureSize(c.picture, c.available), c.shown) << c.picture.width();

    Program p;
    // Red on the left, blue on the right.
    QImage img(3000, 2000, QImage::Format_RGB32);
    img.fill(QColor(255, 0, 0));
    for (int y = 0; y < img.height(); ++y)
        for (int x = 1500; x < img.width(); ++x) img.setPixel(x, y, qRgb(0, 0, 255));
    const QString file = p.dir.filePath("mare.bmp");
    ASSERT_TRUE(img.save(file, "BMP"));
    TVizualizarePoza* v = Forms().VizualizarePoza;
    QRect frame;
    QSize box;
    p.WhenShown([&] {
        // Pending events are processed so the window is laid out before its frame and image size
        // are read.
        QApplication::processEvents();
        frame = v->frameGeometry();
        box = v->Image1->size();
        // Just right of the middle: the blue half of the picture.
        QTest::mouseClick(v->Image1, Qt::LeftButton, {}, QPoint(box.width() / 2 + 2, box.height() / 2));
    });
    int picked = -1;
    ASSERT_TRUE(ViewCataloguePicture(file.toStdString(), &picked));
    // This is the real screen's available area.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(avail.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                       << frame.height();
    // The picture's 3000/2000 = 1.5 shape is kept while it is shrunk.
    EXPECT_NEAR(double(box.width()) / box.height(), 1.5, 0.01);
    EXPECT_GT(box.width(), avail.width() * 3 / 4); // shrunk no more than needed
    EXPECT_EQ(picked, 0xFF0000);                   // blue, red in the low byte
}

// ---- hardware ----

TEST(FeroneriePiesaWindow, AddDuplicateQuantityAndDelete) {
    Program p;
    ScopedDialogScript script;
    p.OnePiece();
    // The catalogue rows sort as B1, M1, S1.
    p.Catalogue("48 48 3\r\n" + Hardware("M1", "3.00") + Hardware("B1") + Hardware("S1"));
    InPieceWindow(p, [&] {
        EXPECT_EQ(p.piesa->windowTitle(), "Feronerie \"Usa\"");
        // A new item: quantity 1, the box opens at once with 1; Cancel keeps it.
        AddFromCatalogue(p, 2); // sorted: B1, M1, S1
        ASSERT_EQ(script->records.size(), 1u);
        EXPECT_EQ(script->records[0].what, "input");
        EXPECT_EQ(script->records[0].caption, "M1");
        EXPECT_EQ(script->records[0].text, "Bucati feronerie:");
        EXPECT_EQ(script->records[0].value, "1");
        // The entry keeps quantity 1, the value the box opened with.
        EXPECT_EQ(p.Hw().Items(), (std::vector<HardwareEntry>{{"M1", 1}}));
        EXPECT_TRUE(p.main->model.modified); // hardware edits must not be lost unasked
        // Column 2 shows the catalogue description and column 3 its price.
        EXPECT_EQ(p.piesa->StringGrid1->Cell(1, 2), "Feronerie M1");
        EXPECT_EQ(p.piesa->StringGrid1->Cell(1, 3), "   3.00");

        // The same code again: the warning, the row selected, one entry.
        script->records.clear();
        AddFromCatalogue(p, 2);
        EXPECT_EQ(script->Messages(), (std::vector<std::string>{"Exista deja acest element de feronerie in lista."}));
        EXPECT_EQ(p.Hw().Count(), 1);

        // Another, given 4 pieces.
        script->inputAnswers.push_back("4");
        AddFromCatalogue(p, 1);
        script->inputAnswers.push_back("6");
        AddFromCatalogue(p, 3);
        // The list keeps the order of adding, while the grid shows it sorted, with the quantities
        // in column 6.
        EXPECT_EQ(p.Hw().Items(), (std::vector<HardwareEntry>{{"M1", 1}, {"B1", 4}, {"S1", 6}}));
        EXPECT_EQ(p.piesa->StringGrid1->Column(1), (std::vector<std::string>{"B1", "M1", "S1"}));
        EXPECT_EQ(p.piesa->StringGrid1->Column(6), (std::vector<std::string>{"   4", "   1", "   6"}));

        // A quantity that is not a number changes nothing.
        script->records.clear();
        // Row 2 is M1, which is At(0) in the list.
        p.piesa->StringGrid1->SelectRow(2);
        script->inputAnswers.push_back("abc");
        Click(p.piesa->Button2);
        EXPECT_EQ(script->Messages(), (std::vector<std::string>{"Numar bucati feronerie invalid."}));
        EXPECT_EQ(p.Hw().At(0).quantity, 1);
        script->inputAnswers.push_back("-2"); // accepted
        Click(p.piesa->Button2);
        // A negative quantity is stored as given.
        EXPECT_EQ(p.Hw().At(0).quantity, -2);
        EXPECT_EQ(p.piesa->StringGrid1->Cell(2, 6), "  -2");

        // Deleting the second of three (B1, second in the list), No first.
        p.piesa->StringGrid1->SelectRow(1);
        // No deletes nothing; on the next click, with no answer queued, B1 is deleted.
        script->messageAnswers.push_back(MsgResult::No);
        Click(p.piesa->Button3);
        EXPECT_EQ(p.Hw().Count(), 3);
        Click(p.piesa->Button3);
        EXPECT_EQ(script->Messages().back(), "Sterg \"B1\" din lista ?");
        EXPECT_EQ(ListCodes(p.Hw()), (std::vector<std::string>{"M1", "S1"}));
    });
    // After these edits the model needs the save question.
    EXPECT_TRUE(p.main->model.NeedsSaveQuestion());
}

TEST(FeroneriePiesaWindow, SortedRowsAndCodesNoLongerInTheCatalogue) {
    Program p;
    ScopedDialogScript script;
    p.OnePiece();
    p.Catalogue("48 48 1\r\n" + Hardware("A1"));
    // Z1 is not in the catalogue.
    p.Hw().Add("Z1", 2);
    p.Hw().Add("A1", 5);
    InPieceWindow(p, [&] {
        CatalogueGrid* g = p.piesa->StringGrid1;
        EXPECT_EQ(g->Column(0), (std::vector<std::string>{"   1", "   2"}));
        EXPECT_EQ(g->Column(1), (std::vector<std::string>{"A1", "Z1"}));
        // A code that is not in the catalogue shows an empty description and a price of 0.00.
        EXPECT_EQ(g->Cell(2, 2), "");
        EXPECT_EQ(g->Cell(2, 3), "   0.00");
        // Typing "z" finds Z1 at row 2.
        QTest::keyClicks(p.piesa->Edit1, "z");
        EXPECT_EQ(g->SelectedRow(), 2);
        // Row 1 is A1.
        g->SelectRow(1);
        Click(p.piesa->Button3);
        EXPECT_EQ(g->Column(1), (std::vector<std::string>{"Z1"}));
    });
    EXPECT_EQ(ListCodes(p.Hw()), (std::vector<std::string>{"Z1"}));
    EXPECT_TRUE(script->Messages().size() == 1u); // only the delete question
}

TEST(FeroneriePiesaWindow, CorruptCatalogueGivesOneMessage) {
    Program p;
    ScopedDialogScript script;
    p.OnePiece();
    // B1's comma price stops the reading after A1.
    p.Catalogue("48 48 3\r\n" + Hardware("A1") + Hardware("B1", "1,5") + Hardware("C1"));
    for (const char* c : {"A1", "B1", "C1", "D1"}) p.Hw().Add(c, 1);
    InPieceWindow(p, [&] {
        // The entry read before the fault is still found.
        EXPECT_EQ(p.piesa->StringGrid1->Cell(1, 2), "Feronerie A1");
        // Row 3 is C1, which comes after the fault, so it has no description.
        EXPECT_EQ(p.piesa->StringGrid1->Cell(3, 2), "");
    });
    EXPECT_EQ(script->Messages(), (std::vector<std::string>{"Fisier cu feronerie alterat."}));

    // No file at all: one message and no list.
    QFile::remove(p.dir.filePath("feron.dat"));
    script->records.clear();
    // With no file, not even the piece's four entries are listed.
    InPieceWindow(p, [&] { EXPECT_EQ(p.piesa->StringGrid1->EntryCount(), 0); });
    EXPECT_EQ(script->Messages(), (std::vector<std::string>{"Nu am gasit fisierul cu feroneria."}));
}

TEST(FeroneriePiesaWindow, TheHundredAndSecondEntryIsRefused) {
    Program p;
    ScopedDialogScript script;
    p.OnePiece();
    p.Catalogue("48 48 1\r\n" + Hardware("NOU"));
    // The piece is already at kMaxHardware entries.
    for (int i = 0; i < kMaxHardware; ++i) p.Hw().Add("C" + std::to_string(i), 1);
    InPieceWindow(p, [&] { Click(p.piesa->Button1); });
    // Only the piece window was shown, so "&Adaugare" was refused before any chooser opened.
    EXPECT_EQ(p.modal.shown, std::vector<std::string>{"FeroneriePiesa"}); // no chooser opened
    EXPECT_EQ(p.Hw().Count(), kMaxHardware);
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_EQ(script->Messages()[0], "Lista de feronerie a piesei este plina (101 elemente).");
}

TEST(FeronerieWindow, BrowseAndEditTheCatalogue) {
    Program p;
    ScopedDialogScript script;
    p.Catalogue("48 48 2\r\n" + Hardware("b2") + Hardware("A1"));
    TAdaugaFeronerie* d = Forms().AdaugaFeronerie;
    p.WhenShown([&] {
        // Opened from the menu, the window has no choose button.
        EXPECT_FALSE(p.feronerie->BitBtn2->isVisible());
        EXPECT_EQ(p.feronerie->StringGrid1->Column(1), (std::vector<std::string>{"A1", "b2"}));
        // A duplicate code is refused.
        p.WhenShown([&] {
            // Only a code that already exists is typed.
            QTest::keyClicks(d->Edit1, "A1");
            Click(d->BitBtn1);
        });
        Click(p.feronerie->Button1);
        EXPECT_EQ(script->Messages().back(), "Exista deja acest element de feronerie in lista.");
        p.WhenShown([&] {
            QTest::keyClicks(d->Edit1, "C3");
            QTest::keyClicks(d->Edit2, "Cui");
            QTest::keyClicks(d->Edit3, "0.05");
            QTest::keyClicks(d->Edit4, "feronerie/cui.bmp");
            Click(d->BitBtn1);
        });
        Click(p.feronerie->Button1);
        EXPECT_EQ(p.feronerie->StringGrid1->Column(1), (std::vector<std::string>{"A1", "b2", "C3"}));
        // C3 sorts last, ignoring case, and is selected.
        EXPECT_EQ(p.feronerie->StringGrid1->SelectedRow(), 3);
        Click(p.feronerie->BitBtn1);
    });
    p.main->Listaferonerie1Click();
    const FeronerieCatalogue back = ReadFeronerieCatalogue(p.dir.filePath("feron.dat").toStdString());
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.items.size(), 3u);
    // C3 is the third entry written, holding everything that was typed.
    EXPECT_EQ(back.items[2], (FeronerieItem{"C3", "Cui", 0.05, "feronerie/cui.bmp"}));

    // A catalogue read only in part is not written back.
    p.Catalogue("48 48 2\r\n" + Hardware("A1") + Hardware("B1", "x"));
    p.WhenShown([&] {
        // A delete in a catalogue read only in part is not written to the file.
        Click(p.feronerie->Button3);
        Click(p.feronerie->BitBtn1);
    });
    p.main->Listaferonerie1Click();
    QFile f(p.dir.filePath("feron.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is unchanged, byte for byte as written above.
    EXPECT_EQ(f.readAll().toStdString(), "48 48 2\r\n" + Hardware("A1") + Hardware("B1", "x"));
}

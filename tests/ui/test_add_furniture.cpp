// "Adaugare mobila dintr-un fisier": the file chosen in the open dialog, staged
// in the dialog as position and rotation change, added in one edit.
#include "model/AddFurniture.h"
#include "support/ModelValues.h"
#include "model/MobilaFile.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/widgets/Modal.h"
#include "ui/Forms.h"
#include "ui/TAdaugMob.h"
#include "ui/TMain.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "support/Program.h"
#include "support/ShownAnswer.h"
#include "support/Unchanged.h"

using namespace zv;
using zv::test::EmptyFurniture;

namespace {

QString Field(double v) { return QString::fromStdString(FormatField(v)); }

// `count` boxes 18 x 400 x 300 side by side from x, named after `name`.
std::unique_ptr<Furniture> Boxes(const std::string& name, int count, double x = 0) {
    // Each box is 18 wide but the boxes are 20 apart, so neighbours never touch. With count 0 the
    // furniture has no piece at all, which is how the file with nothing to add is built.
    auto f = EmptyFurniture();
    f->name = name;
    for (int i = 0; i < count; ++i) {
        f->scene.AddBox(x + i * 20.0, 0, 0, 18, 400, 300);
        f->pieceNames.push_back(name + " " + std::to_string(i + 1));
    }
    // The size is recomputed from the boxes so that a written file carries dimensions that match
    // them.
    RecomputeFurnitureSize(f->scene, f->dim);
    return f;
}

// The open furniture: an 800 x 720 carcass 304 deep with its back applied.
struct Program : TestProgram {
    Program() {
        QDir(dir.path()).mkpath("start");
        main->startupFolder = Path("start");
        // The program's current folder is its start-up folder.
        QDir::setCurrent(QString::fromStdString(main->startupFolder));
        // The four pieces give an outer box of 800 x 720 x 304. The sides span x 0..800, the top
        // reaches y 720, and the back runs z 300..304 behind the 300-deep sides.
        Add("Lateral stanga", 0, 0, 0, 18, 720, 300);
        Add("Lateral dreapta", 782, 0, 0, 18, 720, 300);
        Add("Blat", 18, 702, 0, 764, 18, 300);
        Add("Spate", 8, 8, 300, 784, 704, 4);
        Finish();
    }
    // The folder is restored in the destructor body, which runs before the members are destroyed,
    // so the temporary folder is no longer the current one when it is removed.
    ~Program() { QDir::setCurrent(previousFolder); }
    void Add(const std::string& name, double x, double y, double z, double sx, double sy, double sz) {
        Furniture& f = main->model;
        // The index is taken before AddBox, so it names the piece about to be added, and the
        // material and hardware below land on that piece.
        const auto i = static_cast<std::size_t>(f.scene.pieceCount);
        f.scene.AddBox(x, y, z, sx, sy, sz);
        f.attrs.materialCode[i] = "PAL18";
        f.attrs.hardware[i].Add("SURUB", 4);
        f.pieceNames.push_back(name);
    }
    void Finish() {
        Furniture& f = main->model;
        RecomputeFurnitureSize(f.scene, f.dim);
        f.name = "Corp";
        f.backType = BackType::Aplicat;
        f.scene.current = 0;
        main->EnableDesignControls();
        main->RefreshPieceWindow();
        // Marking the model unmodified makes the built carcass the starting state, so a test can
        // check that only the command sets the flag.
        main->SetModified(false);
    }
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // The whole model is encoded as a file would hold it, so comparing two captures checks every
    // piece, attribute and size at once.
    std::string Captured() const { return EncodeMobilaFile(CaptureMobilaFile(main->model, 0)); }
    // A furniture 600 x 400 x 300 from the origin, back inset, with hardware
    // and a code on its second piece.
    std::string WriteComoda() const {
        auto f = EmptyFurniture();
        f->name = "Comoda";
        f->backType = BackType::Incastrat;
        // The sides span x 0..18 and 582..600, and the top spans y 382..400 between them: 600
        // wide, 400 high and 300 deep.
        const double boxes[3][6] = {{0, 0, 0, 18, 400, 300}, {582, 0, 0, 18, 400, 300}, {18, 382, 0, 564, 18, 300}};
        const char* names[3] = {"Comoda stanga", "Comoda dreapta", "Comoda blat"};
        for (int i = 0; i < 3; ++i) {
            const double* b = boxes[i];
            f->scene.AddBox(b[0], b[1], b[2], b[3], b[4], b[5]);
            f->pieceNames.push_back(names[i]);
        }
        // The hardware and the code go on index 1, "Comoda dreapta". Added after the four carcass
        // pieces, they are expected at index 5.
        f->attrs.hardware[1].Add("MANER", 2);
        f->attrs.materialCode[1] = "PAL18ALB";
        const std::string path = Path("Comoda.mo4");
        WriteMobilaFile(path, CaptureMobilaFile(*f, 0));
        return path;
    }
    // The command with `path` chosen in the open dialog and `act` run in the
    // shown dialog.
    void Run(const std::string& path, std::function<void()> act) {
        // Both answers are queued before the trigger, since the command first asks for the file
        // and then shows the dialog modally, and each takes the next answer.
        dialogs->fileAnswers.push_back(FileDialogAnswer{path, 1});
        modal.answers.push_back(ShownAnswer(std::move(act)));
        main->Adaugaremobiladintrunfisier1->trigger();
    }
    static TAdaugMob* Dialog() { return Forms().AdaugMob; }
    // One pick in a list, as the user makes it.
    static void Pick(QComboBox* c, Qt::Key key) {
        // Focus comes first so that the key goes to the list as a user's would and sets off its
        // change handling.
        c->setFocus();
        QTest::keyClick(c, key);
    }

    // This member is initialised before the constructor body changes the folder, so it holds the
    // folder to go back to.
    QString previousFolder = QDir::currentPath();
    QTemporaryDir dir;
    ScopedModalScript modal;
    ScopedDialogScript dialogs;
};

} // namespace

TEST(AddFurnitureWindow, FiveChangesThenAddGiveOneCopyAndUndoTakesItAway) {
    Program p;
    const std::string file = p.WriteComoda();
    const std::string before = p.Captured();
    const auto namesBefore = p.main->model.pieceNames;
    TAdaugMob* d = Program::Dialog();
    p.Run(file, [&] {
        EXPECT_EQ(d->windowTitle(), "Adaugare mobila");
        EXPECT_EQ(d->Edit1->text().toStdString(), file);
        EXPECT_TRUE(d->Edit1->isReadOnly());
        EXPECT_EQ(d->ComboBox1->currentText(), "dreapta");
        EXPECT_EQ(d->ComboBox2->currentText(), "0 grade");
        // Staged on opening: right of the carcass, bottoms and backs level.
        EXPECT_EQ(d->Edit2->text(), Field(800));
        EXPECT_EQ(d->Edit3->text(), Field(0));
        // The offset of 4 is 304 - 300: the comoda is 4 shallower than the carcass, so its back
        // lines up with the carcass back at z 304.
        EXPECT_EQ(d->Edit4->text(), Field(4));
        EXPECT_EQ(d->AddedPieceCount, 3);
        // The 72 points are 24 for each of the three pieces.
        EXPECT_EQ(d->AddedPointCount, 72);
        Program::Pick(d->ComboBox1, Qt::Key_Down); // "sus"
        // On top, the comoda starts at the carcass height, 720. Below, it starts at minus its own
        // height, 400.
        EXPECT_EQ(d->Edit3->text(), Field(720));
        Program::Pick(d->ComboBox1, Qt::Key_Down); // "jos"
        EXPECT_EQ(d->Edit3->text(), Field(-400));
        Program::Pick(d->ComboBox1, Qt::Key_Down); // "fata-stanga"
        EXPECT_EQ(d->Edit4->text(), Field(-300));
        Program::Pick(d->ComboBox2, Qt::Key_Down); // "90 grade": X -300..0, Z 0..600
        EXPECT_EQ(d->Edit2->text(), Field(300));
        EXPECT_EQ(d->Edit4->text(), Field(-600));
        Program::Pick(d->ComboBox2, Qt::Key_Up); // "0 grade"
        Program::Pick(d->ComboBox1, Qt::Key_Up); // "jos"
        Program::Pick(d->ComboBox1, Qt::Key_Up); // "sus"
        Program::Pick(d->ComboBox1, Qt::Key_Up); // "dreapta"
        // Going back through the same choices restores the first staging, so each value follows
        // from the current choice and not from the one before it.
        EXPECT_EQ(d->Edit2->text(), Field(800));
        EXPECT_EQ(d->Edit4->text(), Field(4));
        // Nothing joined the furniture while the dialog was open.
        EXPECT_EQ(p.Captured(), before);
        EXPECT_EQ(p.main->model.pieceNames, namesBefore);
        EXPECT_FALSE(p.main->UndoPossible());
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    EXPECT_TRUE(p.dialogs->Messages().empty());
    const Furniture& m = p.main->model;
    // Four carcass pieces and three added ones, with 24 points each.
    EXPECT_EQ(m.scene.pieceCount, 7);
    EXPECT_EQ(m.scene.pointCount, 7 * 24);
    ASSERT_EQ(m.pieceNames.size(), 7u);
    // The added pieces follow the carcass ones in file order, so index 4 is the first piece of the
    // file.
    EXPECT_EQ(m.pieceNames[4], "Comoda stanga");
    EXPECT_EQ(m.pieceNames[6], "Comoda blat");
    EXPECT_EQ(m.scene.PieceBox(4).x0, 800);
    // x0 is the offset of 800, and z1 is the offset of 4 plus the depth of 300.
    EXPECT_EQ(m.scene.PieceBox(4).z1, 304);
    // Index 5 is the file's right side at 582..600, so its x1 is 800 + 600 = 1400.
    EXPECT_EQ(m.scene.PieceBox(5).x1, 1400);
    // The centre is recomputed for the moved box: 800 + 18 / 2 = 809.
    EXPECT_DOUBLE_EQ(m.scene.pieceCx[4], 809);
    // The attributes at the file's index 1 move with their piece to index 5, while index 0 keeps
    // the carcass's own.
    EXPECT_EQ(m.attrs.hardware[5].At(0).code, "MANER");
    EXPECT_EQ(m.attrs.materialCode[5], "PAL18ALB");
    EXPECT_EQ(m.attrs.hardware[0].At(0).code, "SURUB");
    EXPECT_EQ(m.backType, BackType::Aplicat); // the added file's back type is not taken
    EXPECT_TRUE(m.modified);
    EXPECT_TRUE(p.main->UndoPossible());

    QTest::mouseClick(p.main->BitBtn13, Qt::LeftButton); // "&Anulare"
    // One undo restores both the encoded model and the names, and it clears the modified flag that
    // the add had set.
    EXPECT_EQ(p.Captured(), before);
    EXPECT_EQ(p.main->model.pieceNames, namesBefore);
    EXPECT_FALSE(p.main->model.modified);
}

TEST(AddFurnitureWindow, AbandonLeavesTheFurnitureAndItsUndoLevel) {
    Program p;
    const std::string file = p.WriteComoda();
    // An earlier edit, whose undo level must survive.
    p.main->ApplyEdit([&] {
        // This moves the top down 10 from y 702, so the undo below can show, by y0 returning to
        // 702, that it undid this edit and not the abandoned command.
        p.main->model.scene.MoveObject(2, 0, -10, 0);
        return EditResult{};
    });
    const std::string before = p.Captured();
    const Unchanged unchanged(*p.main);
    // The start folder's listing is kept to check that abandoning writes no file there.
    const QStringList startFiles =
        QDir(QString::fromStdString(p.main->startupFolder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    TAdaugMob* d = Program::Dialog();
    p.Run(file, [&] {
        Program::Pick(d->ComboBox1, Qt::Key_Down);
        Program::Pick(d->ComboBox2, Qt::Key_Down);
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton); // "Abandoneaza"
    });
    EXPECT_EQ(p.Captured(), before);
    EXPECT_TRUE(unchanged.Same(*p.main));
    // The abandoned command leaves the earlier level in place, so undo is still possible.
    EXPECT_TRUE(p.main->UndoPossible());
    EXPECT_TRUE(p.dialogs->Messages().empty());
    EXPECT_EQ(QDir(QString::fromStdString(p.main->startupFolder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              startFiles);
    // The one level still undoes the earlier edit.
    QTest::mouseClick(p.main->BitBtn13, Qt::LeftButton);
    EXPECT_EQ(p.main->model.scene.PieceBox(2).y0, 702);

    // A cancelled open dialog shows nothing.
    p.main->Adaugaremobiladintrunfisier1->trigger();
    // No file answer is queued this time, and the list of shown windows still holds only the
    // dialog from the abandoned run.
    EXPECT_TRUE(p.modal.shown.size() == 1u);
}

TEST(AddFurnitureWindow, FilesThatCannotBeAddedAreRefusedBeforeTheDialog) {
    Program p;
    // An empty edit creates an undo level that a refusal must leave in place.
    p.main->ApplyEdit([&] { return EditResult{}; });
    const std::string before = p.Captured();
    const Unchanged unchanged(*p.main);
    QFile bad(QString::fromStdString(p.Path("Rau.mo4")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file is given bytes that are not a furniture file.
    bad.write("mo3 not a furniture");
    bad.close();
    const std::string empty = p.Path("Gol.mo4");
    // This file is well formed but holds zero pieces, so there is nothing to add.
    WriteMobilaFile(empty, CaptureMobilaFile(*Boxes("Gol", 0), 0));
    const struct {
        std::string file, message;
    } cases[] = {{p.Path("Rau.mo4"), "Fisier invalid."}, {empty, "Mobila din fisier nu are nicio piesa de adaugat."}};
    for (const auto& c : cases) {
        // Messages are cleared for each case so that each case expects exactly its own message.
        p.dialogs->records.clear();
        p.Run(c.file, [] {});
        EXPECT_EQ(p.dialogs->Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(p.modal.shown.empty());
        // The queued dialog answer was never used; clearing it keeps it from answering a later
        // showing.
        p.modal.answers.clear();
        EXPECT_EQ(p.Captured(), before);
        EXPECT_TRUE(unchanged.Same(*p.main));
    }
}

TEST(AddFurnitureWindow, WhatWouldPassTheLimitsIsRefusedWithTheLimitNamed) {
    struct Case {
        const char* what;
        int openPieces, addedPieces, openTextures, addedTextures, extraPoints;
        const char* limit;
    };
    // Pieces: 190 open + 20 added = 210 > 200. Points: 200 pieces x 24 = 4800, plus one extra
    // point, gives 4801. Textures: 195 open + 10 added = 205 > 200.
    const Case cases[] = {
        {"pieces", 190, 20, 0, 0, 0, "210 piese, peste limita de 200"},
        {"points", 199, 1, 0, 0, 1, "4801 puncte, peste limita de 4800"},
        {"textures", 4, 10, 195, 10, 0, "205 texturi, peste limita de 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        Furniture& m = p.main->model;
        // The carcass already has four pieces, so the loop only fills up to openPieces. Its 1 x 1
        // x 1 boxes are spaced 2 apart.
        for (int i = m.scene.pieceCount; i < c.openPieces; ++i) p.Add("P", i * 2.0, 0, 0, 1, 1, 1);
        p.Finish();
        // The open texture count is set directly, since only the total measured against the limit
        // matters here.
        m.textures.count = c.openTextures;
        // The empty edit gives an undo level that the refusal must leave in place.
        p.main->ApplyEdit([&] { return EditResult{}; });
        const std::string before = p.Captured();
        const Unchanged unchanged(*p.main);
        // The added boxes start at x 5000, clear of the open pieces.
        MobilaFile f = CaptureMobilaFile(*Boxes("Mare", c.addedPieces, 5000), 0);
        f.textures.assign(static_cast<std::size_t>(c.addedTextures), MobilaTexture{200, 500, 500, 50, 50});
        // A texture takes a slot only when a piece uses a file that exists: each its own.
        for (int k = 0; k < c.addedTextures; ++k) {
            const std::string texture = p.Path(("t" + std::to_string(k) + ".jpg").c_str());
            std::ofstream(texture) << "x";
            // Piece k gets texture k, so addedTextures must not exceed addedPieces; the textures
            // case uses 10 of each.
            f.pieces[static_cast<std::size_t>(k)].textureFile = texture;
        }
        // These points are appended past the pieces' own, so the point total exceeds the piece
        // count times 24 by one.
        for (int k = 0; k < c.extraPoints; ++k) f.points.push_back({1, 1, 1});
        const std::string path = p.Path("Mare.mo4");
        WriteMobilaFile(path, f);
        p.Run(path, [] {});
        ASSERT_EQ(p.dialogs->Messages().size(), 1u);
        // The message is only searched for the limit text, since it may say more than that.
        EXPECT_NE(p.dialogs->Messages()[0].find(c.limit), std::string::npos) << p.dialogs->Messages()[0];
        EXPECT_TRUE(p.modal.shown.empty());
        p.modal.answers.clear(); // the dialog's answer: refused before it opens
        EXPECT_EQ(p.Captured(), before);
        EXPECT_TRUE(unchanged.Same(*p.main));
    }
}

TEST(AddFurnitureWindow, AnOffsetThatIsNoNumberKeepsTheDialogOpen) {
    Program p;
    const std::string file = p.WriteComoda();
    TAdaugMob* d = Program::Dialog();
    bool stayedOpen = false;
    p.Run(file, [&] {
        d->Edit2->selectAll();
        // "8x0" is not a number, so OK shows kBadAddOffset, leaves the dialog visible and keeps
        // the carcass at four pieces.
        QTest::keyClicks(d->Edit2, "8x0");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        // Visibility is read inside the answer, while the dialog is still shown.
        stayedOpen = d->isVisible();
        EXPECT_EQ(p.dialogs->Messages(), std::vector<std::string>{kBadAddOffset});
        EXPECT_EQ(p.main->model.scene.pieceCount, 4);
        // Typed with the system's separator.
        d->Edit2->selectAll();
        QTest::keyClicks(d->Edit2, Field(850.5));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(p.main->model.scene.pieceCount, 7);
    // The typed offset sets the first added piece's x0 exactly.
    EXPECT_EQ(p.main->model.scene.PieceBox(4).x0, 850.5);
}

// Offsets that would take an added box out of the limit: the dialog says so
// and stays open; abandoned, the furniture and its undo level are as before.
TEST(AddFurnitureWindow, OffsetsPastTheLimitKeepTheDialogOpen) {
    Program p;
    const std::string file = p.WriteComoda();
    TAdaugMob* d = Program::Dialog();
    const struct {
        QLineEdit* Edit;
        const char* text;
    } cases[] = {{d->Edit2, "1.5e308"}, {d->Edit2, "-1.5e308"}, {d->Edit3, "1000001"}, {d->Edit4, "-1e17"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        p.dialogs->records.clear();
        // A snapshot is taken for each case, so each refusal is checked against the state just
        // before it.
        const Unchanged before(*p.main);
        bool stayedOpen = false;
        p.Run(file, [&] {
            c.Edit->selectAll();
            QTest::keyClicks(c.Edit, c.text);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            stayedOpen = d->isVisible();
            // The field keeps the text exactly as typed, with no reformatting.
            EXPECT_EQ(c.Edit->text(), c.text);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(p.dialogs->Messages(), std::vector<std::string>{kAddOutOfLimits});
        EXPECT_TRUE(before.Same(*p.main));
    }
    // A scripted OK that passes the dialog's own check is refused by the command.
    p.dialogs->records.clear();
    const Unchanged before(*p.main);
    p.dialogs->fileAnswers.push_back(FileDialogAnswer{file, 1});
    // This answer sets the text and accepts without clicking OK, so it skips the dialog's own
    // check and only the command's check can refuse it.
    p.modal.answers.push_back([&](QDialog&) {
        d->Edit2->setText("1.5e308");
        return int(QDialog::Accepted);
    });
    p.main->Adaugaremobiladintrunfisier1->trigger();
    EXPECT_EQ(p.dialogs->Messages(), std::vector<std::string>{kAddOutOfLimits});
    EXPECT_TRUE(before.Same(*p.main));
}

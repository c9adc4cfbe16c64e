// The export commands of the main window: the piece list, the distances
// window, the sheet-optimisation window and the software picture export.
#include "export/FoaiePal.h"
#include "export/PieceList.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/RadioGroup.h"
#include "ui/Forms.h"
#include "ui/TDistPiese.h"
#include "ui/TMain.h"
#include "ui/TOptimFoaie.h"
#include "ui/CatalogueGrid.h"
#include "ui/TPalPfl.h"
#include "ui/TSalvImag.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/FileLimit.h"
#include "support/Files.h"
#include "support/Program.h"
#include "support/RecordingStub.h"
#include "support/ShownAnswer.h"

using namespace zv;

namespace {

// Returns an empty string when the file cannot be opened, so a missing file compares equal to ""
// and fails any starts-with check.
std::string ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// Truncate replaces any earlier content; a failed open ends only this helper with a fatal failure,
// not the calling test.
void WriteAll(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A small carcass: a shelf and a side of P18, a back of PFL3.
struct Program : TestProgram {
    // Indices come from pieceCount after each AddBox, so the shelf, side and back are pieces 0, 1
    // and 2, and the back's PFL3 is the current piece unless a test sets another.
    Program() {
        Furniture& f = main->model;
        f.scene.Init();
        f.name = "Dulap mic";
        // The first three numbers place the box and the next three are its sizes; the piece list
        // gives the shelf's 596, 18, 300 as 596, 300, 18.
        auto add = [&](const char* name, const char* code, double x, double y, double z, double sx, double sy,
                       double sz, Color color) {
            f.scene.AddBox(x, y, z, sx, sy, sz);
            // The last index is the box just added, so colour and material code land on the same
            // piece as the name.
            const auto i = static_cast<std::size_t>(f.scene.pieceCount - 1);
            f.scene.color[i] = color;
            f.pieceNames.push_back(name);
            f.attrs.materialCode[i] = code;
        };
        add("Polita", "P18", 18, 300, 0, 596, 18, 300, Rgb(200, 10, 10));
        add("Lateral", "P18", 0, 0, 0, 18, 720, 300, Rgb(200, 10, 10));
        add("Spate", "PFL3", 0, 0, 300, 632, 720, 3, Rgb(10, 10, 200));
        f.scene.current = 2;
        main->EnableDesignControls();
    }
};

} // namespace

// Both the folder and the file name hold spaces, so the launch check shows whether the path
// reaches the spreadsheet program as a single argument.
TEST(ExportsWindow, PieceListIsWrittenAndOpenedWithTheFileAsOneArgument) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("lista mea"));
    const QString file = dir.path() + "/lista mea/Dulap mic - Excel.xls";
    // The stub takes the spreadsheet program's place through the environment variable and records
    // the arguments it is started with.
    RecordingStub stub(dir.path() + "/foaie calcul");
    ScopedEnv env("ZARVELO_SPREADSHEET", stub.path);
    Program p;
    ScopedDialogScript script;
    script->fileAnswers.push_back(FileDialogAnswer{file.toStdString(), 1});
    p.main->ExportapieseinExcel1Click();
    ASSERT_EQ(script->records.size(), 1u);
    EXPECT_EQ(script->records[0].file.title, "Export in format Excel");
    EXPECT_EQ(script->records[0].file.fileName, "Dulap mic - Excel.xls");
    EXPECT_EQ(script->records[0].file.defaultExt, "xls");
    // The written file must be exactly the formatted list, with nothing added by the dialog or the
    // launch.
    EXPECT_EQ(ReadAll(file), FormatPieceList(p.main->model));
    EXPECT_NE(ReadAll(file).find("Polita\t596\t300\t18\t"), std::string::npos);
    // Wait returns what the stub was started with: the current folder, "1", and the whole file
    // path as one entry.
    EXPECT_EQ(stub.Wait(), (QStringList{QDir::currentPath(), "1", file}));
}

// Each character a file name cannot hold becomes one underscore, e.g. `Corp "A\B": 1*2?<3>|` gives
// `Corp _A_B__ 1_2__3__`: quote, backslash, quote, colon, star, question mark, both angle brackets
// and the bar each turn into "_".
TEST(ExportsWindow, DefaultNamesHoldNoCharacterAFileNameCannotHold) {
    QTemporaryDir dir;
    RecordingStub stub(dir.path() + "/foaie");
    ScopedEnv env("ZARVELO_SPREADSHEET", stub.path);
    Program p;
    p.main->RadioGroup2->SetItemIndex(0); // "Rend soft": the picture is the projection's
    PictureBox* front = p.main->Image1;
    // A 20 x 10 filled canvas gives the save a picture with content, whose file must then start
    // with "BM".
    front->canvas().SetSize(20, 10);
    front->canvas().Image().fill(QColor(0, 0, 255));
    TSalvImag* d = Forms().SalvImag;
    // Answers the picture dialog by setting both groups to their second item and accepting; the
    // first group's second item is the one that offers ".bmp".
    const auto chooseBmp = [&](QDialog&) {
        d->RadioGroup1->SetItemIndex(1);
        d->RadioGroup2->SetItemIndex(1);
        return int(QDialog::Accepted);
    };
    const struct {
        std::string name, offered;
    } cases[] = {
        {"Dulap 60/40", "Dulap 60_40"},
        {"Corp \"A\\B\": 1*2?<3>|", "Corp _A_B__ 1_2__3__"},
        {"Comod\xC4\x83 mic\xC4\x83", "Comod\xC4\x83 mic\xC4\x83"}, // letters stay
        {"Comoda v1.2", "Comoda v1.2"},                                 // the extension still comes
        {".ascunsa", "_ascunsa"},                                       // no hidden file
        {"Dulap\tmic\x01\xC2\x81", "Dulap_mic__"},                    // control characters
    };
    // The tab, \x01 and the two-byte sequence after it give "Dulap_mic__", three underscores, so
    // the two bytes count as one character.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.main->model.name = c.name;
        {
            // A fresh script per block makes the dialog record the first and only one of that
            // export.
            ScopedDialogScript script;
            const std::string file = dir.filePath(QString::fromStdString(c.offered + " - Excel.xls")).toStdString();
            script->fileAnswers.push_back(FileDialogAnswer{file, 1});
            p.main->ExportapieseinExcel1Click();
            ASSERT_EQ(script->records.size(), 1u);
            EXPECT_EQ(script->records[0].file.fileName, c.offered + " - Excel.xls");
            EXPECT_EQ(ReadAll(QString::fromStdString(file)), FormatPieceList(p.main->model));
        }
        {
            ScopedDialogScript script;
            ScopedModalScript modal;
            modal.answers.push_back(chooseBmp);
            const std::string file = dir.filePath(QString::fromStdString(c.offered + ".bmp")).toStdString();
            script->fileAnswers.push_back(FileDialogAnswer{file, 1});
            p.main->SalvareimagineinformatBMPsauJPG1Click();
            ASSERT_EQ(script->records.size(), 1u);
            EXPECT_EQ(script->records[0].file.fileName, c.offered + ".bmp");
            // rfind with position 0 is a starts-with test.
            EXPECT_EQ(ReadAll(QString::fromStdString(file)).rfind("BM", 0), 0u);
        }
    }
    // The name the furniture would have given: its "/" is a folder that is not
    // there, and the failed save names the file and why.
    ScopedDialogScript script;
    ScopedModalScript modal;
    modal.answers.push_back(chooseBmp);
    // Built from the raw name, the path puts the file in a "Dulap 60" folder that was never made.
    const std::string file = dir.filePath("Dulap 60/40.bmp").toStdString();
    script->fileAnswers.push_back(FileDialogAnswer{file, 1});
    p.main->SalvareimagineinformatBMPsauJPG1Click();
    EXPECT_EQ(script->Messages(), std::vector<std::string>{"Invalid filename (" + file + ")"});
    QTest::qWait(50);
}

// 251 letters and ".xls" make 255 characters.
TEST(ExportsWindow, PieceListRefusalsKeepTheOldFileAndStartNothing) {
    QTemporaryDir dir;
    // The longest name a folder allows.
    const QString file = dir.path() + "/" + QString(251, 'l') + ".xls";
    RecordingStub stub(dir.path() + "/foaie");
    ScopedEnv env("ZARVELO_SPREADSHEET", stub.path);
    Program p;
    // Five bytes of old content that every refusal below must leave in place.
    WriteAll(file, "vechi");
    {
        // Overwrite "No".
        ScopedDialogScript script;
        script->fileAnswers.push_back(FileDialogAnswer{file.toStdString(), 1});
        // Answers the overwrite question with No, so nothing is written and nothing is launched.
        script->messageAnswers.push_back(MsgResult::No);
        p.main->ExportapieseinExcel1Click();
        EXPECT_EQ(script->Messages(), std::vector<std::string>{"Exista fisier cu acest nume. Suprapun ?"});
    }
    EXPECT_EQ(ReadAll(file), "vechi");
    {
        // A list the disk takes only in part: said so, the old file whole.
        ScopedDialogScript script;
        script->fileAnswers.push_back(FileDialogAnswer{file.toStdString(), 1});
        script->messageAnswers.push_back(MsgResult::Yes);
        {
            // Within this scope writes are cut off at the limit, so the list is only partly
            // stored.
            SmallFileLimit limit(3);
            p.main->ExportapieseinExcel1Click();
        }
        // records also holds the file dialog at index 0, so the second message, the error, is
        // records[2] while being Messages()[1].
        ASSERT_EQ(script->Messages().size(), 2u);
        EXPECT_EQ(script->records[2].kind, MsgKind::Error);
        EXPECT_EQ(script->Messages()[1], "Disk full (" + file.toStdString() + ")");
    }
    EXPECT_EQ(ReadAll(file), "vechi");
    {
        // No points: no dialog at all.
        ScopedDialogScript script;
        // Init leaves the scene without points while the names stay, and that alone is enough to
        // skip the dialog.
        p.main->model.scene.Init();
        p.main->ExportapieseinExcel1Click();
        EXPECT_TRUE(script->records.empty());
    }
    // Across all three attempts the spreadsheet program was never started.
    EXPECT_TRUE(stub.NothingStarted());
    EXPECT_FALSE(stub.Ran());
}

TEST(ExportsWindow, DistancesWindowInFixedPitch) {
    Program p;
    // With the side current, the first box opens on it and the second on the shelf, matching
    // FormatPieceDistances with pieces 1 and 0.
    p.main->model.scene.current = 1;
    TDistPiese* d = Forms().DistPiese;
    ScopedModalScript modal;
    // The checks run while the modal window is up, since the window's state is only reliable then.
    modal.answers.push_back(ShownAnswer([&] {
        EXPECT_EQ(d->ComboBox1->count(), 3);
        EXPECT_EQ(d->ComboBox1->currentText(), "Lateral");
        EXPECT_EQ(d->ComboBox2->currentText(), "Polita");
        EXPECT_EQ(d->Memo1->toPlainText().toStdString(), FormatPieceDistances(p.main->model, 1, 0));
        EXPECT_TRUE(d->Memo1->toPlainText().startsWith("Distantele intre \"Lateral\" si \"Polita\":\n\n"));
        EXPECT_TRUE(QFontInfo(d->Memo1->font()).fixedPitch());
        // Item 1 of the second box is the side again; the text refreshes on the change alone and
        // shows a left-right distance of -18 mm.
        d->ComboBox2->setCurrentIndex(1);
        EXPECT_TRUE(d->Memo1->toPlainText().contains("\nstanga-dreapta:  -18 mm\n"));
    }));
    p.main->Distantaintredouapiese1Click();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"DistPiese"});
}

TEST(ExportsWindow, DistancesWindowWithoutPiecesIsEmpty) {
    Program p;
    p.main->model.scene.Init();
    p.main->model.pieceNames.clear();
    TDistPiese* d = Forms().DistPiese;
    // The stale text must be cleared even though there are no pieces to compare.
    d->Memo1->setPlainText("vechi");
    ScopedModalScript modal;
    modal.answers.push_back(ShownAnswer([&] {
        EXPECT_EQ(d->ComboBox1->count(), 0);
        EXPECT_EQ(d->ComboBox2->count(), 0);
        EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
    }));
    p.main->Distantaintredouapiese1Click();
}

TEST(ExportsWindow, OptimiserStartsFromAStartupFolderWithABlank) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Zarvelo 1"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("lucru"));
    const QString work = dir.path() + "/lucru";
    RecordingStub stub(dir.path() + "/Zarvelo 1/Rezlinor");
    // An empty value counts as unset, so the optimiser is looked for in the start-up folder, whose
    // name holds a blank.
    ScopedEnv env("ZARVELO_REZLINOR", ""); // not set: the start-up folder's
    CurrentFolder cwd(work);
    Program p;
    p.main->startupFolder = (dir.path() + "/Zarvelo 1").toStdString();
    // Piece 0 is P18, so the dialog opens on P18 with thickness 18 and the shelf's colour as
    // current colour.
    p.main->model.scene.current = 0;
    TOptimFoaie* d = Forms().OptimFoaie;
    ScopedDialogScript script;
    ScopedModalScript modal;
    modal.answers.push_back(ShownAnswer([&] {
        // The shown material is the one exported: the current piece's.
        EXPECT_EQ(d->ChosenCode, "P18");
        EXPECT_TRUE(d->Label3->text().contains("P18"));
        EXPECT_EQ(d->Edit1->text(), "18");
        EXPECT_EQ(p.main->CurrentColor(), Rgb(200, 10, 10));
        // Button3 writes FoaiePal.app to the current folder and starts the program while the
        // dialog stays open.
        QTest::mouseClick(d->Button3, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible()); // the dialog stays open
    }));
    p.main->Pozitionarepiesepefoidepal1Click();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"OptimFoaie"});
    EXPECT_TRUE(script->records.empty());
    EXPECT_EQ(ReadAll(work + "/FoaiePal.app"), FormatFoaiePal(p.main->model, "P18"));
    // The program is started in the current folder with the file name relative to it.
    EXPECT_EQ(stub.Wait(), (QStringList{QDir(work).canonicalPath(), "1", "FoaiePal.app"}));
}

TEST(ExportsWindow, OptimiserFromTheTableAndItsErrors) {
    QTemporaryDir dir;
    const QString work = dir.path();
    RecordingStub stub(dir.path() + "/optimizor");
    CurrentFolder cwd(work);
    Program p;
    // A start-up folder that does not exist forces the lookup through the environment variable.
    p.main->startupFolder = (dir.path() + "/nu exista").toStdString();
    TOptimFoaie* d = Forms().OptimFoaie;
    {
        // Not in the start-up folder: the launcher's table.
        ScopedEnv env("ZARVELO_REZLINOR", stub.path);
        ScopedDialogScript script;
        ScopedModalScript modal;
        modal.answers.push_back(ShownAnswer([&] { QTest::mouseClick(d->Button3, Qt::LeftButton); }));
        p.main->Pozitionarepiesepefoidepal1Click();
        // current was left at 2, so the back's PFL3 is the code chosen.
        EXPECT_EQ(d->ChosenCode, "PFL3");
        EXPECT_TRUE(script->records.empty());
        EXPECT_EQ(stub.Wait(), (QStringList{QDir(work).canonicalPath(), "1", "FoaiePal.app"}));
    }
    {
        // Nowhere: the error names the program tried; the file stays written.
        QFile::remove(work + "/FoaiePal.app");
        // The program is looked for only after the file is written, so the error leaves
        // FoaiePal.app behind.
        ScopedEnv env("ZARVELO_REZLINOR", "/no/such/optimiser");
        ScopedDialogScript script;
        ScopedModalScript modal;
        modal.answers.push_back(ShownAnswer([&] { QTest::mouseClick(d->Button3, Qt::LeftButton); }));
        p.main->Pozitionarepiesepefoidepal1Click();
        EXPECT_EQ(script->Messages(), std::vector<std::string>{"Nu am gasit aplicatia /no/such/optimiser."});
        EXPECT_TRUE(QFile::exists(work + "/FoaiePal.app"));
    }
    {
        // No piece of the material: said so, nothing written.
        QFile::remove(work + "/FoaiePal.app");
        ScopedDialogScript script;
        ScopedModalScript modal;
        modal.answers.push_back(ShownAnswer([&] {
            // Changing the back's code while the dialog is open leaves no piece of PFL3, so the
            // export stops before writing.
            p.main->model.attrs.materialCode[2] = "ALTUL";
            QTest::mouseClick(d->Button3, Qt::LeftButton);
        }));
        p.main->Pozitionarepiesepefoidepal1Click();
        EXPECT_EQ(script->Messages(), std::vector<std::string>{"Nu exista piese din materialul ales."});
        EXPECT_FALSE(QFile::exists(work + "/FoaiePal.app"));
    }
}

TEST(ExportsWindow, OptimiserFailedWriteSaysSoAndStartsNothing) {
    QTemporaryDir dir;
    RecordingStub stub(dir.path() + "/optimizor");
    ScopedEnv env("ZARVELO_REZLINOR", stub.path);
    // A folder in the file's place: the new file cannot be renamed over it,
    // whoever runs the test.
    const QString work = dir.path();
    // The directory, with an entry inside it, stands where FoaiePal.app should go.
    ASSERT_TRUE(QDir(work).mkpath("FoaiePal.app/ocupat"));
    CurrentFolder cwd(work);
    Program p;
    p.main->startupFolder = dir.path().toStdString();
    TOptimFoaie* d = Forms().OptimFoaie;
    ScopedDialogScript script;
    ScopedModalScript modal;
    modal.answers.push_back(ShownAnswer([&] { QTest::mouseClick(d->Button3, Qt::LeftButton); }));
    p.main->Pozitionarepiesepefoidepal1Click();
    // There is no file dialog here, so the single record is the error message.
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_EQ(script->records[0].kind, MsgKind::Error);
    EXPECT_NE(script->Messages()[0].find("FoaiePal.app"), std::string::npos);
    EXPECT_TRUE(QFileInfo(work + "/FoaiePal.app/ocupat").isDir());
    EXPECT_EQ(QDir(work).entryList(QDir::Files), QStringList{"optimizor"}); // no file left beside it
    EXPECT_TRUE(stub.NothingStarted());
    EXPECT_FALSE(stub.Ran());
}

TEST(ExportsWindow, SelectareChangesTheExportedMaterialAndTheCurrentColour) {
    QTemporaryDir dir;
    // Two material records follow the first line; the PFL3 record carries the 65280 and 3.2
    // checked after it is chosen.
    WriteAll(dir.filePath("pal-pfl.dat"), "64 64 2\r\n"
                                          "P18\r\nPal 18\r\n10.00\r\n\r\n255\r\n18\r\n1.5\r\n"
                                          "PFL3\r\nPfl 3\r\n5.00\r\n\r\n65280\r\n3.2\r\n1.5\r\n");
    CurrentFolder cwd(dir.path());
    Program p;
    p.main->startupFolder = dir.path().toStdString();
    p.main->model.scene.current = 0;
    TOptimFoaie* d = Forms().OptimFoaie;
    ScopedDialogScript script;
    ScopedModalScript modal;
    modal.answers.push_back(ShownAnswer([&] {
        // The chooser opens on the code shown; the other row is chosen.
        modal.answers.push_back(ShownAnswer([&] {
            TPalPfl* w = Forms().PalPfl;
            w->StringGrid1->SelectRow(2);
            QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
        }));
        QTest::mouseClick(d->Button1, Qt::LeftButton);
        EXPECT_EQ(d->ChosenCode, "PFL3");
        EXPECT_TRUE(d->Label3->text().contains("PFL3"));
        // Choosing a material also sets the thickness field and the current colour from its
        // record.
        EXPECT_EQ(d->Edit1->text().toStdString(), FormatField(3.2));
        EXPECT_EQ(p.main->CurrentColor(), 65280u);
        QTest::mouseClick(d->Button3, Qt::LeftButton);
    }));
    // Set before the export, so the launch fails while the written file stays for the check.
    ScopedEnv env("ZARVELO_REZLINOR", "/no/such/optimiser");
    p.main->Pozitionarepiesepefoidepal1Click();
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"OptimFoaie", "PalPfl"}));
    EXPECT_EQ(ReadAll(dir.filePath("FoaiePal.app")), FormatFoaiePal(p.main->model, "PFL3"));
}

TEST(ExportsWindow, SoftwarePicturesFollowTheChosenFormat) {
    QTemporaryDir dir;
    Program p;
    TSalvImag* d = Forms().SalvImag;
    p.main->RadioGroup2->SetItemIndex(0); // "Rend soft"
    PictureBox* front = p.main->Image1;
    front->canvas().SetSize(40, 30);
    front->canvas().Image().fill(QColor(255, 0, 0));
    struct Case {
        int format;
        QString name;
        const char* magic;
    };
    // The chosen format decides the encoding, not the typed extension: ".ico" and ".emf" get BMP
    // bytes and ".jpeg" gets JPEG bytes.
    const Case cases[] = {{1, "fata.ico", "BM"}, {0, "fata.jpeg", "\xFF\xD8\xFF"}, {1, "fata.emf", "BM"}};
    for (const auto& c : cases) {
        ScopedDialogScript script;
        ScopedModalScript modal;
        modal.answers.push_back([&](QDialog&) {
            d->RadioGroup1->SetItemIndex(c.format);
            d->RadioGroup2->SetItemIndex(1);
            return int(QDialog::Accepted);
        });
        script->fileAnswers.push_back(FileDialogAnswer{dir.filePath(c.name).toStdString(), 1});
        p.main->SalvareimagineinformatBMPsauJPG1Click();
        // The offered name follows the chosen format: ".bmp" for item 1 and ".jpg" for item 0.
        EXPECT_EQ(script->records.at(0).file.fileName, std::string(c.format ? "Dulap mic.bmp" : "Dulap mic.jpg"));
        EXPECT_TRUE(script->Messages().empty()) << c.name.toStdString();
        EXPECT_EQ(ReadAll(dir.filePath(c.name)).rfind(c.magic, 0), 0u) << c.name.toStdString();
        QImage back;
        ASSERT_TRUE(LoadPicture(dir.filePath(c.name).toStdString(), back).ok);
        // (20, 15) is the middle of the 40 x 30 red canvas; the loose limits allow for JPEG's
        // lossy colours.
        EXPECT_GT(qRed(back.pixel(20, 15)), 200);
        EXPECT_LT(qBlue(back.pixel(20, 15)), 60);
    }
    // The choices stay for the next use.
    EXPECT_EQ(d->RadioGroup1->ItemIndex(), 1);
    {
        // An empty picture: said so, nothing written.
        p.main->Image3->canvas().Image() = QImage();
        // The picture is emptied before the save, so the dialog answer ends on the "nothing to
        // save" message and no file.
        ScopedDialogScript script;
        ScopedModalScript modal;
        modal.answers.push_back([&](QDialog&) {
            d->RadioGroup2->SetItemIndex(3);
            return int(QDialog::Accepted);
        });
        script->fileAnswers.push_back(FileDialogAnswer{dir.filePath("gol.bmp").toStdString(), 1});
        p.main->SalvareimagineinformatBMPsauJPG1Click();
        EXPECT_EQ(script->Messages(), std::vector<std::string>{"Nu exista imagine de salvat."});
        EXPECT_FALSE(QFile::exists(dir.filePath("gol.bmp")));
    }
    {
        // Cancel on the overwrite question keeps the file.
        WriteAll(dir.filePath("vechi.bmp"), "vechi");
        ScopedDialogScript script;
        ScopedModalScript modal;
        // The dialog keeps its earlier choices; Cancel ends the save with the question as its only
        // message.
        modal.answers.push_back([&](QDialog&) { return int(QDialog::Accepted); });
        script->fileAnswers.push_back(FileDialogAnswer{dir.filePath("vechi.bmp").toStdString(), 1});
        script->messageAnswers.push_back(MsgResult::Cancel);
        p.main->SalvareimagineinformatBMPsauJPG1Click();
        EXPECT_EQ(script->Messages(), std::vector<std::string>{"Exista deja fisier cu acest nume. Suprapun ?"});
        EXPECT_EQ(ReadAll(dir.filePath("vechi.bmp")), "vechi");
    }
}

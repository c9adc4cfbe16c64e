// Every file the designer writes, driven through its command: a save that
// the disk takes only in part keeps the old file byte for byte, names the
// file and the reason, and starts nothing on it; a folder that may not be
// written is "File access denied"; a save over a file that is there asks
// first, and "No" leaves it as it was.
#include "platform/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/RadioGroup.h"
#include "ui/CatalogueGrid.h"
#include "ui/Forms.h"
#include "ui/TFeronerie.h"
#include "ui/TMain.h"
#include "ui/TOptimFoaie.h"
#include "ui/TPalPfl.h"
#include "ui/TProiect.h"
#include "ui/TSalvImag.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/FileLimit.h"
#include "support/Files.h"
#include "support/Program.h"
#include "support/RecordingStub.h"
#include "support/ShownAnswer.h"

#include <functional>
#include <unistd.h>

using namespace zv;

namespace {

const char* const kReplace = "Exista fisier cu acest nume. Suprapun ?";
const char* const kReplacePicture = "Exista deja fisier cu acest nume. Suprapun ?";

// Under the shortest new content (a catalogue of one entry): every save is
// cut part-way, as a full disk would cut it.
constexpr rlim_t kRoom = 16;

const std::string kOld = "continutul de ieri, pastrat octet cu octet\r\n" + std::string(2000, 'v');

// A small furniture with a start-up folder, the catalogues in it, and the
// outside programs replaced by stand-ins that record whether they ran.
class OutputFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("iesiri"));
        Furniture& f = main->model;
        f.scene.Init();
        f.name = "Dulap mic";
        f.scene.AddBox(18, 300, 0, 596, 18, 300);
        f.scene.AddBox(0, 0, 0, 18, 720, 300);
        f.pieceNames = {"Polita", "Lateral"};
        f.attrs.materialCode[0] = f.attrs.materialCode[1] = "P18";
        f.scene.current = 0;
        main->EnableDesignControls();
        main->RadioGroup2->SetItemIndex(0); // "Rend soft": pictures of the views as drawn
        main->startupFolder = dir.path().toStdString();
        for (auto* image : {main->Image1, main->Image4}) {
            image->canvas().SetSize(400, 300);
            image->canvas().Image().fill(QColor(200, 120, 40));
        }
        Forms().OptimFoaie->ChosenCode = "P18";
    }

    std::string Out(const std::string& name) const {
        return dir.filePath(QString::fromStdString("iesiri/" + name)).toStdString();
    }

    // The picture dialog answered with a format and a view.
    void PictureChoice(int format, int view) {
        TSalvImag* d = Forms().SalvImag;
        modal.answers.push_back([d, format, view](QDialog&) {
            d->RadioGroup1->SetItemIndex(format);
            d->RadioGroup2->SetItemIndex(view);
            return int(QDialog::Accepted);
        });
    }
    // The projection window shown, `button` pressed in it, closed.
    void InProjectionWindow(QPushButton* TProiect::*button) {
        TProiect& w = *Forms().Proiect;
        modal.answers.push_back(ShownAnswer([&w, button] { QTest::mouseClick(w.*button, Qt::LeftButton); }));
        main->BitBtn17->click();
    }
    // A catalogue window shown, its first row deleted ("Yes"), closed.
    void DeleteFirstEntry(CatalogueGrid* grid, QPushButton* remove, QPushButton* close, void (TMain::*open)()) {
        modal.answers.push_back(ShownAnswer([grid, remove, close] {
            grid->SelectRow(1);
            QTest::mouseClick(remove, Qt::LeftButton);
            QTest::mouseClick(close, Qt::LeftButton);
        }));
        (main->*open)();
    }

    struct Output {
        const char* what;
        std::string file;
        // What the command asks before replacing the file: the shared
        // question, the picture export's own, or nothing (a fixed name).
        const char* question;
        MsgResult no; // the answer that declines it
        // Answers the command's dialogs for a save to `file` and runs it.
        std::function<void(ScopedDialogScript&)> run;
        const RecordingStub* started; // the program started on the file, if any
    };

    std::vector<Output> Outputs() {
        const std::string foaie = dir.filePath("FoaiePal.app").toStdString();
        const auto answer = [](const std::string& file) {
            return [file](ScopedDialogScript& s) { s->fileAnswers.push_back(FileDialogAnswer{file, 1}); };
        };
        std::vector<Output> rows;
        const auto add = [&](const char* what, const std::string& file, const char* question, MsgResult no,
                             std::function<void()> command, const RecordingStub* started) {
            const bool dialog = file != foaie && std::string(what).rfind("catalog", 0) != 0;
            rows.push_back({what, file, question, no,
                            [=](ScopedDialogScript& s) {
                                if (dialog) answer(file)(s);
                                command();
                            },
                            started});
        };
        add("lista de piese", Out("Dulap mic - Excel.xls"), kReplace, MsgResult::No,
            [this] { main->ExportapieseinExcel1Click(); }, &spreadsheet);
        add("FoaiePal.app", foaie, nullptr, MsgResult::No,
            [this] {
                modal.answers.push_back(
                    ShownAnswer([] { QTest::mouseClick(Forms().OptimFoaie->Button3, Qt::LeftButton); }));
                main->Pozitionarepiesepefoidepal1Click();
            },
            &optimiser);
        add("VRML", Out("Dulap mic.wrl"), kReplace, MsgResult::No, [this] { main->ExportareinformatVRML1Click(); },
            nullptr);
        add("imagine 3D JPG", Out("Dulap mic.jpg"), kReplacePicture, MsgResult::Cancel,
            [this] {
                PictureChoice(0, 0);
                main->SalvareimagineinformatBMPsauJPG1Click();
            },
            nullptr);
        add("proiectie fata/spate BMP", Out("Dulap mic fata.bmp"), kReplacePicture, MsgResult::Cancel,
            [this] {
                PictureChoice(1, 1);
                main->SalvareimagineinformatBMPsauJPG1Click();
            },
            nullptr);
        add("fereastra proiectiei, Salvare BMP", Out("Cerc.bmp"), kReplace, MsgResult::No,
            [this] { InProjectionWindow(&TProiect::Button4); }, &paint);
        add("fereastra proiectiei, Salvare JPG", Out("Proiectie.jpg"), kReplace, MsgResult::No,
            [this] { InProjectionWindow(&TProiect::Button5); }, &paint);
        add("catalogul de pal", dir.filePath("pal-pfl.dat").toStdString(), nullptr, MsgResult::No,
            [this] {
                TPalPfl* w = Forms().PalPfl;
                DeleteFirstEntry(w->StringGrid1, w->Button3, w->BitBtn1, &TMain::Listapalpfl1Click);
            },
            nullptr);
        add("catalogul de feronerie", dir.filePath("feron.dat").toStdString(), nullptr, MsgResult::No,
            [this] {
                TFeronerie* w = Forms().Feronerie;
                DeleteFirstEntry(w->StringGrid1, w->Button3, w->BitBtn1, &TMain::Listaferonerie1Click);
            },
            nullptr);
        return rows;
    }

    // The old file for a row: a catalogue holds two entries the window can
    // delete, the others any bytes.
    void Prepare(const Output& o) {
        std::string bytes = kOld;
        if (o.file.ends_with("pal-pfl.dat")) {
            bytes = "64 64 2\r\n";
            for (const char* code : {"A1", "B2"})
                bytes += std::string(code) + "\r\nPal " + code + "\r\n10.00\r\n\r\n255\r\n18\r\n1.5\r\n";
        } else if (o.file.ends_with("feron.dat")) {
            bytes = "48 48 2\r\nM1\r\nManer\r\n2.50\r\n\r\nS1\r\nSurub\r\n0.10\r\n\r\n";
        }
        ASSERT_TRUE(PutFileBytes(o.file, bytes));
    }

    QTemporaryDir dir;
    TestProgram program;
    TMain* main = program.main;
    ScopedModalScript modal;
    RecordingStub spreadsheet{dir.path() + "/foaie-de-calcul"}, optimiser{dir.path() + "/optimizor"},
        paint{dir.path() + "/desen"};
    ScopedEnv spreadsheetEnv{"ZARVELO_SPREADSHEET", spreadsheet.path}, optimiserEnv{"ZARVELO_REZLINOR", optimiser.path},
        paintEnv{"ZARVELO_PAINT", paint.path};
    CurrentFolder cwd{dir.path()};
};

} // namespace

TEST_F(OutputFiles, AWriteThatFailsPartWayKeepsTheOldFileAndStartsNothing) {
    for (const Output& o : Outputs()) {
        SCOPED_TRACE(o.what);
        Prepare(o);
        const std::string old = FileBytes(o.file);
        ScopedDialogScript s;
        {
            SmallFileLimit limit(kRoom);
            o.run(s);
        }
        const std::vector<std::string> messages = s->Messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), "Disk full (" + o.file + ")");
        EXPECT_EQ(s->records.back().kind, MsgKind::Error);
        if (o.question) {
            EXPECT_EQ(messages.front(), o.question);
        }
        EXPECT_EQ(FileBytes(o.file), old);
        const QFileInfo info(QString::fromStdString(o.file));
        EXPECT_EQ(info.dir().entryList({"." + info.fileName() + "*"}, QDir::Files | QDir::Hidden), QStringList{});
    }
    for (const RecordingStub* stub : {&spreadsheet, &optimiser, &paint}) {
        EXPECT_TRUE(stub->NothingStarted()) << stub->path.toStdString();
        EXPECT_FALSE(stub->Ran()) << stub->path.toStdString();
    }

    // With room again every one of them is written.
    for (const Output& o : Outputs()) {
        SCOPED_TRACE(o.what);
        const std::string old = FileBytes(o.file);
        ScopedDialogScript s;
        if (o.question) s->messageAnswers.push_back(o.no == MsgResult::No ? MsgResult::Yes : MsgResult::Ok);
        o.run(s);
        for (const auto& r : s->records) EXPECT_NE(r.kind, MsgKind::Error) << r.text;
        EXPECT_NE(FileBytes(o.file), old);
    }
    for (const RecordingStub* stub : {&spreadsheet, &optimiser, &paint}) EXPECT_TRUE(!stub->Wait().isEmpty());
}

// Every save through a dialog asks before it replaces a file, once; "No"
// (the picture export's "Cancel") leaves the file byte for byte and starts
// nothing. A name that is no file yet is not asked about.
TEST_F(OutputFiles, ASaveOverAFileAsksFirstAndNoKeepsIt) {
    for (const Output& o : Outputs()) {
        if (!o.question) continue;
        SCOPED_TRACE(o.what);
        Prepare(o);
        {
            ScopedDialogScript s;
            s->messageAnswers.push_back(o.no);
            o.run(s);
            EXPECT_EQ(s->Messages(), std::vector<std::string>{o.question});
        }
        EXPECT_EQ(FileBytes(o.file), kOld);
        ASSERT_TRUE(QFile::remove(QString::fromStdString(o.file)));
        {
            ScopedDialogScript s;
            o.run(s);
            for (const std::string& m : s->Messages()) EXPECT_EQ(m.find("Suprapun"), std::string::npos) << m;
        }
        EXPECT_NE(FileBytes(o.file), "<none>");
    }
}

// A folder the user may not write: the reason and the file, the old file
// whole. Permissions do not bind root, as whom the tests may run.
TEST_F(OutputFiles, AFolderThatMayNotBeWrittenIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    for (const Output& o : Outputs()) {
        SCOPED_TRACE(o.what);
        Prepare(o);
        const std::string old = FileBytes(o.file);
        const QString folder = QFileInfo(QString::fromStdString(o.file)).absolutePath();
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        ScopedDialogScript s;
        if (o.question) s->messageAnswers.push_back(o.no == MsgResult::No ? MsgResult::Yes : MsgResult::Ok);
        o.run(s);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_FALSE(s->Messages().empty());
        EXPECT_EQ(s->Messages().back(), "File access denied (" + o.file + ")");
        EXPECT_EQ(FileBytes(o.file), old);
    }
}

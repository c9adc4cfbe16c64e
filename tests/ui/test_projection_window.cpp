/*
 * Tests of the projection window as the main window opens it: its default controls and hints, the
 * view each opener chooses and whether it pauses the redraw timers, the figures font and the note
 * under the picture, saving the drawing as JPEG or BMP with a paint program started on the file, a
 * broken contour file and an empty model. Each test loads a sample furniture into the model,
 * queues scripted answers for the modal dialogs in the order they will open, then triggers an
 * opener. A Seen record carries what an answer observed while the window showed back to the test
 * after it closes.
 */
#include "support/Program.h"
#include "support/RecordingStub.h"

#include "model/MobilaFile.h"
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/widgets/Modal.h"
#include "ui/TProiect.h"
#include "ui/TSelProiect.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace zv;

namespace {

// Each test gets a fresh TestProgram and its own temporary folder for any file written, so nothing
// carries over between tests.
class ProjectionWindow : public ::testing::Test {
protected:
    TestProgram program;
    TMain* main = program.main;
    TProiect& w = *Forms().Proiect;
    QTemporaryDir dir;

    // Joins the name onto the temporary folder with "/", e.g. Path("desen.jpg") is the folder path
    // followed by "/desen.jpg".
    std::string Path(const std::string& name) { return (dir.path() + "/").toStdString() + name; }
    void LoadDulap() {
        // Reads the bundled Dulap.mo4 sample and puts it in place of the current model, then
        // enables the design controls as a real load would.
        ReplaceWithMobilaFile(ReadMobilaFile(ZV_DATA_DIR "/Dulap.mo4"), main->model);
        main->EnableDesignControls();
    }

    // Runs the window as the user sees it: shown, the action done, closed.
    struct Seen {
        // A view of -1 means the answer never ran, so a check on the view fails instead of passing
        // on a default.
        int view = -1;
        bool timer2 = false, timer3 = false;
    };
    // Shows the dialog so it lays out and draws, records the view and both timers at that moment,
    // runs the optional action, then hides it and answers Rejected. `seen` is captured by
    // reference and must outlive the modal run; `action` is copied into the answer.
    std::function<int(QDialog&)> Look(Seen& seen, std::function<void()> action = {}) {
        return [this, &seen, action](QDialog& d) {
            d.show();
            seen.view = w.ProjectionView;
            seen.timer2 = main->Timer2->isActive();
            seen.timer3 = main->Timer3->isActive();
            if (action) action();
            d.hide();
            return int(QDialog::Rejected);
        };
    }
    // Item 1 of the main window's RadioGroup2 is the OpenGL mode and item 0 the software mode;
    // both timers are started so a test can see whether an opener stops them.
    void HardTimersRunning(bool hard) {
        main->RadioGroup2->SetItemIndex(hard ? 1 : 0);
        main->Timer2->start();
        main->Timer3->start();
    }
};

} // namespace

TEST_F(ProjectionWindow, ControlsDefaultsAndHints) {
    EXPECT_EQ(w.windowTitle(), "Proiectie");
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_EQ(w.RadioGroup1->ItemIndex(), 1);
    EXPECT_EQ(w.RadioGroup1->ItemText(0), "Jos");
    EXPECT_FALSE(w.CheckBox1->isChecked());
    EXPECT_TRUE(w.CheckBox2->isChecked());
    EXPECT_FALSE(w.CheckBox3->isChecked());
    EXPECT_TRUE(w.CheckBox4->isChecked());
    EXPECT_FALSE(w.SpinEdit4->isEnabled());
    EXPECT_EQ(w.SpinEdit1->value(), 3);
    EXPECT_EQ(w.SpinEdit2->value(), 2);
    EXPECT_EQ(w.SpinEdit1->minimum(), 1);
    EXPECT_EQ(w.SpinEdit1->maximum(), 9);
    EXPECT_EQ(w.RadioGroup2->ItemIndex(), 0);
    EXPECT_EQ(w.Edit3->text(), "1");
    EXPECT_FALSE(w.Button3->isEnabled());
    EXPECT_EQ(w.Button5->text(), "&Salvare &JPG");
    EXPECT_EQ(w.Button4->toolTip(), "Salvarea desen in fisier Bitmap");
    EXPECT_EQ(w.Image1->toolTip(), "Deplasare piese cu buton stanga, selectare cu dublu click");
    // The figures font starts at 11 pixels high.
    EXPECT_EQ(w.font.pixelHeight, 11);
    // Wireframe enables the level field, and filled disables it again.
    QTest::mouseClick(w.CheckBox3, Qt::LeftButton);
    EXPECT_TRUE(w.SpinEdit4->isEnabled());
    EXPECT_TRUE(w.Label2->isEnabled());
    QTest::mouseClick(w.CheckBox3, Qt::LeftButton);
    EXPECT_FALSE(w.SpinEdit4->isEnabled());
    EXPECT_FALSE(w.Label2->isEnabled());

    // Every showing starts on level 1, whatever was left in the field.
    LoadDulap();
    ScopedModalScript modal;
    std::vector<int> levels;
    Seen seen;
    for (int i = 0; i < 2; ++i) {
        // The field is left at 4, then at 5, before each showing; the action reads it while the
        // window shows, so reading 1 both times means each showing resets it.
        w.SpinEdit4->setValue(4 + i);
        modal.answers.push_back(Look(seen, [&] { levels.push_back(w.SpinEdit4->value()); }));
        main->Afisareproiectiecucote1->trigger();
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 1}));
}

TEST_F(ProjectionWindow, OpenersChooseTheViewAndPauseTheTimers) {
    LoadDulap();
    ScopedModalScript modal;
    Seen a, b, c, d, e;
    // "Proiectare 2D" in OpenGL mode: timers stopped, started again.
    HardTimersRunning(true);
    modal.answers.push_back(Look(a));
    // In OpenGL mode the timers are off while the window shows and running again once it closes.
    main->BitBtn17->click();
    EXPECT_EQ(a.view, 1);
    EXPECT_FALSE(a.timer2 || a.timer3);
    EXPECT_TRUE(main->Timer2->isActive() && main->Timer3->isActive());
    // The mini views, in software mode: stopped and left stopped.
    HardTimersRunning(false);
    modal.answers.push_back(Look(b));
    modal.answers.push_back(Look(c));
    modal.answers.push_back(Look(d));
    // The answers are queued in the same order as these double-clicks: Image2 opens view 2, Image3
    // view 0 and Image1 view 1.
    QTest::mouseDClick(main->Image2, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(main->Image3, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(main->Image1, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b.view, 2);
    EXPECT_EQ(c.view, 0);
    EXPECT_EQ(d.view, 1);
    EXPECT_FALSE(d.timer2);
    EXPECT_FALSE(main->Timer2->isActive() || main->Timer3->isActive());
    // The menu entry: the last view, the timers untouched.
    w.ProjectionView = 2;
    HardTimersRunning(true);
    modal.answers.push_back(Look(e));
    main->Afisareproiectiecucote1->trigger();
    EXPECT_EQ(e.view, 2);
    EXPECT_TRUE(e.timer2 && e.timer3);
    EXPECT_EQ(w.RadioGroup1->ItemIndex(), 2);
    // Both timers are stopped so none keeps firing after the test's checks.
    main->Timer2->stop();
    main->Timer3->stop();
}

TEST_F(ProjectionWindow, ChooserOpensTheChosenView) {
    LoadDulap();
    TSelProiect& sel = *Forms().SelProiect;
    ScopedModalScript modal;
    Seen seen;
    HardTimersRunning(true);
    // The chooser's own answer: the combo starts on index 1, index 0 is chosen and BitBtn1
    // clicked, and d.result() passes on what that click set. The second queued answer then sees
    // the projection window open on view 0.
    modal.answers.push_back([&](QDialog& d) {
        d.show();
        EXPECT_EQ(sel.ComboBox1->currentIndex(), 1); // "Proiectie fata" when nothing was chosen
        sel.ComboBox1->setCurrentIndex(0);
        QTest::mouseClick(sel.BitBtn1, Qt::LeftButton);
        d.hide();
        return d.result();
    });
    modal.answers.push_back(Look(seen));
    RunModal(sel);
    EXPECT_EQ(seen.view, 0);
    EXPECT_FALSE(seen.timer2);
    EXPECT_TRUE(main->Timer2->isActive());
    main->Timer2->stop();
    main->Timer3->stop();
}

TEST_F(ProjectionWindow, FontDialogChangesTheFiguresFont) {
    LoadDulap();
    ScopedDialogScript script;
    FontChoice big;
    big.family = "DejaVu Sans";
    big.pixelHeight = 20;
    // The first font dialog returns the big font; the second, with nullopt, is cancelled.
    script->fontAnswers.push_back(big);
    script->fontAnswers.push_back(std::nullopt);
    ScopedModalScript modal;
    Seen seen;
    modal.answers.push_back(Look(seen, [&] {
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        EXPECT_EQ(w.font, big);
        EXPECT_EQ(w.Options().font, big);
        QTest::mouseClick(w.Button1, Qt::LeftButton); // cancelled: kept
        EXPECT_EQ(w.font, big);
    }));
    main->BitBtn17->click();
    // One record per font dialog shown, both clicks included.
    ASSERT_EQ(script->records.size(), 2u);
    EXPECT_EQ(script->records[0].what, "font");
}

TEST_F(ProjectionWindow, FiguresWithNoRoomAreSaidUnderThePicture) {
    LoadDulap();
    ScopedDialogScript script;
    FontChoice huge; // the font dialog's largest size, bold
    huge.family = "DejaVu Sans";
    huge.pixelHeight = 96;
    huge.bold = true;
    script->fontAnswers.push_back(huge);
    ScopedModalScript modal;
    Seen seen;
    modal.answers.push_back(Look(seen, [&] {
        EXPECT_EQ(w.Label3->text(), "");
        QTest::mouseClick(w.Button1, Qt::LeftButton);
        // The 96-pixel bold font must leave out at least one figure, or the label checks below
        // would mean nothing.
        ASSERT_GT(w.picture.omittedFigures, 0);
        EXPECT_EQ(w.Label3->text().toStdString(),
                  kFiguresLeftOut + std::to_string(w.picture.omittedFigures) + ".");
        EXPECT_TRUE(w.Label3->isVisible());
        // The label must sit inside the window and below the picture, not over it.
        EXPECT_LE(w.Label3->geometry().top(), w.height() - w.Label3->height()); // within the window
        EXPECT_GE(w.Label3->geometry().top(), w.Image1->geometry().bottom());   // under the picture
        // Nine rows and columns of such figures leave no room for the drawing.
        w.SpinEdit1->setValue(9);
        w.SpinEdit2->setValue(9);
        EXPECT_EQ(w.Label3->text().toStdString(), kNoRoomForDrawing);
        // Without figures there is nothing to say.
        QTest::mouseClick(w.CheckBox2, Qt::LeftButton);
        EXPECT_EQ(w.Label3->text(), "");
        QTest::mouseClick(w.CheckBox2, Qt::LeftButton);
        w.SpinEdit1->setValue(3);
        w.SpinEdit2->setValue(2);
    }));
    main->BitBtn17->click();
    EXPECT_EQ(seen.view, 1);
}

class ProjectionSave : public ProjectionWindow {
protected:
    void SetUp() override {
        // The stub script is named in ZARVELO_PAINT so the program starts it in place of a paint
        // program, and it records the arguments it is given; setenv overwrites any earlier value.
        stub = std::make_unique<RecordingStub>(dir.path() + "/stub.sh");
        setenv("ZARVELO_PAINT", stub->path.toLocal8Bit().constData(), 1);
        LoadDulap();
    }
    // Unset so later tests do not start the stub.
    void TearDown() override { unsetenv("ZARVELO_PAINT"); }
    std::vector<std::string> Recorded() {
        std::vector<std::string> out;
        for (const QString& a : stub->Arguments()) out.push_back(a.toStdString());
        return out;
    }
    // Shows the window, presses the button with the answer given, closes it.
    void Press(QPushButton* TProiect::*button, const std::string& fileName) {
        ScopedModalScript modal;
        Seen seen;
        script->fileAnswers.push_back(FileDialogAnswer{fileName, 1});
        modal.answers.push_back(Look(seen, [&] { QTest::mouseClick(w.*button, Qt::LeftButton); }));
        main->BitBtn17->click();
    }
    // Reads the first n bytes; a shorter or missing file leaves zero bytes, so a signature check
    // fails instead of reading past the end.
    static std::string Head(const std::string& file, std::size_t n) {
        std::ifstream in(file, std::ios::binary);
        std::string s(n, '\0');
        in.read(s.data(), static_cast<std::streamsize>(n));
        return s;
    }
    ScopedDialogScript script;
    std::unique_ptr<RecordingStub> stub;
};

TEST_F(ProjectionSave, JpegButtonWritesJpegWhateverTheNameAndStartsPaint) {
    const std::string name = Path("desen cu blancuri.jpeg");
    Press(&TProiect::Button5, name);
    ASSERT_EQ(script->records.size(), 1u);
    EXPECT_EQ(script->records[0].text, "Salvare foaie in fisier JPG");
    EXPECT_EQ(script->records[0].file.defaultExt, "jpg");
    EXPECT_EQ(script->records[0].file.initialDir, main->startupFolder);
    // FF D8 is the JPEG start-of-image marker, so the bytes were written as JPEG whatever the
    // ".jpeg" name.
    EXPECT_EQ(Head(name, 2), "\xFF\xD8");
    // The path holds blanks yet must reach the program as one argument.
    EXPECT_EQ(Recorded(), std::vector<std::string>{name}); // one argument, blanks and all
    QImage saved;
    ASSERT_TRUE(LoadPicture(name, saved).ok);
    EXPECT_EQ(saved.size(), w.Image1->canvas().Image().size());
}

TEST_F(ProjectionSave, BmpButtonWritesBmpEvenNamedJpg) {
    const std::string name = Path("desen.jpg");
    Press(&TProiect::Button4, name);
    EXPECT_EQ(script->records[0].text, "Salvare foaie in fisier BMP");
    EXPECT_EQ(script->records[0].file.filter, "Fisiere Bitmap (*.bmp)|*.bmp|Toate fisierele (*.*)|*.*");
    // "BM" is the BMP signature, although the name ends in ".jpg".
    EXPECT_EQ(Head(name, 2), "BM");
    // The saved picture is the image as drawn.
    QImage saved;
    ASSERT_TRUE(LoadPicture(name, saved).ok);
    // Both sides are converted to RGB32 so only the pixels are compared, not the pixel format.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
              w.Image1->canvas().Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Recorded(), std::vector<std::string>{name});
}

TEST_F(ProjectionSave, FolderThatCannotBeWrittenSaysSoAndStartsNothing) {
    // A file stands where the folder should be: no user, root included, can write there.
    const std::string notAFolder = Path("fisier");
    // A plain file stands where a folder is expected, so a path under it cannot be created by any
    // user.
    std::ofstream(notAFolder) << "x";
    for (auto button : {&TProiect::Button4, &TProiect::Button5}) {
        script->records.clear();
        Press(button, notAFolder + "/desen.bmp");
        const auto messages = script->Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_FALSE(messages[0].empty());
        EXPECT_EQ(script->records.back().kind, MsgKind::Error);
    }
    // After each refused save the paint program is neither started nor run.
    EXPECT_TRUE(stub->NothingStarted());
    EXPECT_FALSE(stub->Ran());
}

TEST_F(ProjectionWindow, BrokenContourFileOneMessagePerShowing) {
    LoadDulap();
    const std::string broken = Path("stricat.bmp");
    std::ofstream(broken, std::ios::binary) << "BM broken";
    // Slot 0's contour file is the broken BMP, and face 1 makes it used.
    main->model.attrs.modelFile[0] = broken;
    main->model.attrs.modelFace[0] = 1;
    ScopedDialogScript script;
    ScopedModalScript modal;
    Seen a, b;
    // Counted while the window shows: closing it refreshes the current-piece
    // window, whose own preview of the same model has its own message.
    std::size_t before = 0, first = 0, second = 0;
    modal.answers.push_back(Look(a, [&] {
        w.RedrawProjection();
        QTest::mouseClick(w.CheckBox1, Qt::LeftButton);
        first = script->Messages().size();
    }));
    modal.answers.push_back(Look(b, [&] { second = script->Messages().size() - before; }));
    main->BitBtn17->click();
    EXPECT_EQ(first, 1u);
    before = script->Messages().size();
    main->BitBtn17->click();
    EXPECT_EQ(second, 1u);
    // The file is traced once across both showings and the redraws, so the cache keeps the failed
    // result.
    EXPECT_EQ(w.contours.Cache().TraceCount(), 1);
}

TEST_F(ProjectionWindow, NoPiecesGiveAWhitePicture) {
    // Init leaves the scene with no pieces.
    main->model.scene.Init();
    main->EnableDesignControls();
    ScopedModalScript modal;
    Seen seen;
    QImage shown;
    modal.answers.push_back(Look(seen, [&] { shown = w.Image1->canvas().Image(); }));
    main->BitBtn17->click();
    ASSERT_FALSE(shown.isNull());
    // A white image of the same size and format, so the comparison checks every pixel.
    QImage white(shown.size(), shown.format());
    white.fill(Qt::white);
    EXPECT_EQ(shown, white);
}

// The room dialog and the room command, driven as the user drives them.
#include "platform/Dialogs.h"
#include "platform/Picture.h"
#include "platform/widgets/Modal.h"
#include "ui/Forms.h"
#include "ui/TCreareSertar.h"
#include "ui/TIntrodCamera.h"
#include "ui/TMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <iterator>
#include <vector>
#include <gtest/gtest.h>

#include "support/ShownAnswer.h"

#include "support/Program.h"
#include "support/Unchanged.h"

using namespace zv;

namespace {
// Fixture: the furniture is one box 800 wide, named "Dulap". That gives the arithmetic behind the
// dialog's left-offset presets between walls 3890 apart.
struct Program : TestProgram {
    Program() {
        main->model.scene.AddBox(0, 0, 0, 800, 2000, 600);
        main->model.pieceNames = {"Dulap"};
        main->EnableDesignControls();
        // The same dialog object is reused each time it is shown. Text typed into its fields stays
        // between showings unless a test puts it back.
        room = Forms().IntrodCamera;
    }
    // Answers the room dialog with `act` run in it.
    void WhenShown(std::function<void()> act) { modal.answers.push_back(ShownAnswer(std::move(act))); }
    // Counts the pieces carrying exactly this name. The room test uses it to show a second room
    // replaces the first instead of adding walls.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : main->model.pieceNames) n += s == name ? 1 : 0;
        return n;
    }
    // Edit1 is "Latime:", Edit4 "Gros pereti:", Edit5 the left offset and Edit7 "Spate:", as the
    // bad-fields cases show.
    TIntrodCamera* room;
    // WhenShown queues onto this, one answer per showing of the dialog. Its `shown` list is
    // counted at the end of the bad-fields test.
    ScopedModalScript modal;
};
} // namespace

// The dialog opens with its preset already applied. Choosing a preset rewrites the left offset,
// and typing a size switches the combo to its first, free-hand item.
TEST(RoomWindow, OpensOnTheCentredPresetAppliedAndTyping) {
    Program p;
    EXPECT_EQ(p.room->windowTitle(), "Introducere mobila in camera");
    p.WhenShown([&] {
        // The preset shown is the one applied: centred between walls 3890 apart.
        EXPECT_EQ(p.room->ComboBox1->currentText(), "centrat-spate");
        // 1545 is (3890 - 800) / 2, the 800-wide box centred between walls 3890 apart.
        EXPECT_EQ(p.room->Edit5->text(), "1545");
        // Combo item paired with the left offset it must produce. Item 3 gives 3050 = 3890 - 800 -
        // 40, the mirror of item 2's 40 from the left wall. Item 1 returns to the centred 1545.
        const struct {
            int item;
            const char* left;
        } cases[] = {{2, "40"}, {3, "3050"}, {1, "1545"}};
        for (const auto& c : cases) {
            p.room->ComboBox1->setCurrentIndex(c.item);
            p.room->ComboBox1Change();
            EXPECT_EQ(p.room->Edit5->text(), c.left);
        }
        p.room->Edit5->setText("77");
        // A key typed into the width field moves the combo to item 0 and leaves the offset typed
        // by hand alone.
        QTest::keyClick(p.room->Edit1, Qt::Key_5);
        EXPECT_EQ(p.room->ComboBox1->currentIndex(), 0);
        EXPECT_EQ(p.room->Edit5->text(), "77");
        // With a width that is not a number, a preset has nothing to compute from, so the offset
        // keeps its 77.
        p.room->Edit1->setText("abc");
        p.room->ComboBox1->setCurrentIndex(2);
        p.room->ComboBox1Change(); // not a number: nothing
        EXPECT_EQ(p.room->Edit5->text(), "77");
    });
    p.main->Introduceremobilaincamera1Click();
    // Closing without "Creaza camera" adds no pieces: only the box remains.
    EXPECT_EQ(p.main->model.scene.pieceCount, 1); // cancelled
}

// The dialog changes nothing until "Creaza camera": a colour chosen in it
// neither enables "Anulare" nor overwrites the undo copy of the last edit.
TEST(RoomWindow, ColourLeavesTheUndoCopyAlone) {
    Program p;
    ScopedDialogScript script;
    // The queued colour is what the colour dialog answers when BitBtn3, the wall colour button, is
    // clicked. BitBtn13 is the undo button "Anulare".
    script->colorAnswers.push_back(0x00FF00u);
    EXPECT_FALSE(p.main->BitBtn13->isEnabled());
    QTest::mouseClick(p.room->BitBtn3, Qt::LeftButton);
    EXPECT_FALSE(p.main->BitBtn13->isEnabled());
    EXPECT_EQ(p.room->wallColor, 0x00FF00u);
    EXPECT_FALSE(p.main->model.modified);

    p.WhenShown([&] { QTest::mouseClick(p.room->OkButton, Qt::LeftButton); });
    p.main->Introduceremobilaincamera1Click();
    // Five pieces: the box plus floor and three walls.
    ASSERT_EQ(p.main->model.scene.pieceCount, 5);
    script->colorAnswers.push_back(0x0000FFu);
    QTest::mouseClick(p.room->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(p.room->floorColor, 0x0000FFu);
    // Undo still gives back the furniture from before the room.
    p.main->BitBtn13Click();
    // One undo takes back the whole room, so the floor colour chosen afterwards did not become an
    // undo level.
    EXPECT_EQ(p.main->model.scene.pieceCount, 1);
}

// A colour chosen after a texture replaces it on that surface only; a
// texture chosen after a colour covers it.
TEST(RoomWindow, AColourReplacesTheTextureOfItsSurface) {
    Program p;
    QTemporaryDir dir;
    const std::string picture = dir.filePath("parchet.bmp").toStdString();
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(QColor(120, 80, 40));
    ASSERT_TRUE(SaveBmp(picture, img).ok);
    ScopedDialogScript script;
    // One file answer for each texture button, walls then floor.
    script->fileAnswers = {FileDialogAnswer{picture}, FileDialogAnswer{picture}};
    script->colorAnswers = {0x00FF00u};
    QTest::mouseClick(p.room->BitBtn4, Qt::LeftButton); // walls: texture
    QTest::mouseClick(p.room->BitBtn1, Qt::LeftButton); // floor: texture
    QTest::mouseClick(p.room->BitBtn3, Qt::LeftButton); // walls: then a colour
    // Choosing a wall colour hides the wall texture preview, while the floor keeps its picture.
    EXPECT_FALSE(p.room->ImagePereti->isVisibleTo(p.room));
    EXPECT_TRUE(p.room->ImagePardoseala->isVisibleTo(p.room));
    p.WhenShown([&] { QTest::mouseClick(p.room->OkButton, Qt::LeftButton); });
    p.main->Introduceremobilaincamera1Click();
    const Furniture& f = p.main->model;
    ASSERT_EQ(f.scene.pieceCount, 5);
    // Starts at 1 to skip the furniture at index 0. Every room piece but the floor must have no
    // texture and the chosen green.
    for (int i = 1; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        SCOPED_TRACE(f.pieceNames[k]);
        const bool floor = f.pieceNames[k] == "Pardoseala";
        EXPECT_EQ(f.attrs.textureFile[k], floor ? picture : std::string());
        if (!floor) {
            EXPECT_EQ(f.scene.color[k], 0x00FF00u);
        }
    }
}

// Making a room a second time replaces the first room's floor and walls. Undo gives the first room
// back, not the bare furniture.
TEST(RoomWindow, MadeTwiceIsOneRoomAroundTheFurniture) {
    Program p;
    ScopedDialogScript script;
    p.WhenShown([&] { QTest::mouseClick(p.room->OkButton, Qt::LeftButton); });
    p.main->Introduceremobilaincamera1Click();
    EXPECT_EQ(p.main->model.scene.pieceCount, 5);
    EXPECT_EQ(p.main->model.pieceNames.back(), "Perete spate");
    EXPECT_TRUE(p.main->model.modified);
    EXPECT_TRUE(script->Messages().empty());

    // Again, from the other menu entry, 40 from the left wall.
    p.WhenShown([&] {
        // The offset is recomputed from the furniture, still (3890 - 800) / 2, not from the room
        // already around it.
        EXPECT_EQ(p.room->Edit5->text(), "1545"); // the furniture's width, not the room's
        p.room->ComboBox1->setCurrentIndex(2);
        p.room->ComboBox1Change();
        QTest::mouseClick(p.room->OkButton, Qt::LeftButton);
    });
    p.main->Amenajarecamera1Click();
    const Scene3D& s = p.main->model.scene;
    ASSERT_EQ(s.pieceCount, 5);
    for (const char* n : {"Pardoseala", "Perete stanga", "Perete dreapta", "Perete spate"})
        EXPECT_EQ(p.Count(n), 1) << n;
    // Piece 0 is the furniture and piece 2 the wall it was placed against. The 40 typed is the gap
    // between the wall's inner face and the furniture's left face.
    EXPECT_DOUBLE_EQ(s.PieceBox(0).x0 - s.PieceBox(2).x1, 40); // no wall through the furniture
    // The wall at index 3 starts beyond the furniture's right side, so it does not cut through it.
    EXPECT_GT(s.PieceBox(3).x0, s.PieceBox(0).x1);
    EXPECT_TRUE(script->Messages().empty());
    // Undo gives back the first room.
    p.main->BitBtn13Click();
    // Undo restores the five pieces of the first, centred room, with its 1545 gap.
    EXPECT_EQ(s.pieceCount, 5);
    EXPECT_DOUBLE_EQ(s.PieceBox(0).x0 - s.PieceBox(2).x1, 1545);
}

TEST(RoomWindow, WallsAsThinAsABoardAreNoPartOfTheMaterialList) {
    Program p;
    ScopedDialogScript script;
    p.WhenShown([&] {
        // Edit4 is the wall thickness, here 50.
        p.room->Edit4->setText("50");
        QTest::mouseClick(p.room->OkButton, Qt::LeftButton);
    });
    p.main->Introduceremobilaincamera1Click();
    ASSERT_EQ(p.main->model.scene.pieceCount, 5);
    p.main->Listamateriale1Click();
    ASSERT_EQ(script->Messages().size(), 1u);
    // The material list names no board at all, so the four room pieces made with 50-thick walls
    // are left out of it.
    EXPECT_NE(script->Messages()[0].find("Pal/pfl:\r  - nimic"), std::string::npos) << script->Messages()[0];
}

// A wrong field keeps the dialog open with everything typed, names the field
// and takes the focus; abandoned, the furniture and its undo level are as before.
TEST(RoomWindow, BadFieldsKeepTheRoomAndDrawerDialogsOpen) {
    Program p;
    ScopedDialogScript script;
    TIntrodCamera* room = p.room;
    TCreareSertar* drawer = Forms().CreareSertar;
    // The field index in each case picks from this list, so the order must match the labels in the
    // expected messages.
    const std::vector<QLineEdit*> roomFields = {room->Edit1, room->Edit2, room->Edit3, room->Edit4,
                                                room->Edit5, room->Edit6, room->Edit7};
    const std::vector<QLineEdit*> drawerFields = {drawer->Edit1, drawer->Edit10, drawer->Edit2, drawer->Edit3,
                                                  drawer->Edit4, drawer->Edit5,  drawer->Edit6, drawer->Edit7};
    // A valid value for each drawer field, in the order of drawerFields. They are typed before
    // each drawer case so that only the bad field is wrong.
    const char* drawerValues[] = {"450", "8", "4", "16", "20", "20", "30", "20"};
    const struct {
        bool inRoom;
        int field;
        const char* text;
        std::string message;
    } cases[] = {
        {true, 0, "1e300",
         "Valoare invalida in campul \"Latime:\": trebuie sa fie de cel putin o sutime de mm si cel mult 1000000 mm."},
        {true, 3, "x", "Valoare invalida in campul \"Gros pereti:\": nu este un numar."},
        // Too thin to cut: the thickness typed is named, not a position it shifts.
        {true, 3, "1e-320",
         "Valoare invalida in campul \"Gros pereti:\": trebuie sa fie de cel putin o sutime de mm si cel mult 1000000 mm."},
        {true, 6, "-1e300", "Valoare invalida in campul \"Spate:\": trebuie sa fie intre -1000000 si 1000000 mm."},
        {true, 0, "100", "Valoare invalida in campul \"Latime:\": camera trebuie sa fie mai lata decat doi pereti."},
        {false, 0, "1e300",
         "Valoare invalida in campul \"Adancime sertar (fara fata):\": trebuie sa fie de cel putin o sutime de mm "
         "si cel mult 1000000 mm."},
        {false, 1, "abc", "Valoare invalida in campul \"Carton peste laterale (mm):\": nu este un numar."},

        {false, 1, "17",
         "Valoare invalida in campul \"Carton peste laterale (mm):\": cartonul nu poate iesi in afara "
         "lateralelor."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        script->records.clear();
        // Snapshot of the main form; compared after the dialog is abandoned to show nothing
        // changed.
        const Unchanged before(*p.main);
        QDialog* d = c.inRoom ? static_cast<QDialog*>(room) : drawer;
        const std::vector<QLineEdit*>& fields = c.inRoom ? roomFields : drawerFields;
        QLineEdit* bad = fields[static_cast<std::size_t>(c.field)];
        const QString original = bad->text();
        bool stayedOpen = false;
        p.WhenShown([&] {
            if (!c.inRoom)
                for (std::size_t i = 0; i < fields.size(); ++i) fields[i]->setText(drawerValues[i]);
            // Selecting everything first makes the typed keys replace the field as a user would,
            // not append to it.
            bad->selectAll();
            QTest::keyClicks(bad, c.text);
            std::vector<QString> typed;
            for (QLineEdit* e : fields) typed.push_back(e->text());
            QTest::mouseClick(c.inRoom ? room->OkButton : drawer->OkButton, Qt::LeftButton);
            // Read inside the answer, while the modal loop is still running after OK.
            stayedOpen = d->isVisible();
            EXPECT_EQ(d->focusWidget(), bad);
            for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i]->text(), typed[i]) << i;
        });
        if (c.inRoom)
            p.main->Introduceremobilaincamera1Click();
        else
            p.main->Creareinteriorsertar1Click();
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(script->Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(before.Same(*p.main));
        // The dialog's fields persist between showings, so the bad value is removed before the
        // next case.
        bad->setText(original);
    }
    // One showing per case: no case reopened or skipped its dialog.
    EXPECT_EQ(p.modal.shown.size(), std::size(cases));

    // Corrected, the drawer is made behind the current piece.
    script->records.clear();
    p.WhenShown([&] {
        for (std::size_t i = 0; i < drawerFields.size(); ++i) drawerFields[i]->setText(drawerValues[i]);
        QTest::mouseClick(drawer->OkButton, Qt::LeftButton);
    });
    p.main->Creareinteriorsertar1Click();
    EXPECT_TRUE(script->Messages().empty());
    // The drawer adds four pieces to the single box; the failed cases added none.
    EXPECT_EQ(p.main->model.scene.pieceCount, 5);
}

// The drawer command: its dialog, the interior it builds behind the current
// piece and what it refuses, driven as the user drives them.
#include "support/BoardChoice.h"
#include "support/Program.h"
#include "support/ShownAnswer.h"
#include "support/Unchanged.h"
#include "model/BoxLimits.h"
#include "model/Drawer.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/RadioGroup.h"
#include "ui/Forms.h"
#include "ui/TCreareSertar.h"
#include "ui/TMain.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zv;

namespace {
// The program started in the sample folder (the catalogue's pictures are
// relative to it), a furniture with a 564 x 180 drawer front as its current piece.
struct DrawerProgram : TestProgram {
    // The body is at the origin, and the 564 x 180 x 18 front spans z from -18 to 0. Setting
    // current to 1 makes the front the piece the drawer is built behind.
    DrawerProgram() {
        // Member initializers run before this body, so `previous` already holds the old working
        // directory when it changes here.
        QDir::setCurrent(ZV_DATA_DIR);
        main->startupFolder = ZV_DATA_DIR;
        main->model.scene.AddBox(0, 0, 0, 600, 800, 500);
        main->model.scene.AddBox(18, 600, -18, 564, 180, 18);
        main->model.pieceNames = {"Corp", "Fata sertar"};
        main->model.scene.current = 1;
        main->EnableDesignControls();
    }
    // Answers the drawer dialog after `fill`, with its OK button, and runs
    // `after` on what the button left.
    void WhenShown(std::function<void()> fill, std::function<void()> after = {}) {
        // The answer is only queued. WhenShown must therefore come before the command that shows
        // the dialog, or the dialog finds no answer.
        modal.answers.push_back(ShownAnswer([this, fill, after] {
            if (fill) fill();
            // When OK refuses the input, the dialog stays open, so `after` can still inspect its
            // visibility and focus.
            QTest::mouseClick(drawer->OkButton, Qt::LeftButton);
            if (after) after();
        }));
    }
    // The command run with the good sizes typed, then `then`.
    void Make(std::function<void()> then, std::function<void()> after = {}) {
        WhenShown(
            [this, then] {
                // The good sizes are typed first, so that `then` can override just one field.
                FillGood();
                if (then) then();
            },
            after);
        main->Creareinteriorsertar1Click();
    }
    // Each field is cleared and then typed key by key, so the edit receives real keystrokes rather
    // than a set text.
    void Fill(std::initializer_list<std::pair<QLineEdit*, const char*>> fields) {
        for (auto [e, text] : fields) {
            e->clear();
            QTest::keyClicks(e, text);
        }
    }
    void FillGood() {
        // The fronts and gaps are tied together by sums. Edit4 and Edit5 (20 each) leave 564 - 40
        // = 524 of width. Edit6 (30) and Edit7 (20), with the bottom of 4, leave 180 - 30 - 20 - 4
        // = 126 of height for the sides.
        Fill({{drawer->Edit1, "450"},
              {drawer->Edit10, "8"},
              {drawer->Edit2, "4"},
              {drawer->Edit3, "16"},
              {drawer->Edit4, "20"},
              {drawer->Edit5, "20"},
              {drawer->Edit6, "30"},
              {drawer->Edit7, "20"}});
    }
    // Restores the working directory that was saved before the constructor changed it.
    ~DrawerProgram() { QDir::setCurrent(previous); }
    QString previous = QDir::currentPath();
    TCreareSertar* drawer = Forms().CreareSertar;
    ScopedModalScript modal;
};

// This is the message for a value outside the size limits, on the given field label.
std::string SizeRefused(const char* label) { return FieldRefusalMessage(label, kSizeOutOfLimits); }

// The catalogue answered with `code` chosen, its caption kept.
std::function<int(QDialog&)> Choose(const std::string& code, std::vector<std::string>& captions) {
    return ChooseBoardCode(code, captions);
}
} // namespace

// A fresh drawer dialog has all ten fields empty and the first back choice selected.
TEST(DrawerDialog, EachBoardKeepsItsOwnCode) {
    DrawerProgram p;
    ScopedDialogScript script;
    std::vector<std::string> captions;
    EXPECT_EQ(p.drawer->windowTitle(), "Creare sertar");
    for (QLineEdit* e : {p.drawer->Edit1, p.drawer->Edit10, p.drawer->Edit2, p.drawer->Edit3, p.drawer->Edit4,
                         p.drawer->Edit5, p.drawer->Edit6, p.drawer->Edit7, p.drawer->Edit8, p.drawer->Edit9})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(p.drawer->RadioGroup1->ItemIndex(), 0);

    // The catalogue's answer is queued before BitBtn16 opens the catalogue.
    p.modal.answers.push_back(Choose("PFL3ALB", captions));
    QTest::mouseClick(p.drawer->BitBtn16, Qt::LeftButton);
    p.modal.answers.push_back(Choose("PAL16ART", captions));
    QTest::mouseClick(p.drawer->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(captions, (std::vector<std::string>{"Selectare pfl/pal jos", "Selectare pal laterale"}));
    EXPECT_EQ(p.drawer->Panel5->toolTip(), "texturi/pfl3_alb.bmp: PFL3ALB");
    EXPECT_EQ(p.drawer->Panel8->toolTip(), "texturi/pal16_artar.jpg: PAL16ART");
    // Choosing a board writes its thickness into the matching field with two decimals: 3.00 for
    // PFL3ALB and 16.00 for PAL16ART.
    EXPECT_EQ(p.drawer->Edit2->text(), "3.00");
    EXPECT_EQ(p.drawer->Edit3->text(), "16.00");
    EXPECT_EQ(p.drawer->bottomCode, "PFL3ALB");
    EXPECT_EQ(p.drawer->sideCode, "PAL16ART");
    EXPECT_TRUE(p.drawer->Image1->isVisibleTo(p.drawer));
    EXPECT_TRUE(script->Messages().empty());

    // "Textura" changes the sides' picture only.
    FileDialogAnswer a;
    // A picture chosen through a file gives the panel a tooltip of the full path alone. A
    // catalogue choice gives a relative path followed by the code.
    a.fileName = std::string(ZV_DATA_DIR) + "/texturi/pal18_nuc.jpg";
    script->fileAnswers.push_back(a);
    QTest::mouseClick(p.drawer->Button5, Qt::LeftButton);
    EXPECT_EQ(script->records.back().text, "Textura piesa");
    EXPECT_EQ(p.drawer->Panel8->toolTip().toStdString(), a.fileName);
    EXPECT_EQ(p.drawer->sidePicture, a.fileName);
    EXPECT_EQ(p.drawer->Panel5->toolTip(), "texturi/pfl3_alb.bmp: PFL3ALB");
}

// The boards chosen here are still set when the command shows the same form.
TEST(DrawerCommand, BuildsTheInteriorBehindTheCurrentPiece) {
    DrawerProgram p;
    ScopedDialogScript script;
    std::vector<std::string> captions;
    p.modal.answers.push_back(Choose("PFL3ALB", captions));
    QTest::mouseClick(p.drawer->BitBtn16, Qt::LeftButton);
    p.modal.answers.push_back(Choose("PAL16ART", captions));
    QTest::mouseClick(p.drawer->BitBtn3, Qt::LeftButton);
    p.WhenShown([&] {
        // The width and height fields come prefilled from the current piece's 564 x 180.
        EXPECT_EQ(p.drawer->Edit8->text(), "564");
        EXPECT_EQ(p.drawer->Edit9->text(), "180");
        p.FillGood();
        p.Fill({{p.drawer->Edit2, "4"}});
    });
    p.main->Creareinteriorsertar1Click();
    EXPECT_TRUE(script->Messages().empty()) << script->Messages().front();
    const Furniture& f = p.main->model;
    // Two pieces before, plus the bottom, the two sides and the back.
    ASSERT_EQ(f.scene.pieceCount, 6);
    EXPECT_EQ(f.pieceNames, (std::vector<std::string>{"Corp", "Fata sertar", "Jos sertar", "Lateral stanga sertar",
                                                      "Lateral dreapta sertar", "Spate sertar"}));
    EXPECT_EQ(f.attrs.materialCode[2], "PFL3ALB");
    EXPECT_EQ(f.scene.color[2], 15133932u);
    EXPECT_NE(f.attrs.textureFile[2].find("pfl3_alb.bmp"), std::string::npos);
    for (int i = 3; i < 6; ++i) {
        EXPECT_EQ(f.attrs.materialCode[i], "PAL16ART");
        EXPECT_NE(f.attrs.textureFile[i].find("pal16_artar.jpg"), std::string::npos);
    }
    const Scene3D::Box bottom = f.scene.PieceBox(2);
    // The bottom starts at the front's x of 18, plus the 20 gap and the 16 side, then reaches 8
    // back into the side, matching Edit10.
    EXPECT_DOUBLE_EQ(bottom.x0, 18 + 20 + 16 - 8);
    // 600 for the front's bottom plus the 20 of Edit7.
    EXPECT_DOUBLE_EQ(bottom.y0, 620);
    EXPECT_DOUBLE_EQ(bottom.z0, 0); // right behind the front
    EXPECT_DOUBLE_EQ(bottom.z1, 450);
    EXPECT_TRUE(f.modified);
    // One undo gives the furniture from before the drawer.
    p.main->BitBtn13Click();
    EXPECT_EQ(p.main->model.scene.pieceCount, 2);
}

// Each case types the good sizes, then overrides the one field found by object name. The refusal
// must leave the furniture as it was, add no undo step and leave it unmodified.
TEST(DrawerCommand, RefusesBeforeTheUndoCopy) {
    DrawerProgram p;
    ScopedDialogScript script;
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"Edit1", "abc", "Valoare invalida in campul \"Adancime sertar (fara fata):\": nu este un numar."},
        {"Edit9", "", "Valoare invalida in campul \"Inaltime:\": nu este un numar."},
        {"Edit3", "0",
         "Valoare invalida in campul \"Grosime laterale:\": trebuie sa fie de cel putin o sutime de mm si cel mult 1000000 mm."},
        {"Edit8", "-564",
         "Valoare invalida in campul \"Latime:\": trebuie sa fie de cel putin o sutime de mm si cel mult 1000000 mm."},
        {"Edit4", "600", "Valoare invalida in campul \"Latime:\": interiorul sertarului nu incape in fata sertarului."},
        {"Edit6", "170",
         "Valoare invalida in campul \"Inaltime:\": interiorul sertarului nu incape in fata sertarului."},
    };
    for (const auto& c : cases) {
        const Unchanged before(*p.main);
        p.WhenShown([&] {
            p.FillGood();
            p.Fill({{p.drawer->findChild<QLineEdit*>(c.field), c.text}});
        });
        p.main->Creareinteriorsertar1Click();
        // Only the last message is compared, because the script keeps the messages of earlier
        // cases.
        EXPECT_EQ(script->Messages().back(), c.message) << c.field << " " << c.text;
        EXPECT_TRUE(before.Same(*p.main)) << c.field;
        EXPECT_EQ(p.main->model.scene.pieceCount, 2) << c.field;
        // A disabled undo button shows that no undo copy was taken for the refused command.
        EXPECT_FALSE(p.main->BitBtn13->isEnabled()) << c.field;
        EXPECT_FALSE(p.main->model.modified) << c.field;
    }

    // A furniture at 200 pieces takes no drawer.
    for (int i = 2; i < Scene3D::kMaxPieces; ++i) {
        p.main->model.scene.AddBox(0, 0, 600 + i, 10, 10, 1);
        p.main->model.pieceNames.push_back("P");
    }
    // The front is made current again before the command runs on the full furniture.
    p.main->model.scene.current = 1;
    const Unchanged full(*p.main);
    p.WhenShown([&] { p.FillGood(); });
    p.main->Creareinteriorsertar1Click();
    EXPECT_TRUE(full.Same(*p.main));
    EXPECT_EQ(script->Messages().back(), "Mobila are prea multe piese. Nu mai pot adauga interiorul sertarului.");
    EXPECT_EQ(p.main->model.scene.pieceCount, Scene3D::kMaxPieces);
    EXPECT_FALSE(p.main->BitBtn13->isEnabled());
}

// Thicknesses too thin to cut are refused on their own field, with the size
// reason, not on the front's width or height as a board leaving the limit.
TEST(DrawerCommand, EachRefusalNamesTheFieldTyped) {
    DrawerProgram p;
    ScopedDialogScript script;
    const struct {
        // A pointer to member lets each case pick the dialog's field after the fixture has built
        // the dialog.
        QLineEdit* TCreareSertar::*field;
        const char* text;
        std::string message;
        QLineEdit* TCreareSertar::*named = nullptr; // the field the message names, when not the one typed
    } cases[] = {
        {&TCreareSertar::Edit2, "1e-320", SizeRefused("Grosime carton (jos):")},
        {&TCreareSertar::Edit2, "0.005", SizeRefused("Grosime carton (jos):")},
        {&TCreareSertar::Edit3, "1e-320", SizeRefused("Grosime laterale:")},
        {&TCreareSertar::Edit1, "0.001", SizeRefused("Adancime sertar (fara fata):")},
        {&TCreareSertar::Edit9, "1e-320", SizeRefused("Inaltime:")},
        {&TCreareSertar::Edit2, "--3", FieldRefusalMessage("Grosime carton (jos):", kNotANumber)},
        // The sides 0.005 high between the gaps and the bottom board.
        {&TCreareSertar::Edit7, "145.995",
         FieldRefusalMessage("Inaltime:", "interiorul sertarului nu incape in fata sertarului"), &TCreareSertar::Edit9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + " " + c.text);
        script->records.clear();
        const Unchanged before(*p.main);
        QLineEdit* bad = p.drawer->*c.field;
        QLineEdit* named = c.named ? p.drawer->*c.named : bad;
        bool focused = false;
        // `after` runs after OK has refused, to check that the dialog is still up with focus on
        // the named field.
        p.Make(
            [&] {
                bad->selectAll();
                QTest::keyClicks(bad, c.text);
            },
            [&] { focused = p.drawer->isVisible() && p.drawer->focusWidget() == named; }); // kept open on that field
        EXPECT_TRUE(focused);
        // Records are cleared for each case, so exactly one message is expected.
        EXPECT_EQ(script->Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(before.Same(*p.main));
        EXPECT_FALSE(p.main->BitBtn13->isEnabled());
    }
    // A gap of 1e-320 is a gap of nothing: the drawer is made, nothing stored subnormal.
    script->records.clear();
    // Only a gap is accepted at 1e-320. The scene it builds is then checked against the stored
    // size limits.
    p.Make([&] {
        p.drawer->Edit4->selectAll();
        QTest::keyClicks(p.drawer->Edit4, "1e-320");
    });
    EXPECT_TRUE(script->Messages().empty());
    ASSERT_EQ(p.main->model.scene.pieceCount, 6);
    EXPECT_TRUE(SceneWithinLimits(p.main->model.scene));
}

// "Spate": "Intre laterale" puts the back between the sides, which run the
// whole depth; "Peste laterale" lays it across their ends.
TEST(DrawerCommand, TheBackChoicePlacesTheBack) {
    DrawerProgram p;
    ScopedDialogScript script;
    EXPECT_EQ(p.drawer->RadioGroup1->ItemText(0), "Intre laterale");
    EXPECT_EQ(p.drawer->RadioGroup1->ItemText(1), "Peste laterale");
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        p.Make([&] { QTest::mouseClick(p.drawer->RadioGroup1->Button(choice), Qt::LeftButton); });
        const Furniture& f = p.main->model;
        ASSERT_EQ(f.scene.pieceCount, 6);
        ASSERT_EQ(f.pieceNames[5], "Spate sertar");
        const Scene3D::Box side = f.scene.PieceBox(3), back = f.scene.PieceBox(5);
        // Between the gaps: 564 - 20 - 20 = 524 wide, sides 16 thick.
        if (choice == 0) {
            // With choice 0 the back fits between the sides: 524 - 32 = 492. The sides run the
            // full 450 depth.
            EXPECT_DOUBLE_EQ(back.x1 - back.x0, 524 - 2 * 16);
            EXPECT_DOUBLE_EQ(side.z1 - side.z0, 450);
        } else {
            EXPECT_DOUBLE_EQ(back.x1 - back.x0, 524);
            // With choice 1 the back spans the full 524, and the sides stop 16 short, matching the
            // side thickness of Edit3.
            EXPECT_DOUBLE_EQ(side.z1 - side.z0, 450 - 16);
        }
        // In both layouts the back ends at the drawer's depth.
        EXPECT_DOUBLE_EQ(back.z1, 450);
        p.main->BitBtn13Click(); // the next choice on the same front
        // The undo must bring back exactly the two pieces, or the next choice would be built on a
        // different furniture.
        ASSERT_EQ(f.scene.pieceCount, 2);
    }
    EXPECT_TRUE(script->Messages().empty());
}

// The drawer dialog typed into as the user types: each refused thickness
// names its own field and changes nothing; the "Spate" choice places the back.
#include "model/BoxLimits.h"
#include "model/Drawer.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/RadioGroup.h"
#include "ui/Forms.h"
#include "ui/TCreareSertar.h"
#include "ui/TMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Program.h"
#include "support/ShownAnswer.h"
#include "support/Unchanged.h"

using namespace zv;

namespace {
// A 564 x 180 drawer front at (18, 600), its back face at z = 0, in a cupboard.
struct Program : TestProgram {
    Program() {
        main->model.scene.AddBox(0, 0, 0, 600, 800, 500);
        main->model.scene.AddBox(18, 600, -18, 564, 180, 18);
        main->model.pieceNames = {"Corp", "Fata sertar"};
        main->model.scene.current = 1;
        main->EnableDesignControls();
        drawer = Forms().CreareSertar;
    }
    // The dialog answered: the good sizes typed, `then` run, then its OK
    // button, and `after` run on what the button left.
    void Make(std::function<void()> then, std::function<void()> after = {}) {
        modal.answers.push_back(ShownAnswer([this, then, after] {
            const std::pair<QLineEdit*, const char*> good[] = {
                {drawer->Edit1, "450"}, {drawer->Edit10, "8"}, {drawer->Edit2, "4"},  {drawer->Edit3, "16"},
                {drawer->Edit4, "20"},  {drawer->Edit5, "20"}, {drawer->Edit6, "30"}, {drawer->Edit7, "20"}};
            for (auto [e, text] : good) {
                e->clear();
                QTest::keyClicks(e, text);
            }
            if (then) then();
            QTest::mouseClick(drawer->OkButton, Qt::LeftButton);
            if (after) after();
        }));
        main->Creareinteriorsertar1Click();
    }
    TCreareSertar* drawer;
    ScopedModalScript modal;
};

std::string SizeRefused(const char* label) { return FieldRefusalMessage(label, kSizeOutOfLimits); }
} // namespace

// Thicknesses too thin to cut are refused on their own field, with the size
// reason, not on the front's width or height as a board leaving the limit.
TEST(DrawerRefusals, EachRefusalNamesTheFieldTyped) {
    Program p;
    ScopedDialogScript script;
    const struct {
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
        p.Make(
            [&] {
                bad->selectAll();
                QTest::keyClicks(bad, c.text);
            },
            [&] { focused = p.drawer->isVisible() && p.drawer->focusWidget() == named; }); // kept open on that field
        EXPECT_TRUE(focused);
        EXPECT_EQ(script->Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(before.Same(*p.main));
        EXPECT_FALSE(p.main->BitBtn13->isEnabled());
    }
    // A gap of 1e-320 is a gap of nothing: the drawer is made, nothing stored subnormal.
    script->records.clear();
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
TEST(DrawerRefusals, TheBackChoicePlacesTheBack) {
    Program p;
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
            EXPECT_DOUBLE_EQ(back.x1 - back.x0, 524 - 2 * 16);
            EXPECT_DOUBLE_EQ(side.z1 - side.z0, 450);
        } else {
            EXPECT_DOUBLE_EQ(back.x1 - back.x0, 524);
            EXPECT_DOUBLE_EQ(side.z1 - side.z0, 450 - 16);
        }
        EXPECT_DOUBLE_EQ(back.z1, 450);
        p.main->BitBtn13Click(); // the next choice on the same front
        ASSERT_EQ(f.scene.pieceCount, 2);
    }
    EXPECT_TRUE(script->Messages().empty());
}

// The drawer command: its dialog, the interior it builds behind the current
// piece and what it refuses, driven as the user drives them.
#include "support/BoardChoice.h"
#include "support/Program.h"
#include "support/ShownAnswer.h"
#include "support/Unchanged.h"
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
    DrawerProgram() {
        QDir::setCurrent(ZV_DATA_DIR);
        main->startupFolder = ZV_DATA_DIR;
        main->model.scene.AddBox(0, 0, 0, 600, 800, 500);
        main->model.scene.AddBox(18, 600, -18, 564, 180, 18);
        main->model.pieceNames = {"Corp", "Fata sertar"};
        main->model.scene.current = 1;
        main->EnableDesignControls();
    }
    // Answers the drawer dialog after `fill`, with its OK button.
    void WhenShown(std::function<void()> fill) {
        modal.answers.push_back(ShownAnswer([this, fill] {
            if (fill) fill();
            QTest::mouseClick(drawer->OkButton, Qt::LeftButton);
        }));
    }
    void Fill(std::initializer_list<std::pair<QLineEdit*, const char*>> fields) {
        for (auto [e, text] : fields) {
            e->clear();
            QTest::keyClicks(e, text);
        }
    }
    void FillGood() {
        Fill({{drawer->Edit1, "450"},
              {drawer->Edit10, "8"},
              {drawer->Edit2, "4"},
              {drawer->Edit3, "16"},
              {drawer->Edit4, "20"},
              {drawer->Edit5, "20"},
              {drawer->Edit6, "30"},
              {drawer->Edit7, "20"}});
    }
    ~DrawerProgram() { QDir::setCurrent(previous); }
    QString previous = QDir::currentPath();
    TCreareSertar* drawer = Forms().CreareSertar;
    ScopedModalScript modal;
};

// The catalogue answered with `code` chosen, its caption kept.
std::function<int(QDialog&)> Choose(const std::string& code, std::vector<std::string>& captions) {
    return ChooseBoardCode(code, captions);
}
} // namespace

TEST(DrawerDialog, EachBoardKeepsItsOwnCode) {
    DrawerProgram p;
    ScopedDialogScript script;
    std::vector<std::string> captions;
    EXPECT_EQ(p.drawer->windowTitle(), "Creare sertar");
    for (QLineEdit* e : {p.drawer->Edit1, p.drawer->Edit10, p.drawer->Edit2, p.drawer->Edit3, p.drawer->Edit4,
                         p.drawer->Edit5, p.drawer->Edit6, p.drawer->Edit7, p.drawer->Edit8, p.drawer->Edit9})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(p.drawer->RadioGroup1->ItemIndex(), 0);

    p.modal.answers.push_back(Choose("PFL3ALB", captions));
    QTest::mouseClick(p.drawer->BitBtn16, Qt::LeftButton);
    p.modal.answers.push_back(Choose("PAL16ART", captions));
    QTest::mouseClick(p.drawer->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(captions, (std::vector<std::string>{"Selectare pfl/pal jos", "Selectare pal laterale"}));
    EXPECT_EQ(p.drawer->Panel5->toolTip(), "texturi/pfl3_alb.bmp: PFL3ALB");
    EXPECT_EQ(p.drawer->Panel8->toolTip(), "texturi/pal16_artar.jpg: PAL16ART");
    EXPECT_EQ(p.drawer->Edit2->text(), "3.00");
    EXPECT_EQ(p.drawer->Edit3->text(), "16.00");
    EXPECT_EQ(p.drawer->bottomCode, "PFL3ALB");
    EXPECT_EQ(p.drawer->sideCode, "PAL16ART");
    EXPECT_TRUE(p.drawer->Image1->isVisibleTo(p.drawer));
    EXPECT_TRUE(script->Messages().empty());

    // "Textura" changes the sides' picture only.
    FileDialogAnswer a;
    a.fileName = std::string(ZV_DATA_DIR) + "/texturi/pal18_nuc.jpg";
    script->fileAnswers.push_back(a);
    QTest::mouseClick(p.drawer->Button5, Qt::LeftButton);
    EXPECT_EQ(script->records.back().text, "Textura piesa");
    EXPECT_EQ(p.drawer->Panel8->toolTip().toStdString(), a.fileName);
    EXPECT_EQ(p.drawer->sidePicture, a.fileName);
    EXPECT_EQ(p.drawer->Panel5->toolTip(), "texturi/pfl3_alb.bmp: PFL3ALB");
}

TEST(DrawerCommand, BuildsTheInteriorBehindTheCurrentPiece) {
    DrawerProgram p;
    ScopedDialogScript script;
    std::vector<std::string> captions;
    p.modal.answers.push_back(Choose("PFL3ALB", captions));
    QTest::mouseClick(p.drawer->BitBtn16, Qt::LeftButton);
    p.modal.answers.push_back(Choose("PAL16ART", captions));
    QTest::mouseClick(p.drawer->BitBtn3, Qt::LeftButton);
    p.WhenShown([&] {
        EXPECT_EQ(p.drawer->Edit8->text(), "564");
        EXPECT_EQ(p.drawer->Edit9->text(), "180");
        p.FillGood();
        p.Fill({{p.drawer->Edit2, "4"}});
    });
    p.main->Creareinteriorsertar1Click();
    EXPECT_TRUE(script->Messages().empty()) << script->Messages().front();
    const Furniture& f = p.main->model;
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
    EXPECT_DOUBLE_EQ(bottom.x0, 18 + 20 + 16 - 8);
    EXPECT_DOUBLE_EQ(bottom.y0, 620);
    EXPECT_DOUBLE_EQ(bottom.z0, 0); // right behind the front
    EXPECT_DOUBLE_EQ(bottom.z1, 450);
    EXPECT_TRUE(f.modified);
    // One undo gives the furniture from before the drawer.
    p.main->BitBtn13Click();
    EXPECT_EQ(p.main->model.scene.pieceCount, 2);
}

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
         "Valoare invalida in campul \"Grosime laterale:\": trebuie sa fie mai mare decat 0 si cel mult 1000000 mm."},
        {"Edit8", "-564",
         "Valoare invalida in campul \"Latime:\": trebuie sa fie mai mare decat 0 si cel mult 1000000 mm."},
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
        EXPECT_EQ(script->Messages().back(), c.message) << c.field << " " << c.text;
        EXPECT_TRUE(before.Same(*p.main)) << c.field;
        EXPECT_EQ(p.main->model.scene.pieceCount, 2) << c.field;
        EXPECT_FALSE(p.main->BitBtn13->isEnabled()) << c.field;
        EXPECT_FALSE(p.main->model.modified) << c.field;
    }

    // A furniture at 200 pieces takes no drawer.
    for (int i = 2; i < Scene3D::kMaxPieces; ++i) {
        p.main->model.scene.AddBox(0, 0, 600 + i, 10, 10, 1);
        p.main->model.pieceNames.push_back("P");
    }
    p.main->model.scene.current = 1;
    const Unchanged full(*p.main);
    p.WhenShown([&] { p.FillGood(); });
    p.main->Creareinteriorsertar1Click();
    EXPECT_TRUE(full.Same(*p.main));
    EXPECT_EQ(script->Messages().back(), "Mobila are prea multe piese. Nu mai pot adauga interiorul sertarului.");
    EXPECT_EQ(p.main->model.scene.pieceCount, Scene3D::kMaxPieces);
    EXPECT_FALSE(p.main->BitBtn13->isEnabled());
}

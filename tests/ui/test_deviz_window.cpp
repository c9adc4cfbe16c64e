/*
 * Drives the estimate window ("Creare deviz") and the material list the way the user does, on
 * furnitures that the fixtures build in code. Program makes one 1000 x 18 x 500 board named "Jos"
 * with code PAL18STJ and edge band. Wardrobe adds a back, a rail and a shelf on top of it. The
 * tests click the window's buttons and read its memo, or read the message boxes that
 * ScopedDialogScript captures. The Wardrobe tests check which pieces and hardware are priced and
 * which are only named.
 */
#include "support/LocaleText.h"
#include "platform/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "ui/Forms.h"
#include "ui/TCalculareDeviz.h"
#include "ui/TMain.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Program.h"

using namespace zv;

namespace {
struct Program : TestProgram {
    Program() {
        // The expected prices and board descriptions below are those of the sample data folder set
        // here.
        main->startupFolder = ZV_DATA_DIR;
        main->model.scene.Init();
        // A 1000 x 500 face gives the 0.500 mp of the material list, since 1000 * 500 mm² = 0.5
        // m².
        main->model.scene.AddBox(0, 0, 0, 1000, 18, 500);
        main->model.pieceNames = {"Jos"};
        main->model.attrs.materialCode[0] = "PAL18STJ";
        main->model.attrs.edgeBand[0] = 1;
    }
};
} // namespace

// The list shows this board as 0.500 mp, and the estimate shows it as 0.550 mp, which is 10% more.
// The price is 0.550 x 38.50 = 21.175, shown as 21.18.
TEST(DevizWindow, EstimateOnTheSampleCatalogue) {
    Program p;
    TCalculareDeviz* d = Forms().CalculareDeviz;
    EXPECT_EQ(d->Edit1->text(), "10");
    EXPECT_EQ(d->Edit3->text(), "40");
    // The estimate is written into Memo1 only when BitBtn1 is clicked, not when the window opens.
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    const QString text = d->Memo1->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromStdString(WithSystemSeparator("PAL18STJ: 0.550 mp x 38.50 = 21.18"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Total deviz:"));
}

// A percent that doesn't parse is refused with one message, before anything is written into the
// memo.
TEST(DevizWindow, BadPercentIsRefused) {
    Program p;
    ScopedDialogScript script;
    TCalculareDeviz* d = Forms().CalculareDeviz;
    d->Edit2->setText("abc");
    QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(script->Messages(), std::vector<std::string>{"Procent invalid."});
    EXPECT_TRUE(d->Memo1->toPlainText().isEmpty());
}

TEST(DevizWindow, MaterialListShowsTheBoards) {
    Program p;
    ScopedDialogScript script;
    // The handler is called directly, and its single message box holds the whole list.
    p.main->Listamateriale1Click();
    // ASSERT stops the test before Messages()[0] is read if no message came.
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_NE(script->Messages()[0].find(
                  WithSystemSeparator("PAL18STJ (Pal melaminat stejar natur 18 mm): 1 piesa, 0.500 mp, cant 1.00 ml")),
              std::string::npos)
        << script->Messages()[0];
}

namespace {
// A wardrobe's back of 3 mm fibreboard, a hanging rail cut from chipboard,
// and a shelf whose screws were typed as -2.
struct Wardrobe : Program {
    // These three boxes become pieces 1 to 3 after "Jos", in the order of pieceNames. Spate is
    // 1184 x 2014 = 2.385 mp. The shelf is 1164 x 560 = 0.652 mp, which with Jos makes the 1.152
    // mp of PAL18STJ.
    Wardrobe() {
        main->model.scene.AddBox(8, 78, 600, 1184, 2014, 3);
        main->model.scene.AddBox(18, 1500, 300, 1164, 25, 25);
        main->model.scene.AddBox(18, 1000, 0, 1164, 18, 560);
        main->model.pieceNames = {"Jos", "Spate", "Bara umeras", "Polita"};
        main->model.attrs.materialCode[1] = "PFL3ALB";
        main->model.attrs.materialCode[2] = "PAL18STJ";
        main->model.attrs.materialCode[3] = "PAL18STJ";
        main->model.attrs.edgeBand[3] = 1;
        main->model.attrs.hardware[3].Add("SUR3.5X50", -2);
        main->model.attrs.hardware[3].Add("SUPPOL", 4);
        // Design controls are enabled so the main window's buttons can be clicked.
        main->EnableDesignControls();
    }
};
} // namespace

// "Creare deviz" as the user runs it: the back is priced, and the rail and
// the screws of no count are named under the total, never priced.
TEST(DevizWindow, TheEstimateNamesWhatItLeftOut) {
    Wardrobe p;
    // The queued lambda answers the modal dialog while it is shown, and its return value is the
    // dialog's result.
    ScopedModalScript modal;
    QString text;
    modal.answers.push_back([&](QDialog& w) {
        auto& d = static_cast<TCalculareDeviz&>(w);
        EXPECT_TRUE(d.Memo1->toPlainText().isEmpty()); // no estimate of an earlier furniture
        QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
        text = d.Memo1->toPlainText();
        return int(QDialog::Accepted);
    });
    // BitBtn15 opens CalculareDeviz modally, so the lambda above runs inside this click.
    QTest::mouseClick(p.main->BitBtn15, Qt::LeftButton);
    EXPECT_EQ(modal.shown, std::vector<std::string>{"CalculareDeviz"});
    const std::string shown = text.toStdString();
    for (const std::string& line : {
             // 2.385 mp plus 10% is 2.623 mp, and 2.623 x 9.80 = 25.71.
             WithSystemSeparator("PFL3ALB: 2.623 mp x 9.80 = 25.71; cant 0.00 ml x 0.00 = 0.00\n"),
             WithSystemSeparator("SUPPOL: 4 buc. x 0.35 = 1.40\n"),
             std::string("\n1 piesa necuprinsa:\n"
                         "  - Bara umeras (1164 x 25 x 25): bara, sina, maner sau picior "
                         "(doua dimensiuni de cel mult 50 mm)\n"),
             std::string("1 element de feronerie necuprins (cantitate 0 sau negativa):\n"
                         "  - Polita: SUR3.5X50, -2 buc.\n"),
         })
        EXPECT_NE(shown.find(line), std::string::npos) << line << "\nin:\n" << shown;
    // The whole text is searched for "-18", so that no negative amount from the screws typed as -2
    // shows up among the prices.
    EXPECT_EQ(shown.find("-18"), std::string::npos) << shown;
}

// Unlike the memo, the material list message separates a heading from its items with "\r".
TEST(DevizWindow, TheMaterialListNamesWhatItLeftOut) {
    Wardrobe p;
    ScopedDialogScript script;
    p.main->Listamateriale1Click();
    ASSERT_EQ(script->Messages().size(), 1u);
    const std::string shown = script->Messages()[0];
    for (const std::string& part : {
             // The shelf's edge band adds 1.164 ml to the 1.00 ml of Jos, giving 2.16 ml.
             WithSystemSeparator("PFL3ALB (Pfl alb 3 mm): 1 piesa, 2.385 mp, cant 0.00 ml"),
             WithSystemSeparator("PAL18STJ (Pal melaminat stejar natur 18 mm): 2 piese, 1.152 mp, cant 2.16 ml"),
             std::string("SUPPOL ("),
             std::string("1 piesa necuprinsa:\r  - Bara umeras (1164 x 25 x 25)"),
             std::string("  - Polita: SUR3.5X50, -2 buc."),
         })
        EXPECT_NE(shown.find(part), std::string::npos) << part << "\nin:\n" << shown;
}

#pragma once
// The open furniture and the main window's undo level as they were before a
// command, to show that a refused or cancelled command changed neither: the
// furniture compared whole (its file name and "modified" too), the undo copy,
// whether "&Anulare" is offered and enabled, the window's title and the "*"
// of the piece window. Same() names what changed:
//     const Unchanged before(*main);
//     ...the refused command...
//     EXPECT_TRUE(before.Same(*main));
#include "model/UndoSnapshot.h"
#include "support/ModelValues.h"
#include "ui/Forms.h"
#include "ui/TCarPies.h"
#include "ui/TMain.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

class Unchanged {
public:
    // What a command may change and still count as changing nothing.
    enum class Allow {
        Nothing,
        CurrentPiece, // a click that only chooses another piece
    };

    explicit Unchanged(const zv::TMain& m)
        : model_(std::make_unique<zv::Furniture>(m.model)), undo_(std::make_unique<zv::UndoSnapshot>(m.undo)),
          undoPossible_(m.UndoPossible()), undoEnabled_(m.BitBtn13->isEnabled()), title_(m.windowTitle().toStdString()),
          star_(Star()) {}

    ::testing::AssertionResult Same(const zv::TMain& m, Allow allow = Allow::Nothing) const {
        std::string what;
        auto add = [&](const std::string& part) { what += (what.empty() ? "" : "; ") + part; };
        if (allow == Allow::CurrentPiece && m.model.scene.current != model_->scene.current) {
            auto now = std::make_unique<zv::Furniture>(m.model);
            now->scene.current = model_->scene.current;
            if (!(*now == *model_)) add("the furniture changed: " + zv::test::Differences(*now, *model_));
        } else if (!(m.model == *model_)) {
            add("the furniture changed: " + zv::test::Differences(m.model, *model_));
        }
        if (!(m.undo == *undo_)) add("the undo copy changed");
        if (m.UndoPossible() != undoPossible_ || m.BitBtn13->isEnabled() != undoEnabled_) add("\"&Anulare\" changed");
        if (m.windowTitle().toStdString() != title_)
            add("the title changed to \"" + m.windowTitle().toStdString() + "\"");
        if (Star() != star_) add("the \"*\" of the piece window changed");
        if (what.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << what;
    }

private:
    static bool Star() {
        const zv::TCarPies* w = zv::Forms().CarPies;
        return w && w->Label11->isVisibleTo(w);
    }

    std::unique_ptr<zv::Furniture> model_;
    std::unique_ptr<zv::UndoSnapshot> undo_;
    bool undoPossible_, undoEnabled_;
    std::string title_;
    bool star_;
};

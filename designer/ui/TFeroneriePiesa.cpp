/*
 * Shows the hardware list of the scene's current piece: each stored code with its quantity, joined
 * with the description, price and picture from the hardware catalogue. FormShow titles the window,
 * checks the catalogue header and calls LoadPieceHardware, which reads the catalogue once and
 * fills the grid rows and thumbnails. The three buttons add a code (then ask its quantity), change
 * a quantity, or delete the selected entry. Each change marks the main window modified. Every
 * action looks up CurrentHardware again, so it works on whichever piece is current at that moment.
 */
#include "platform/widgets/Modal.h"
#include "TFeroneriePiesa.h"

#include "Forms.h"
#include "TFeronerie.h"
#include "TMain.h"
#include "platform/Numbers.h"

namespace zv {

namespace {
constexpr Color kGridBackground = 12713983; // light yellow
} // namespace

TFeroneriePiesa::TFeroneriePiesa(QWidget* parent) : CatalogueWindow(parent) {
    PlaceCatalogueWindow(this, "FeroneriePiesa", "Feronerie piesa");
    // Column 1 holds the code and column 6 the quantity; the other methods read rows back through
    // these two indexes.
    StringGrid1 = new CatalogueGrid({"Ncrt", "Cod", "Descriere", "Pret", "Fisier poza", "Poza", "Buc."},
                                    {37, 79, 204, 63, 296, 64, 36}, this);
    QPalette pal = StringGrid1->palette();
    pal.setColor(QPalette::Base, ToQColor(kGridBackground));
    StringGrid1->setPalette(pal);
    MakeCatalogueControls(this, {.hint1 = "Adaugare element feronerie nou in lista",
                                 .button2 = "&Modificare nr. bucati",
                                 .hint3 = "Stergere element feronerie curent din lista"});
}

// Gives null when there is no main window or the current index is not a valid piece. The pointer
// goes into attrs.hardware, so it holds only while that vector is not resized.
PieceHardware* TFeroneriePiesa::CurrentHardware() const {
    TMain* m = Forms().Main;
    if (!m) return nullptr;
    const int p = m->model.scene.current;
    if (!m->model.scene.ValidPiece(p)) return nullptr;
    return &m->model.attrs.hardware[static_cast<std::size_t>(p)];
}

// Drops every space, so " 12" becomes "12"; used on the quantity cell before it is offered for
// editing.
std::string TFeroneriePiesa::RemoveSpaces(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

void TFeroneriePiesa::FormShow() {
    std::string name;
    if (TMain* m = Forms().Main) {
        const int p = m->model.scene.current;
        // With an index outside pieceNames the name stays empty and the title reads Feronerie "".
        if (p >= 0 && p < static_cast<int>(m->model.pieceNames.size()))
            name = m->model.pieceNames[static_cast<std::size_t>(p)];
    }
    setWindowTitle(QString::fromStdString("Feronerie \"" + name + "\""));
    // The grid is emptied before the header check, so a missing catalogue leaves no rows from an
    // earlier piece.
    StringGrid1->SetEntryCount(0);
    auto header = ReadCatalogueHeader(CataloguePath(CatalogueFolder(), kFeronerieFile));
    if (!header) {
        ShowError(kCatalogueNotFound);
        return;
    }
    thumbWidth = header->thumbWidth;
    thumbHeight = header->thumbHeight;
    LoadPieceHardware();
    // Rows start at 1; the buttons treat a selected row of 0 as no selection.
    StringGrid1->SelectRow(1);
}

void TFeroneriePiesa::FormHide() { StringGrid1->FreeThumbnails(); }

void TFeroneriePiesa::FindCatalogueItem(const std::string& code, std::string& description, std::string& picture,
                                        double& price) const {
    // Cleared first, so a code missing from the catalogue yields an empty description and picture
    // and a price of 0.
    description.clear();
    picture.clear();
    price = 0;
    const int i = FindCode(catalogue_.items, code);
    if (i < 0) return;
    const FeronerieItem& it = catalogue_.items[static_cast<std::size_t>(i)];
    description = it.description;
    picture = it.picture;
    price = it.price;
}

void TFeroneriePiesa::LoadPieceHardware() {
    // The notice lives until the reset below, so any error box appears only after it is gone.
    std::optional<LoadingNotice> notice(std::in_place);
    PieceHardware* hw = CurrentHardware();
    const int k = hw ? hw->Count() : 0;
    // One reading of the catalogue serves every code of the list.
    catalogue_ = ReadFeronerieCatalogue(CataloguePath(CatalogueFolder(), kFeronerieFile));
    // When the catalogue file is not found, the thumbnail size read by FormShow is kept.
    if (catalogue_.status != CatalogueStatus::NotFound) {
        thumbWidth = catalogue_.header.thumbWidth;
        thumbHeight = catalogue_.header.thumbHeight;
    }

    std::vector<std::string> codes;
    for (int i = 0; i < k; ++i) codes.push_back(hw->At(i).code);
    // Grid row r shows hardware entry order[r-1]. The grid is sorted by code while the list keeps
    // its stored order, so the edit and delete paths find entries by code, not by row number.
    const std::vector<std::size_t> order = SortOrderByCode(codes);
    StringGrid1->SetEntryCount(k);
    std::vector<std::string> pictures;
    for (int r = 1; r <= k; ++r) {
        const HardwareEntry& e = hw->At(static_cast<int>(order[static_cast<std::size_t>(r - 1)]));
        std::string description, picture;
        double price = 0;
        FindCatalogueItem(e.code, description, picture, price);
        SetCatalogueRow(StringGrid1, r, e.code, description, price, picture);
        StringGrid1->SetCell(r, 6, CellInt(e.quantity, 4), true);
        // Pictures are collected in row order, so thumbnail i belongs to row i+1.
        pictures.push_back(picture);
    }
    StringGrid1->SizeRows(thumbWidth, thumbHeight);
    StringGrid1->SetThumbnails(BuildThumbnailStrip(pictures, thumbWidth, thumbHeight), thumbWidth, thumbHeight);
    notice.reset();
    // One message for the whole list, and only when a code was looked up.
    if (k > 0 && !catalogue_.ok()) ShowError(catalogue_.Message());
}

bool TFeroneriePiesa::SelectRowByCode(const std::string& code) {
    for (int r = 1; r <= StringGrid1->EntryCount(); ++r)
        if (SameCode(StringGrid1->Cell(r, 1), code)) {
            StringGrid1->SelectRow(r);
            return true;
        }
    return false;
}

void TFeroneriePiesa::Changed() {
    // No undo snapshot for hardware, but the furniture now needs saving.
    if (TMain* m = Forms().Main) m->SetModified(true);
}

void TFeroneriePiesa::Button1Click() {
    PieceHardware* hw = CurrentHardware();
    if (!hw) return;
    if (hw->Full()) {
        ShowWarning("Lista de feronerie a piesei este plina (" + std::to_string(kMaxHardware) + " elemente).");
        return;
    }
    TFeronerie* cat = Forms().Feronerie;
    cat->BitBtn2->show();
    if (RunModal(*cat) != QDialog::Accepted || cat->N == 0) return;
    const std::string c = StoredCode(cat->SelectedCode());
    if (c.empty()) return;
    // The duplicate check reads the grid, which mirrors the list as of the last load.
    if (SelectRowByCode(c)) {
        ShowWarning("Exista deja acest element de feronerie in lista.");
        return;
    }
    // A new code starts at 1 piece. After the reload, its row is selected and the quantity prompt
    // opens for it.
    if (!hw->Add(c, 1)) return;
    Changed();
    LoadPieceHardware();
    if (SelectRowByCode(c)) Button2Click();
}

void TFeroneriePiesa::Button2Click() {
    PieceHardware* hw = CurrentHardware();
    const int r = StringGrid1->SelectedRow();
    if (!hw || hw->Count() == 0 || r == 0) return;
    const std::string code = StringGrid1->Cell(r, 1);
    const std::string current = RemoveSpaces(StringGrid1->Cell(r, 6));
    const auto answer = InputBox(code, "Bucati feronerie:", current);
    if (!answer) return; // cancelled: the quantity stays
    const auto v = ParseInt(*answer);
    if (!v) {
        ShowError("Numar bucati feronerie invalid.");
        return;
    }
    // The row's code locates the entry, because grid order differs from list order.
    const int i = hw->Find(code);
    if (i < 0) return;
    // Entering the same count again does not mark the furniture modified.
    if (hw->At(i).quantity != *v) Changed();
    hw->At(i).quantity = *v;
    StringGrid1->SetCell(r, 6, CellInt(*v, 4), true);
}

void TFeroneriePiesa::Button3Click() {
    PieceHardware* hw = CurrentHardware();
    const int r = StringGrid1->SelectedRow();
    if (!hw || hw->Count() == 0 || r == 0) return;
    const std::string code = StringGrid1->Cell(r, 1);
    if (ShowMessage(MsgKind::Warning, "Sterg \"" + code + "\" din lista ?", MsgButtons::YesNo) == MsgResult::No) return;
    DeleteCurrentItem();
}

void TFeroneriePiesa::DeleteCurrentItem() {
    PieceHardware* hw = CurrentHardware();
    const int r = StringGrid1->SelectedRow();
    if (!hw || r == 0) return;
    const int i = hw->Find(StringGrid1->Cell(r, 1));
    if (i < 0) return;
    hw->RemoveAt(i);
    Changed();
    LoadPieceHardware();
    // Keeps the same row number, clamped to the new count: deleting row 3 of 3 selects row 2, and
    // deleting the only row selects 0.
    StringGrid1->SelectRow(std::min(r, StringGrid1->EntryCount()));
}

} // namespace zv

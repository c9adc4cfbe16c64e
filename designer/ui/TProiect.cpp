/*
 * Projection window that draws the furniture model in one of three views and lets the user move,
 * resize, select and align pieces with the mouse. Every redraw rebuilds the layout from the scene
 * through LayoutProjection with Options(), which reads the state of the controls. The mouse
 * handlers repeat that layout at the canvas size to map clicks onto pieces. A press records the
 * piece (kept 1-based in pressedPiece), the drag starting values and the edge clicked. Moves apply
 * drag edits to the main model with one undo snapshot per press, and double-clicks select a first
 * piece and then align a second one against it.
 */
#include "TProiect.h"

#include "Forms.h"
#include "TMain.h"
#include "TRedimensionarePiesa.h"
#include "model/PieceAlign.h"
#include "model/ProjectionEdit.h"
#include "platform/Launcher.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/widgets/Modal.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>

namespace zv {

namespace {
constexpr int kImageWidth = 696, kImageHeight = 566; // at the design size of 800 x 600
// Width of the control column on the right, used by LayoutControls.
constexpr int kColumnWidth = 100;

const char* const kBmpFilter = "Fisiere Bitmap (*.bmp)|*.bmp|Toate fisierele (*.*)|*.*";
const char* const kJpegFilter = "Fisiere JPEG (*.jpg)|*.jpg|Toate fisierele (*.*)|*.*";

// Both helpers assume Forms().Main is already set.
const Furniture& Model() { return Forms().Main->model; }
TMain& Main() { return *Forms().Main; }

constexpr const char* kNoPieceHere = "Nu am gasit nicio piesa.";
constexpr const char* kNoPieceOnLevel = "Nu am gasit nici o piesa pe nivelul ";
} // namespace

TProiect::TProiect(QWidget* parent) : FormBase<QDialog>(parent) {
    setObjectName("Proiect");
    setWindowTitle("Proiectie");
    resize(800, 600);
    font.family = "MS Sans Serif";
    font.pixelHeight = 11;

    // The column of controls is narrow: a small font, as the window was laid out for.
    QFont small = QDialog::font();
    small.setPointSize(8);
    setFont(small);

    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setToolTip("Deplasare piese cu buton stanga, selectare cu dublu click");
    Image1->setGeometry(0, 0, kImageWidth, kImageHeight);
    Image1->FitCanvas();

    auto button = [this](const char* name, const char* text, void (TProiect::*handler)()) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // A null handler gives a button with no connection.
        if (handler) connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    auto check = [this](const char* name, const char* text, bool on, const char* hint, void (TProiect::*handler)()) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(name);
        c->setChecked(on);
        c->setToolTip(hint);
        // Connected to clicked, not toggled, so setChecked in code triggers no redraw.
        connect(c, &QCheckBox::clicked, this, [this, handler] { (this->*handler)(); });
        return c;
    };
    auto spin = [this](const char* name, int value) {
        auto* s = new QSpinBox(this);
        s->setObjectName(name);
        // Spin values run from 1 to 9.
        s->setRange(1, 9);
        s->setValue(value);
        return s;
    };
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };

    RadioGroup1 = new RadioGroup("Proiectie", {"Jos", "Fata", "Dreapta"}, this);
    RadioGroup1->setObjectName("RadioGroup1");
    RadioGroup1->SetItemIndex(1);
    RadioGroup1->onClick = [this] { RadioGroup1Click(); };
    Button1 = button("Button1", "&Font", &TProiect::Button1Click);
    Button1->setToolTip("Setarea caracteristicilor de afisare a cotelor si denumirilor pieselor");
    CheckBox1 = check("CheckBox1", "Afis. &denumiri", false, "Afisare denumiri piese", &TProiect::CheckBox1Click);
    CheckBox2 = check("CheckBox2", "Afisare &cote", true, "Afisare cote piese", &TProiect::CheckBox2Click);
    CheckBox3 = check("CheckBox3", "Afis. &sarmos", false, "Afisare piese umplute sau goale (sarmos)",
                      &TProiect::CheckBox3Click);
    CheckBox4 = check("CheckBox4", "Afis. &decupat", true, "Afisare piese cu model de decupare",
                      &TProiect::CheckBox4Click);
    Label2 = label("Label2", "Nivel select:");
    SpinEdit4 = spin("SpinEdit4", 1);
    // The level selector is enabled only by CheckBox3Click when wireframe is on, because
    // Image1MouseDown reads it only then.
    Label2->setEnabled(false);
    SpinEdit4->setEnabled(false);
    Label4 = label("Label4", "Linii cote:");
    SpinEdit1 = spin("SpinEdit1", 3);
    Label5 = label("Label5", "Col. cote:");
    SpinEdit2 = spin("SpinEdit2", 2);
    // valueChanged also fires on setValue from code, and SpinEdit1Change and SpinEdit2Change
    // redraw only while figures are shown.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    Button5 = button("Button5", "&Salvare &JPG", &TProiect::Button5Click);
    Button5->setToolTip("Salvarea desen in fisier JPEG");
    Button4 = button("Button4", "&Salvare &BMP", &TProiect::Button4Click);
    Button4->setToolTip("Salvarea desen in fisier Bitmap");
    RadioGroup2 = new RadioGroup("Translat./Redim.", {"Verticala", "Orizontala"}, this);
    RadioGroup2->setObjectName("RadioGroup2");
    RadioGroup2->SetItemIndex(0);
    Label1 = label("Label1", "Pas (mm):");
    // Under the picture: what the figures could not show.
    Label3 = label("Label3", "");
    {
        QPalette red = Label3->palette();
        red.setColor(QPalette::WindowText, Qt::red);
        Label3->setPalette(red);
    }
    // Drag step in mm, parsed on each mouse move.
    Edit3 = new QLineEdit("1", this);
    Edit3->setObjectName("Edit3");
    RadioGroup2->onClick = [this] { RadioGroup2Click(); };
    Button2 = button("Button2", "Piesa &noua", &TProiect::Button2Click);
    Button3 = button("Button3", "S&terge piesa", &TProiect::Button3Click);
    // Disabled until Select receives a piece.
    Button3->setEnabled(false);
    Button7 = button("Button7", "&Dimensiuni piese", &TProiect::Button7Click);
    Button6 = button("Button6", "&Anulare", &TProiect::Button6Click);
    Image1->onMouseDown = [this](const PictureBox::MouseArgs& a) { Image1MouseDown(a); };
    Image1->onMouseMove = [this](const PictureBox::MouseArgs& a) { Image1MouseMove(a); };
    Image1->onMouseUp = [this](const PictureBox::MouseArgs& a) { Image1MouseUp(a); };
    Image1->onDoubleClick = [this](const PictureBox::MouseArgs& a) { Image1DblClick(a); };
    // Single-shot timer that delays a "no piece" warning by the double-click interval.
    pressWarning_ = new QTimer(this);
    pressWarning_->setSingleShot(true);
    connect(pressWarning_, &QTimer::timeout, this, [this] { ShowWarning(pendingWarning_); });
    LayoutControls();
}

void TProiect::LayoutControls() {
    // At the design size of 800 x 600 the image is 800-100-4 = 696 wide and 600-34 = 566 high,
    // which matches kImageWidth and kImageHeight; the 34 px strip below holds Label3. std::max
    // keeps both sizes positive on a tiny window.
    const int x = width() - kColumnWidth - 2, w = kColumnWidth;
    Image1->setGeometry(0, 0, std::max(1, width() - kColumnWidth - 4), std::max(1, height() - 34));
    Label3->setGeometry(4, Image1->height() + 6, Image1->width() - 4, 22);
    int y = 4;
    auto place = [&](QWidget* c, int h) {
        c->setGeometry(x, y, w, h);
        y += h + 3;
    };
    place(RadioGroup1, 70);
    place(Button1, 24);
    place(CheckBox1, 18);
    place(CheckBox2, 18);
    place(CheckBox3, 18);
    place(CheckBox4, 18);
    // The labels take the width of the widest, so no text is cut and the fields line up.
    int labelWidth = 0;
    for (const QLabel* l : {Label2, Label4, Label5, Label1})
        labelWidth = std::max(labelWidth, l->fontMetrics().horizontalAdvance(l->text()) + 4);
    // Capped at w-32 = 68 px, so each field keeps at least 32 px.
    labelWidth = std::min(labelWidth, w - 32);
    auto pair = [&](QLabel* l, QWidget* c) {
        l->setGeometry(x, y + 3, labelWidth, 16);
        c->setGeometry(x + labelWidth, y, w - labelWidth, 22);
        // Each row is a 22 px field plus a 3 px gap.
        y += 25;
    };
    pair(Label2, SpinEdit4);
    pair(Label4, SpinEdit1);
    pair(Label5, SpinEdit2);
    place(Button5, 24);
    place(Button4, 24);
    place(RadioGroup2, 52);
    pair(Label1, Edit3);
    place(Button2, 24);
    place(Button3, 24);
    place(Button7, 24);
    place(Button6, 24);
}

void TProiect::resizeEvent(QResizeEvent* e) {
    FormBase<QDialog>::resizeEvent(e);
    LayoutControls();
    // The picture follows the image's size.
    Image1->FitCanvas();
    // A hidden window skips the redraw, because FormShow redraws on showing.
    if (isVisible()) RedrawProjection();
}

ProjectionOptions TProiect::Options() const {
    ProjectionOptions o;
    o.view = ProjectionView;
    o.names = CheckBox1->isChecked();
    o.figures = CheckBox2->isChecked();
    o.wireframe = CheckBox3->isChecked();
    o.cutouts = CheckBox4->isChecked();
    o.rows = ClampFigureLines(SpinEdit1->value());
    o.columns = ClampFigureLines(SpinEdit2->value());
    o.selected = selectedPiece;
    o.half = highlightedHalf;
    // Any index other than 1, including -1, counts as vertical.
    o.vertical = RadioGroup2->ItemIndex() != 1;
    o.font = font;
    return o;
}

// The layout is rebuilt by every drawing, so projecting is drawing.
void TProiect::ProjectPieces() {
    // Updates the layout only, without painting; stale indices are dropped first so Options()
    // names no deleted piece.
    DropStaleSelection();
    picture = LayoutProjection(Model().scene, Options(), Image1->width(), Image1->height());
}

void TProiect::RedrawProjection() {
    const Furniture& f = Model();
    DropStaleSelection();
    const ProjectionOptions o = Options();
    Image1->FitCanvas();
    // Laid out at the canvas size, the same size Image1MouseDown uses, so clicks map onto the
    // drawn rectangles.
    picture = LayoutProjection(f.scene, o, Image1->canvas().Width(), Image1->canvas().Height());
    PaintProjection(Image1->canvas(), f, picture, o, contours);
    Image1->update();
    Label3->setText(QString::fromStdString(FigureNotice(picture, o.figures)));
    // Messages after painting, each file's once per showing.
    for (const auto& m : contours.TakeMessages()) {
        // The key joins file and text with a newline, and a failed insert means the message was
        // already shown; FormShow clears told_.
        if (!told_.insert(m.file + '\n' + m.message.text).second) continue;
        ShowMessage(m.message.kind, m.message.text);
    }
}

void TProiect::FormShow() {
    // Centres the window on the primary screen's available area when there is one.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
    Button6->setEnabled(false);
    SpinEdit4->setValue(1);
    ClearSelection();
    drag.undoTaken = false;
    told_.clear();
    RadioGroup1->SetItemIndex(ProjectionView);
    Image1->FitCanvas();
    RedrawProjection();
}

void TProiect::RadioGroup1Click() {
    Select(-1);
    // Piece rectangles differ per view, so the selection is dropped; the clamp maps -1 to 0.
    ProjectionView = std::clamp(RadioGroup1->ItemIndex(), 0, 2);
    RedrawProjection();
}

void TProiect::CheckBox1Click() { RedrawProjection(); }
void TProiect::CheckBox2Click() { RedrawProjection(); }
void TProiect::CheckBox4Click() { RedrawProjection(); }
void TProiect::CheckBox3Click() {
    RedrawProjection();
    Label2->setEnabled(CheckBox3->isChecked());
    SpinEdit4->setEnabled(CheckBox3->isChecked());
}
void TProiect::SpinEdit1Change() {
    if (CheckBox2->isChecked()) RedrawProjection();
}
void TProiect::SpinEdit2Change() {
    if (CheckBox2->isChecked()) RedrawProjection();
}

void TProiect::Button1Click() {
    // A cancelled font dialog keeps the old font but still redraws.
    if (auto chosen = Dialogs().Font(font)) font = *chosen;
    RedrawProjection();
}

void TProiect::Button5Click() { SavePictureAs(PictureKind::Jpeg); }
void TProiect::Button4Click() { SavePictureAs(PictureKind::Bmp); }

void TProiect::SavePictureAs(PictureKind kind) {
    FileDialogRequest r;
    const bool jpeg = kind == PictureKind::Jpeg;
    r.title = jpeg ? kProjectionJpegTitle : kProjectionBmpTitle;
    r.filter = jpeg ? kJpegFilter : kBmpFilter;
    r.defaultExt = jpeg ? "jpg" : "bmp";
    r.initialDir = Forms().Main->startupFolder;
    // The preview gives an empty image when the file cannot be loaded.
    r.preview = [](const std::string& path) {
        QImage img;
        return LoadPicture(path, img).ok ? img : QImage();
    };
    const auto answer = Dialogs().SaveFile(r); // asks before an existing file is replaced
    if (!answer || answer->fileName.empty()) return;
    // The button decides the format, whatever the name ends with.
    const QImage& img = Image1->canvas().Image();
    const PictureResult saved = jpeg ? SaveJpeg(answer->fileName, img) : SaveBmp(answer->fileName, img);
    if (!saved.ok) {
        ShowError(saved.error);
        return;
    }
    // The saved file is handed to the outer program; a start failure is not reported.
    StartOuterProgram(OuterProgram::Paint, {answer->fileName});
}

} // namespace zv

namespace zv {

// ---------------------------------------------------------------- mouse editing

void TProiect::Reproject() { RedrawProjection(); }

void TProiect::Select(int piece) {
    selectedPiece = piece;
    // "S&terge piesa" deletes the piece shown selected: only while there is one.
    Button3->setEnabled(piece >= 0);
}

void TProiect::ClearSelection() {
    Select(-1);
    // selectedPiece and secondPiece are 0-based, while pressedPiece and lastClickedPiece are
    // 1-based; -1 means none for all four.
    secondPiece = pressedPiece = lastClickedPiece = -1;
}

void TProiect::DropStaleSelection() {
    // The 1-based pair stays valid up to n. For example, with n = 3, pressedPiece 3 is piece 2 and
    // is kept, while 4 is dropped.
    const int n = Model().scene.pieceCount;
    if (selectedPiece >= n) Select(-1);
    if (secondPiece >= n) secondPiece = -1;
    if (pressedPiece > n) pressedPiece = -1;
    if (lastClickedPiece > n) lastClickedPiece = -1;
}

void TProiect::Image1MouseDown(const PictureBox::MouseArgs& a) {
    // A value of 1 or more means a press is still open.
    if (pressedPiece >= 1) {
        // Another button during a press belongs to it. With no other button
        // held, the release of the last press never came (a message box
        // took it): that press ends here.
        if ((a.buttons & ~Qt::MouseButtons(a.button)) != Qt::NoButton) return;
        EndPress();
    }
    // A click that is not the second of a double-click: the last one's warning is dropped.
    pressWarning_->stop();
    const Scene3D& scene = Model().scene;
    // Shift at press time chooses the alignment mode that AlignSelected reads later.
    drag.mode = a.modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0;
    Image1->FitCanvas();
    const ProjectionOptions o = Options();
    // The same fit as the drawing.
    const ProjectionPicture p = LayoutProjection(scene, o, Image1->canvas().Width(), Image1->canvas().Height());
    // A failed or zero fit leaves a small positive scale instead of zero.
    drag.scale = p.fit.ok && p.fit.scale > 0 ? p.fit.scale : 0.001;
    drag.mouseX = a.x;
    drag.mouseY = a.y;
    // Reset before the hit test, so a click on nothing starts no drag.
    pressedPiece = -1;
    const std::vector<int> hits = PiecesUnderPoint(scene, p, o.view, a.x, a.y);
    if (hits.empty()) {
        WarnUnlessDoubleClick(kNoPieceHere);
        return;
    }
    int level = 1;
    if (o.wireframe) {
        const QString text = SpinEdit4->text();
        // Text that does not parse counts as level 1.
        level = ParseInt(text.trimmed().toStdString()).value_or(1);
        if (level < 1 || level > static_cast<int>(hits.size())) {
            WarnUnlessDoubleClick(kNoPieceOnLevel + text.toStdString() + ".");
            return;
        }
    }
    // The level picks the nth piece under the point. For example, level 2 with three hits takes
    // hits[1]; without wireframe it is always the first hit.
    const int piece = hits[static_cast<std::size_t>(level - 1)];
    const auto k = static_cast<std::size_t>(piece);
    pressedPiece = piece + 1;
    edgeAtPress = EdgeAtPoint(p.rects[k], o.vertical, a.x, a.y);
    // The highlighted half follows the press only while nothing is selected, so the first piece's
    // half stays marked while a second piece is chosen.
    if (selectedPiece < 0) highlightedHalf = edgeAtPress;
    // Start position and size are stored at press time, and every move is computed from them, not
    // from the previous move.
    drag.hStart = PieceMinimum(scene, piece, ViewHorizontalAxis(o.view));
    drag.vStart = PieceMinimum(scene, piece, ViewVerticalAxis(o.view));
    drag.widthAtPress = p.layout.width[k];
    drag.heightAtPress = p.layout.height[k];
}

void TProiect::Image1MouseMove(const PictureBox::MouseArgs& a) {
    if (pressedPiece < 1) return;
    // Only the left button drags; other buttons change nothing and take no snapshot.
    if (!a.buttons.testFlag(Qt::LeftButton)) return;
    TMain& m = Main();
    ProjectionDragEdit d;
    d.piece = pressedPiece - 1;
    d.view = ProjectionView;
    d.vertical = RadioGroup2->ItemIndex() != 1;
    d.resize = a.modifiers.testFlag(Qt::ShiftModifier);
    d.hStart = drag.hStart;
    d.vStart = drag.vStart;
    d.widthAtPress = drag.widthAtPress;
    d.heightAtPress = drag.heightAtPress;
    const double step = DragStep(ParseField(Edit3->text().toStdString()));
    // Pointer offsets since the press are turned into whole steps at the press's scale.
    d.dh = WholeSteps(a.x - drag.mouseX, drag.scale, step);
    d.dv = WholeSteps(a.y - drag.mouseY, drag.scale, step);
    // A shaking click changes nothing and keeps the one undo level.
    if (drag.stopped || !DragChanges(m.model, d)) return;
    // A box past the limit: the piece stays where the drag last put it, and
    // the rest of this press changes nothing, so the user is told once.
    if (const std::string why = CheckProjectionDrag(m.model, d); !why.empty()) {
        drag.stopped = true;
        ShowWarning(why);
        return;
    }
    const auto change = [&] { return ApplyProjectionDrag(m.model, d); };
    // The first change of a press takes the undo snapshot through ApplyEdit; later ones use
    // ContinueEdit, so the whole drag is one undo step.
    if (drag.undoTaken) {
        m.ContinueEdit(change);
    } else {
        drag.undoTaken = true;
        m.ApplyEdit(change);
        SnapshotTaken();
    }
    Reproject();
}

void TProiect::Image1MouseUp(const PictureBox::MouseArgs&) { EndPress(); }

// A press on no piece says so once it is clear that no double-click follows:
// a double-click there ends the selection, and a message box would take its
// second click.
void TProiect::WarnUnlessDoubleClick(const std::string& text) {
    pendingWarning_ = text;
    pressWarning_->start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool TProiect::WarningWaiting() const { return pressWarning_->isActive(); }

void TProiect::EndPress() {
    drag.undoTaken = false;
    drag.stopped = false;
    // Keeps the 1-based piece of this press for Image1DblClick, which has no press of its own.
    lastClickedPiece = pressedPiece;
    pressedPiece = -1;
}

// The double-click comes after the press and release of its first click and
// in place of the second press: it starts no press of its own.
void TProiect::Image1DblClick(const PictureBox::MouseArgs&) {
    pressWarning_->stop();
    TMain& m = Main();
    DropStaleSelection();
    secondPiece = -1;
    // Becomes 0-based; it is -1 or -2 when the last press hit no piece.
    const int clicked = lastClickedPiece - 1;
    // Three cases: with no selection and a piece clicked, that piece is selected and made current.
    // With a selection and a different piece clicked, that piece becomes the second and is
    // aligned. Otherwise, such as a click on nothing or on the selected piece, the selection is
    // cleared.
    if (selectedPiece < 0 && lastClickedPiece >= 1) {
        Select(clicked);
        m.model.scene.current = clicked;
        m.RefreshPieceWindow();
        // The edge recorded by the first click's press.
        firstEdge = edgeAtPress;
        RedrawProjection();
    } else if (selectedPiece >= 0 && lastClickedPiece >= 1 && clicked != selectedPiece) {
        secondPiece = clicked;
        secondEdge = edgeAtPress;
    } else {
        Select(-1);
        RedrawProjection();
    }
    if (secondPiece >= 0) AlignSelected();
}

void TProiect::AlignSelected() {
    TMain& m = Main();
    // The axis comes from the view and the Translat./Redim. choice, and drag.mode is 1 when Shift
    // was held at the last press.
    const Axis axis = DragAxis(ProjectionView, RadioGroup2->ItemIndex() != 1);
    const TangentEdit t = ProjectionAlignment(selectedPiece, secondPiece, axis, firstEdge, secondEdge, drag.mode == 1);
    // Refused before the snapshot: the one undo level survives.
    if (const std::string why = CheckTangent(m.model, t); !why.empty()) {
        ShowWarning(why);
    } else {
        m.ApplyEdit([&] { return AlignTangent(m.model, t); });
        SnapshotTaken();
    }
    // The selection is cleared whether the alignment was applied or refused.
    ClearSelection();
    Reproject();
}

void TProiect::RadioGroup2Click() {
    Select(-1);
    // No red half may stay without a selection.
    RedrawProjection();
}

void TProiect::Button2Click() {
    Main().BitBtn4Click();
    Reproject();
}

void TProiect::Button3Click() {
    TMain& m = Main();
    DropStaleSelection();
    // The piece shown selected is deleted, whatever piece became current since.
    if (!m.model.scene.ValidPiece(selectedPiece)) return;
    m.model.scene.current = selectedPiece;
    m.RefreshPieceWindow();
    const int before = m.model.scene.pieceCount;
    m.BitBtn5Click();
    // The selection is cleared only when the piece count actually fell.
    if (m.model.scene.pieceCount < before) ClearSelection();
    Reproject();
}

void TProiect::Button7Click() {
    // The dialog takes the undo snapshot at the first size it applies.
    RunModal(*Forms().RedimensionarePiesa);
    Reproject();
}

void TProiect::Button6Click() {
    Button6->setEnabled(false);
    TMain& m = Main();
    // The button is disabled first, then one undo runs if the main window allows it.
    if (m.UndoPossible()) m.BitBtn13Click();
    Reproject();
}

void TProiect::FormHide() {
    // A press whose release never came ends with the window, and its warning too.
    pressWarning_->stop();
    drag.undoTaken = false;
    drag.stopped = false;
    pressedPiece = -1;
    TMain* m = Forms().Main;
    if (!m) return;
    Scene3D& s = m->model.scene;
    // Drags changed piece positions, so every object centre and the model centre are recomputed
    // before the main view is refreshed.
    for (int i = 0; i < s.pieceCount; ++i) s.UpdateObjectCentre(i);
    s.UpdateModelCentre();
    m->ShowModelChange({});
}

} // namespace zv

/*
 * The tool window that shows and edits the current piece of the main window's model: material,
 * texture flags, sizes and position, edge banding, contour model file, hatching and hardware.
 * Edits go through the main window's ApplyEdit or ContinueEdit, and the main window's
 * RefreshPieceWindow writes the controls back. Typing in a size or position field opens a run: the
 * first accepted keystroke starts an edit run and may take the undo snapshot, later keystrokes
 * continue it, and leaving with a refused text takes the whole run back. A file watcher with a
 * settle timer, plus showing and activation, compare the preview file's disk state with what was
 * drawn and ask for a refresh when they differ.
 */
#include "TCarPies.h"

#include "CatalogueGrid.h"
#include "Forms.h"
#include "TFeroneriePiesa.h"
#include "TMain.h"
#include "TPalPfl.h"
#include "model/PieceEdit.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/widgets/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>

namespace zv {

namespace {
// The fixed client size in pixels; Panel1 and the lower controls are laid out across this 120 px
// width.
constexpr int kClientWidth = 120, kClientHeight = 545;
} // namespace

TCarPies::TCarPies(QWidget* parent) : FormBase<QDialog>(parent) {
    setObjectName("CarPies");
    setWindowTitle("Caract. piesa curenta");
    setWindowFlag(Qt::Tool);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(kClientWidth, kClientHeight);
    {
        // A narrow window: a small font keeps every caption inside it.
        QFont small = font();
        small.setPointSize(8);
        setFont(small);
    }
    BuildControls();
    // The model may be edited in another program while it is shown here.
    modelWatch_ = new QFileSystemWatcher(this);
    modelSettle_ = new QTimer(this);
    modelSettle_->setSingleShot(true);
    // Each watcher signal restarts the single-shot timer, so a file written in several steps is
    // checked once, 150 ms after the last signal.
    modelSettle_->setInterval(150);
    connect(modelSettle_, &QTimer::timeout, this, [this] { CheckPreviewFile(); });
    connect(modelWatch_, &QFileSystemWatcher::fileChanged, modelSettle_, qOverload<>(&QTimer::start));
    connect(modelWatch_, &QFileSystemWatcher::directoryChanged, modelSettle_, qOverload<>(&QTimer::start));
}

TCarPies::~TCarPies() = default;

void TCarPies::BuildControls() {
    auto label = [](QWidget* parent, const char* name, const char* text, QRect r) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(name);
        l->setGeometry(r);
        return l;
    };
    auto button = [this](QWidget* parent, const char* name, const char* text, const char* hint, QRect r,
                         void (TCarPies::*handler)()) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setGeometry(r);
        // The clicked signal calls the given member handler on this window.
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    auto check = [this](QWidget* parent, const char* name, const char* text, const char* hint, QRect r,
                        void (TCarPies::*handler)()) {
        auto* c = new QCheckBox(text, parent);
        c->setObjectName(name);
        c->setToolTip(hint);
        c->setGeometry(r);
        // QCheckBox::clicked fires on the user's click but not on setChecked, so a refresh that
        // sets the box creates no edit.
        connect(c, &QCheckBox::clicked, this, [this, handler] { (this->*handler)(); });
        return c;
    };

    Label11 = label(this, "Label11", "*", QRect(3, 0, 20, 12));
    {
        QFont f = Label11->font();
        f.setPixelSize(9);
        f.setBold(true);
        Label11->setFont(f);
        QPalette pal = Label11->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label11->setPalette(pal);
    }
    Label11->setVisible(false);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setToolTip("Caracteristici piesa curenta");
    Panel1->setGeometry(0, 12, kClientWidth, 318);

    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    ComboBox2->setToolTip("Selectarea unei piese");
    ComboBox2->setGeometry(3, 3, 114, 22);
    // Only the user's choice changes the current piece; filling the list does not.
    connect(ComboBox2, &QComboBox::activated, this, [this](int) { ComboBox2Change(); });

    BitBtn17 = button(Panel1, "BitBtn17", "&Redenumire piesa", "Redenumirea piesei curente", QRect(3, 28, 114, 24),
                      &TCarPies::BitBtn17Click);
    BitBtn16 = button(Panel1, "BitBtn16", "Material piesa", "Setarea culorii piesei", QRect(3, 55, 60, 53),
                      &TCarPies::BitBtn16Click);

    Panel8 = new QFrame(Panel1);
    Panel8->setObjectName("Panel8");
    Panel8->setFrameShape(QFrame::Panel);
    Panel8->setFrameShadow(QFrame::Sunken);
    Panel8->setToolTip("Setarea culorii piesei");
    Panel8->setAutoFillBackground(true);
    Panel8->setGeometry(65, 55, 53, 53);
    Image2 = new PictureBox(Panel8);
    Image2->setObjectName("Image2");
    Image2->setGeometry(2, 2, 49, 49);
    Image2->stretch = true;
    Image2->setVisible(false);

    CheckBox3 = check(Panel1, "CheckBox3", "Repet", "Aplicarea textura repetata", QRect(2, 111, 55, 18),
                      &TCarPies::CheckBox3Click);
    // "Repet" starts checked; FormShow sets it from the current piece.
    CheckBox3->setChecked(true);
    CheckBox1 = check(Panel1, "CheckBox1", "Rot text", "Rotire textura", QRect(57, 111, 63, 18),
                      &TCarPies::CheckBox1Click);

    // Four parallel tables indexed by k = panel*3 + row: 0 to 2 are the sizes along X, Y, Z in
    // Panel6, and 3 to 5 the position in Panel7; for example k = 4 is "Poz. Y:", Edit5, Label7 and
    // Edit5Change.
    QLineEdit** edits[6] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    QLabel** labels[6] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    const char* texts[6] = {"Lat.:", "Inalt.:", "Adanc:", "Poz. X:", "Poz. Y:", "Poz. Z:"};
    void (TCarPies::*changes[6])() = {&TCarPies::Edit1Change, &TCarPies::Edit2Change, &TCarPies::Edit3Change,
                                      &TCarPies::Edit4Change, &TCarPies::Edit5Change, &TCarPies::Edit6Change};
    for (int panel = 0; panel < 2; ++panel) {
        auto* p = new QFrame(Panel1);
        p->setObjectName(panel == 0 ? "Panel6" : "Panel7");
        p->setFrameShape(QFrame::StyledPanel);
        p->setToolTip(panel == 0 ? "Dimensiuni piesa curenta" : "Pozitie piesa curenta");
        // Panel6 sits at y 132 and Panel7 at 132 + 76 = 208; each row inside is 23 px below the
        // previous one.
        p->setGeometry(2, 132 + panel * 76, 116, 74);
        (panel == 0 ? Panel6 : Panel7) = p;
        for (int row = 0; row < 3; ++row) {
            const int k = panel * 3 + row;
            *labels[k] = label(p, QString("Label%1").arg(k + 3).toLatin1().constData(), texts[k],
                               QRect(4, 4 + row * 23, 42, 20));
            auto* e = new QLineEdit("0", p);
            e->setObjectName(QString("Edit%1").arg(k + 1));
            e->setGeometry(46, 3 + row * 23, 66, 21);
            // What the user types, not what the refresh writes, drives the model.
            connect(e, &QLineEdit::textEdited, this, [this, h = changes[k]] { (this->*h)(); });
            // The window filters each field's events to catch leaving the field and Escape.
            e->installEventFilter(this);
            *edits[k] = e;
            // fields_ holds the same pointers as Edit1 to Edit6, indexed by k for the typing code.
            fields_[k] = e;
        }
    }

    Label1 = label(Panel1, "Label1", "Cant:", QRect(4, 288, 30, 22));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(34, 288, 83, 22);
    // The order of kEdgeBandTexts sets the combo index, which ComboBox1Change passes on as the
    // edge-band code.
    for (const char* t : kEdgeBandTexts) ComboBox1->addItem(t);
    connect(ComboBox1, &QComboBox::activated, this, [this](int) { ComboBox1Change(); });

    Label2 = label(this, "Label2", "Nume fisier", QRect(2, 333, 116, 16));
    {
        QPalette pal = Label2->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label2->setPalette(pal);
    }
    Image1 = new PictureBox(this);
    Image1->setObjectName("Image1");
    Image1->setToolTip("Dati click stanga pentru a modifica/crea conturul de decupare, click dreapta pentru a "
                       "elimina conturul");
    Image1->setGeometry(2, 350, 116, 116);
    Image1->FitCanvas();
    // The preview canvas is fitted to the box and cleared to white before any model is drawn.
    Image1->canvas().Clear(0xFFFFFF);
    // The left button goes to contour drawing; any other button can remove the model.
    Image1->onMouseDown = [this](const PictureBox::MouseArgs& a) { Image1MouseDown(a); };

    Button1 = button(this, "Button1", "Rot", "Rotatie model cu 90 de grade", QRect(2, 469, 38, 23),
                     &TCarPies::Button1Click);
    Button2 = button(this, "Button2", "Sim", "Simetricul modelului", QRect(41, 469, 38, 23), &TCarPies::Button2Click);
    Button3 = button(this, "Button3", "Fata", "Fata piesei pe care se aplica modelul", QRect(80, 469, 38, 23),
                     &TCarPies::Button3Click);
    Button4 = button(this, "Button4", "Fisier", "Incarcarea unui model din fisier", QRect(2, 495, 50, 23),
                     &TCarPies::Button4Click);
    {
        QFont f = Button4->font();
        f.setBold(true);
        Button4->setFont(f);
    }
    Button6 = button(this, "Button6", "Feroner&ie", "Feronerie pentru piesa curenta", QRect(54, 495, 64, 23),
                     &TCarPies::Button6Click);
    // Code sets "&Hasura" too (start-up, open, full window): the fill style follows it.
    CheckBox2 = new QCheckBox("&Hasura", this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setToolTip("Afisarea piesei curente hasurata");
    CheckBox2->setGeometry(4, 522, 112, 20);
    CheckBox2->setChecked(true);
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool) { CheckBox2Click(); });
}

bool TCarPies::FileOnDisk(const std::string& name) {
    // An empty name, a missing path or a directory all count as no file.
    return !name.empty() && QFileInfo(QString::fromStdString(name)).isFile();
}

TMain* TCarPies::Main() const { return Forms().Main; }

int TCarPies::Piece() const {
    const TMain* m = Main();
    if (!m) return -1;
    const int c = m->model.scene.current;
    // Gives -1 without a main window or when the current index is not a valid piece; every caller
    // checks c < 0 before indexing the per-piece attributes.
    return m->model.scene.ValidPiece(c) ? c : -1;
}

void TCarPies::FormShow() {
    // ShowCount counts every showing; only the first one moves the window.
    ++ShowCount;
    BitBtn16->setText("Selectare\nmaterial\npiesa");
    if (const int c = Piece(); c >= 0) {
        const PiesaAttributes& a = Main()->model.attrs;
        // The per-piece flags are numbers, with any nonzero value meaning on; setChecked here
        // emits no clicked, so no edit follows.
        CheckBox1->setChecked(a.textureRotated[static_cast<std::size_t>(c)] != 0);
        CheckBox3->setChecked(a.textureRepeated[static_cast<std::size_t>(c)] != 0);
    }
    // A preview that is out of date with its file asks for a refresh while the window is being
    // shown.
    CheckPreviewFile();
    // Only the first showing places the window, at the main window's top right corner.
    if (ShowCount != 1) return;
    // x is the main window's right edge minus this width minus 25: a main window at x 100 and 1000
    // wide gives 100 + 1000 - 120 - 25 = 955.
    if (TMain* m = Main()) move(m->x() + m->width() - width() - 25, m->y());
}

void TCarPies::FormActivate() { CheckPreviewFile(); }

// Stamp and size stay -1 when the name is empty, stat fails or the path is not a regular file. The
// stamp is the modification time in nanoseconds: 5 s and 250 ns give 5000000250.
TCarPies::FileState TCarPies::StateOf(const std::string& file) {
    FileState st;
    st.file = file;
    struct stat info {};
    if (!file.empty() && ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
        st.stamp = static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
        st.size = static_cast<long long>(info.st_size);
    }
    return st;
}

void TCarPies::PreviewDrawnFrom(const std::string& file) {
    // The state recorded here is what CheckPreviewFile compares against.
    preview_ = StateOf(file);
    // The folder too: a program may save by writing a new file over the old one.
    QStringList paths;
    if (!file.empty()) {
        const QFileInfo info(QString::fromStdString(file));
        // The folder is watched when it exists, the file only when it is a regular file.
        if (info.absoluteDir().exists()) paths << info.absolutePath();
        if (info.isFile()) paths << info.absoluteFilePath();
    }
    QStringList watched = modelWatch_->files() + modelWatch_->directories();
    std::sort(paths.begin(), paths.end());
    std::sort(watched.begin(), watched.end());
    // The lists are compared sorted, so the watcher is rebuilt only when the set of paths changes;
    // otherwise every old path is removed and the new set is added.
    if (paths == watched) return;
    if (!watched.isEmpty()) modelWatch_->removePaths(watched);
    if (!paths.isEmpty()) modelWatch_->addPaths(paths);
}

void TCarPies::CheckPreviewFile() {
    TMain* m = Main();
    const int c = Piece();
    // Nothing when hidden, without a piece or without a main window; FormShow and FormActivate
    // call this again later.
    if (!m || c < 0 || !isVisible()) return;
    // Any difference in name, stamp or size, including the file appearing or vanishing, asks the
    // main window for a refresh.
    if (StateOf(m->model.attrs.modelFile[static_cast<std::size_t>(c)]) != preview_) m->RefreshPieceWindow();
}

void TCarPies::RefreshStarted() {
    // During ApplyField typing_ is set, so the refresh caused by the keystroke keeps the run open;
    // any other refresh closes it.
    if (!typing_) EndTypingRun();
}

// ---- the piece list and its name ----

void TCarPies::ComboBox2Change() {
    TMain* m = Main();
    const int index = ComboBox2->currentIndex();
    // The combo's index must be a valid piece; -1 from an empty list is refused.
    if (!m || !m->model.scene.ValidPiece(index)) return;
    m->model.scene.current = index;
    // Changing the current piece goes through no ApplyEdit, so it takes no undo snapshot, but it
    // still marks the furniture modified.
    m->ShowModelChange(EditResult{});
    m->SetModified(true);
}

void TCarPies::BitBtn17Click() {
    TMain* m = Main();
    const int c = Piece();
    if (c < 0) return;
    const auto k = static_cast<std::size_t>(c);
    // A name list shorter than the pieces gives an empty preset.
    const std::string current = k < m->model.pieceNames.size() ? m->model.pieceNames[k] : std::string();
    const auto name = InputBox("Redenumire piesa", "Noul nume: ", current);
    // A cancelled prompt leaves the piece as it is.
    if (!name) return;
    m->ApplyEdit([&] { return RenamePiece(m->model, c, *name); });
}

// ---- sizes and position ----

void TCarPies::FieldChange(int k) { TypeValue(k, fields_[k], true); }

bool TCarPies::TypeValue(int k, QLineEdit* source, bool snapshot) {
    TMain* m = Main();
    const int c = Piece();
    // k % 3 is the axis and k >= 3 marks a position: k = 5 is the position along axis 2.
    if (c < 0 || k < 0 || k > 5) return false;
    const auto v = ParseField(source->text().toStdString());
    // Not a number yet, or refused: nothing while typing; leaving the field says so.
    if (!v || !PieceFieldAccepted(m->model.scene, c, static_cast<Axis>(k % 3), k >= 3, *v)) return false;
    // One run of typing in a field is one edit with one snapshot.
    const bool first = run_ != source;
    // A keystroke in a field other than the open run's ends that run, keeping its changes, and
    // starts a new one.
    if (first) {
        EndTypingRun();
        runStart_ = m->StartEditRun();
        // Remembered so that a run taken back can report whether it had taken the snapshot.
        runTookSnapshot_ = snapshot;
    }
    if (source != fields_[k]) fields_[k]->setText(source->text()); // textEdited does not fire for this
    // Only the run's first keystroke, and only when a snapshot was asked for, takes one; every
    // other keystroke continues the edit.
    ApplyField(k, *v, first && snapshot);
    run_ = source;
    return true;
}

void TCarPies::ApplyField(int k, double v, bool snapshot) {
    TMain* m = Main();
    const int c = Piece();
    const Axis axis = static_cast<Axis>(k % 3);
    const auto change = [&] {
        return k < 3 ? SetPieceSize(m->model, c, axis, v) : SetPiecePosition(m->model, c, axis, v);
    };
    // typing_ is set only while the edit is applied, so the refresh it triggers leaves this
    // field's text as typed.
    typing_ = fields_[k];
    if (snapshot)
        m->ApplyEdit(change);
    else
        m->ContinueEdit(change);
    typing_ = nullptr;
}

void TCarPies::EndTypingRun() {
    run_ = nullptr;
    runStart_.reset();
    runTookSnapshot_ = false;
}

TCarPies::FieldLeft TCarPies::TakeBackRun(QLineEdit* source) {
    FieldLeft r;
    r.refused = true;
    // The result says refused even when no run is open in source; then nothing is taken back and
    // snapshotUndone stays false.
    if (run_ != source || !runStart_) return r;
    // The start is moved out before EndTypingRun resets the pointer, so the main window still gets
    // it to take the run back.
    const std::unique_ptr<EditRunStart> start = std::move(runStart_);
    r.snapshotUndone = runTookSnapshot_;
    EndTypingRun();
    Main()->TakeBackEditRun(*start);
    return r;
}

void TCarPies::ShowPieceValue(int k, QLineEdit* source) {
    // The refresh rewrites field k from the piece; a source from the piece-sizes dialog then
    // copies field k's text.
    Main()->RefreshPieceWindow();
    if (source != fields_[k]) source->setText(fields_[k]->text());
}

TCarPies::FieldLeft TCarPies::LeaveValue(int k, QLineEdit* source, const QString& label) {
    TMain* m = Main();
    const int c = Piece();
    // Without a piece or with a k out of range, the run closes and nothing counts as refused.
    if (c < 0 || k < 0 || k > 5) {
        EndTypingRun();
        return {};
    }
    const std::string text = source->text().toStdString();
    const auto v = ParseField(text);
    if (v) {
        const Scene3D::Box b = m->model.scene.PieceBox(c);
        // Sizes are max minus min per axis and positions are the minimum corner: a box from x 100
        // to 700 shows width 600 and "Poz. X" 100.
        const double shown[6] = {b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0, b.x0, b.y0, b.z0};
        // A field left as the piece shows it refuses nothing, whatever the piece holds.
        const bool untouched = text == FormatField(shown[k]);
        if (untouched || PieceFieldAccepted(m->model.scene, c, static_cast<Axis>(k % 3), k >= 3, *v)) {
            // An accepted value closes the run and keeps its changes.
            if (run_ == source) EndTypingRun();
            // A position is stored as the scene keeps it (1e-320 is 0): the field shows that.
            if (!untouched && k >= 3 && *v != shown[k]) ShowPieceValue(k, source);
            return {};
        }
    }
    // Refused, or not a number: what the run of typing changed on the way
    // ("17" on the way to "17,5") is taken back whole.
    const FieldLeft r = TakeBackRun(source);
    // The field shows the piece's value again before any message appears.
    ShowPieceValue(k, source);
    if (v)
        ShowError(k < 3 ? kPieceSizeRefused : kPiecePositionRefused);
    else if (text.find_first_not_of(" \t") != std::string::npos) // an emptied field just shows the value again
        ShowError(FieldRefusalMessage(label.toStdString(), kNotANumber));
    return r;
}

TCarPies::FieldLeft TCarPies::DropValue(int k, QLineEdit* source) {
    // Escape without a piece or with a k out of range does nothing.
    if (Piece() < 0 || k < 0 || k > 5) return {};
    const FieldLeft r = TakeBackRun(source);
    ShowPieceValue(k, source);
    return r;
}

void TCarPies::FieldExit(int k) {
    // The field's caption names it in the refusal message.
    const QLabel* labels[6] = {Label3, Label4, Label5, Label6, Label7, Label8};
    LeaveValue(k, fields_[k], labels[k]->text());
}

bool TCarPies::eventFilter(QObject* watched, QEvent* e) {
    const auto field = [&] {
        for (int k = 0; k < 6; ++k)
            if (watched == fields_[k]) return k;
        // Maps the watched object to its field index, or -1 for any other object.
        return -1;
    };
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        // Another window or a context menu taking the focus does not leave the field.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) {
            if (const int k = field(); k >= 0) FieldExit(k);
        }
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape drops what was typed in the field; the window stays open.
        if (const int k = field(); k >= 0) {
            DropValue(k, fields_[k]);
            return true;
        }
    }
    // Every other event goes on to the base class.
    return FormBase<QDialog>::eventFilter(watched, e);
}

// ---- material, edge banding, texture ----

void TCarPies::BitBtn16Click() {
    TMain* m = Main();
    const int c = Piece();
    if (c < 0) return;
    std::string code, picture;
    // The colour dialog starts from ColorDialog1; PickPalPfl may fill these outputs.
    Color color = ColorDialog1;
    double thickness = 0;
    // A false answer from the picker leaves the piece as it is.
    if (!m->PickPalPfl(code, picture, color, thickness)) return;
    // "&Selecteaza" on an empty catalogue chose nothing.
    if (Forms().PalPfl->StringGrid1->EntryCount() == 0) return;
    // The material is applied to a list holding only this piece.
    m->ApplyEdit([&] { return m->ApplyPieceMaterial({c}, code, picture, color); });
}

void TCarPies::ComboBox1Change() {
    TMain* m = Main();
    const int c = Piece();
    const int code = ComboBox1->currentIndex();
    // An index of -1 means no selection and makes no edit.
    if (c < 0 || code < 0) return;
    m->ApplyEdit([&] { return SetPieceEdgeBand(m->model, c, code); });
}

void TCarPies::CheckBox1Click() {
    TMain* m = Main();
    const int c = Piece();
    if (c < 0) return;
    const bool on = CheckBox1->isChecked();
    m->ApplyEdit([&] { return SetPieceTextureRotated(m->model, c, on); });
}

void TCarPies::CheckBox3Click() {
    TMain* m = Main();
    const int c = Piece();
    if (c < 0) return;
    const bool on = CheckBox3->isChecked();
    m->ApplyEdit([&] { return SetPieceTextureRepeated(m->model, c, on); });
}

PictureResult TCarPies::TexturePicture(const std::string& file, QImage& out) {
    struct stat st {};
    const bool found = ::stat(file.c_str(), &st) == 0;
    const long long stamp = found ? static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec : -1;
    const long long size = found ? static_cast<long long>(st.st_size) : -1;
    CachedPicture& t = texture_;
    // The cache key is name, stamp and size, so a file rewritten in place is read again.
    if (t.file != file || t.stamp != stamp || t.size != size) {
        // The reset also clears failureShown, so a new version's failure can be reported once
        // more.
        t = CachedPicture{};
        t.file = file;
        t.stamp = stamp;
        t.size = size;
        QImage full;
        t.result = LoadPicture(file, full);
        // A load that reports success but gives an empty image counts as an Empty fault.
        if (t.result.ok && (full.isNull() || full.width() <= 0 || full.height() <= 0))
            t.result = {false, PictureFaultText(PictureFault::Empty, file)};
        // The swatch is small: keep only what it shows.
        if (t.result.ok)
            t.picture = full.scaled(Image2->width() * 2, Image2->height() * 2, Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    }
    // On failure out receives the empty cached picture.
    out = t.picture;
    return t.result;
}

bool TCarPies::TextureFailureShown(const std::string& file) const {
    return texture_.file == file && texture_.failureShown;
}

void TCarPies::MarkTextureFailureShown(const std::string& file) {
    // A file other than the cached one is not marked.
    if (texture_.file == file) texture_.failureShown = true;
}

// ---- the contour model ----

void TCarPies::Button4Click() {
    TMain* m = Main();
    const int c = Piece();
    if (c < 0) return;
    const std::string& current = m->model.attrs.modelFile[static_cast<std::size_t>(c)];
    // The chooser is preset only when the current model file still exists.
    OpenPictureDialog1FileName = FileOnDisk(current) ? current : std::string();
    FileDialogRequest req;
    req.title = "Selectare model";
    // Filter entries are description and pattern pairs separated by "|".
    req.filter = "Format BITMAP (*.bmp)|*.bmp|Toate fisierele (*.*)|*.*";
    req.defaultExt = "bmp";
    req.fileName = OpenPictureDialog1FileName;
    const auto answer = Dialogs().OpenFile(req);
    // A cancelled dialog or a chosen path that is not a regular file changes nothing.
    if (!answer || !FileOnDisk(answer->fileName)) return;
    OpenPictureDialog1FileName = answer->fileName;
    m->ApplyEdit([&] { return SetPieceModelFile(m->model, c, answer->fileName); });
}

void TCarPies::Button1Click() {
    TMain* m = Main();
    if (const int c = Piece(); c >= 0) m->ApplyEdit([&] { return TurnPieceModel(m->model, c); });
}

void TCarPies::Button2Click() {
    TMain* m = Main();
    if (const int c = Piece(); c >= 0) m->ApplyEdit([&] { return MirrorPieceModel(m->model, c); });
}

void TCarPies::Button3Click() {
    TMain* m = Main();
    if (const int c = Piece(); c >= 0) m->ApplyEdit([&] { return NextPieceModelFace(m->model, c); });
}

void TCarPies::Image1MouseDown(const PictureBox::MouseArgs& a) {
    TMain* m = Main();
    const int c = Piece();
    if (c < 0) return;
    // A left click opens contour drawing even when the piece has no model yet.
    if (a.buttons & Qt::LeftButton) {
        m->Desenareconturmodel1Click();
        return;
    }
    // Another button with no model file does nothing; with one, removal needs a yes.
    if (m->model.attrs.modelFile[static_cast<std::size_t>(c)].empty()) return;
    if (!AskYesNo("Elimin modelul de pe placa?")) return;
    m->ApplyEdit([&] { return RemovePieceModel(m->model, c); });
}

// ---- hatching and hardware ----

void TCarPies::CheckBox2Click() {
    if (TMain* m = Main()) {
        // The hatch setting goes straight to the main window and redraws the 3D view; it takes no
        // undo snapshot.
        m->SetHatch(CheckBox2->isChecked());
        m->Redraw3D();
    }
}

void TCarPies::Button6Click() {
    // The hardware window opens modally only when a piece is current.
    if (Piece() >= 0) RunModal(*Forms().FeroneriePiesa);
}

} // namespace zv

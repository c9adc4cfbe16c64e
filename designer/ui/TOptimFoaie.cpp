/*
 * Dialog that picks a board material for the current piece and exports that material's pieces to a
 * file for an outside optimiser program. FormShow fills the display from the current piece, and
 * Button1Click lets the user choose another material through the main window's catalogue picker.
 * ShowMaterial is the one place that records ChosenCode, and Button3Click later exports that code.
 * Button3Click writes the file into the process's current directory and starts the optimiser there
 * with only the file name as its argument.
 */
#include "TOptimFoaie.h"

#include "Forms.h"
#include "Swatch.h"
#include "TMain.h"
#include "TPalPfl.h"
#include "CatalogueGrid.h"
#include "export/FoaiePal.h"
#include "fileio/WholeFile.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/Numbers.h"
#include "platform/Picture.h"
#include "platform/widgets/PictureBox.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv {

namespace {
// An empty name returns false before QFileInfo runs, and a missing path or a directory also gives
// false, so ShowPicture hides the image instead of loading.
bool IsPictureFile(const std::string& name) {
    return !name.empty() && QFileInfo(QString::fromStdString(name)).isFile();
}
} // namespace

TOptimFoaie::TOptimFoaie(QWidget* parent) : FormBase<QDialog>(parent) {
    setObjectName("OptimFoaie");
    setWindowTitle("Optimizare piese pe foaie pal");
    auto* top = new QVBoxLayout(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* pv = new QVBoxLayout(Panel1);
    Label1 = new QLabel("Caracteristici material:", Panel1);
    {
        QFont f = Label1->font();
        f.setBold(true);
        Label1->setFont(f);
        QPalette pal = Label1->palette();
        pal.setColor(QPalette::WindowText, Qt::red);
        Label1->setPalette(pal);
    }
    pv->addWidget(Label1);

    auto* row = new QHBoxLayout;
    Button1 = new QPushButton("Selectare", Panel1);
    Button1->setObjectName("Button1");
    row->addWidget(Button1);
    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName("Panel2");
    Panel2->setAutoFillBackground(true);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    // The 60 x 60 frame holds Image1 at (2, 2) with size 56 x 56, so the picture sits inside the
    // sunken border.
    Panel2->setFixedSize(60, 60);
    Image1 = new PictureBox(Panel2);
    Image1->setObjectName("Image1");
    Image1->setGeometry(2, 2, 56, 56);
    Image1->stretch = true;
    // The image stays hidden until ShowPicture loads a file.
    Image1->setVisible(false);
    row->addWidget(Panel2);
    Button2 = new QPushButton("&Textura", Panel1);
    Button2->setObjectName("Button2");
    Button2->setVisible(false);
    row->addWidget(Button2);
    auto* thick = new QVBoxLayout;
    Label2 = new QLabel("Grosime (mm):", Panel1);
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(90);
    thick->addWidget(Label2);
    thick->addWidget(Edit1);
    row->addLayout(thick);
    pv->addLayout(row);
    Label3 = new QLabel(Panel1);
    Label3->setObjectName("Label3");
    pv->addWidget(Label3);
    top->addWidget(Panel1);

    auto* buttons = new QHBoxLayout;
    Button3 = new QPushButton("&Optimizare", this);
    Button3->setObjectName("Button3");
    {
        QFont f = Button3->font();
        f.setBold(true);
        Button3->setFont(f);
    }
    BitBtn1 = new QPushButton("&Inchide", this);
    BitBtn1->setObjectName("BitBtn1");
    buttons->addWidget(Button3);
    buttons->addWidget(BitBtn1);
    top->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TOptimFoaie::ShowMaterial(const std::string& code, std::uint32_t color, double thickness,
                               const std::string& picture) {
    // What the dialog shows is what it exports.
    ChosenCode = code;
    // An empty code shows a placeholder text, but ChosenCode stays empty and is exported as it is.
    Label3->setText(QString::fromStdString("Cod material: " + (code.empty() ? std::string("(fara cod)") : code)));
    PaintSwatch(Panel2, color);
    // Also sets the main window's current colour, which Button1Click reads to seed the next pick.
    if (TMain* m = Forms().Main) m->SetCurrentColor(color);
    Edit1->setText(QString::fromStdString(FormatField(thickness)));
    ShowPicture(picture);
}

void TOptimFoaie::ShowPicture(const std::string& picture) {
    // The name is kept even when loading fails, so the texture dialog opens on it.
    PictureFileName = picture;
    Image1->setVisible(false);
    Image1->setToolTip(QString());
    QImage img;
    // On a failed load the image stays hidden and has no tooltip, both reset just above.
    if (!IsPictureFile(picture) || !LoadPicture(picture, img).ok) return;
    Image1->canvas().SetSize(img.width(), img.height());
    Image1->canvas().Image() = img.convertToFormat(QImage::Format_RGB32);
    Image1->setToolTip(QString::fromStdString(picture));
    Image1->setVisible(true);
    Image1->update();
}

void TOptimFoaie::FormShow() {
    const TMain* m = Forms().Main;
    const Furniture& f = m->model;
    const int c = f.scene.current;
    // With no valid current piece the dialog keeps whatever it showed before.
    if (!f.scene.ValidPiece(c)) return;
    const auto box = f.scene.PieceBox(c);
    double a = box.x1 - box.x0, b = box.y1 - box.y0, t = box.z1 - box.z0;
    // The three box extents are sorted, and the one left in t is shown as thickness, so the result
    // does not depend on how the piece is turned.
    SortDimensions(a, b, t);
    const auto i = static_cast<std::size_t>(c);
    ShowMaterial(f.attrs.materialCode[i], f.scene.color[i], t, f.attrs.textureFile[i]);
}

void TOptimFoaie::Button1Click() {
    TMain* m = Forms().Main;
    // The picker starts from the chosen code and the main window's colour, and thickness starts at
    // 0.
    std::string code = ChosenCode, picture;
    Color color = m->CurrentColor();
    double thickness = 0;
    if (!m->PickPalPfl(code, picture, color, thickness)) return;
    // "Selectare" on an empty catalogue chose nothing.
    if (Forms().PalPfl->StringGrid1->EntryCount() == 0) return;
    ShowMaterial(code, color, thickness, picture);
}

void TOptimFoaie::Button2Click() {
    // The image is hidden first, so a cancelled dialog leaves it hidden.
    Image1->setVisible(false);
    FileDialogRequest r;
    r.title = "Textura pal";
    // Each filter entry is a description followed by its patterns, split by '|'.
    r.filter = "Fisiere cu imagini (*.jpg si *.bmp)|*.bmp;*.jpg|Format JPEG (*.jpg)|*.jpg|Format BITMAP "
               "(*.bmp)|*.bmp|Toate fisierele (*.*)|*.*";
    r.fileName = PictureFileName;
    const auto answer = Dialogs().OpenFile(r);
    if (!answer) return;
    ShowPicture(answer->fileName);
}

void TOptimFoaie::Button3Click() {
    TMain* m = Forms().Main;
    const Furniture& f = m->model;
    // When no piece uses the chosen code, no file is written and nothing is started.
    if (CountMaterialPieces(f, ChosenCode) == 0) {
        ShowInfo("Nu exista piese din materialul ales.");
        return;
    }
    const QString folder = QDir::currentPath();
    const std::string path = (folder + "/" + kFoaiePalFile).toStdString();
    // Written whole or not at all: the optimiser never starts on a cut file.
    if (const std::string error = WriteWholeFileText(path, FormatFoaiePal(f, ChosenCode)); !error.empty()) {
        ShowError(error);
        return;
    }
    // The launcher's order (the variable, the start-up folder, beside the
    // designer, the PATH); the optimiser runs where the file is.
    const std::string program = OuterProgramPath(OuterProgram::Rezlinor, m->startupFolder);
    // Only the file name is passed, because the working directory is the folder that holds the
    // file.
    if (StartFailed(StartProgram(program, {kFoaiePalFile}, folder.toStdString())))
        ShowError("Nu am gasit aplicatia " + program + ".");
}

} // namespace zv

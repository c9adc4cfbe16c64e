#pragma once
// Drawing a sheet to scale and the texts about it, the same on the screen,
// on paper and in a PDF.
#include "core/Layout.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QFont;
class QPaintDevice;
class QPainter;
class QPagedPaintDevice;

namespace rz {

// A length in millimetres with the system's decimal separator.
QString SizeText(double v);
QString SizesText(double length, double width); // "596 x 300"
QString PieceName(const Piece& p);

// "Foaia 2 din 3: 14 piese, deseu 12,5 %".
QString SheetHeading(const Layout& l, int sheet, const SheetSettings& s);
// The cut's kind and where it runs, for the cut sequence.
QString CutKind(const Cut& c);
QString CutWhere(const Cut& c); // "x = 606 (y 10 - 2060)"
// One line of the cut sequence: "3. Transversala: x = 606 (y 10 - 2060), 2050 mm".
QString CutLine(int number, const Cut& c);
// A kept offcut in the list: "2160 x 1378 la x = 630, y = 682".
QString OffcutLine(const Rect& o);
// A piece by its number in the list (from 0): "12. Polita: 596 x 300".
QString PieceLine(int index, const Piece& p);
// The foot of a printed page: "pagina 2 din 5".
QString PageFooter(int page, int pages);

// A text of the drawing of a sheet: its lines centred in `box`, read from
// below when `upright` (a tall narrow part).
struct SheetText {
    enum class Kind { Piece, Offcut, Cut };
    Kind kind = Kind::Piece;
    int index = -1; // the piece (in the list), the kept offcut or the cut (in the sheet's order)
    QRectF box;     // the room it takes, in the painter's units
    QStringList lines;
    double px = 0; // font size in the painter's pixels
    bool boldFirst = false;
    bool upright = false;
};

struct SheetTexts {
    std::vector<SheetText> texts; // none covering another
    // Pieces drawn without their name and sizes: by their number alone, or,
    // with no room for it that covers nothing, without it; the legend gives
    // them whole.
    std::vector<int> unlabelled;
    std::vector<int> unnumbered; // those of `unlabelled` without their number
};

// The sheet to scale inside `area`, its sizes written above and beside it:
// the pieces, with the grain drawn along the sheet's length when they may
// not turn; the kept offcuts hatched green, the rest grey, the trim darker;
// and the texts of SheetTextsFor.
void PaintSheet(QPainter& p, const QRectF& area, const SheetLayout& sheet, const std::vector<Piece>& pieces,
                const SheetSettings& s, bool cutNumbers, SheetTexts* texts = nullptr);
// Where PaintSheet on `device` with `font` puts its texts: each piece's
// number, with its name and sizes where there is room for them whole; each
// kept offcut's sizes; and, with `cutNumbers`, where each cut begins its
// number in the sequence. A text goes only where it covers no other.
SheetTexts SheetTextsFor(const QPaintDevice* device, const QFont& font, const QRectF& area, const SheetLayout& sheet,
                         const std::vector<Piece>& pieces, const SheetSettings& s, bool cutNumbers);

// One page a sheet (drawing, cut sequence, kept offcuts, the names and sizes
// of the pieces numbered only, and where those without a number lie),
// continued on further pages as long as it takes, then the pieces too large
// or too small for the sheet; "pagina x din y" at the foot of each page, and
// a heading never the last line of a column. The printer and the PDF get the
// same pages. False when the painting could not start or end.
bool PrintLayout(QPagedPaintDevice& dev, const QString& title, const Layout& l, const std::vector<Piece>& pieces,
                 const SheetSettings& s);

} // namespace rz

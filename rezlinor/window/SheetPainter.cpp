/*
 * Turns one sheet of a layout into a drawing and a whole layout into printed pages. Frame maps
 * sheet millimetres to a rectangle of the target area. SheetTextsFor decides, before anything is
 * drawn, which labels, offcut sizes and cut numbers fit without overlapping, and PaintSheet draws
 * the sheet and then those texts. For printing, Compose puts each sheet's drawing on the left of a
 * page, with Flow filling columns of cut, offcut and piece lines beside it and onto later pages.
 * PrintLayout runs Compose twice, first with no painter to count the pages, then painting, so both
 * passes must lay out alike.
 */
#include "SheetPainter.h"

#include "core/CutList.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPagedPaintDevice>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

namespace rz {

QString SizeText(double v) {
    // The locale's decimal point is used when it is one Latin-1 character. Otherwise toLatin1
    // gives 0 and '.' is used.
    const QString sep = QLocale::system().decimalPoint();
    const char c = sep.size() == 1 && sep.at(0).toLatin1() ? sep.at(0).toLatin1() : '.';
    return QString::fromStdString(FormatSize(v, c));
}

QString SizesText(double length, double width) { return SizeText(length) + " x " + SizeText(width); }

QString PieceName(const Piece& p) { return QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size())); }

// Waste is the share of the whole sheet, trim included, not covered by pieces. A 1000 x 1000 sheet
// with 750000 placed gives 25.0 %, and a zero-area sheet reports 0.
QString SheetHeading(const Layout& l, int sheet, const SheetSettings& s) {
    const SheetLayout& sh = l.sheets[static_cast<std::size_t>(sheet)];
    const double area = s.length * s.width;
    const double waste = area > 0 ? 100.0 * (area - PlacedArea(sh)) / area : 0;
    const int n = static_cast<int>(sh.placements.size());
    QString t = QString("Foaia %1 din %2: %3 %4, deseu %5 %")
                    .arg(sheet + 1)
                    .arg(l.sheets.size())
                    .arg(n)
                    .arg(n == 1 ? "piesa" : "piese")
                    .arg(QLocale::system().toString(waste, 'f', 1));
    return t;
}

QString CutKind(const Cut& c) {
    if (c.trim) return "Tundere margine";
    return c.acrossLength ? "Transversala" : "Longitudinala";
}

// A cut across the length is fixed in x and runs along y; any other cut is fixed in y and runs
// along x.
QString CutWhere(const Cut& c) {
    const char* at = c.acrossLength ? "x" : "y";
    const char* along = c.acrossLength ? "y" : "x";
    return QString("%1 = %2 (%3 %4 - %5)").arg(at, SizeText(c.pos), along, SizeText(c.from), SizeText(c.to));
}

QString CutLine(int number, const Cut& c) {
    return QString("%1. %2: %3, %4 mm").arg(number).arg(CutKind(c), CutWhere(c), SizeText(c.to - c.from));
}

QString OffcutLine(const Rect& o) {
    return QString("%1 la x = %2, y = %3").arg(SizesText(o.length, o.width), SizeText(o.x), SizeText(o.y));
}

QString PieceLine(int index, const Piece& p) {
    return QString("%1. %2: %3").arg(index + 1).arg(PieceName(p), SizesText(p.length, p.width));
}

QString PageFooter(int page, int pages) { return QString("pagina %1 din %2").arg(page).arg(pages); }

namespace {

const QColor kTrim(170, 170, 170);
const QColor kWaste(215, 215, 215);
const QColor kPiece(240, 222, 178);
const QColor kGrain(222, 196, 146);
const QColor kOffcut(200, 235, 195);
const QColor kCut(200, 30, 30);

// Where a sheet goes in `area`, and the sizes of its texts.
struct Frame {
    double unit = 1; // a screen pixel in device pixels
    double minPx = 7, maxPx = 13, labelPx = 7, margin = 0, scale = 0;
    QRectF sheet;

    // unit scales the pixel sizes to the device: at 192 dpi it is 2, so texts run from 14 to 26
    // device pixels. labelPx is 3 % of the area's height held in that range. For example, an area
    // 600 high at 96 dpi gives 18, clamped to 13, and a margin of 20.8 for the sheet's size texts.
    Frame(const QPaintDevice* dev, const QRectF& area, const SheetSettings& s) {
        const double dpi = dev ? dev->logicalDpiY() : 96;
        unit = dpi / 96.0;
        maxPx = 13 * unit;
        minPx = 7 * unit;
        labelPx = std::clamp(area.height() * 0.03, minPx, maxPx);
        margin = labelPx * 1.6;
        // A sheet size that is not above zero, or is NaN, leaves scale at 0, so Usable is false
        // and callers draw nothing.
        if (!(s.length > 0) || !(s.width > 0)) return;
        // The smaller of the two ratios keeps the sheet's proportions and fits it in the room left
        // after the margin on the top and left.
        scale = std::min((area.width() - margin) / s.length, (area.height() - margin) / s.width);
        if (scale > 0) sheet = QRectF(area.x() + margin, area.y() + margin, s.length * scale, s.width * scale);
    }
    bool Usable() const { return scale > 0; }
    QRectF R(double x, double y, double l, double w) const {
        return QRectF(sheet.x() + x * scale, sheet.y() + y * scale, l * scale, w * scale);
    }
};

QFont Sized(const QFont& base, double px, bool bold) {
    QFont f = base;
    // The size is truncated to whole pixels and kept at 1 or more.
    f.setPixelSize(std::max(1, static_cast<int>(px)));
    f.setBold(bold);
    return f;
}

// The first of `choices` that fits whole centred in `r` (its lines one under
// the other, turned a quarter when the part is tall and narrow) in the
// largest font between `minPx` and `maxPx` that lets it; never a cut-off
// word. Nothing when none fits, unless `forceLast`: then the last choice in
// the smallest font, wherever it reaches.
std::optional<std::pair<int, SheetText>> Fit(const QPaintDevice* dev, const QFont& base, const QRectF& r,
                                             const std::vector<QStringList>& choices, double minPx, double maxPx,
                                             bool boldFirst, bool forceLast = false) {
    // A part more than 1.3 times taller than wide gets its text turned, so along becomes its
    // height.
    const bool upright = r.height() > r.width() * 1.3;
    const double along = upright ? r.height() : r.width();
    const double across = upright ? r.width() : r.height();
    auto widest = [&](const QStringList& lines, double px) {
        double w = 0;
        for (int i = 0; i < lines.size(); ++i)
            w = std::max(w, QFontMetricsF(Sized(base, px, boldFirst && i == 0 && lines.size() > 1), dev)
                                .horizontalAdvance(lines[i]));
        return w;
    };
    auto fits = [&](const QStringList& lines, double px) {
        // Each line takes 1.3 px of height, and the widest line must leave 0.4 px of the part's
        // length free.
        return lines.size() * px * 1.3 <= across && widest(lines, px) <= along - px * 0.4;
    };
    int chosen = -1;
    double px = 0;
    for (std::size_t c = 0; c < choices.size() && chosen < 0; ++c)
        for (double size = maxPx; size >= minPx - 1e-9; size -= std::max(0.5, (maxPx - minPx) / 8))
            if (fits(choices[c], size)) {
                chosen = static_cast<int>(c);
                px = size;
                break;
            }
    // A forced text ignores the size test, so it may spill past its part.
    if (chosen < 0 && forceLast && !choices.empty()) {
        chosen = static_cast<int>(choices.size()) - 1;
        px = minPx;
    }
    if (chosen < 0) return std::nullopt;
    SheetText t;
    t.lines = choices[static_cast<std::size_t>(chosen)];
    t.px = px;
    t.boldFirst = boldFirst && t.lines.size() > 1;
    t.upright = upright;
    // The room the letters take, a little more than their advance.
    const double w = widest(t.lines, px) + px * 0.4, h = t.lines.size() * px * 1.3;
    const QSizeF size = upright ? QSizeF(h, w) : QSizeF(w, h);
    // The box is centred on the part, with its sides swapped when the text is turned.
    t.box = QRectF(r.center() - QPointF(size.width() / 2, size.height() / 2), size);
    return std::pair{chosen, t};
}

void DrawText(QPainter& p, const QFont& base, const SheetText& t) {
    p.save();
    p.translate(t.box.center());
    // Turning by -90 makes the text read from bottom to top. Each line gets a rect twice as wide
    // as the room, so centring never clips it.
    if (t.upright) p.rotate(-90);
    const double along = t.upright ? t.box.height() : t.box.width();
    const double lineH = t.px * 1.3;
    double y = -lineH * t.lines.size() / 2.0;
    for (int i = 0; i < t.lines.size(); ++i) {
        p.setFont(Sized(base, t.px, t.boldFirst && i == 0));
        p.drawText(QRectF(-along, y, 2 * along, lineH), Qt::AlignCenter, t.lines[i]);
        y += lineH;
    }
    p.restore();
}

// Diagonal lines `step` apart across `r`: the same on the screen and on
// paper, where Qt's pattern brushes come out at the printer's dot size.
void Hatch(QPainter& p, const QRectF& r, const QColor& ink, double step) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(ink, 0));
    // Starting at -height lets lines that enter through the left edge cover the lower left corner,
    // and the clip trims every line to r.
    for (double d = -r.height(); d < r.width(); d += step)
        p.drawLine(QPointF(r.x() + d, r.bottom()), QPointF(r.x() + d + r.height(), r.top()));
    p.restore();
}

// The grain of a decorative board: fine lines along the sheet's length.
void Grain(QPainter& p, const QRectF& r, double step) {
    p.save();
    p.setPen(QPen(kGrain, 0));
    for (double y = r.top() + step / 2; y < r.bottom(); y += step)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    p.restore();
}

QString CutNumberText(std::size_t i) { return QString::number(i + 1); }

} // namespace

SheetTexts SheetTextsFor(const QPaintDevice* dev, const QFont& font, const QRectF& area, const SheetLayout& sheet,
                         const std::vector<Piece>& pieces, const SheetSettings& s, bool cutNumbers) {
    SheetTexts out;
    const Frame fr(dev, area, s);
    std::vector<QRectF> taken;
    // free checks each box taken so far, so texts taken earlier win over later ones.
    auto free = [&](const QRectF& box) {
        for (const QRectF& t : taken)
            if (t.intersects(box)) return false;
        return true;
    };
    auto take = [&](SheetText t, SheetText::Kind kind, int index) {
        t.kind = kind;
        t.index = index;
        taken.push_back(t.box);
        out.texts.push_back(std::move(t));
    };
    // Without a usable frame no text fits, so every piece counts as both unlabelled and
    // unnumbered.
    if (!fr.Usable()) {
        for (const Placement& pl : sheet.placements) out.unlabelled.push_back(pl.piece);
        out.unnumbered = out.unlabelled;
        return out;
    }
    // The labels that fit inside their pieces first, each in a part of its
    // own; then the numbers too large for their piece, the offcuts' sizes and
    // the cuts' numbers where they cover none of those.
    std::vector<std::pair<int, SheetText>> forced;
    for (const Placement& pl : sheet.placements) {
        const Piece& pc = pieces[static_cast<std::size_t>(pl.piece)];
        QString sizes = SizesText(pc.length, pc.width);
        if (ShownTurned(pl, s.allowTurn)) sizes += " (rotita)";
        const QString number = QString::number(pl.piece + 1);
        const QString named = number + ". " + PieceName(pc);
        const QRectF r = fr.R(pl.x, pl.y, pl.length, pl.width);
        // The choices are name and sizes on two lines, then on one line, then the number alone.
        // Choice 2 shows only the number, so the piece is also listed as unlabelled.
        auto fit = Fit(dev, font, r, {{named, sizes}, {named + "  " + sizes}, {number}}, fr.minPx, fr.maxPx, true);
        if (fit && free(fit->second.box)) {
            if (fit->first == 2) out.unlabelled.push_back(pl.piece);
            take(fit->second, SheetText::Kind::Piece, pl.piece);
        } else {
            out.unlabelled.push_back(pl.piece);
            // With forceLast and a non-empty list Fit always returns a value, so the dereference
            // holds. These numbers are placed only after every label that fits inside its own
            // piece.
            forced.emplace_back(pl.piece, Fit(dev, font, r, {{number}}, fr.minPx, fr.minPx, false, true)->second);
        }
    }
    for (auto& [piece, t] : forced) {
        if (free(t.box))
            take(t, SheetText::Kind::Piece, piece);
        else
            out.unnumbered.push_back(piece);
    }
    const std::vector<Rect> kept = KeptOffcuts(sheet);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        const Rect& o = kept[k];
        const QString sizes = SizesText(o.length, o.width);
        auto fit = Fit(dev, font, fr.R(o.x, o.y, o.length, o.width), {{"Rest", sizes}, {sizes}}, fr.minPx, fr.maxPx,
                       false);
        if (fit && free(fit->second.box)) take(fit->second, SheetText::Kind::Offcut, static_cast<int>(k));
    }
    if (cutNumbers) {
        const QFont nf = Sized(font, fr.minPx * 1.1, true);
        const QFontMetricsF fm(nf, dev);
        // Trim cuts get no number but keep their index, so each number matches the numbering of
        // the cut list, which counts the trims.
        for (std::size_t i = 0; i < sheet.cuts.size(); ++i) {
            const Cut& c = sheet.cuts[i];
            if (c.trim) continue;
            SheetText t;
            t.lines = {CutNumberText(i)};
            t.px = nf.pixelSize();
            const QSizeF sz(fm.horizontalAdvance(t.lines[0]) + 3 * fr.unit, fm.height());
            // On the cut's line: where it begins, else where it ends, else
            // half way.
            for (double at : {c.from, c.to, (c.from + c.to) / 2}) {
                // Each box lies across the cut's line. At from its near edge touches from; at to
                // it is moved back by its own size to end at to; at the midpoint it is centred.
                const QPointF p = c.acrossLength
                                      ? QPointF(fr.sheet.x() + c.pos * fr.scale, fr.sheet.y() + at * fr.scale)
                                      : QPointF(fr.sheet.x() + at * fr.scale, fr.sheet.y() + c.pos * fr.scale);
                QPointF corner = c.acrossLength ? QPointF(p.x() - sz.width() / 2, p.y())
                                                : QPointF(p.x(), p.y() - sz.height() / 2);
                if (at == c.to)
                    corner -= c.acrossLength ? QPointF(0, sz.height()) : QPointF(sz.width(), 0);
                else if (at != c.from)
                    corner -= c.acrossLength ? QPointF(0, sz.height() / 2) : QPointF(sz.width() / 2, 0);
                t.box = QRectF(corner, sz);
                if (free(t.box)) {
                    take(t, SheetText::Kind::Cut, static_cast<int>(i));
                    break;
                }
            }
        }
    }
    // Both lists are sorted because Compose takes their set difference.
    std::sort(out.unlabelled.begin(), out.unlabelled.end());
    std::sort(out.unnumbered.begin(), out.unnumbered.end());
    return out;
}

void PaintSheet(QPainter& p, const QRectF& area, const SheetLayout& sheet, const std::vector<Piece>& pieces,
                const SheetSettings& s, bool cutNumbers, SheetTexts* textsOut) {
    const Frame fr(p.device(), area, s);
    // Nothing is drawn on an unusable frame, and textsOut is left as it was.
    if (!fr.Usable()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const QFont base = p.font();
    // The texts come from the same device, font and area as the drawing, so the boxes match what
    // is painted.
    const SheetTexts texts = SheetTextsFor(p.device(), base, area, sheet, pieces, s, cutNumbers);
    const QRectF& sheetR = fr.sheet;

    // The sheet's sizes, above and at the left; the grain's way with its length.
    p.setFont(Sized(base, fr.labelPx, false));
    p.setPen(Qt::black);
    const QString length = SizeText(s.length) + (s.allowTurn ? QString() : QString("  (fibra in lungul foii)"));
    p.drawText(QRectF(sheetR.x(), area.y(), sheetR.width(), fr.margin), Qt::AlignCenter, length);
    p.save();
    p.translate(area.x() + fr.margin / 2, sheetR.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-sheetR.height() / 2, -fr.margin / 2, sheetR.height(), fr.margin), Qt::AlignCenter,
               SizeText(s.width));
    p.restore();

    const QPen thin(Qt::black, 0);
    p.setPen(thin);
    p.setBrush(kTrim);
    // The whole sheet is filled in the trim colour, then the usable part is drawn over it, leaving
    // a trim border. Offcuts and pieces come next, and texts last so they sit on top.
    p.drawRect(sheetR);
    const QRectF usable = fr.R(s.trim, s.trim, UsableLength(s), UsableWidth(s));
    p.setPen(Qt::NoPen);
    p.setBrush(kWaste);
    p.drawRect(usable);
    Hatch(p, usable, QColor(190, 190, 190), 8 * fr.unit);

    for (const Rect& o : KeptOffcuts(sheet)) {
        const QRectF r = fr.R(o.x, o.y, o.length, o.width);
        p.setPen(Qt::NoPen);
        p.setBrush(kOffcut);
        p.drawRect(r);
        Hatch(p, r, QColor(150, 200, 145), 8 * fr.unit);
    }
    for (const Placement& pl : sheet.placements) {
        const QRectF r = fr.R(pl.x, pl.y, pl.length, pl.width);
        p.setPen(thin);
        p.setBrush(kPiece);
        p.drawRect(r);
        // The grain is drawn one pixel inside the piece, so its outline stays whole. Grain shows
        // only when turning is not allowed.
        if (!s.allowTurn) Grain(p, r.adjusted(1, 1, -1, -1), 8 * fr.unit);
    }
    for (const SheetText& t : texts.texts) {
        switch (t.kind) {
        case SheetText::Kind::Piece:
            p.setPen(Qt::black);
            DrawText(p, base, t);
            break;
        case SheetText::Kind::Offcut:
            p.setPen(QColor(40, 110, 40));
            DrawText(p, base, t);
            break;
        case SheetText::Kind::Cut:
            p.setPen(Qt::NoPen);
            // A white box under each cut number keeps it readable over cut lines and pieces.
            p.setBrush(Qt::white);
            p.drawRect(t.box);
            p.setFont(Sized(base, t.px, true));
            p.setPen(kCut);
            p.drawText(t.box, Qt::AlignCenter, t.lines[0]);
            break;
        }
    }
    p.restore();
    if (textsOut) *textsOut = texts;
}

namespace {

// The pages of a print, laid out twice: once counted, without a painter, so
// that each page can say how many there are; once painted.
class Pages {
public:
    Pages(QPagedPaintDevice& dev, QPainter* p, int total, const QFont& base)
        : dev_(dev), p_(p), total_(total), base_(base) {
        // The body leaves 1.5 line spacings of the 8 pt footer font at the bottom of the printable
        // area for the page footer.
        const QRectF page = dev.pageLayout().paintRectPixels(dev.logicalDpiX());
        QFont f = base;
        f.setPointSizeF(8);
        footFont_ = f;
        const double foot = QFontMetricsF(f, &dev).lineSpacing() * 1.5;
        body_ = QRectF(0, 0, page.width(), page.height() - foot);
        foot_ = QRectF(0, page.height() - foot, page.width(), foot);
    }

    QPainter* Painter() const { return p_; }
    QPagedPaintDevice& Device() const { return dev_; }
    const QFont& Base() const { return base_; }
    QRectF Body() const { return body_; }
    int Count() const { return count_; }

    // The device already holds the first page when painting begins, so newPage is called only from
    // the second page on. The counting pass only counts, and the painting pass writes "page n of
    // total" with the total from that count.
    void Next() {
        if (count_ > 0 && p_) dev_.newPage();
        ++count_;
        if (!p_) return;
        p_->save();
        p_->setFont(footFont_);
        p_->setPen(Qt::black);
        p_->drawText(foot_, Qt::AlignRight | Qt::AlignBottom, PageFooter(count_, total_));
        p_->restore();
    }

private:
    QPagedPaintDevice& dev_;
    QPainter* p_;
    int total_;
    QFont base_;
    int count_ = 0;
    QFont footFont_;
    QRectF body_, foot_;
};

// Text lines flowed down columns, page after page: each line whole, wrapped
// at its blanks when it is wider than the column; a heading goes on with the
// line after it, a blank line never begins a column.
class Flow {
public:
    Flow(Pages& pages, std::function<double()> continuation) : pages_(pages), continuation_(std::move(continuation)) {
        font_ = pages.Base();
        font_.setPointSizeF(8);
        font_.setBold(false);
    }

    // Columns to fill first, on the page begun.
    void Start(const QRectF& area, int columns) {
        area_ = area;
        columns_ = columns;
        col_ = 0;
        y_ = area.top();
        heading_.clear();
    }

    void Heading(const QString& line) {
        if (!heading_.isEmpty()) {
            const QString alone = heading_;
            heading_.clear();
            Put(alone, true);
        }
        heading_ = line;
    }

    void Add(const QString& line) { Put(line, false); }

private:
    void Put(const QString& line, bool bold) {
        // A blank line at the top of a column is dropped unless a heading waits for it.
        if (line.isEmpty() && heading_.isEmpty() && y_ <= area_.top()) return;
        double hh = heading_.isEmpty() ? 0 : Height(heading_, true);
        double h = Height(line, bold);
        // The column moves on only when it already holds something. A line too tall even for an
        // empty column is drawn anyway, which avoids moving on endlessly.
        if (y_ + hh + h > area_.bottom() && y_ > area_.top()) {
            Next();
            // The columns of the next page may be narrower.
            hh = heading_.isEmpty() ? 0 : Height(heading_, true);
            h = Height(line, bold);
        }
        if (!heading_.isEmpty()) Draw(heading_, true, hh);
        heading_.clear();
        Draw(line, bold, h);
    }

    QFont Font(bool bold) const {
        QFont f = font_;
        f.setBold(bold);
        return f;
    }
    double Height(const QString& line, bool bold) const {
        const QFontMetricsF fm(Font(bold), &pages_.Device());
        const QRectF need = fm.boundingRect(QRectF(0, 0, ColumnWidth(), 1e9), Qt::TextWordWrap,
                                            line.isEmpty() ? " " : line);
        return std::max(need.height(), fm.lineSpacing());
    }
    void Draw(const QString& line, bool bold, double h) {
        if (QPainter* p = pages_.Painter()) {
            p->setFont(Font(bold));
            p->setPen(Qt::black);
            const double colW = ColumnWidth();
            p->drawText(QRectF(area_.left() + col_ * (colW + Gap()), y_, colW, h), Qt::TextWordWrap | Qt::AlignLeft,
                        line);
        }
        y_ += h;
    }
    double Gap() const { return QFontMetricsF(font_, &pages_.Device()).averageCharWidth() * 2; }
    double ColumnWidth() const { return (area_.width() - (columns_ - 1) * Gap()) / columns_; }
    void Next() {
        // After the last column a new page begins. The continuation draws the title with
        // "(continuare)" and returns its height, and the flow goes on in three columns across the
        // full width. The waiting heading is kept, because Start clears it, so it still goes with
        // its line.
        if (++col_ < columns_) {
            y_ = area_.top();
            return;
        }
        const QString heading = heading_;
        pages_.Next();
        const double top = continuation_();
        const QRectF body = pages_.Body();
        Start(QRectF(0, top, body.width(), body.height() - top), 3);
        heading_ = heading;
    }

    Pages& pages_;
    std::function<double()> continuation_;
    QFont font_;
    QRectF area_;
    int columns_ = 1, col_ = 0;
    double y_ = 0;
    QString heading_; // waiting for the line that goes with it
};

// Lays out every page; paints them when `pages` has a painter.
void Compose(Pages& pages, const QString& title, const Layout& l, const std::vector<Piece>& pieces,
             const SheetSettings& s) {
    const QRectF full = pages.Body();
    // The title is drawn at the page's top, and its height plus 0.4 of a line spacing is returned
    // as the top of what follows.
    auto heading = [&](const QString& text) {
        QFont f = pages.Base();
        f.setPointSizeF(11);
        f.setBold(true);
        const QFontMetricsF fm(f, &pages.Device());
        const QRectF r = fm.boundingRect(QRectF(0, 0, full.width(), 1e9), Qt::TextWordWrap, text);
        if (QPainter* p = pages.Painter()) {
            p->setFont(f);
            p->setPen(Qt::black);
            p->drawText(QRectF(0, 0, full.width(), r.height()), Qt::TextWordWrap | Qt::AlignLeft, text);
        }
        return r.height() + fm.lineSpacing() * 0.4;
    };
    QString pageTitle;
    // pageTitle is captured by reference, so the continuation always names the current sheet or
    // list.
    Flow flow(pages, [&] { return heading(pageTitle + " (continuare)"); });
    for (std::size_t k = 0; k < l.sheets.size(); ++k) {
        pages.Next();
        const SheetLayout& sh = l.sheets[k];
        pageTitle = title + " - " + SheetHeading(l, static_cast<int>(k), s);
        const double top = heading(pageTitle);
        // The drawing at the left, the cut sequence, the offcuts and the
        // legend beside it and on further pages.
        const QRectF drawing(0, top, full.width() * 0.64, full.height() - top);
        SheetTexts texts;
        if (QPainter* p = pages.Painter()) {
            p->setFont(pages.Base());
            PaintSheet(*p, drawing, sh, pieces, s, true, &texts);
        } else
            texts = SheetTextsFor(&pages.Device(), pages.Base(), drawing, sh, pieces, s, true);
        flow.Start(
            QRectF(drawing.right() + top * 0.5, top, full.width() - drawing.right() - top * 0.5, full.height() - top),
            1);
        flow.Heading("Ordinea taierilor:");
        for (std::size_t i = 0; i < sh.cuts.size(); ++i) flow.Add(CutLine(static_cast<int>(i) + 1, sh.cuts[i]));
        if (sh.cuts.empty()) flow.Add("nu sunt");
        flow.Add("");
        flow.Heading(QString("Resturi de pastrat (cel putin %1 x %1 mm):").arg(SizeText(kKeptOffcut)));
        const auto kept = KeptOffcuts(sh);
        for (const Rect& o : kept) flow.Add(OffcutLine(o));
        if (kept.empty()) flow.Add("nu sunt");
        std::vector<int> numbered;
        // These are the pieces shown only by their number on the drawing.
        std::set_difference(texts.unlabelled.begin(), texts.unlabelled.end(), texts.unnumbered.begin(),
                            texts.unnumbered.end(), std::back_inserter(numbered));
        if (!numbered.empty()) {
            flow.Add("");
            flow.Heading("Piese numerotate pe desen:");
            for (int i : numbered) flow.Add(PieceLine(i, pieces[static_cast<std::size_t>(i)]));
        }
        if (!texts.unnumbered.empty()) {
            flow.Add("");
            flow.Heading("Piese fara numar pe desen (fara loc):");
            // Pieces with no number are given with their position, so they can be found on the
            // drawing.
            for (int i : texts.unnumbered)
                for (const Placement& pl : sh.placements)
                    if (pl.piece == i)
                        flow.Add(PieceLine(i, pieces[static_cast<std::size_t>(i)]) +
                                 QString(" la x = %1, y = %2").arg(SizeText(pl.x), SizeText(pl.y)));
        }
    }
    // The pieces left out, so none is forgotten.
    const std::pair<const std::vector<int>*, QString> apart[] = {
        {&l.oversize,
         QString("Piese care nu incap pe foaie (foaia utila %1 mm)").arg(SizesText(UsableLength(s), UsableWidth(s)))},
        {&l.tooSmall,
         QString("Piese prea mici (o dimensiune sub %1 mm)").arg(QLocale::system().toString(0.005, 'f', 3))},
    };
    // Each non-empty list of pieces left out gets its own page, with the flow in three columns.
    for (const auto& [list, what] : apart) {
        if (list->empty()) continue;
        pages.Next();
        pageTitle = title + " - " + what;
        const double top = heading(pageTitle);
        flow.Start(QRectF(0, top, full.width(), full.height() - top), 3);
        for (int i : *list) flow.Add(PieceLine(i, pieces[static_cast<std::size_t>(i)]));
    }
}

} // namespace

bool PrintLayout(QPagedPaintDevice& dev, const QString& title, const Layout& l, const std::vector<Piece>& pieces,
                 const SheetSettings& s) {
    // Orientation is set before begin, so both passes measure the landscape page.
    dev.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    if (!p.begin(&dev)) return false;
    const QFont base = p.font();
    // The counting pass gets a total of 0, which it never shows, since with no painter no footer
    // is drawn.
    Pages counted(dev, nullptr, 0, base);
    Compose(counted, title, l, pieces, s);
    Pages painted(dev, &p, counted.Count(), base);
    Compose(painted, title, l, pieces, s);
    // The result is what end reports for the painting.
    return p.end();
}

} // namespace rz

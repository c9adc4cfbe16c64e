/*
 * A widget that draws every sheet of a layout one under another, each as a bold heading line
 * followed by the sheet to scale with its cut numbers. SetLayout only keeps the pointers and the
 * settings and asks for a new size and a repaint, so the layout and the pieces must stay alive and
 * unchanged while shown. Its height follows its width through heightForWidth, using the same
 * per-sheet height that paintEvent steps by, so the scrolled height and the drawing agree.
 */
#include "SheetsView.h"

#include "SheetPainter.h"

#include <QPaintEvent>
#include <QPainter>

namespace rz {

// Main window of the sheet optimiser. The constructor builds the settings column and the tabbed
// result, then loads the saved settings into the fields. Optimize reads and checks the fields,
// stores them, and runs Search, which packs on a worker thread while a local event loop keeps the
// window painting and shows progress. ShowLayout then fills the summary labels, the three tables
// and the sheets view from layout_ and layoutSettings_, which are also what printing, PDF and CSV
// use, not whatever the fields hold now. searching_ guards the entry points against re-entry from
// that local loop, and a close during the search is put off until it ends.
SheetsView::SheetsView(QWidget* parent) : QWidget(parent) {
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void SheetsView::SetLayout(const Layout* l, const std::vector<Piece>* pieces, const SheetSettings& s) {
    layout_ = l;
    pieces_ = pieces;
    s_ = s;
    updateGeometry();
    update();
}

// Two lines of the widget's font, giving the heading room above and below its text.
int SheetsView::HeadingHeight() const { return fontMetrics().height() * 2; }

// The drawing is w - 16 wide, and its height keeps the sheet's proportions, plus 30 for the sizes
// written beside it; for w = 816 and a sheet 2800 x 2070, 800 * 2070 / 2800 = 591, so 621. A
// length that is zero, negative or NaN gives 0.
int SheetsView::SheetHeight(int w) const {
    if (!(s_.length > 0)) return 0;
    return static_cast<int>((w - 16) * s_.width / s_.length) + 30;
}

// Plus 8: paintEvent starts at y = 4, leaving the same room again below the last sheet.
int SheetsView::heightForWidth(int w) const {
    const int n = layout_ ? static_cast<int>(layout_->sheets.size()) : 0;
    return n * (HeadingHeight() + SheetHeight(w)) + 8;
}

QSize SheetsView::sizeHint() const { return {800, heightForWidth(800)}; }

void SheetsView::paintEvent(QPaintEvent* e) {
    if (!layout_ || !pieces_) return;
    QPainter p(this);
    int y = 4;
    const int w = width();
    for (int k = 0; k < static_cast<int>(layout_->sheets.size()); ++k) {
        // Only the sheets in sight: a long list has thousands.
        if (!e->rect().intersects(QRect(0, y, w, HeadingHeight() + SheetHeight(w)))) {
            y += HeadingHeight() + SheetHeight(w);
            continue;
        }
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(160, 0, 0));
        p.drawText(QRect(8, y, w - 16, HeadingHeight()), Qt::AlignLeft | Qt::AlignVCenter,
                   SheetHeading(*layout_, k, s_));
        y += HeadingHeight();
        p.setFont(font());
        const int h = SheetHeight(w);
        PaintSheet(p, QRectF(4, y, w - 12, h), layout_->sheets[static_cast<std::size_t>(k)], *pieces_, s_, true);
        y += h;
    }
}

} // namespace rz

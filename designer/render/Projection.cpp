#include "Projection.h"

#include "model/Mobila.h"
#include "platform/Numbers.h"
#include "render/SoftRender.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>

namespace zv {

namespace {

struct Extents {
    double xmin, ymin, zmin, xmax, ymax, zmax;
};

Extents PieceExtents(const Scene3D& s, int piece) {
    const Scene3D::Box b = s.PieceBox(piece);
    return {std::min(b.x0, b.x1), std::min(b.y0, b.y1), std::min(b.z0, b.z1),
            std::max(b.x0, b.x1), std::max(b.y0, b.y1), std::max(b.z0, b.z1)};
}

int PieceTotal(const Scene3D& s) { return std::clamp(s.pieceCount, 0, Scene3D::kMaxPieces); }

// Inserts v between the two marks it falls strictly between; equal values
// and values outside the list are not added.
void InsertMark(std::vector<double>& marks, double v) {
    for (std::size_t k = 1; k < marks.size(); ++k) {
        if (marks[k - 1] < v && v < marks[k]) {
            marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(k), v);
            return;
        }
    }
}

// The view's depth key and whether larger keys are drawn first.
double DepthKeyOf(const Extents& e, int view) {
    switch (view) {
    case 0: return e.ymin;
    case 2: return e.xmin;
    default: return e.zmin;
    }
}

// Sorts pieces by the view's depth key. Neighbours swap only when strictly
// out of order, so equal keys keep the order they came in.
void SortByDepthKey(const Scene3D& scene, int view, bool ascending, std::vector<int>& pieces) {
    std::vector<double> key(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) key[i] = DepthKeyOf(PieceExtents(scene, pieces[i]), view);
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t j = 1; j < pieces.size(); ++j) {
            if (ascending ? key[j - 1] > key[j] : key[j - 1] < key[j]) {
                std::swap(pieces[j - 1], pieces[j]);
                std::swap(key[j - 1], key[j]);
                swapped = true;
            }
        }
    }
}

} // namespace

ProjectionLayout ProjectPieces(const Scene3D& scene, int view) {
    ProjectionLayout L;
    L.count = PieceTotal(scene);
    const auto n = static_cast<std::size_t>(L.count);
    L.width.resize(n);
    L.height.resize(n);
    L.left.resize(n);
    L.top.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Extents e = PieceExtents(scene, static_cast<int>(i));
        switch (view) {
        case 0:
            L.left[i] = e.zmin, L.top[i] = e.xmin, L.width[i] = e.zmax - e.zmin, L.height[i] = e.xmax - e.xmin;
            break;
        case 2:
            L.left[i] = e.zmin, L.top[i] = e.ymin, L.width[i] = e.zmax - e.zmin, L.height[i] = e.ymax - e.ymin;
            break;
        default:
            L.left[i] = e.xmin, L.top[i] = e.ymin, L.width[i] = e.xmax - e.xmin, L.height[i] = e.ymax - e.ymin;
            break;
        }
    }
    if (n == 0) {
        L.hmarks = {0, 0};
        L.vmarks = {0, 0};
        return L;
    }
    double minLeft = L.left[0], minTop = L.top[0];
    double maxRight = L.left[0] + L.width[0], maxBottom = L.top[0] + L.height[0];
    for (std::size_t i = 1; i < n; ++i) {
        minLeft = std::min(minLeft, L.left[i]);
        minTop = std::min(minTop, L.top[i]);
        maxRight = std::max(maxRight, L.left[i] + L.width[i]);
        maxBottom = std::max(maxBottom, L.top[i] + L.height[i]);
    }
    L.totalWidth = maxRight - minLeft;
    L.totalHeight = maxBottom - minTop;
    for (std::size_t i = 0; i < n; ++i) {
        L.left[i] -= minLeft;
        L.top[i] -= minTop;
        // The model's larger coordinates go to the top of the screen.
        L.top[i] = L.totalHeight - L.top[i] - L.height[i];
    }
    L.hmarks = {0, L.totalWidth};
    L.vmarks = {0, L.totalHeight};
    for (std::size_t i = 0; i < n; ++i) {
        InsertMark(L.hmarks, L.left[i]);
        if (L.width[i] >= kMarkMinSize) InsertMark(L.hmarks, L.left[i] + L.width[i]);
        if (L.height[i] >= kMarkMinSize) InsertMark(L.vmarks, L.top[i]);
        InsertMark(L.vmarks, L.top[i] + L.height[i]);
    }
    return L;
}

ProjectionFit FitToArea(double areaLeft, double areaTop, double areaRight, double areaBottom, double extentWidth,
                        double extentHeight) {
    ProjectionFit f;
    const double aw = areaRight - areaLeft, ah = areaBottom - areaTop;
    const bool hasW = extentWidth > 0 && std::isfinite(extentWidth);
    const bool hasH = extentHeight > 0 && std::isfinite(extentHeight);
    if (!(aw > 0) || !(ah > 0) || (!hasW && !hasH)) return f;
    // A flat extent is fitted by its other axis alone.
    if (hasW && hasH)
        f.scale = std::min(aw / extentWidth, ah / extentHeight);
    else if (hasW)
        f.scale = aw / extentWidth;
    else
        f.scale = ah / extentHeight;
    const double ew = hasW ? extentWidth : 0, eh = hasH ? extentHeight : 0;
    f.ox = areaLeft + (aw - ew * f.scale) / 2;
    f.oy = areaTop + (ah - eh * f.scale) / 2;
    f.right = f.ox + ew * f.scale;
    f.bottom = f.oy + eh * f.scale;
    f.ok = std::isfinite(f.scale) && f.scale > 0;
    return f;
}

std::vector<int> DepthSortForDrawing(const Scene3D& scene, int view, bool wireframe, int selected) {
    const int n = PieceTotal(scene);
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    if (wireframe) {
        if (selected >= 0 && selected < n) std::swap(order[static_cast<std::size_t>(selected)], order.back());
        return order;
    }
    // Right side: the smaller X is farther, drawn first.
    SortByDepthKey(scene, view, view == 2, order);
    return order;
}

double DepthKey(const Scene3D& scene, int view, int piece) { return DepthKeyOf(PieceExtents(scene, piece), view); }

void SortHitsByDepth(const Scene3D& scene, int view, std::vector<int>& pieces) {
    // The reverse of the painter's order: on the right side the larger X is nearer.
    SortByDepthKey(scene, view, view != 2, pieces);
}

std::vector<int> PiecesUnderPoint(const Scene3D& scene, const ProjectionPicture& p, int view, int x, int y) {
    std::vector<int> hits;
    const int n = std::min(p.layout.count, static_cast<int>(p.rects.size()));
    for (int i = 0; i < n; ++i) {
        const ProjectionRect& r = p.rects[static_cast<std::size_t>(i)];
        if (x >= std::min(r.x1, r.x2) && x <= std::max(r.x1, r.x2) && y >= std::min(r.y1, r.y2) &&
            y <= std::max(r.y1, r.y2))
            hits.push_back(i);
    }
    SortHitsByDepth(scene, view, hits);
    return hits;
}

int EdgeAtPoint(const ProjectionRect& r, bool vertical, int x, int y) {
    if (vertical) return (r.y2 - y) > (y - r.y1) ? 1 : 0;
    return (r.x2 - x) < (x - r.x1) ? 1 : 0;
}

int ClampFigureLines(int v) { return std::clamp(v, 1, 9); }

QFont ProjectionFont(const FontChoice& font) {
    QFont f;
    if (!font.family.empty()) f.setFamily(QString::fromStdString(font.family));
    f.setPixelSize(std::max(1, font.pixelHeight));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

int FigureGap(int fontHeight) { return std::max(kFigureGap, (fontHeight + 3) / 4); }

namespace {

// Spreads the figures of one row or column so that none comes nearer the
// next than `gap`: `pos` are their starts in order, `size` their lengths
// along the line, and they fit within [lo, hi]. Each keeps its place where it
// can; one that would reach into the one before moves on, and the last ones
// move back to stay within the line.
void SpreadAlongLine(const std::vector<int*>& pos, const std::vector<int>& size, int gap, int lo, int hi) {
    const std::size_t n = pos.size();
    for (std::size_t i = 0; i < n; ++i) {
        int& p = *pos[i];
        p = std::max(p, lo);
        if (i > 0) p = std::max(p, *pos[i - 1] + size[i - 1] + gap);
    }
    for (std::size_t i = n; i-- > 0;) {
        int& p = *pos[i];
        p = std::min(p, hi - size[i]);
        if (i + 1 < n) p = std::min(p, *pos[i + 1] - size[i] - gap);
    }
}

// The length a line of figures takes with the gaps between them.
long long LineLength(const std::vector<int>& size, int gap) {
    long long total = 0;
    for (int s : size) total += s;
    return size.empty() ? 0 : total + static_cast<long long>(gap) * static_cast<long long>(size.size() - 1);
}

// Which figures of a line to keep so that they fit in `room`: the most
// crowded ones (nearest the one before them) go first, the line's two ends last.
std::vector<bool> KeepWithin(const std::vector<int>& want, const std::vector<int>& size, int gap, int room) {
    std::vector<bool> keep(want.size(), true);
    std::vector<int> kept(want.size());
    for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = static_cast<int>(i);
    long long length = LineLength(size, gap);
    while (!kept.empty() && length > room) {
        std::size_t drop = kept.size() - 1; // with no middle left, the last end
        if (kept.size() > 2) {
            drop = 1;
            for (std::size_t j = 2; j + 1 < kept.size(); ++j)
                if (want[static_cast<std::size_t>(kept[j])] - want[static_cast<std::size_t>(kept[j - 1])] <
                    want[static_cast<std::size_t>(kept[drop])] - want[static_cast<std::size_t>(kept[drop - 1])])
                    drop = j;
        }
        length -= size[static_cast<std::size_t>(kept[drop])] + (kept.size() > 1 ? gap : 0);
        keep[static_cast<std::size_t>(kept[drop])] = false;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(drop));
    }
    return keep;
}

std::string FigureText(double millimetres) { return std::to_string(RoundEven(millimetres)); }

// One way of placing the figures: what it placed and what did not fit.
struct FigurePlan {
    std::vector<ProjectionFigure> figures;
    std::size_t verticalFigures = 0;
    int omitted = 0;
    bool columnsShort = false, rowsShort = false; // a column or a row could not hold its figures
};

// A figure and its place in the list of all figures.
struct PlacedFigure {
    std::size_t order;
    ProjectionFigure fig;
};

// Lays a set of lines (columns or rows) of figures, each along its length
// from 0 to `end`(line), at `cross`(line) across. Figures a line cannot hold
// move on to the next line, in their order; those the last line cannot hold
// are left out. Returns whether any figure had to move on.
template <class Along, class Across>
bool LayLines(std::vector<std::vector<PlacedFigure>>& lines, Along along, Across across, bool alongY, int gap,
              const std::function<int(std::size_t)>& end, const std::function<int(std::size_t)>& cross) {
    bool shortOfRoom = false;
    std::vector<PlacedFigure> carried;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        auto& line = lines[l];
        if (!carried.empty()) {
            line.insert(line.end(), carried.begin(), carried.end());
            std::sort(line.begin(), line.end(),
                      [](const PlacedFigure& a, const PlacedFigure& b) { return a.order < b.order; });
            carried.clear();
        }
        std::vector<int> want, size;
        for (PlacedFigure& f : line) {
            across(f.fig) = cross(l);
            want.push_back(along(f.fig));
            size.push_back(alongY ? f.fig.h : f.fig.w);
        }
        const int hi = end(l);
        if (LineLength(size, gap) > hi) {
            shortOfRoom = true;
            const std::vector<bool> keep = KeepWithin(want, size, gap, hi);
            std::vector<PlacedFigure> kept;
            for (std::size_t i = 0; i < line.size(); ++i) (keep[i] ? kept : carried).push_back(line[i]);
            line = std::move(kept);
        }
        std::vector<int*> pos;
        size.clear();
        for (PlacedFigure& f : line) {
            pos.push_back(&along(f.fig));
            size.push_back(alongY ? f.fig.h : f.fig.w);
        }
        SpreadAlongLine(pos, size, gap, 0, hi);
    }
    return shortOfRoom;
}

FigurePlan PlanFigures(const ProjectionPicture& p, int w, int h, const QFontMetrics& fm) {
    FigurePlan plan;
    const ProjectionLayout& L = p.layout;
    const double s = p.fit.scale, ox = p.fit.ox, oy = p.fit.oy;
    const double right = ox + L.totalWidth * s, bottom = oy + L.totalHeight * s;
    const int fh = fm.height(), gap = p.figureGap;
    std::size_t made = 0;
    const auto figure = [&](std::string text, int x, int y) {
        const int tw = fm.horizontalAdvance(QString::fromStdString(text));
        return PlacedFigure{made++, {std::move(text), x, y, tw, fh}};
    };

    // The columns and rows keep whole pixels apart.
    const int rowsTop = RoundEven(bottom + 2), columnsLeft = RoundEven(right + 2);
    // Vertical marks from the top down, c counting within the list, in columns to the right.
    std::vector<std::vector<PlacedFigure>> columns(static_cast<std::size_t>(p.columns));
    for (std::size_t c = 0; c < L.vmarks.size(); ++c) {
        const double m = L.vmarks[c];
        int y = RoundEven(m * s + oy - 2);
        // The lowest figure stays above the drawing's bottom edge.
        if (y > bottom - fh) y -= fh;
        const auto col = c % columns.size();
        const int x = columnsLeft + p.columnWidth * static_cast<int>(col);
        columns[col].push_back(figure(FigureText(L.totalHeight - m), x, y));
    }
    // Horizontal marks from left to right, in rows below.
    std::vector<std::vector<PlacedFigure>> rows(static_cast<std::size_t>(p.rows));
    for (std::size_t c = 0; c < L.hmarks.size(); ++c) {
        const double m = L.hmarks[c];
        const auto row = c % rows.size();
        const int y = rowsTop + p.rowHeight * static_cast<int>(row);
        rows[row].push_back(figure(FigureText(m), RoundEven(m * s + ox), y));
    }

    // The columns stay above the rows where they can. A column too long for
    // that runs on down the picture, and the rows it then reaches keep left
    // of the columns.
    std::size_t longest = 0;
    for (const auto& line : columns) longest = std::max(longest, line.size());
    const long long columnNeed = LineLength(std::vector<int>(longest, fh), gap);
    const int columnEnd = columnNeed > rowsTop - gap ? h : rowsTop - gap;
    const auto x = [](ProjectionFigure& f) -> int& { return f.x; };
    const auto y = [](ProjectionFigure& f) -> int& { return f.y; };
    plan.columnsShort = LayLines(
        columns, y, x, true, gap, [&](std::size_t) { return columnEnd; },
        [&](std::size_t c) { return columnsLeft + p.columnWidth * static_cast<int>(c); });
    int columnsReach = 0;
    for (const auto& line : columns)
        if (!line.empty()) columnsReach = std::max(columnsReach, line.back().fig.y + line.back().fig.h);
    const auto rowTop = [&](std::size_t r) { return rowsTop + p.rowHeight * static_cast<int>(r); };
    plan.rowsShort = LayLines(
        rows, x, y, false, gap,
        [&](std::size_t r) { return rowTop(r) < columnsReach + gap ? columnsLeft - gap : w; }, rowTop);
    // Back into the marks' order.
    std::vector<PlacedFigure> placed;
    for (auto* lines : {&columns, &rows})
        for (auto& line : *lines)
            for (PlacedFigure& f : line) placed.push_back(std::move(f));
    std::sort(placed.begin(), placed.end(),
              [](const PlacedFigure& a, const PlacedFigure& b) { return a.order < b.order; });
    for (PlacedFigure& f : placed) {
        if (f.order < L.vmarks.size()) ++plan.verticalFigures;
        plan.figures.push_back(std::move(f.fig));
    }
    plan.omitted = static_cast<int>(made - plan.figures.size());
    return plan;
}

} // namespace

ProjectionPicture LayoutProjection(const Scene3D& scene, const ProjectionOptions& o, int w, int h) {
    ProjectionPicture p;
    p.layout = ProjectPieces(scene, o.view);
    const ProjectionLayout& L = p.layout;
    p.rows = ClampFigureLines(o.rows);
    p.columns = ClampFigureLines(o.columns);
    const QFontMetrics fm(ProjectionFont(o.font));
    if (o.figures) {
        // A column as wide as the widest vertical figure and a gap, a row as
        // tall as the font and a gap.
        p.figureGap = FigureGap(fm.height());
        int widest = 0;
        for (double m : L.vmarks)
            widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(FigureText(L.totalHeight - m))));
        p.columnWidth = std::max(kFigureColumnWidth, widest + p.figureGap);
        p.rowHeight = std::max(kFigureRowHeight, fm.height() + p.figureGap);
    }
    if (L.count == 0) {
        p.areaRight = o.figures ? w - p.columnWidth * p.columns : w;
        p.areaBottom = o.figures ? h - 4 - p.rowHeight * p.rows : h;
        return p;
    }
    if (!o.figures) {
        p.areaRight = w;
        p.areaBottom = h;
        p.fit = FitToArea(0, 0, w, h, L.totalWidth, L.totalHeight);
    } else {
        // Lines of figures that cannot hold them get more lines: in the room
        // the drawing leaves free beside or below it, else taken from the
        // drawing while it keeps a third of the picture each way. What still
        // does not fit is left out.
        const int askedRows = p.rows, askedColumns = p.columns;
        const int mostColumns = std::max(p.columns, static_cast<int>(L.vmarks.size()));
        const int mostRows = std::max(p.rows, static_cast<int>(L.hmarks.size()));
        const int fh = fm.height();
        const auto fitLines = [&](ProjectionPicture& q) {
            q.areaRight = w - q.columnWidth * askedColumns;
            q.areaBottom = h - 4 - q.rowHeight * askedRows;
            for (;;) {
                q.fit = FitToArea(0, 0, q.areaRight, q.areaBottom, L.totalWidth, L.totalHeight);
                if (!q.fit.ok) return;
                const bool columnsIn = RoundEven(q.fit.right + 2) + q.columnWidth * q.columns - q.figureGap <= w;
                const bool rowsIn = RoundEven(q.fit.bottom + 2) + q.rowHeight * (q.rows - 1) + fh <= h;
                if (columnsIn && rowsIn) return;
                // The whole band of the lines: they then always fit.
                const int right = w - q.columnWidth * q.columns, bottom = h - 4 - q.rowHeight * q.rows;
                if ((columnsIn || q.areaRight == right) && (rowsIn || q.areaBottom == bottom)) return;
                if (!columnsIn) q.areaRight = right;
                if (!rowsIn) q.areaBottom = bottom;
            }
        };
        const auto keepsRoom = [&](const ProjectionPicture& q) {
            const int askedRight = w - q.columnWidth * askedColumns, askedBottom = h - 4 - q.rowHeight * askedRows;
            return q.fit.ok && (q.areaRight >= askedRight || q.areaRight * 3 >= w) &&
                   (q.areaBottom >= askedBottom || q.areaBottom * 3 >= h);
        };
        const auto plan = [&](ProjectionPicture& q) {
            FigurePlan made = PlanFigures(q, w, h, fm);
            q.figures = std::move(made.figures);
            q.verticalFigures = made.verticalFigures;
            q.omittedFigures = made.omitted;
            return made;
        };
        fitLines(p);
        if (p.fit.ok) {
            for (FigurePlan last = plan(p); p.omittedFigures > 0;) {
                ProjectionPicture more = p;
                if (last.columnsShort && p.columns < mostColumns) {
                    ++more.columns;
                } else if (last.rowsShort && p.rows < mostRows) {
                    ++more.rows;
                } else {
                    break;
                }
                fitLines(more);
                if (!keepsRoom(more)) {
                    // This way is closed; try the other before giving up.
                    if (last.columnsShort && last.rowsShort && more.columns > p.columns) {
                        last.columnsShort = false;
                        continue;
                    }
                    break;
                }
                last = plan(more);
                p = std::move(more);
            }
        }
    }
    if (!p.fit.ok) return p;

    const double s = p.fit.scale, ox = p.fit.ox, oy = p.fit.oy;
    p.rects.resize(static_cast<std::size_t>(L.count));
    for (std::size_t i = 0; i < p.rects.size(); ++i) {
        ProjectionRect& r = p.rects[i];
        r.rx1 = L.left[i] * s + ox;
        r.ry1 = L.top[i] * s + oy;
        r.rx2 = (L.left[i] + L.width[i]) * s + ox;
        r.ry2 = (L.top[i] + L.height[i]) * s + oy;
        r.x1 = RoundEven(r.rx1), r.y1 = RoundEven(r.ry1), r.x2 = RoundEven(r.rx2), r.y2 = RoundEven(r.ry2);
    }
    p.selected = o.selected >= 0 && o.selected < L.count ? o.selected : -1;
    p.order = DepthSortForDrawing(scene, o.view, o.wireframe, p.selected);
    if (p.selected >= 0) {
        const auto i = static_cast<std::size_t>(p.selected);
        ProjectionRect hl = p.rects[i];
        if (o.vertical) {
            const int mid = RoundEven((L.top[i] + L.height[i] / 2) * s + oy);
            if (o.half == 0)
                hl.y1 = mid; // lower half
            else
                hl.y2 = mid;
        } else {
            const int mid = RoundEven((L.left[i] + L.width[i] / 2) * s + ox);
            if (o.half == 1)
                hl.x1 = mid; // right half
            else
                hl.x2 = mid;
        }
        p.highlight = hl;
    }
    return p;
}

std::string FigureNotice(const ProjectionPicture& p, bool figures) {
    if (!figures || p.layout.count == 0) return {};
    if (!p.fit.ok) return kNoRoomForDrawing;
    if (p.omittedFigures > 0) return kFiguresLeftOut + std::to_string(p.omittedFigures) + ".";
    return {};
}

// ---------------------------------------------------------------- contours

ProjectionContours::ProjectionContours() : cache_(ContourTraceOptions{10000, false}) {}

const ContourPolygon* ProjectionContours::Lookup(const std::string& file, bool mirror, int rotation) {
    const int before = cache_.TraceCount();
    const ContourPolygon* p = cache_.Lookup(file, mirror, rotation, false);
    if (cache_.TraceCount() != before) fileMessages_[file] = cache_.TakeMessages();
    if (p && !fileMessages_[file].empty() && std::find(used_.begin(), used_.end(), file) == used_.end())
        used_.push_back(file);
    return p;
}

std::vector<ProjectionContours::FileMessage> ProjectionContours::TakeMessages() {
    std::vector<FileMessage> out;
    for (const std::string& file : used_)
        for (const ContourMessage& m : fileMessages_[file]) out.push_back({file, m});
    used_.clear();
    return out;
}

void ViewContourTurn(int view, int& rotation, int& mirror) {
    if (view != 2) return;
    mirror = 1 - mirror;
    rotation = 3 - (((rotation % 4) + 4) % 4);
}

// ---------------------------------------------------------------- painting

namespace {

// Text placed by its top-left corner.
void WriteText(QPainter& painter, const QFontMetrics& fm, int x, int y, const std::string& text, Color color) {
    painter.setPen(ToQColor(color));
    painter.drawText(x, y + fm.ascent(), QString::fromStdString(text));
}

constexpr Color kWhite = 0xFFFFFF, kBlack = 0, kRed = 0x0000FF;

} // namespace

void PaintProjection(Canvas& canvas, const Furniture& f, const ProjectionPicture& p, const ProjectionOptions& o,
                     ProjectionContours& contours) {
    canvas.Clear(kWhite);
    if (!p.Drawn()) return;
    const Scene3D& scene = f.scene;
    for (int piece : p.order) {
        const auto i = static_cast<std::size_t>(piece);
        const ProjectionRect& r = p.rects[i];
        canvas.penColor = kBlack;
        canvas.penStyle = PenStyle::Solid;
        if (o.wireframe) {
            canvas.SetBrushStyle(BrushStyle::Clear);
        } else {
            const Color c = scene.color[i] & 0xFFFFFF;
            canvas.SetBrushColor(c);
            canvas.penColor = IsLightColor(c) ? kBlack : kWhite;
        }
        const ContourPolygon* shape = nullptr;
        if (o.cutouts && f.attrs.modelFace[i] == o.view && !f.attrs.modelFile[i].empty()) {
            int rotation = f.attrs.modelRotation[i], mirror = f.attrs.modelMirror[i];
            ViewContourTurn(o.view, rotation, mirror);
            shape = contours.Lookup(f.attrs.modelFile[i], mirror == 1, rotation);
        }
        if (shape && shape->Count() >= 3) {
            std::vector<double> X = shape->X, Y = shape->Y;
            FitContourToRect(X, Y, r.rx1, r.ry1, r.rx2, r.ry2);
            std::vector<CanvasPoint> pts(X.size());
            // Mirrored within the rectangle so the model stands as it was drawn.
            for (std::size_t j = 0; j < X.size(); ++j) pts[j] = {RoundEven(X[j]), RoundEven(r.ry1 + r.ry2 - Y[j])};
            canvas.Polygon(pts);
        } else {
            // No file, a file that cannot be read or holds no contour: the plain rectangle.
            canvas.Rectangle(r.x1, r.y1, r.x2, r.y2);
        }
        if (piece == p.selected) {
            canvas.penColor = kRed;
            if (!o.wireframe) canvas.SetBrushColor(kRed);
            const ProjectionRect& h = p.highlight;
            canvas.Rectangle(h.x1, h.y1, h.x2, h.y2);
        }
        canvas.penColor = kBlack;
    }
    if (canvas.Image().isNull()) return;
    QPainter painter(&canvas.Image());
    const QFont qf = ProjectionFont(o.font);
    painter.setFont(qf);
    const QFontMetrics fm(qf);
    if (o.names) {
        for (int i = 0; i < p.layout.count; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const std::string name = k < f.pieceNames.size() ? f.pieceNames[k] : std::string();
            const QString t = QString::fromStdString(name);
            const ProjectionLayout& L = p.layout;
            const int x = RoundEven((L.left[k] + L.width[k] / 2) * p.fit.scale + p.fit.ox -
                                    fm.horizontalAdvance(t) / 2.0);
            const int y = RoundEven((L.top[k] + L.height[k] / 2) * p.fit.scale + p.fit.oy - fm.height() / 2.0);
            WriteText(painter, fm, x, y, name, o.font.color); // over the pieces, no background
        }
    }
    for (const ProjectionFigure& fig : p.figures) {
        painter.fillRect(fig.x, fig.y, fig.w, fig.h, ToQColor(kWhite));
        WriteText(painter, fm, fig.x, fig.y, fig.text, kBlack);
    }
}

} // namespace zv

/*
 * A slideshow window that shows numbered slide files one at a time in a Picture widget spanning
 * the window. Above it sit a row of first/previous/pause/next/last buttons, an interval field and
 * a counter label. The counter label, Panel2, is the current slide number. Each navigation reads
 * it through Counter, changes it only when the target file exists, then calls ShowSlide. Timer1
 * advances the slides and stops at the last one, resetting the counter to 1. FormShow runs once on
 * the first non-spontaneous show. Decode failures go through the replaceable showError callback.
 */
#include "TForm1.h"

#include "Jpeg.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

namespace demo {

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // Stretched without keeping the aspect ratio; the window colour fills the area first so an
    // empty image leaves a plain background.
    if (!image.isNull()) p.drawImage(rect(), image); // stretched to the window
}

namespace {
// Every button sits on the top row at y 0, 25 pixels tall; `x` and `w` place it.
QPushButton* MakeButton(QWidget* parent, const char* name, const char* text, int x, int w, bool bold) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(x, 0, w, 25);
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    return b;
}
} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Demo Zarvelo v2.02");
    resize(808, 634);
    Image1 = new Picture(this);
    Image1->setObjectName("Image1");
    // The buttons step by 24 while 25 wide, so neighbours overlap by one pixel.
    Button1 = MakeButton(this, "Button1", "<<", 0, 25, true);
    Button2 = MakeButton(this, "Button2", "<", 24, 25, false);
    BitBtn1 = MakeButton(this, "BitBtn1", "Pauza", 48, 49, true);
    Button4 = MakeButton(this, "Button4", ">", 96, 25, false);
    Button5 = MakeButton(this, "Button5", ">>", 120, 25, true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(144, 0, 94, 25);
    Panel1->setAutoFillBackground(true);
    Panel1->setStyleSheet("#Panel1 { background: aqua; }");
    {
        QFont f = Panel1->font();
        f.setPointSize(7); // a small panel: 94 pixels wide at design size
        Panel1->setFont(f);
    }
    // The labels as wide as their text in the font they are drawn with (the
    // panel's style sheet would otherwise give them the window's); the field
    // and "sec." move right, and the panel grows, only where the text needs it.
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, Panel1);
        l->setObjectName(name);
        l->setFont(Panel1->font());
        // Polishing first applies the style sheet, so the metrics measured next are those of the
        // font actually drawn.
        l->ensurePolished();
        // Wide enough for the text plus one pixel, and at least 16 pixels tall.
        l->resize(l->fontMetrics().horizontalAdvance(l->text()) + 1, std::max(16, l->fontMetrics().height()));
        return l;
    };
    QLabel* l1 = label("Label1", "Interval:");
    // Centred in the 25-pixel row, one pixel low: a 16-pixel label sits at y = (25-16)/2+1 = 5.
    l1->move(3, (25 - l1->height()) / 2 + 1);
    // The field starts at 43 unless the label reaches further, then 2 pixels past the label.
    const int editX = std::max(43, l1->geometry().right() + 2);
    Edit1 = new QLineEdit("5", Panel1);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(editX, 2, 25, 21);
    Edit1->setStyleSheet("background: #C0DCC0;");
    QLabel* l2 = label("Label2", "sec.");
    // 27 = the field's 25-pixel width plus a 2-pixel gap.
    l2->move(editX + 27, l1->y());
    Panel1->resize(std::max(94, l2->geometry().right() + 3), 25);
    Panel2 = new QLabel("1", this);
    Panel2->setObjectName("Panel2");
    // The counter sits just right of the panel, wherever the panel's width ended up.
    Panel2->setGeometry(Panel1->geometry().right() + 1, 0, 25, 25);
    Panel2->setAlignment(Qt::AlignCenter);
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setAutoFillBackground(true);
    {
        QFont f = Panel2->font();
        f.setBold(true);
        Panel2->setFont(f);
    }
    // Shows "Pauza" before the timer runs; FormShow starts the timer, so the label matches once
    // the window appears.
    SetPauseButton(true);
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // 5000 ms matches the field's initial "5".
    Timer1->setInterval(5000);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    // textChanged fires on each keystroke; text that is not a valid interval leaves the timer's
    // interval as it was.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // A member holding a callable, so the way errors are reported can be replaced; ShowSlide
    // checks that it is set.
    showError = [this](const std::string& text) {
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(text));
    };
}

void TForm1::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring from minimised; shown_
    // limits FormShow to one call.
    if (!e->spontaneous() && !shown_) {
        shown_ = true;
        FormShow();
    }
}

void TForm1::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The picture covers the whole window and is lowered behind the buttons and panels drawn over
    // it.
    Image1->setGeometry(0, 0, width(), height());
    Image1->lower();
}

// toInt gives 0 for non-numeric text, which SlideExists rejects.
int TForm1::Counter() const { return Panel2->text().toInt(); }
void TForm1::SetCounter(int n) { Panel2->setText(QString::number(n)); }

bool TForm1::SlideExists(int n) { return n >= 1 && QFileInfo::exists(QString::fromStdString(SlideFile(n))); }

void TForm1::SetPauseButton(bool running) {
    BitBtn1->setText(running ? "Pauza" : "Play");
    BitBtn1->setStyleSheet(running ? "color: #FF0000;" : "color: #008000;");
}

void TForm1::ShowSlide() {
    const int n = Counter();
    if (!SlideExists(n)) return;
    QImage img;
    std::string error;
    // Decoded no larger than the picture box needs: a huge photograph is
    // reduced by libjpeg as it is read, not held whole.
    const QSize box = (QSizeF(Image1->size()) * Image1->devicePixelRatioF()).toSize();
    if (!DecodeJpegFile(SlideFile(n), img, error, box)) {
        // One box at a time: ticks that arrive while it is open do not stack more.
        if (!reporting_ && showError) {
            reporting_ = true;
            showError(error);
            reporting_ = false;
        }
        return;
    }
    Image1->image = std::move(img);
    Image1->update();
}

void TForm1::FormShow() {
    // Cleared first, so a failed first slide leaves an empty window instead of a stale picture.
    Image1->image = QImage();
    Timer1->start();
    ShowSlide();
}

void TForm1::Button1Click() {
    SetCounter(1);
    ShowSlide();
}

void TForm1::Button2Click() {
    const int m = Counter() - 1;
    // At slide 1, m is 0, SlideExists rejects it, and the current slide is shown again.
    if (SlideExists(m)) SetCounter(m);
    ShowSlide();
}

void TForm1::Button4Click() {
    const int m = Counter() + 1;
    if (SlideExists(m)) SetCounter(m);
    ShowSlide();
}

void TForm1::Button5Click() {
    // Finds the first missing number after the current one: with slides 1 to 7 and the counter at
    // 3, m stops at 8 and the counter becomes 7.
    int m = Counter() + 1;
    while (SlideExists(m)) ++m;
    SetCounter(m - 1 >= 1 ? m - 1 : 1);
    ShowSlide();
}

void TForm1::Timer1Timer() {
    const int m = Counter() + 1;
    if (SlideExists(m)) {
        SetCounter(m);
        ShowSlide();
        return;
    }
    // At the end the show stops with Play offered and the counter at 1, but slide 1 is not shown
    // until the user acts.
    Timer1->stop();
    SetPauseButton(false);
    SetCounter(1);
}

void TForm1::BitBtn1Click() {
    // The button's own text holds the running or paused state.
    if (BitBtn1->text() == "Pauza") {
        SetPauseButton(false);
        Timer1->stop();
    } else {
        SetPauseButton(true);
        Timer1->start();
        // Shows the current slide at once instead of waiting a full interval.
        ShowSlide();
    }
}

void TForm1::Edit1Change() {
    const std::string text = Edit1->text().toStdString();
    const char sep = [] {
        const lconv* lc = std::localeconv();
        // Falls back to '.' when the C locale gives no separator.
        return lc && lc->decimal_point && *lc->decimal_point ? *lc->decimal_point : '.';
    }();
    // "." or the system's separator, as every number field reads it; two
    // separators ("1.000,5") make no number.
    std::string canon;
    // With ',' as the separator, "1,5" becomes "1.5" and so 1500 ms.
    for (char c : text) canon += c == sep ? '.' : c;
    if (canon.empty()) return;
    double secs = 0;
    // from_chars accepts no leading '+', so a single '+' is skipped here.
    const char* b = canon.data() + (canon[0] == '+' ? 1 : 0);
    if (b != canon.data() && b != canon.data() + canon.size() && *b == '-') return; // "+-2": one sign only
    const auto [end, ec] = std::from_chars(b, canon.data() + canon.size(), secs);
    // The whole text must be the number, so "5s" is rejected, and infinities and NaN are refused.
    if (ec != std::errc() || end != canon.data() + canon.size() || !std::isfinite(secs)) return;
    // Rounded to whole milliseconds: "0.0004" gives 0, which the next check refuses.
    const double ms = std::nearbyint(secs * 1000.0);
    // An interval of 0 or below, or one beyond what the timer takes, keeps the old one.
    if (ms < 1.0 || ms > 2147483647.0) return;
    Timer1->setInterval(static_cast<int>(ms));
}

} // namespace demo

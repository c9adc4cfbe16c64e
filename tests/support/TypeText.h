#pragma once
// Typing any text into a widget key by key, as a keyboard or an input method
// hands it over: a character of no ASCII key (ș, 日, a combining mark) comes
// as a key event carrying its text.
#include <QString>
#include <QTest>
#include <QWidget>

namespace zv::test {

inline void TypeText(QWidget* w, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (c < 0x80)
            QTest::keyClicks(w, one);
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, one, Qt::NoModifier);
    }
}

} // namespace zv::test

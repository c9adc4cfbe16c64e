// Bounded texts and the 8-bit text of the files: cuts fall between
// characters and only past the limit, and every byte of a file comes back.
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "support/PickedFiles.h"

#include <string>
#include <vector>

using namespace zv;

TEST(CutText, CutsOnlyPastTheLimitAndBetweenCharacters) {
    const struct {
        std::string in;
        std::size_t n;
        std::string out;
    } cases[] = {
        {"Comod\xC4\x83", 10, "Comod\xC4\x83"}, // under the limit, last byte c4 83 kept whole
        {"P18ALB\xE3", 10, "P18ALB\xE3"},       // a lone byte of e3 or more is a character too
        {"\xC4\x83"
         "abc",
         4,
         "\xC4\x83"
         "abc"}, // 8-bit letter first, exactly at the limit
        {"ab\xC4\x83"
         "cd",
         3, "ab\xC4\x83"}, // the limit falls after the letter
        {"ab\xC4\x83"
         "cd",
         2, "ab"},                               // ... or before it
        {"ab\xE2\x82\xAC", 3, "ab\xE2\x82\xAC"}, // a 3-byte character is one
        {"ab\xF0\x9F\x98\x80x", 3, "ab\xF0\x9F\x98\x80"},
        {"ab\xC4", 2, "ab"}, // a broken character past the limit goes
        {"ab\xC4"
         "c",
         3, "ab\xC4"},                       // within it, it stays
        {"\xC0\x80\xFF\xFE", 2, "\xC0\x80"}, // bytes of no character count one each
        {"", 0, ""},
        {"abc", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(CutText(c.in, c.n), c.out);
        EXPECT_EQ(CutText(c.out, c.n), c.out);
    }
    EXPECT_EQ(TextLength("Comod\xC4\x83"), 6u);
    EXPECT_EQ(TextLength("P18ALB\xE3"), 7u);
}

TEST(CutText, EveryShortTextCutOnceStaysCut) {
    // All texts of up to 4 bytes over bytes that start, continue or break characters.
    const std::vector<char> bytes = {'a', '\x80', '\xBF', '\xC2', '\xC4', '\xE2', '\xF0', '\xFF', '\x83'};
    std::vector<std::string> texts = {""};
    for (int len = 1; len <= 4; ++len) {
        std::vector<std::string> longer;
        for (const std::string& t : texts)
            if (t.size() == static_cast<std::size_t>(len - 1))
                for (char b : bytes) longer.push_back(t + b);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    for (const std::string& t : texts)
        for (std::size_t n = 0; n <= 5; ++n) {
            const std::string once = CutText(t, n);
            ASSERT_EQ(CutText(once, n), once) << n;
            ASSERT_EQ(t.compare(0, once.size(), once), 0);
            ASSERT_EQ(TextLength(once), std::min(n, TextLength(t)));
            if (TextLength(t) <= n) ASSERT_EQ(once, t);
        }
}

TEST(FileText, EveryByteOfTheCodePageComesBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string text = FromFileText(one);
        EXPECT_EQ(TextLength(text), 1u) << b;
        EXPECT_EQ(ToFileText(text), one) << b;
    }
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(ToFileText(FromFileText(all)), all);
}

TEST(FileText, RomanianLettersAndWhatTheCodePageLacks) {
    const struct {
        std::string file, text;
    } letters[] = {
        {"Comod\xE3", "Comod\xC4\x83"},                                       // ă
        {"\xE2\xEE\xBA\xFE", "\xC3\xA2\xC3\xAE\xC5\x9F\xC5\xA3"},             // â î ş ţ
        {"\xC3\xC2\xCE\xAA\xDE", "\xC4\x82\xC3\x82\xC3\x8E\xC5\x9E\xC5\xA2"}, // Ă Â Î Ş Ţ
        {"\x80", "\xE2\x82\xAC"},                                             // €
    };
    for (const auto& l : letters) {
        EXPECT_EQ(FromFileText(l.file), l.text);
        EXPECT_EQ(ToFileText(l.text), l.file);
    }
    // The comma-below letters are written as the cedilla ones the code page has.
    EXPECT_EQ(ToFileText("\xC8\x99\xC8\x9B\xC8\x98\xC8\x9A"), "\xBA\xFE\xAA\xDE");
    // Anything else it lacks, and a byte that is no character, become "?".
    EXPECT_EQ(ToFileText("a\xE6\x97\xA5"
                         "b\xC4"),
              "a?b?");
}

TEST(StoredText, TypedTextsAsTheFilesWillHoldThem) {
    const struct {
        std::string typed, stored;
        std::vector<std::string> changed;
    } cases[] = {
        {"\xC8\x98ifonier \xC8\x9B", "\xC5\x9E"
                                     "ifonier \xC5\xA3",
         {}}, // Ș ț: the cedilla letters, nothing to tell
        {"s\xCC\xA6t\xCC\xA6S\xCC\xA7", "\xC5\x9F\xC5\xA3\xC5\x9E", {}}, // s, t + comma below; S + cedilla
        {"a\xCC\x86i\xCC\x82", "\xC4\x83\xC3\xAE", {}},                   // ă î typed as base and mark
        {"Comod\xC4\x83 \xE2\x82\xAC", "Comod\xC4\x83 \xE2\x82\xAC", {}}, // the code page has them
        {"Dulap?", "Dulap?", {}},                                          // a "?" typed stays, untold
        {"a\xE6\x97\xA5"
         "b\xF0\x9F\x98\x80\xE6\x97\xA5",
         "a?b??",
         {"\xE6\x97\xA5", "\xF0\x9F\x98\x80"}}, // 日 and the emoji, each told once
        {"x\xCC\x81", "x?", {"\xCC\x81"}},    // a mark with no composed letter
        {"ab\xC4", "ab?", {"\xEF\xBF\xBD"}},  // a byte that is no character
        {"", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const StoredText s = AsStored(c.typed);
        EXPECT_EQ(s.text, c.stored);
        EXPECT_EQ(s.changed, c.changed);
        EXPECT_EQ(ToFileText(c.typed), ToFileText(c.stored));
        EXPECT_EQ(AsStored(s.text).text, s.text);
        EXPECT_TRUE(AsStored(s.text).changed.empty());
    }
}

TEST(StoredText, CodesAreComparedAsStored) {
    EXPECT_TRUE(SameCode("PAL\xC8\x98"
                         "1",
                         "PAL\xC5\x9E"
                         "1")); // PALȘ1, PALŞ1
    EXPECT_TRUE(SameCode("PALS\xCC\xA6"
                         "1",
                         "PAL\xC8\x98"
                         "1"));
    EXPECT_TRUE(SameCode("\xE4\xB8\xAD"
                         "1",
                         "\xE6\x97\xA5"
                         "1")); // both "?1"
    EXPECT_FALSE(SameCode("PAL1", "pal1"));
    EXPECT_FALSE(SameCode("PAL\xC5\x9E", "PALS"));
    // The limit counts what is stored: a letter and its mark are one.
    EXPECT_EQ(StoredCode("ABCDEFGHIs\xCC\xA6X"), "ABCDEFGHI\xC5\x9F");
    EXPECT_EQ(StoredName(std::string(49, 'a') + "t\xCC\xA6" + "b"), std::string(49, 'a') + "\xC5\xA3");
}

TEST(FilePath, PathsNameTheSameFileAfterStoringAndReading) {
    const test::PickedFiles folder;
    const struct {
        std::string path, stored;
    } cases[] = {
        {"cerc.bmp", "cerc.bmp"},
        {"Comod\xC4\x83 \xC3\xAE\xC5\x9F.bmp", "Comod\xE3 \xEE\xBA.bmp"},             // ă î ş: code page bytes
        {"Cerc_\xC8\x9Bint\xC4\x83.bmp", "Cerc_\xC8\x9Bint\xC4\x83.bmp"},              // ț: UTF-8 kept
        {"fag_\xC8\x99ifonier.jpg", "fag_\xC8\x99ifonier.jpg"},                         // ș
        {"pret\xE2\x82\xAC.jpg", "pret\x80.jpg"},                                      // €
        {"\xE6\xA1\x8C\xE5\xAD\x90.bmp", "\xE6\xA1\x8C\xE5\xAD\x90.bmp"},              // 桌子
        {"\xC3\x8E\xC5\x9F.bmp", "\xCE\xBA.bmp"}, // Îş: its bytes are UTF-8 too, and the file is there
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        folder.MakeFile(c.path);
        for (const std::string& p : {c.path, QDir::current().filePath(QString::fromStdString(c.path)).toStdString()}) {
            const std::string stored = ToFilePath(p);
            EXPECT_EQ(FromFilePath(stored), p);
            EXPECT_TRUE(QFile::exists(QString::fromStdString(FromFilePath(stored))));
            EXPECT_EQ(CutFilePath(p), p);
        }
        EXPECT_EQ(ToFilePath(c.path), c.stored);
    }
    // Files of older programs: code page bytes read as before.
    EXPECT_EQ(FromFilePath("Comod\xE3.bmp"), "Comod\xC4\x83.bmp");
    EXPECT_EQ(FromFilePath("\xDE\xE2n\xE3.bmp"), "\xC5\xA2\xC3\xA2n\xC4\x83.bmp");
    // UTF-8 bytes whose code page reading names no file read as UTF-8...
    EXPECT_EQ(FromFilePath("\xCE\xBA"), "\xCE\xBA");
    // ... and the code page reading wins when that file is there.
    folder.MakeFile("\xC3\x8E\xC5\x9F");
    EXPECT_EQ(FromFilePath("\xCE\xBA"), "\xC3\x8E\xC5\x9F");
}

TEST(FilePath, WhatIsReadIsStoredBackTheSame) {
    // All paths of up to 4 bytes over bytes that start, continue or break characters.
    const std::vector<char> bytes = {'a', '\x80', '\x8E', '\xBA', '\xC3', '\xC5', '\xCE', '\xE2', '\xF0', '\x9F', '\xFF'};
    std::vector<std::string> all = {""};
    for (std::size_t from = 0, len = 1; len <= 4; ++len) {
        const std::size_t to = all.size();
        for (std::size_t i = from; i < to; ++i)
            for (char b : bytes) all.push_back(all[i] + b);
        from = to;
    }
    const test::PickedFiles folder;
    // Without files, then with Îş, whose code page bytes are the UTF-8 of κ.
    for (const bool withFile : {false, true}) {
        if (withFile) folder.MakeFile("\xC3\x8E\xC5\x9F");
        for (const std::string& b : all) {
            const std::string path = FromFilePath(b);
            ASSERT_EQ(FromFilePath(ToFilePath(path)), path) << withFile << " " << b;
        }
    }
}

TEST(FilePath, TheLimitCountsTheBytesStored) {
    std::string commas; // ș: two bytes each, stored as UTF-8
    for (int i = 0; i < 200; ++i) commas += "\xC8\x99";
    std::string breves; // ă: one code page byte each
    for (int i = 0; i < 300; ++i) breves += "\xC4\x83";
    const struct {
        std::string path, cut;
    } rows[] = {
        {std::string(300, 'f'), std::string(255, 'f')},
        {std::string(256, 'f'), std::string(255, 'f')}, // one byte over
        {std::string(255, 'f'), std::string(255, 'f')}, // exactly the limit
        {commas, commas.substr(0, 254)},
        {breves, breves.substr(0, 510)},
        {"a" + commas, ("a" + commas).substr(0, 255)},
    };
    for (const auto& r : rows) {
        const std::string cut = CutFilePath(r.path);
        EXPECT_EQ(cut, r.cut);
        EXPECT_LE(ToFilePath(cut).size(), kMaxFileName);
        EXPECT_EQ(CutFilePath(cut), cut);
    }
}

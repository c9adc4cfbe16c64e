// The help window with its printing and the about box, driven as the user
// drives them.
#include "platform/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "ui/Forms.h"
#include "ui/TDespre.h"
#include "ui/THelp.h"
#include "ui/TMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "support/Focus.h"
#include "support/Program.h"
#include "support/ShownAnswer.h"

using namespace zv;

namespace {
// The program started in the sample folder, or in `folder` for the help
// document's tests.
struct Program : TestProgram {
    explicit Program(const std::string& folder = ZV_DATA_DIR) {
        previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder));
        main->startupFolder = folder;
        help = Forms().Help;
    }
    // Puts the working folder back to the one saved by the constructor, so a test that moved it
    // leaves the next test in the folder it started from.
    ~Program() { QDir::setCurrent(previous); }
    QString previous;
    THelp* help;
};

// Creates or truncates `path` and writes `bytes` to it. When the open fails, the ASSERT returns
// only from this helper, so the test itself goes on running.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a print that wrote nothing fails the
// later startsWith check instead of stopping the test.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// The document is written only after the program has started, so the text the viewer shows can
// come only from a read made at showing time.
TEST(HelpWindow, ShowsTheDocumentReadAgainAtEachShowing) {
    QTemporaryDir dir;
    Program p(dir.path().toStdString());
    EXPECT_EQ(p.help->windowTitle(), "Ajutor");
    EXPECT_EQ(p.help->size(), QSize(604, 468));
    // Each \'22 is an RTF hex byte escape, and the check below expects it to come out as a plain
    // double quote.
    WriteFile(dir.filePath("Ajutor.rtf"),
              R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\b Titlu}\par Text cu \'22ghilimele\'22.\par})");
    p.main->show();
    ASSERT_TRUE(test::ActivateWindowOf(p.main));
    QTest::keyClick(p.main, Qt::Key_F1);
    EXPECT_TRUE(p.help->isVisible());
    EXPECT_FALSE(p.help->isModal());
    EXPECT_EQ(p.help->RichEdit1->toPlainText(), "Titlu\nText cu \"ghilimele\".");
    EXPECT_TRUE(p.help->RichEdit1->isReadOnly());

    // Changed on disk while hidden: the next showing reads it again.
    p.help->hide();
    WriteFile(dir.filePath("Ajutor.rtf"), R"({\rtf1 Alt text})");
    p.main->Ajutor2Click();
    EXPECT_EQ(p.help->RichEdit1->toPlainText(), "Alt text");

    p.help->hide();
    // With the file gone, the viewer shows a fixed line naming the file, not the text from the
    // previous showing.
    ASSERT_TRUE(QFile::remove(dir.filePath("Ajutor.rtf")));
    p.main->Ajutor2Click();
    EXPECT_EQ(p.help->RichEdit1->toPlainText(), "Nu am gasit fisierul \"Ajutor.rtf\".");
}

TEST(HelpWindow, ABrokenDocumentShowsWhatCouldBeRead) {
    QTemporaryDir dir;
    Program p(dir.path().toStdString());
    // 100000 groups opened and never closed, then a final \' escape with no hex digits: the words
    // read before that cut must still reach the viewer.
    QByteArray deep = R"({\rtf1 Inceput )";
    deep += QByteArray(100000, '{') + "adanc" + " {\\b gros\\'";
    WriteFile(dir.filePath("Ajutor.rtf"), deep);
    p.main->Ajutor2Click();
    EXPECT_EQ(p.help->RichEdit1->toPlainText(), "Inceput adanc gros");
}

TEST(HelpWindow, TheGuideShowsWhereTheWindowsReallyAre) {
    Program p;
    p.main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.main));
    p.main->Ajutor2Click();
    const QString text = p.help->RichEdit1->toPlainText();
    // The button panel is where the guide says it is.
    EXPECT_NE(text.indexOf("In stanga ferestrei principale, sub meniuri, se afla panoul cu butoane"), -1);
    // BitBtn4's top-left corner, mapped into the main window, must fall in the left quarter of
    // that window, as the guide's sentence says.
    const QPoint at = p.main->BitBtn4->mapTo(p.main, QPoint(0, 0));
    EXPECT_LT(at.x(), p.main->width() / 4);
    // Every chapter, the last ones included, reaches the viewer.
    for (const char* chapter : {"1. Ce face programul", "3. Panoul cu butoane", "14. Contururi de decupare (Trasalin)",
                                "15. Optimizarea debitarii (Rezlinor)", "16. Exporturi"})
        EXPECT_NE(text.indexOf(chapter), -1) << chapter;
    EXPECT_NE(text.indexOf("17. Deviz si lista de materiale"), -1);
    // No backslash may reach the plain text, since any RTF control word left unread would show
    // one.
    EXPECT_EQ(text.indexOf('\\'), -1);
}

TEST(HelpWindow, PrintsTheGuideToTheChosenPrinter) {
    QTemporaryDir dir;
    Program p;
    ScopedDialogScript script;
    p.main->Ajutor2Click();
    ASSERT_NE(p.help->RichEdit1->toPlainText().indexOf("Ghid de utilizare Zarvelo"), -1);

    // Cancelled: nothing printed.
    p.help->iparireghidlaimprimanta1->trigger();
    // A print cancelled with no queued answer is still recorded once, with the document's title as
    // its text.
    ASSERT_EQ(script->records.size(), 1u);
    EXPECT_EQ(script->records[0].what, "print");
    EXPECT_EQ(script->records[0].text, "Ghid de utilizare Zarvelo");

    const QString pdf = dir.filePath("ghid.pdf");
    // The queued answer is the output path, so the print lands in this PDF file.
    script->printAnswers.push_back(pdf.toStdString());
    p.help->iparireghidlaimprimanta1->trigger();
    const QByteArray bytes = ReadFile(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF")) << bytes.left(16).toStdString();
    // The job's title is the document's title (UTF-16 in the file).
    QByteArray title;
    // Builds the title as UTF-16 bytes with a zero byte before each ASCII byte, so "G" becomes 00
    // 47.
    for (char c : QByteArray("Ghid de utilizare Zarvelo")) title += QByteArray(1, '\0') + c;
    EXPECT_NE(bytes.indexOf(title), -1);
    // The whole guide: several pages.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);

    // No document: the one line is printed, on one page.
    const QString missing = dir.filePath("lipsa.pdf");
    p.help->hide();
    // Pointing startupFolder at the empty temporary folder makes the next showing find no
    // Ajutor.rtf, so only the not-found line is printed.
    p.main->startupFolder = dir.path().toStdString();
    p.main->Ajutor2Click();
    script->printAnswers.push_back(missing.toStdString());
    p.help->iparireghidlaimprimanta1->trigger();
    const QByteArray one = ReadFile(missing);
    ASSERT_TRUE(one.startsWith("%PDF"));
    // The trailing whitespace in each pattern keeps "/Type /Pages" out of the count, so one page
    // gives exactly one match.
    EXPECT_EQ(one.count("/Type /Page\n") + one.count("/Type /Page\r") + one.count("/Type /Page "), 1);
}

TEST(AboutBox, ShowsItsTextsAndPictureModally) {
    Program p;
    ScopedModalScript modal;
    QStringList texts;
    bool picture = false;
    // This answer runs while the about box is up. It collects the non-empty label texts in
    // findChildren order, checks the picture, and closes the box with OK so that Despre1Click can
    // return.
    modal.answers.push_back(ShownAnswer([&] {
        auto* d = Forms().Despre;
        for (QLabel* l : d->findChildren<QLabel*>())
            if (!l->text().isEmpty()) texts << l->text();
        picture = !d->Image1->pixmap().isNull();
        QTest::mouseClick(d->OkButton, Qt::LeftButton);
    }));
    p.main->Despre1Click();
    EXPECT_EQ(modal.shown, std::vector<std::string>{"Despre"});
    EXPECT_EQ(Forms().Despre->windowTitle(), "Despre");
    EXPECT_EQ(texts, (QStringList{"Proiectare mobila", "Versiunea 5.30", "Aprilie 2013"}));
    EXPECT_TRUE(picture);
}

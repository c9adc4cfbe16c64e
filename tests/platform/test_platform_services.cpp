/*
 * Tests the platform services that stand between the program and its user or system: the catcher
 * that turns an exception thrown inside an event into an error message while the loop keeps
 * running, scripted answers to dialogs and modal windows, FormBase's show and hide hooks, and the
 * launcher of outer programs. ScopedDialogScript and ScopedModalScript hold answers for one scope,
 * and when they end any answers left over, or windows opened with none left, go to the reporter
 * set by SetScriptReporter. Tests that change the reporter put test::FailUnusedScript back when
 * they finish. The launcher tests read back the arguments and working folder recorded by a
 * RecordingStub, whose path is given through environment variables.
 */
#include "platform/Dialogs.h"
#include "platform/Launcher.h"
#include "platform/widgets/FormBase.h"
#include "platform/widgets/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/RecordingStub.h"
#include "support/ScriptReport.h"

#include <cstdlib>
#include <stdexcept>

using namespace zv;

TEST(ErrorCatcher, AnErrorInAnEventIsShownAndTheLoopGoesOn) {
    ScopedDialogScript script;
    bool after = false;
    // The throw happens inside a timer callback run by the event loop, so the catcher must turn it
    // into one Error message carrying the exception text rather than letting it end exec().
    QTimer::singleShot(0, [] { throw std::runtime_error("File access denied"); });
    // This timer fires after the throwing one, so after being true shows the loop went on handling
    // events once the error was shown.
    QTimer::singleShot(5, [&] {
        after = true;
        QApplication::exit(0);
    });
    QApplication::exec();
    EXPECT_TRUE(after);
    ASSERT_EQ(script->Messages().size(), 1u);
    EXPECT_EQ(script->records[0].kind, MsgKind::Error);
    EXPECT_EQ(script->Messages()[0], "File access denied");
}

TEST(Dialogs, ScriptAnswersInOrderAndRecordsQuestions) {
    ScopedDialogScript script;
    script->messageAnswers = {MsgResult::No, MsgResult::Cancel};
    script->inputAnswers = {std::string("7")};
    // Answers are taken in order: AskYesNo gets No and returns false, then ShowMessage gets
    // Cancel.
    EXPECT_FALSE(AskYesNo("Sterg ?"));
    EXPECT_EQ(ShowMessage(MsgKind::Confirmation, "Salvez ?", MsgButtons::YesNoCancel), MsgResult::Cancel);
    EXPECT_EQ(InputBox("COD", "Bucati feronerie:", "1"), std::optional<std::string>("7"));
    EXPECT_EQ(InputBox("COD", "Bucati feronerie:", "1"), std::nullopt); // nothing left: cancelled
    // With no message answer left, an Information box still returns Ok, and the default reporter
    // does not treat it as unanswered.
    EXPECT_EQ(ShowMessage(MsgKind::Information, "Gata"), MsgResult::Ok);
    // Every call is recorded, the unanswered ones too; records[2] is the first InputBox, and it
    // keeps the default value "1", not the answer "7".
    ASSERT_EQ(script->records.size(), 5u);
    EXPECT_EQ(script->records[2].caption, "COD");
    EXPECT_EQ(script->records[2].value, "1");
}

namespace {
class CountingForm : public FormBase<QDialog> {
public:
    int shows = 0, hides = 0;
    void FormShow() override { ++shows; }
    void FormHide() override { ++hides; }
};
} // namespace

// With a reporter set, a script must be used up: an answer no question
// took, or a window that found no answer left, fails the test that made it.
TEST(Dialogs, ScriptsNotUsedUpFailTheTest) {
    // Each report becomes a nonfatal gtest failure at the file and line it names, which
    // EXPECT_NONFATAL_FAILURE below can catch.
    SetScriptReporter([](const char* file, int line, const std::string& what) { ADD_FAILURE_AT(file, line) << what; });
    struct Off {
        // The destructor puts the usual reporter back even when an assertion leaves the test
        // early.
        ~Off() { SetScriptReporter(&test::FailUnusedScript); }
    } off;
    // One answer is pushed and no window is ever opened, so one answer is left when modal goes out
    // of scope.
    const auto windowAnswerLeft = [] {
        ScopedModalScript modal;
        modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    };
    // A window opened with an empty script gets Rejected, and the report names it by its object
    // name.
    const auto windowUnanswered = [] {
        ScopedModalScript modal;
        QDialog d;
        d.setObjectName("Gol");
        EXPECT_EQ(RunModal(d), QDialog::Rejected);
    };
    const auto dialogAnswersLeft = [] {
        ScopedDialogScript s;
        s->messageAnswers = {MsgResult::No};
        s->fileAnswers = {std::nullopt};
    };
    // The strings are matched as substrings of the failure text; the dialog case counts one
    // message answer plus one file answer, which gives 2.
    EXPECT_NONFATAL_FAILURE(windowAnswerLeft(), "1 scripted window answer(s) not used");
    EXPECT_NONFATAL_FAILURE(windowUnanswered(), "window \"Gol\" shown with no answer left");
    EXPECT_NONFATAL_FAILURE(dialogAnswersLeft(), "2 scripted dialog answer(s) not used: 1 message, 0 input, 1 file");
    // Used up exactly: nothing to report.
    ScopedModalScript modal;
    modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    QDialog d;
    // RunModal takes the one answer, so modal ends empty and reports nothing.
    EXPECT_EQ(RunModal(d), QDialog::Accepted);
    EXPECT_TRUE(modal.answers.empty());
}

// The report names the file and line of the test that made the script, not
// a line of the script's own code.
TEST(Dialogs, ScriptsNotUsedUpNameTheLineThatMadeThem) {
    // Static, so the captureless reporter lambda can reach it; it is cleared because a static
    // outlives each run of the test.
    static std::vector<std::pair<std::string, int>> reported;
    reported.clear();
    SetScriptReporter([](const char* file, int line, const std::string&) { reported.emplace_back(file, line); });
    struct Off {
        ~Off() { SetScriptReporter(&test::FailUnusedScript); }
    } off;
    int modalLine = 0, dialogLine = 0;
    {
        // The script is made on the next line, and the report must carry that line, not a line
        // inside the script's own code.
        modalLine = __LINE__ + 1;
        ScopedModalScript modal;
        modal.answers.push_back([](QDialog&) { return int(QDialog::Accepted); });
    }
    {
        dialogLine = __LINE__ + 1;
        ScopedDialogScript s;
        s->messageAnswers = {MsgResult::No};
    }
    // The modal block closes first, so its report comes first.
    ASSERT_EQ(reported.size(), 2u);
    for (const auto& [file, line] : reported)
        EXPECT_TRUE(QString::fromStdString(file).endsWith("test_platform_services.cpp")) << file;
    EXPECT_EQ(reported[0].second, modalLine);
    EXPECT_EQ(reported[1].second, dialogLine);
}

TEST(FormBase, ShowAndHideOncePerRealShowing) {
    CountingForm f;
    f.show();
    f.show();
    // The first show() makes the form visible and the second is a no-op, so one FormShow call is
    // expected.
    QApplication::processEvents();
    EXPECT_EQ(f.shows, 1);
    f.hide();
    f.hide();
    EXPECT_EQ(f.hides, 1);
    // After a hide, a new show counts as a new showing.
    f.show();
    EXPECT_EQ(f.shows, 2);
}

TEST(Launcher, StartsThroughTheTableWithoutAShell) {
    QTemporaryDir dir;
    const RecordingStub stub(dir.path() + "/stub.sh");
    EXPECT_TRUE(stub.NothingStarted());
    setenv("ZARVELO_REZLINOR", stub.path.toLocal8Bit().constData(), 1);
    EXPECT_EQ(OuterProgramPath(OuterProgram::Rezlinor), stub.path.toStdString());
    // A name with blanks and shell characters arrives as one argument.
    const int r = StartOuterProgram(OuterProgram::Rezlinor, {"Foaie Pal.app", "$(touch x);|"});
    EXPECT_FALSE(StartFailed(r));
    EXPECT_EQ(stub.Arguments(), (QStringList{"Foaie Pal.app", "$(touch x);|"}));
    unsetenv("ZARVELO_REZLINOR");

    setenv("ZARVELO_TRASALIN", "/no/such/program", 1);
    EXPECT_TRUE(StartFailed(StartOuterProgram(OuterProgram::Trasalin, {})));
    unsetenv("ZARVELO_TRASALIN");
    EXPECT_TRUE(StartFailed(StartProgram("zarvelo-no-such-program-anywhere", {})));
    EXPECT_TRUE(StartFailed(StartProgram("", {})));
    // Every start asked for is counted, the failed ones too.
    EXPECT_EQ(StartsAsked(), stub.startsWhenMade + 4);
    EXPECT_FALSE(stub.NothingStarted());
}

TEST(Launcher, StartsInTheGivenWorkingFolderAndKeepsOurs) {
    QTemporaryDir dir;
    // The path is resolved so it compares equal to the folder the stub records, even when the
    // temporary folder lies behind a symlink.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkdir("Demo"));
    const RecordingStub stub(root + "/stub.sh");
    const QString ours = QDir::currentPath();
    EXPECT_FALSE(StartFailed(StartProgram(stub.path.toStdString(), {}, (root + "/Demo").toStdString())));
    // The child gets its own working folder; the test process's current directory must stay as it
    // was.
    EXPECT_EQ(QDir::currentPath(), ours);
    EXPECT_EQ(stub.Folder(), root + "/Demo");

    // A working folder that is not there starts nothing.
    EXPECT_TRUE(StartFailed(StartProgram(stub.path.toStdString(), {}, (root + "/lipsa").toStdString())));
}

// The order programs are looked for in: the variable when set, then the
// start-up folder, then beside the designer, then the PATH.
TEST(Launcher, TheVariableComesBeforeTheStartupFolder) {
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_TRUE(QDir(root).mkdir("Zarvelo"));
    const RecordingStub shipped(root + "/Zarvelo/Rezlinor");
    const RecordingStub replaced(root + "/stub.sh");
    const std::string startup = (root + "/Zarvelo").toStdString();
    struct Case {
        const char* what;
        QString variable;
        std::string startupFolder;
        std::string expected;
    };
    // A set variable wins even when its path does not exist; an empty one counts as unset and
    // falls back to Zarvelo/Rezlinor in the start-up folder; with no such file there, the bare
    // name is left for a PATH search.
    const Case cases[] = {
        {"variable set", replaced.path, startup, replaced.path.toStdString()},
        {"variable set, naming nothing there", "/no/such/optimiser", startup, "/no/such/optimiser"},
        {"variable empty", "", startup, shipped.path.toStdString()},
        {"no start-up folder", "", "", "Rezlinor"},
        {"start-up folder without it", "", root.toStdString(), "Rezlinor"},
    };
    for (const Case& c : cases) {
        setenv("ZARVELO_REZLINOR", c.variable.toLocal8Bit().constData(), 1);
        EXPECT_EQ(OuterProgramPath(OuterProgram::Rezlinor, c.startupFolder), c.expected) << c.what;
    }
    unsetenv("ZARVELO_REZLINOR");
}

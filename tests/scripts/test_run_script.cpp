// run.sh as a user starts it: the program starts in a start-up folder of the
// user's own, filled from data/ the first time and never changed after.
// Started with --no-build, from a build folder where a stand-in records the
// folder it ran in and its arguments.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/RecordingStub.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Every file under `root`, as paths relative to it, sorted.
QStringList FilesUnder(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
    out.sort();
    return out;
}

class RunScript : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // A home with a blank in its name, as a user's may have.
    QString home = dir.path() + "/acasa la Ion";
    QString build = dir.path() + "/build";
    std::unique_ptr<RecordingStub> program;
    QString output;

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_TRUE(QDir().mkpath(build));
        program = std::make_unique<RecordingStub>(build + "/Zarvelo");
    }

    // run.sh --no-build with `args`, from the folder `from`; its exit code.
    int Run(const QStringList& args, const std::vector<std::pair<QString, QString>>& env = {},
            const QString& from = {}) {
        QFile::remove(program->record);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("HOME", home);
        e.remove("ZARVELO_HOME");
        e.insert("ZV_RUN_BUILD_DIR", build);
        for (const auto& [name, value] : env) e.insert(name, value);
        p.setProcessEnvironment(e);
        p.setWorkingDirectory(from.isEmpty() ? dir.path() : from);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start("bash", QStringList{ZV_DATA_DIR "/../run.sh", "--no-build"} + args);
        if (!p.waitForFinished(30000)) return -1;
        output = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

TEST_F(RunScript, TheFirstRunFillsTheUsersFolderAndLaterRunsLeaveItAlone) {
    const QString start = home + "/Zarvelo";
    ASSERT_EQ(Run({"Dulap.mo4"}), 0) << output.toStdString();
    // Started there, the relative file handed on as typed: the program takes it in its folder.
    EXPECT_EQ(program->Wait(), (QStringList{start, "1", "Dulap.mo4"}));
    EXPECT_EQ(FilesUnder(start), FilesUnder(ZV_DATA_DIR));
    EXPECT_EQ(ReadAll(start + "/pal-pfl.dat"), ReadAll(ZV_DATA_DIR "/pal-pfl.dat"));
    EXPECT_EQ(ReadAll(start + "/texturi/pal18_nuc.jpg"), ReadAll(ZV_DATA_DIR "/texturi/pal18_nuc.jpg"));
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Zarvelo"});

    // The user's own work: an edited catalogue, a sample thrown away, a file of their own.
    WriteAll(start + "/pal-pfl.dat", "64 64 0\r\n");
    ASSERT_TRUE(QFile::remove(start + "/Dulap.mo4"));
    ASSERT_TRUE(QFile::remove(start + "/texturi/pal18_nuc.jpg"));
    WriteAll(start + "/Masa mea.mo4", "mine");
    const QStringList before = FilesUnder(start);
    ASSERT_EQ(Run({}), 0) << output.toStdString();
    EXPECT_EQ(program->Wait(), (QStringList{start, "0"}));
    EXPECT_EQ(FilesUnder(start), before);
    EXPECT_EQ(ReadAll(start + "/pal-pfl.dat"), "64 64 0\r\n");
    EXPECT_EQ(ReadAll(start + "/Masa mea.mo4"), "mine");
}

TEST_F(RunScript, ZarveloHomeNamesTheFolder) {
    // Absolute, and relative to the folder run.sh was started from.
    const struct {
        QString value, folder;
    } cases[] = {{dir.path() + "/Mobile/2024", dir.path() + "/Mobile/2024"}, {"Lucru", dir.path() + "/Lucru"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        ASSERT_EQ(Run({"Comoda.mo4"}, {{"ZARVELO_HOME", c.value}}), 0) << output.toStdString();
        EXPECT_EQ(program->Wait(), (QStringList{c.folder, "1", "Comoda.mo4"}));
        EXPECT_EQ(FilesUnder(c.folder), FilesUnder(ZV_DATA_DIR));
    }
    EXPECT_FALSE(QFileInfo::exists(home + "/Zarvelo"));
}

TEST_F(RunScript, StopsWithAMessageAndStartsNothing) {
    // The folder's name taken by a file: left as it is.
    WriteAll(home + "/Zarvelo", "a file");
    EXPECT_NE(Run({}), 0);
    EXPECT_TRUE(output.contains(home + "/Zarvelo")) << output.toStdString();
    EXPECT_EQ(ReadAll(home + "/Zarvelo"), "a file");
    EXPECT_FALSE(program->Ran());
    // Nothing built yet: no folder made either.
    ASSERT_TRUE(QFile::remove(home + "/Zarvelo"));
    ASSERT_TRUE(QFile::remove(program->path));
    EXPECT_NE(Run({}), 0);
    EXPECT_TRUE(output.contains("--no-build")) << output.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + "/Zarvelo"));
    EXPECT_FALSE(program->Ran());
}

} // namespace

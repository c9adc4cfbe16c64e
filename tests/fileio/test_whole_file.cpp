// The writer every output file of the programs goes through: the new content
// whole under the name, or the old file byte for byte and the reason.
#include "fileio/IoError.h"
#include "fileio/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/FileLimit.h"
#include "support/Files.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace zv;

namespace {

// Everything in the folder, hidden files too: a temporary left behind shows.
QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

class WholeFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string Path(const QString& name) const { return dir.filePath(name).toStdString(); }
};

} // namespace

TEST_F(WholeFile, ReplacesTheFileKeepingItsPermissionsAndLeavesNothingBeside) {
    const std::string path = Path("Dulap - Excel.xls");
    ASSERT_TRUE(PutFileBytes(path, "lista de ieri, mai lunga decat cea noua"));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    EXPECT_EQ(WriteWholeFile(path, "lista noua"), 0);
    EXPECT_EQ(FileBytes(path), "lista noua");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(dir), QStringList{"Dulap - Excel.xls"});

    // A new file, an empty content, and a name as long as a folder allows.
    const std::string longest = Path(QString(251, 'a') + ".wrl");
    EXPECT_EQ(WriteWholeFile(longest, ""), 0);
    EXPECT_EQ(FileBytes(longest), "");
    // A new file is made as any program makes one: readable by others as the user's umask allows.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    ASSERT_EQ(::stat(longest.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
    EXPECT_EQ(WriteWholeFile(longest, "#VRML V1.0 ascii\n"), 0);
    EXPECT_EQ(FileBytes(longest), "#VRML V1.0 ascii\n");
    EXPECT_EQ(Entries(dir).size(), 2);
}

// The disk fills at different points of the new content (a size limit, as a
// full disk would): the old file stays byte for byte, no half file is left
// under any name, and the reason is the full disk. A file that was not there
// is not there after.
TEST_F(WholeFile, AWriteThatFailsPartWayKeepsTheOldFile) {
    const std::string old = "pal-pfl vechi\r\n" + std::string(300, 'v');
    const std::string fresh(20000, 'n');
    for (const rlim_t limit : {rlim_t(0), rlim_t(1), rlim_t(4096), rlim_t(19999)}) {
        SCOPED_TRACE(limit);
        const std::string path = Path("pal-pfl.dat");
        ASSERT_TRUE(PutFileBytes(path, old));
        const std::string absent = Path("nou.dat");
        int replaced = 0, created = 0;
        {
            SmallFileLimit small(limit);
            replaced = WriteWholeFile(path, fresh);
            created = WriteWholeFile(absent, fresh);
        }
        EXPECT_EQ(replaced, 101);
        EXPECT_EQ(created, 101);
        EXPECT_EQ(FileBytes(path), old);
        EXPECT_EQ(Entries(dir), QStringList{"pal-pfl.dat"});
    }
    EXPECT_EQ(WriteErrorText(101, "/acasa/pal-pfl.dat"), "Disk full (/acasa/pal-pfl.dat)");
    {
        SmallFileLimit small(10);
        EXPECT_EQ(WriteWholeFileText(Path("pal-pfl.dat"), fresh), "Disk full (" + Path("pal-pfl.dat") + ")");
    }
    EXPECT_EQ(WriteWholeFileText(Path("pal-pfl.dat"), fresh), "");
    EXPECT_EQ(FileBytes(Path("pal-pfl.dat")), fresh);
}

// Names that name no file to write: an invalid filename, nothing made.
TEST_F(WholeFile, ANameThatIsNoFileInAFolderIsInvalid) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("poze"));
    ASSERT_TRUE(PutFileBytes(Path("poze/Cerc.bmp"), "BM"));
    const std::string cases[] = {"", Path("nu/exista/Cerc.bmp"), Path("poze"), Path("poze/"),
                                 Path("poze/Cerc.bmp/x.bmp")};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        EXPECT_EQ(WriteWholeFile(path, "BM nou"), 3);
    }
    EXPECT_EQ(WriteErrorText(3, Path("poze")), "Invalid filename (" + Path("poze") + ")");
    EXPECT_EQ(FileBytes(Path("poze/Cerc.bmp")), "BM");
    EXPECT_EQ(QDir(dir.filePath("poze")).entryList(QDir::Files | QDir::Hidden), QStringList{"Cerc.bmp"});
}

// Saving through a link replaces the file it names; the link stays a link.
TEST_F(WholeFile, ALinkIsFollowed) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("modele"));
    const std::string target = Path("modele/Model1.bmp"), link = Path("Model1.bmp");
    ASSERT_TRUE(PutFileBytes(target, "vechi"));
    ASSERT_EQ(::symlink("modele/Model1.bmp", link.c_str()), 0);
    EXPECT_TRUE(FileWouldBeReplaced(link));
    EXPECT_EQ(WriteWholeFile(link, "nou"), 0);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_EQ(FileBytes(target), "nou");
    EXPECT_EQ(QDir(dir.filePath("modele")).entryList(QDir::Files | QDir::Hidden), QStringList{"Model1.bmp"});
}

TEST_F(WholeFile, WhatASaveWouldReplace) {
    ASSERT_TRUE(PutFileBytes(Path("Cerc.bmp"), "BM"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("Demo"));
    EXPECT_TRUE(FileWouldBeReplaced(Path("Cerc.bmp")));
    EXPECT_FALSE(FileWouldBeReplaced(Path("Patrat.bmp")));
    EXPECT_FALSE(FileWouldBeReplaced(Path("Demo")));
    EXPECT_FALSE(FileWouldBeReplaced(""));
    EXPECT_STREQ(kOverwriteQuestion, "Exista fisier cu acest nume. Suprapun ?");
}

// A folder, or a file, the user may not write: access denied, the old file
// whole. Permissions do not bind root, as whom the tests may run.
TEST_F(WholeFile, AFolderOrFileThatMayNotBeWrittenIsAccessDenied) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    ASSERT_TRUE(QDir(dir.path()).mkdir("citire"));
    const std::string inFolder = Path("citire/foi.pdf");
    ASSERT_TRUE(PutFileBytes(inFolder, "PDF vechi"));
    ASSERT_EQ(::chmod(dir.filePath("citire").toUtf8().constData(), 0555), 0);
    const std::string readOnly = Path("lista.csv");
    ASSERT_TRUE(PutFileBytes(readOnly, "lista veche"));
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EXPECT_EQ(WriteWholeFile(inFolder, "PDF nou"), 5);
    EXPECT_EQ(WriteWholeFile(Path("citire/nou.pdf"), "PDF nou"), 5);
    EXPECT_EQ(WriteWholeFile(readOnly, "lista noua"), 5);
    EXPECT_EQ(WriteErrorText(5, inFolder), "File access denied (" + inFolder + ")");
    ::chmod(dir.filePath("citire").toUtf8().constData(), 0755);
    EXPECT_EQ(FileBytes(inFolder), "PDF vechi");
    EXPECT_EQ(FileBytes(readOnly), "lista veche");
    EXPECT_EQ(QDir(dir.filePath("citire")).entryList(QDir::Files | QDir::Hidden), QStringList{"foi.pdf"});
}

// The reasons the system gives, by the codes the messages are chosen by.
TEST(IoCodes, SystemErrorsGiveTheReasonsTheUserReads) {
    const struct {
        int err, code;
    } cases[] = {{ENOSPC, 101}, {EDQUOT, 101}, {EFBIG, 101}, {EACCES, 5}, {EPERM, 5},
                 {EROFS, 5},    {ENOENT, 2},   {EISDIR, 3},  {ENAMETOOLONG, 3}};
    for (const auto& c : cases) EXPECT_EQ(IoCodeFromErrno(c.err), c.code) << c.err;
}

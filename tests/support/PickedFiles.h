#pragma once
// Files a user may pick or type, in a folder made current for the test as the
// start-up folder is for the program: names in ASCII, with the code page's
// Romanian letters, with the comma-below letters it lacks, with the euro
// sign it has, and with letters of no 8-bit code page, in folders named so too.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/Files.h"

#include <string>
#include <vector>

namespace zv::test {

class PickedFiles {
public:
    PickedFiles() = default;

    // Relative names, then the same files by their full paths.
    static std::vector<std::string> Names(const std::string& ending) {
        return {"cerc" + ending,
                "Comod\xC4\x83 \xC3\xAE\xC5\x9F" + ending,            // ă î ş
                "Cerc_\xC8\x9Bint\xC4\x83" + ending,                    // ț
                "texturi/fag_\xC8\x99ifonier" + ending,                  // ș, in a folder
                "pre\xC8\x9B\xE2\x82\xAC" + ending,                     // ț €
                "\xE2\x82\xAC" + ending,                                // €
                "\xE6\xA1\x8C\xE5\xAD\x90" + ending,                    // 桌子
                "dulap-\xC8\x99ifonier/\xE6\xA1\x8C" + ending};         // a folder with ș, a CJK name
    }
    // Makes the files of Names(ending); returns their relative and full names.
    std::vector<std::string> Make(const std::string& ending) const {
        std::vector<std::string> out;
        for (const std::string& n : Names(ending)) out.push_back(MakeFile(n));
        for (const std::string& n : Names(ending)) out.push_back(Full(n));
        return out;
    }
    // One file of a few bytes, its folders made.
    std::string MakeFile(const std::string& name) const {
        QDir().mkpath(QFileInfo(QString::fromStdString(name)).path());
        PutFileBytes(name, "x");
        return name;
    }
    std::string Full(const std::string& name) const {
        return QDir(dir_.path()).filePath(QString::fromStdString(name)).toStdString();
    }
    std::string Folder() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    CurrentFolder current_{dir_.path()};
};

} // namespace zv::test

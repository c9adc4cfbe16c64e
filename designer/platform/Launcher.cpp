/*
 * Finds the outer programs and starts them detached. A per-program environment variable overrides
 * any path. Otherwise picture and spreadsheet go to xdg-open, and our own programs are looked for
 * in the start-up folder and then the application folder, falling back to the bare name.
 * StartProgram resolves a bare name on the PATH, checks the program and the working folder, and
 * returns 33 when the process starts and 2 on any failure.
 */
#include "Launcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

namespace zv {

const char* OuterProgramEnvVar(OuterProgram p) {
    switch (p) {
    case OuterProgram::Paint: return "ZARVELO_PAINT";
    case OuterProgram::Spreadsheet: return "ZARVELO_SPREADSHEET";
    case OuterProgram::Trasalin: return "ZARVELO_TRASALIN";
    case OuterProgram::Rezlinor: return "ZARVELO_REZLINOR";
    case OuterProgram::DemoZarvelo: return "ZARVELO_DEMO";
    }
    return "";
}

// Our own programs ship in the start-up folder or beside the designer;
// elsewhere they are looked up on the PATH.
static std::string OurOwn(const char* name, const std::string& startupFolder) {
    // Without an application object only the start-up folder is searched.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    for (const QString& folder : {QString::fromStdString(startupFolder), dir}) {
        if (folder.isEmpty()) continue;
        const QFileInfo beside(folder + "/" + name);
        if (beside.isFile() && beside.isExecutable()) return beside.filePath().toStdString();
    }
    // A bare name is later searched on the PATH by StartProgram.
    return name;
}

std::string OuterProgramPath(OuterProgram p, const std::string& startupFolder) {
    // A variable that is set but empty is ignored.
    if (const char* v = std::getenv(OuterProgramEnvVar(p)); v && *v) return v;
    switch (p) {
    case OuterProgram::Paint: return "xdg-open";       // the desktop's picture editor or viewer
    case OuterProgram::Spreadsheet: return "xdg-open"; // the desktop's spreadsheet for the text file
    case OuterProgram::Trasalin: return OurOwn("Trasalin", startupFolder);
    case OuterProgram::Rezlinor: return OurOwn("Rezlinor", startupFolder);
    case OuterProgram::DemoZarvelo: return OurOwn("DemoZarvelo", startupFolder);
    }
    return {};
}

namespace {
int g_startsAsked = 0;
}

int StartsAsked() { return g_startsAsked; }

int StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& workingFolder) {
    // Counted before any check, so failed starts are counted too.
    ++g_startsAsked;
    if (program.empty()) return 2;
    QString prog = QString::fromStdString(program);
    // A name without a slash is searched on the PATH. A path with a slash must be executable as
    // given.
    if (!prog.contains('/')) {
        const QString found = QStandardPaths::findExecutable(prog);
        if (found.isEmpty()) return 2;
        prog = found;
    } else if (!QFileInfo(prog).isExecutable()) {
        return 2;
    }
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    // An empty working folder means the current one; a folder that does not exist fails before any
    // start.
    const QString folder = workingFolder.empty() ? QDir::currentPath() : QString::fromStdString(workingFolder);
    if (!QFileInfo(folder).isDir()) return 2;
    const bool ok = QProcess::startDetached(prog, list, folder);
    return ok ? 33 : 2;
}

int StartOuterProgram(OuterProgram p, const std::vector<std::string>& args, const std::string& workingFolder) {
    return StartProgram(OuterProgramPath(p), args, workingFolder);
}

} // namespace zv

#pragma once
// Files as a test sees them: the whole content read or written, and the
// working folder changed for one scope (the designer writes "FoaiePal.app"
// there).
#include <QDir>
#include <QFile>
#include <QString>
#include <string>

// The file's bytes; "<none>" when it cannot be read, so that a missing file
// never equals an empty one.
inline std::string FileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) return "<none>";
    return f.readAll().toStdString();
}

// Makes `bytes` the file's whole content; false when it cannot be written.
inline bool PutFileBytes(const std::string& path, const std::string& bytes) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

struct CurrentFolder {
    explicit CurrentFolder(const QString& dir) : old(QDir::currentPath()) { QDir::setCurrent(dir); }
    ~CurrentFolder() { QDir::setCurrent(old); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    QString old;
};

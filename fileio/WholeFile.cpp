#include "fileio/WholeFile.h"

#include "fileio/IoError.h"

#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

// The file a link names, so that saving through a link replaces its file.
std::string Resolved(const std::string& path) {
    char buf[PATH_MAX];
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        const ssize_t n = ::readlink(current.c_str(), buf, sizeof buf);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof buf) return current;
        std::string target(buf, static_cast<std::size_t>(n));
        if (target.front() != '/') {
            const std::size_t slash = current.rfind('/');
            if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
        }
        current = target;
    }
    return current;
}

// ".<name>.<6 letters>.tmp" beside the target: hidden, recognisable, and
// within the folder's name limit however long the name is.
std::string TemporaryName(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    constexpr std::size_t kRoom = NAME_MAX - 12;
    if (base.size() > kRoom) {
        std::size_t cut = kRoom;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xC0) == 0x80) --cut; // whole letters only
        base.resize(cut);
    }
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string tag;
    for (int i = 0; i < 6; ++i) tag += kLetters[QRandomGenerator::global()->bounded(36)];
    return folder + "." + base + "." + tag + ".tmp";
}

// The code for a file that could not be created in its folder: a folder
// that is not there makes the name an invalid one.
int CreateCode(int err) { return err == ENOENT || err == ENOTDIR ? 3 : IoCodeFromErrno(err); }

} // namespace

bool FileWouldBeReplaced(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

int WriteWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return 3;
    const std::string target = Resolved(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed && S_ISDIR(old.st_mode)) return 3;
    // A file the user made read-only is not replaced behind their back.
    if (existed && ::access(target.c_str(), W_OK) != 0) return IoCodeFromErrno(errno);

    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = TemporaryName(target);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) return CreateCode(errno);
    }
    const auto fail = [&](int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return IoCodeFromErrno(err);
    };
    if (existed) {
        // The replaced file's permissions and owner stay; a copy made by
        // another user may not take the owner, which changes nothing else.
        (void)::fchmod(fd, old.st_mode & 07777);
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) (void)::fchown(fd, old.st_uid, old.st_gid);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    // On the disk before it takes the name: a crash leaves the old file or the new one.
    if (::fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    return 0;
}

std::string WriteErrorText(int code, const std::string& path) { return IoErrorText(code) + " (" + path + ")"; }

std::string WriteWholeFileText(const std::string& path, std::string_view bytes) {
    const int code = WriteWholeFile(path, bytes);
    return code == 0 ? std::string() : WriteErrorText(code, path);
}

} // namespace zv

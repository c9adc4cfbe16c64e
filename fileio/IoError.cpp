/*
 * Maps system errno values to the designer's file error codes and gives each code its message.
 */
#include "fileio/IoError.h"

#include <cerrno>

namespace zv {

std::string IoErrorText(int code) {
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
    }
}

int IoCodeFromErrno(int err) {
    switch (err) {
    // A missing folder on the way counts as file not found.
    case ENOENT:
    case ENOTDIR: return 2;
    case ENAMETOOLONG:
    case EINVAL:
    case EISDIR: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS: return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 101; // no room for the file, whatever the limit
    // An errno with no mapping passes through unchanged and reads as "I/O error" with that number.
    default: return err;
    }
}

} // namespace zv

#pragma once
// The one way the programs write an output file: the new content, made whole
// in memory, goes into a file beside the old one, every write checked, and
// is renamed over it. A failure (a full disk, a folder or file that may not
// be written) keeps the old file byte for byte and leaves no half file under
// the user's name. Qt Core only, so that Trasalin and Rezlinor share it
// without the designer's code.
#include <string>
#include <string_view>

namespace zv {

// Asked before a save replaces a file the user chose in a dialog.
inline constexpr const char* kOverwriteQuestion = "Exista fisier cu acest nume. Suprapun ?";

// Whether saving to `path` replaces something that is there (a file, or a
// link to one); a folder is not replaced, the save fails on it.
bool FileWouldBeReplaced(const std::string& path);

// Makes `bytes` the whole content of `path`, which keeps its permissions; a
// link is followed and stays a link. 0 when written, else the code of
// IoError.h: 3 a name that is no file in an existing folder, 5 a folder or
// file that may not be written, 101 no room left (a full disk, a size
// limit), others by the system's error. Nothing has changed then.
int WriteWholeFile(const std::string& path, std::string_view bytes);

// The designer's text for a failed write: the reason by its code and the
// file, "Disk full (/home/ana/Dulap - Excel.xls)".
std::string WriteErrorText(int code, const std::string& path);

// WriteWholeFile with a failure given as that text; empty when written.
std::string WriteWholeFileText(const std::string& path, std::string_view bytes);

} // namespace zv

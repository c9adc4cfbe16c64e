#pragma once
// The default names the export dialogs offer, made from the furniture name.
#include <string>

namespace zv {

// The furniture name followed by `ending`, which ends with the file's
// extension (" - Excel.xls", ".bmp"), so that the name offered always has it
// whatever dots the furniture name holds. Every character a file name cannot
// hold (here or on the systems the files are carried to: / \ : * ? " < > |
// and the control characters, those of 0x80..0x9F included) becomes "_", and
// so do the dots the name starts with, which would hide the file: the name
// offered is one visible file in the dialog's folder. A furniture without a
// name gives "Mobila".
std::string ExportFileName(const std::string& furnitureName, const std::string& ending);

} // namespace zv

// The names the export dialogs offer: one visible file in the dialog's folder,
// ending with the extension of what is exported.
#include "export/ExportName.h"

#include <gtest/gtest.h>

#include <string>

using namespace zv;

TEST(ExportName, AlwaysOneVisibleFileWithItsExtension) {
    const struct {
        std::string name, excel, picture;
    } cases[] = {
        {"Dulap mic", "Dulap mic - Excel.xls", "Dulap mic.bmp"},
        {"Comoda v1.2", "Comoda v1.2 - Excel.xls", "Comoda v1.2.bmp"}, // a dot inside is no extension
        {"Comoda.", "Comoda. - Excel.xls", "Comoda..bmp"},
        {".ascunsa", "_ascunsa - Excel.xls", "_ascunsa.bmp"}, // no hidden file
        {"..", "__ - Excel.xls", "__.bmp"},
        {". a.b", "_ a.b - Excel.xls", "_ a.b.bmp"},
        {"Dulap 60/40", "Dulap 60_40 - Excel.xls", "Dulap 60_40.bmp"},
        {"Corp \"A\\B\": 1*2?<3>|", "Corp _A_B__ 1_2__3__ - Excel.xls", "Corp _A_B__ 1_2__3__.bmp"},
        {"Dulap\tmic\n\r\x01\x1F\x7F", "Dulap_mic_____ - Excel.xls", "Dulap_mic_____.bmp"}, // control characters
        {"Raft\xC2\x81\xC2\x9F\xC2\xA0x", "Raft__\xC2\xA0x - Excel.xls", "Raft__\xC2\xA0x.bmp"}, // C1 ones too
        {"Comod\xC4\x83 \xC8\x99\xE6\xA1\x8C", "Comod\xC4\x83 \xC8\x99\xE6\xA1\x8C - Excel.xls",
         "Comod\xC4\x83 \xC8\x99\xE6\xA1\x8C.bmp"}, // letters stay
        {"", "Mobila - Excel.xls", "Mobila.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExportFileName(c.name, " - Excel.xls"), c.excel);
        EXPECT_EQ(ExportFileName(c.name, ".bmp"), c.picture);
    }
    EXPECT_EQ(ExportFileName(std::string("a\0b", 3), ".jpg"), "a_b.jpg");
}

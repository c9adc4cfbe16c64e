#pragma once
// The optimiser's window: the sheet settings at the left, the result at the
// right (the sheets drawn to scale, the cut sequence, the kept offcuts and the
// pieces), printing, PDF and the CSV cut list from the "Fisier" menu.
#include "core/Layout.h"
#include "core/Packer.h"

#include <QMainWindow>

#include <atomic>
#include <string_view>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QSettings;
class QTabWidget;
class QTableWidget;

namespace rz {

class SheetsView;

class TRezlinor : public QMainWindow {
public:
    // The settings are kept in `settingsFile` (an INI file) when one is named,
    // else in the user's settings for the program.
    explicit TRezlinor(const QString& settingsFile = {}, QWidget* parent = nullptr);
    ~TRezlinor() override;

    // Reads the pieces and lays them out with the settings shown; a bad file
    // gets its message and leaves what was shown before.
    bool OpenFile(const QString& path);
    // Lays out the pieces read with the settings in the fields. The search
    // runs beside the window, which stays responsive and shows its progress;
    // the commands that would change or use the layout wait for it.
    bool Optimize();
    bool Searching() const { return searching_; }
    bool SavePdf(const QString& path);
    bool SaveCsv(const QString& path);

    void SetPackOptions(const PackOptions& o) { packOptions_ = o; }
    const Layout& CurrentLayout() const { return layout_; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    bool HasLayout() const { return haveLayout_; }

    // Controls, named for the tests.
    QLineEdit* EditLength;
    QLineEdit* EditWidth;
    QLineEdit* EditKerf;
    QLineEdit* EditTrim;
    QCheckBox* CheckTurn;
    QLabel* LabelGrain; // the rule for the pieces when they may not turn
    QPushButton* ButtonOptimize;
    QLabel* LabelSheets;
    QLabel* LabelWaste;
    QLabel* LabelPieces;
    QLabel* LabelOversize; // the pieces left out: too large, too small
    QLabel* LabelSearch;   // said while searching, and when the time limit stopped the search
    QProgressBar* ProgressSearch;
    QWidget* BoxSettings;
    QTabWidget* Pages;
    SheetsView* Sheets;
    QTableWidget* GridCuts;
    QTableWidget* GridOffcuts;
    QTableWidget* GridPieces;
    QAction* ActOpen;
    QAction* ActPrint;
    QAction* ActPdf;
    QAction* ActCsv;
    QAction* ActExit;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Layout Search(const std::vector<Piece>& pieces, const SheetSettings& s);
    void SetSearching(bool on);
    void OpenClick();
    void PrintClick();
    void PdfClick();
    void CsvClick();
    // `bytes` made the whole file through the shared writer, or the old file
    // kept and the failure said with its reason; true when written.
    bool WriteWhole(const QString& path, std::string_view bytes);
    void LoadSettings();
    void SaveSettings(const SheetSettings& s);
    // The settings typed in the fields, or nothing after the message.
    std::optional<SheetSettings> ReadSettings();
    void ShowLayout();
    void ClearLayout();
    QString Title() const;

    QSettings* settings_;
    QScrollArea* sheetsScroll_;
    QString fileName_;
    std::vector<Piece> pieces_;
    Layout layout_;
    SheetSettings layoutSettings_; // those the layout shown was made with
    bool haveLayout_ = false;
    PackOptions packOptions_;
    bool searching_ = false;
    bool closeAfterSearch_ = false;
    std::atomic<bool> stopSearch_{false};
};

} // namespace rz

#pragma once
// What a furniture is made of and what it costs: the panels by board code,
// their area and edge banding, the hardware, and the estimate built on
// catalogue prices. What is not counted is named, never dropped silently.
#include "BoardPiece.h"
#include "catalog/Catalogue.h"
#include "model/Mobila.h"

#include <string>
#include <vector>

namespace zv {

// Metres of edge banding for a board of length l and width w (mm) by edge code 0..8.
double EdgeBandMetres(int code, double length, double width);

struct MaterialUse {
    std::string code;
    std::string description; // from the board catalogue, when listed there
    double thickness = 0;
    int pieces = 0;
    double area = 0; // square metres
    double edgeMetres = 0;
    double price = 0;     // per square metre, 0 when not in the catalogue
    double edgePrice = 0; // per metre
    bool listed = false;
};

struct HardwareUse {
    std::string code;
    std::string description;
    long long quantity = 0; // the sum of the entries above 0
    double price = 0;
    bool listed = false;
};

// Why a piece of the furniture is in no line of the list.
enum class LeftOutReason { Bar, Block, Flat, NoCode };

struct LeftOutPiece {
    std::string name;
    double length = 0, width = 0, thickness = 0; // largest first
    LeftOutReason reason = LeftOutReason::Bar;
};

// A hardware entry of 0 or fewer pieces: not counted.
struct UncountedHardware {
    std::string piece;
    std::string code;
    long long quantity = 0;
};

// Every panel with a board code (PieceShapeOf), by code; the hardware entries
// above 0 of all pieces, by code; and what was left out. The pieces of the
// room around the furniture are no part of it.
struct MaterialList {
    std::vector<MaterialUse> boards;   // in order of first use
    std::vector<HardwareUse> hardware; // in order of first use
    std::vector<LeftOutPiece> leftOut; // in piece order
    std::vector<UncountedHardware> uncounted;
};

MaterialList ListMaterials(const Furniture& f, const std::vector<PalPflItem>& boards,
                           const std::vector<FeronerieItem>& hardware);

// The list as the text shown to the user, lines ended by "\r".
std::string FormatMaterialList(const MaterialList& list);

// One line of boards: the quantities with their loss, rounded as shown, and
// what each costs in bani (hundredths of a leu).
struct DevizBoardLine {
    double area = 0;       // square metres, 3 decimals
    double edgeMetres = 0; // metres, 2 decimals
    long long boardBani = 0, edgeBani = 0;
};

// Every amount is in bani. A line costs its shown quantity times its price,
// rounded to the ban (halves away from zero); every sum adds the amounts as
// shown, so the total is the sum of the lines to the ban.
struct Deviz {
    double boardLossPct = 0, edgeLossPct = 0, marginPct = 0;
    std::vector<DevizBoardLine> boardLines; // one per list.boards entry
    std::vector<long long> hardwareBani;    // one per list.hardware entry
    long long boards = 0, edges = 0, hardware = 0;
    long long subtotal = 0, margin = 0, total = 0;
};

// Board and edge quantities grow by their loss percentages; the margin is
// added on the sum.
Deviz ComputeDeviz(const MaterialList& list, double boardLossPct, double edgeLossPct, double marginPct);
// The estimate as the text shown, lines ended by "\r\n".
std::string FormatDeviz(const MaterialList& list, const Deviz& d);

// Amounts and quantities: v rounded to `decimals` places, halves away from
// zero, as an integer count of those places (21.175 lei at 2 gives 2118).
long long ScaledRound(double v, int decimals);
// A scaled integer as the text shown: "21.18" with the system's separator.
std::string ScaledText(long long scaled, int decimals);

} // namespace zv

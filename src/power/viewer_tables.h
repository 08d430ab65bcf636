#pragma once
#include <string>
#include <vector>

// What the reference-table viewer shows: the four factor tables of generator
// sizing, cell by cell with the name of the box that shows each text, and
// the contents of the four reference pictures.
//
// The factor texts and the pictures' texts are in the source form, "." as
// decimal point, and shown with the symbol in force: a pick copies a cell's
// text as shown into the generator window, which reads it as a number only
// when it calculates. Nothing here computes or throws.
namespace korvalis::viewer {

// One box of a factor table: its control name and its text.
struct FactorCell {
    std::string name;
    std::string text;
};

struct FactorTable {
    std::string panel;   // the viewer's frame that shows the table
    std::string target;  // the generator window's box a picked value goes to
    std::vector<FactorCell> columnHeadings;
    std::vector<FactorCell> rowHeadings;          // the derating table only
    std::vector<std::vector<FactorCell>> values;  // one row per row heading (one row without)
};

const FactorTable& DieselDeratingTable();            // Frame1: °C rows by altitude columns
const FactorTable& LoadPowerFactorTable();           // Frame2
const FactorTable& AmbientTemperatureFactorTable();  // Frame3
const FactorTable& AltitudeFactorTable();            // Frame4

// A reference picture: a title over bands of tables, the tables of a band
// side by side, each with its own heading, column headings, relative column
// widths and rows, and an optional line under them.
struct PictureBlock {
    std::string heading;
    std::vector<std::string> columns;
    std::vector<int> widths;
    std::vector<std::vector<std::string>> rows;
    bool startsBand = false;  // stands under the tables before it
};
struct TablePicture {
    std::string title;
    std::vector<PictureBlock> blocks;
    std::string footnote;
};

TablePicture SoilResistivityPicture();          // Image1
TablePicture SimultaneityFactorPicture();       // Image2
TablePicture SurfaceReflectancePicture();       // Image3
TablePicture SoilThermalResistivityPicture();   // Image4

} // namespace korvalis::viewer

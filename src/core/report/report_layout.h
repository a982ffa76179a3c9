#pragma once

// The words in which a report that a reader reads back is described: an ordered list of its lines,
// each saying what the writer writes there and what a reader checks there and puts back into the
// state. The writer renders the list (writeLines); the project file reader and the observation
// file reader walk the same list for the output they read, so that no line is written in one
// place and read back from another.
//
//     constexpr LayoutLine kSection4Lines[] = {
//         title(4, "CALCULATED SETTLEMENTPOINTS Log-Time LINES"),
//         value("Setttlement after 10 days [m] :", at<&SettlementResults::S10Cons>),
//         shown("Effective Fillthickness [m] :", kEffectiveFill),
//         blank(),
//     };
//
// A line is written by every output unless it names its outputs (`only`, `allBut`): where the
// outputs write a line differently, the list holds one line for each, and a reader follows those
// of its own output. A reader passes over a text, a rule, an empty line, a value that is only
// shown and a table none of whose columns it reads (passedOver): it checks no more than that the
// line is there. It reads as far as the last line it does not pass over.

#include "app/number_text.h"
#include "app/vb_types.h"
#include "report/report_writer.h"
#include "settlement/layer_columns.h"
#include "state/report_lines_state.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace korvex {
struct HeaderTexts;
struct Module1;
} // namespace korvex

namespace korvex::report {

// Where a number of a line stands in the state: the writer takes it from there, a reader puts it
// back there. The place of a value computed for the line alone has no `put`.
struct Place {
    Single (*of)(const Module1&) = nullptr;
    void (*put)(Module1&, Single) = nullptr;
};

// The place of a state variable: at<&SettlementInput::SurfaceLevel>. A count held as an Integer
// (NLayers) is read as a Single and stored whole.
template <auto variable>
inline constexpr Place at{[](const Module1& st) -> Single { return st.*variable; },
                          [](Module1& st, Single value) {
                              st.*variable =
                                  static_cast<std::remove_cvref_t<decltype(st.*variable)>>(value);
                          }};

// Where the numbers of a table's column stand: element `row` of a state array.
struct ColumnPlace {
    Single (*of)(const Module1&, int row) = nullptr;
    void (*put)(Module1&, int row, Single) = nullptr;
};

// The place of a state array, one element a row: rowsOf<&ConsolidationState::Cv>.
template <auto array>
inline constexpr ColumnPlace rowsOf{
    [](const Module1& st, int row) -> Single { return (st.*array)(row); },
    [](Module1& st, int row, Single value) { (st.*array)(row) = value; }};

// The line buffer a table keeps its rows in, if any.
using RowBuffer =
    std::variant<std::monostate, StringArray<20> ReportLines::*, StringArray<100> ReportLines::*>;

// ---- The kinds of line ----

// An empty line. Section 1 keeps its site lines, the empty ones among them, in LinesInput.
struct BlankLine {
    int inputLine = 0;
};

// A line of underscores.
struct RuleLine {
    int underscores;
};

// Text written as it stands.
struct TextLine {
    std::string_view text;
};

// The line that section 1 kept in LinesInput(inputLine), written again.
struct RepeatedInputLine {
    int inputLine;
};

// A section's title after its number, a point and three blanks: "2.   INPUT PARAMETERS
// CONSOLIDATION". A reader checks both.
struct TitleLine {
    int number;
    std::string_view text;
};

// The first line: "Program:", the version and, in an observation file, the name of its data,
// which tells it from a project file.
inline constexpr std::string_view kProgramLabel = "Program:";
struct ProgramLine {
    std::string_view version;
    std::string_view data = {};
    std::string_view end = {};
};

// A text of the report's header after its label (the project name, the plate code): the writer
// writes the header's text, a reader puts the rest of the line into the state variable, without
// the gap the writer puts after the label.
struct HeaderTextLine {
    std::string_view label;
    std::string HeaderTexts::*shown;
    std::string Module1::*kept;
    std::string_view gap = {};
};

// A number after its label and the gap.
struct ValueLine {
    std::string_view label;
    Place place;
    // Plain text (signed, " .5") without one.
    std::optional<num::NumberPattern> pattern = std::nullopt;
    std::string_view gap = {};
    // The element of LinesInput section 1 keeps the line in, 0 for none.
    int inputLine = 0;
    // False for a value only shown: a reader passes over its line.
    bool readBack = true;
    // A label a reader takes here as well: that of an output that writes the value otherwise.
    std::string_view otherLabel = {};
    // A count of the rows of a table below: a whole number from 0 to `most`, which a refusal
    // calls "the number of <counted>".
    int most = 0;
    std::string_view counted = {};
};

// The method's name and a note on it: "Method Terzaghi-Bjerrum (Anglosaxon method)". A reader
// takes Method from the name and passes over the note; no method, no line.
inline constexpr std::string_view kBjerrumMethodLabel = "Method Terzaghi-Bjerrum";
inline constexpr std::string_view kKoppejanMethodLabel = "Method Terzaghi-Koppejan";
struct MethodLine {};

// Section 1's layer table, whose columns the method's description gives (layer_columns.h): the
// headings, the units and a row a layer, kept in LinesLayers. Each is written only with a method.
struct LayerHeadingLine {};
struct LayerUnitsLine {};
struct LayerRows {};

// The heading line of the layer table: the columns' report headings, tab-separated.
std::string layerTableHeading(std::span<const LayerColumn> columns);

// What a reader does with a number of a table's column.
enum class Cell {
    // Puts it into its place.
    Read,
    // Checks only that it is a number.
    Passed,
    // Checks that it is the row's number, which the writer writes in it.
    RowNumber,
    // Puts it into its place: a time above 0 and above the row before.
    RisingTime,
    // Checks that it is a time as RisingTime reads it, and the one an earlier table put into its
    // place in the same row.
    SameTimeAsBefore,
    // Puts it into its place; the last row's may not be 0.
    ReadLastNotZero,
};

// A column of a table: its value after `tabs` tabs. Without a place it holds the row's number.
struct Column {
    int tabs;
    ColumnPlace place = {};
    std::optional<num::NumberPattern> pattern = std::nullopt;
    Cell cell = Cell::Read;
};

// The rows of a table, `rows` of them or the whole rows of the count at `count` less `fewer`.
// In the project file a value by a pattern is written in full where the pattern would round it,
// so that it reads back as the Single it was.
struct TableRows {
    std::span<const Column> columns;
    int rows = 0;
    Place count = {};
    int fewer = 0;
    RowBuffer keptIn = {};
    // What a row holds, for a refusal: "layer" (a reader of the project file adds the row and the
    // section), "the time and the settlement of a reading".
    std::string_view what = {};
};

using LineKind = std::variant<BlankLine, RuleLine, TextLine, RepeatedInputLine, TitleLine,
                              ProgramLine, HeaderTextLine, ValueLine, MethodLine, LayerHeadingLine,
                              LayerUnitsLine, LayerRows, TableRows>;

inline constexpr unsigned outputBit(Output output) {
    return 1u << static_cast<unsigned>(output);
}

// One line of a report: what it is, the outputs that write it and, for a line written only under
// a condition, the condition (of the state written, or of what a reader has read so far).
struct LayoutLine {
    LineKind kind;
    unsigned outputs = ~0u;
    bool (*condition)(const Module1&) = nullptr;

    constexpr LayoutLine only(std::initializer_list<Output> chosen) const {
        LayoutLine line = *this;
        line.outputs = 0;
        for (const Output output : chosen) {
            line.outputs |= outputBit(output);
        }
        return line;
    }
    constexpr LayoutLine allBut(Output left) const {
        LayoutLine line = *this;
        line.outputs &= ~outputBit(left);
        return line;
    }
    constexpr LayoutLine when(bool (*holds)(const Module1&)) const {
        LayoutLine line = *this;
        line.condition = holds;
        return line;
    }
    constexpr bool writtenFor(Output output) const { return (outputs & outputBit(output)) != 0; }
    bool writtenOf(const Module1& st) const { return condition == nullptr || condition(st); }
};

// ---- Lines as the descriptions write them ----

constexpr LayoutLine blank(int inputLine = 0) {
    return {BlankLine{inputLine}};
}
constexpr LayoutLine ruleLine(int underscores) {
    return {RuleLine{underscores}};
}
constexpr LayoutLine text(std::string_view written) {
    return {TextLine{written}};
}
constexpr LayoutLine title(int number, std::string_view written) {
    return {TitleLine{number, written}};
}
// A value read back, in plain text straight after its label.
constexpr LayoutLine value(std::string_view label, Place place) {
    return {ValueLine{.label = label, .place = place}};
}
// A value written for the reader of the report alone.
constexpr LayoutLine shown(std::string_view label, Place place) {
    return {ValueLine{.label = label, .place = place, .readBack = false}};
}

// The lines written for `output`, up to the last one its reader does not pass over.
std::span<const LayoutLine> linesRead(std::span<const LayoutLine> lines, Output output);

// True for a line a reader passes over (see the top of this header).
bool passedOver(const LayoutLine& line);

// What a reader answers a count line's value that is no whole number from 0 to the line's `most`;
// empty for a value it takes, and for every value of a line that counts nothing.
std::string countRefusal(const ValueLine& line, Single value);

// A header line's text after its label, without the gap the writer puts there: a reader that kept
// the gap would add one at every save of a file it opened.
std::string_view withoutGap(const HeaderTextLine& line, std::string_view afterLabel);

// The rows a table has in `st`: in a reader's record, once its count has been read.
int tableRows(const TableRows& table, const Module1& st);

// Writes the lines of the list that out.output() writes, the header's texts from `header` (only a
// list that holds some needs them).
void writeLines(ReportWriter& out, const Module1& st, std::span<const LayoutLine> lines,
                const HeaderTexts* header = nullptr);

} // namespace korvex::report

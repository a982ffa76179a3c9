/*
 * Renders a report's layout list through a ReportWriter, and answers the questions the readers ask
 * of the same list. writeLines builds one LineWriter for the pass and visits the kind of each line
 * that the writer's output writes and whose condition holds in the state. The LineWriter holds the
 * writer, the state, the optional header texts and the exact flag for the whole pass.
 * LayerTableLine and TableRowLine are pieces with appendTo that the writer is handed, and they
 * write their columns into its text. linesRead, passedOver, countRefusal, withoutGap and tableRows
 * serve a reader walking the list.
 */
#include "report/report_layout.h"

#include "report/header_texts.h"
#include "settlement/layer_columns.h"
#include "state/module1.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

namespace korvex::report {

namespace {

// The units line (layer 0) or a layer's row of section 1's table, each column after its tabs.
struct LayerTableLine {
    std::span<const LayerColumn> columns;
    const Module1& st;
    int layer;
    bool exact;
    void appendTo(std::string& text) const {
        for (const LayerColumn& column : columns) {
            tabs(column.reportTabs).appendTo(text);
            // Layer 0 is the units line, so each column writes its unit text in place of a number.
            if (layer == 0) {
                text.append(column.reportUnit);
            } else if (exact) {
                // exact is set only for the project file, where a value that the pattern would
                // round is written in full so that it reads back as the same Single.
                num::appendExactPatternText(text, (st.*column.array)(layer), column.reportPattern);
            } else {
                num::appendPatternText(text, (st.*column.array)(layer), column.reportPattern);
            }
        }
    }
};

// A row of a table, each column after its tabs.
struct TableRowLine {
    std::span<const Column> columns;
    const Module1& st;
    int row;
    bool exact;
    void appendTo(std::string& text) const {
        for (const Column& column : columns) {
            tabs(column.tabs).appendTo(text);
            // A column without a place holds the row's number, written as a signed integer with no
            // pattern.
            if (column.place.of == nullptr) {
                num::appendSignedText(text, static_cast<long long>(row));
                continue;
            }
            const Single value = column.place.of(st, row);
            if (!column.pattern) {
                num::appendSignedText(text, value);
            } else if (exact) {
                num::appendExactPatternText(text, value, *column.pattern);
            } else {
                num::appendPatternText(text, value, *column.pattern);
            }
        }
    }
};

class LineWriter {
public:
    LineWriter(ReportWriter& out, const Module1& st, const HeaderTexts* header)
        : out_(out), st_(st), header_(header),
          // The project file is read back: a value its pattern would round is written in full.
          exact_(out.output() == Output::ProjectFile) {}

    void operator()(const BlankLine& line) {
        // A positive inputLine keeps even an empty line in LinesInput at that element, so that a
        // RepeatedInputLine can write it again later.
        if (line.inputLine > 0) {
            out_.row(&ReportLines::LinesInput, line.inputLine);
        } else {
            out_.empty();
        }
    }
    void operator()(const RuleLine& line) { out_.rule(line.underscores); }
    void operator()(const TextLine& line) { out_.line(line.text); }
    void operator()(const RepeatedInputLine& line) { out_.line(st_.LinesInput(line.inputLine)); }
    void operator()(const TitleLine& line) {
        out_.line(num::boxText(line.number), ".   ", line.text);
    }
    void operator()(const ProgramLine& line) {
        out_.line(kProgramLabel, line.version, line.data, line.end);
    }
    void operator()(const HeaderTextLine& line) {
        // writeLines passes no header texts by default, so a list holding header lines must be
        // written with them.
        if (header_ == nullptr) {
            throw std::logic_error("A report's header is written without its texts");
        }
        out_.line(line.label, line.gap, header_->*line.shown);
    }
    void operator()(const ValueLine& line) {
        const Single value = line.place.of(st_);
        if (line.pattern) {
            labelled(line, pattern(value, *line.pattern));
        } else {
            labelled(line, plain(value));
        }
    }
    // Only Method 1 and Method 2 are named, and any other value writes no line at all.
    void operator()(const MethodLine&) {
        if (st_.Method == 1) {
            out_.line(kBjerrumMethodLabel, " (Anglosaxon method)");
        }
        if (st_.Method == 2) {
            out_.line(kKoppejanMethodLabel, " (Dutch method)");
        }
    }
    void operator()(const LayerHeadingLine&) {
        out_.line(layerTableHeading(layerColumns(st_.Method)));
    }
    void operator()(const LayerUnitsLine&) {
        out_.line(LayerTableLine{layerColumns(st_.Method), st_, 0, exact_});
    }
    void operator()(const LayerRows&) {
        // Layers run from 1 to NLayers, and each row is kept in LinesLayers at its layer's index.
        // When NLayers is 0 or less, no rows are written.
        for (int i = 1; i <= st_.NLayers; ++i) {
            out_.row(&ReportLines::LinesLayers, i,
                     LayerTableLine{layerColumns(st_.Method), st_, i, exact_});
        }
    }
    void operator()(const TableRows& table) {
        const int rows = tableRows(table, st_);
        for (int i = 1; i <= rows; ++i) {
            const TableRowLine row{table.columns, st_, i, exact_};
            // A table whose keptIn is monostate keeps no buffer and writes a plain line. Otherwise
            // row i goes into element i of the buffer member that keptIn names.
            std::visit(
                [&](auto buffer) {
                    if constexpr (std::is_same_v<decltype(buffer), std::monostate>) {
                        out_.line(row);
                    } else {
                        out_.row(buffer, i, row);
                    }
                },
                table.keptIn);
        }
    }

private:
    // A value with a positive inputLine is also kept in that element of LinesInput, the same way
    // as a blank line.
    template <typename Number> void labelled(const ValueLine& line, const Number& number) {
        if (line.inputLine > 0) {
            out_.row(&ReportLines::LinesInput, line.inputLine, line.label, line.gap, number);
        } else {
            out_.line(line.label, line.gap, number);
        }
    }

    ReportWriter& out_;
    const Module1& st_;
    const HeaderTexts* header_;
    bool exact_;
};

} // namespace

// Only the columns are joined by a tab, never the start, so headings A, B and C give "A\tB\tC".
std::string layerTableHeading(std::span<const LayerColumn> columns) {
    std::string heading;
    for (const LayerColumn& column : columns) {
        if (!heading.empty()) {
            heading += tab;
        }
        heading += column.reportHeading;
    }
    return heading;
}

// Only a value shown but not read back, a table whose every column is Passed (including one with
// no columns), and the text-like kinds are passed over. Titles, program, header, method and layer
// heading and row lines are all read.
bool passedOver(const LayoutLine& line) {
    return std::visit(
        [](const auto& kind) {
            using Kind = std::decay_t<decltype(kind)>;
            if constexpr (std::is_same_v<Kind, ValueLine>) {
                return !kind.readBack;
            } else if constexpr (std::is_same_v<Kind, TableRows>) {
                return std::ranges::all_of(
                    kind.columns, [](const Column& column) { return column.cell == Cell::Passed; });
            } else {
                return std::is_same_v<Kind, BlankLine> || std::is_same_v<Kind, RuleLine> ||
                       std::is_same_v<Kind, TextLine> || std::is_same_v<Kind, RepeatedInputLine> ||
                       std::is_same_v<Kind, LayerUnitsLine>;
            }
        },
        line.kind);
}

std::span<const LayoutLine> linesRead(std::span<const LayoutLine> lines, Output output) {
    // end stays one past the last line this output writes and a reader does not pass over. For
    // example, lines read at 0 and 2 and passed over at 3 give end 3, so the trailing passed-over
    // lines fall outside the span.
    std::size_t end = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].writtenFor(output) && !passedOver(lines[k])) {
            end = k + 1;
        }
    }
    return lines.first(end);
}

std::string countRefusal(const ValueLine& line, Single value) {
    // A most of 0 means the line counts nothing, so every value is taken. With most 20, 3 is taken
    // while 3.5, -1 and 21 are refused. A NaN fails each comparison and is refused.
    if (line.most == 0 ||
        (value >= 0.0f && value <= static_cast<Single>(line.most) && std::trunc(value) == value)) {
        return {};
    }
    return "the number of " + std::string(line.counted) + " must be a whole number from 0 to " +
           std::to_string(line.most);
}

std::string_view withoutGap(const HeaderTextLine& line, std::string_view afterLabel) {
    // The gap is removed only when the text starts with it; any other text comes back unchanged.
    if (afterLabel.starts_with(line.gap)) {
        afterLabel.remove_prefix(line.gap.size());
    }
    return afterLabel;
}

int tableRows(const TableRows& table, const Module1& st) {
    // A fixed row count above 0 wins. Otherwise the count is taken from the state at that time,
    // less `fewer`.
    return table.rows > 0 ? table.rows : wholeRows(table.count.of(st)) - table.fewer;
}

void writeLines(ReportWriter& out, const Module1& st, std::span<const LayoutLine> lines,
                const HeaderTexts* header) {
    LineWriter writer(out, st, header);
    for (const LayoutLine& line : lines) {
        if (line.writtenFor(out.output()) && line.writtenOf(st)) {
            std::visit(writer, line.kind);
        }
    }
}

} // namespace korvex::report

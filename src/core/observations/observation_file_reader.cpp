/*
 * Reads an observation file into a fresh Module1 by walking the report layout line by line, then
 * copies the result into the live state. Lines decodes the bytes lazily and parses labelled values
 * and number rows. ObservationFileWalk keeps the current line number and dispatches each layout
 * line the file writes to the matching operator(), storing values into the record. Any mismatch
 * throws ObservationFileRefusal with that line number, before the live state is touched. Only
 * applyObservationFile writes the caller's state, and it expects a record that readObservationFile
 * produced.
 */
#include "observations/observation_file_reader.h"

#include "app/number_text.h"
#include "app/text_file.h"
#include "observations/measurement_table.h"
#include "report/observation_report_layout.h"
#include "state/module1.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace korvex {

namespace {

// The file's lines, decoded only as far as they are read.
class Lines {
public:
    explicit Lines(std::string_view bytes) : source_(bytes) {}

    const std::string& at(int line) {
        while (static_cast<int>(read_.size()) < line) {
            std::optional<std::string> next = source_.next();
            if (!next) {
                throw ObservationFileRefusal(line, "the file ends before this line");
            }
            read_.push_back(std::move(*next));
        }
        return read_[static_cast<std::size_t>(line - 1)];
    }

    // The text after the label's colon, whole: a plate code or a project name may hold commas
    // and colons of its own.
    std::string_view afterLabel(int line, std::string_view label) {
        const std::string& text = at(line);
        if (text.compare(0, label.size(), label) != 0) {
            throw ObservationFileRefusal(line, "\"" + std::string(label) + "\" expected");
        }
        // The view points into the stored line, which the deque keeps in place. If the line holds
        // no colon, npos + 1 wraps to 0 and the whole line is returned.
        return std::string_view(text).substr(text.find(':') + 1);
    }

    Single labelledNumber(int line, std::string_view label) {
        // The checks run in order, so text after a number or an out-of-range number is reported
        // before the general "no number" refusal.
        const num::FieldNumber value = num::readFileNumber(afterLabel(line, label));
        if (value.kind == num::FieldNumber::Kind::TextAfterNumber) {
            throw ObservationFileRefusal(line, "text after the number");
        }
        if (value.kind == num::FieldNumber::Kind::OutOfRange) {
            throw ObservationFileRefusal(line, kNumberOutOfRange);
        }
        if (!value.isNumber()) {
            throw ObservationFileRefusal(line, "no number after \"" + std::string(label) + "\"");
        }
        return num::toSingle(value.value);
    }

    // The numbers of a table row: fields apart by TABs and blanks, or by one comma among them.
    // Two commas in a row mean a lost value, which no row may read as 0.
    std::vector<Single> row(int line, std::size_t count, std::string_view what) {
        const std::string& text = at(line);
        const std::string refusal =
            std::to_string(count) + " numbers expected (" + std::string(what) + ")";
        std::vector<Single> values;
        std::size_t i = 0;
        // Fields are separated by any run of TABs and blanks, with at most one comma between them.
        // For two numbers, "1.5, 0.02" reads. "1.5,,0.02" is refused at the second comma, and
        // ",1.5 0.02" at the first.
        bool commaSeen = true; // the start of a line is no place for a comma either
        while (i < text.size()) {
            const char c = text[i];
            if (c == '\t' || c == ' ') {
                ++i;
                continue;
            }
            if (c == ',') {
                if (commaSeen) {
                    throw ObservationFileRefusal(line, refusal);
                }
                commaSeen = true;
                ++i;
                continue;
            }
            const std::size_t end = text.find_first_of("\t ,", i);
            const num::FieldNumber value = num::readFileNumber(
                std::string_view(text).substr(i, end == std::string::npos ? end : end - i));
            // Out of range gets its own message only while the field is still one of the expected
            // ones. A surplus field, in range or not, gets the count refusal.
            if (value.kind == num::FieldNumber::Kind::OutOfRange && values.size() < count) {
                throw ObservationFileRefusal(line, std::string(kNumberOutOfRange) + " (" +
                                                       std::string(what) + ")");
            }
            if (!value.isNumber() || values.size() == count) {
                throw ObservationFileRefusal(line, refusal);
            }
            values.push_back(num::toSingle(value.value));
            commaSeen = false;
            // Jumps to the separator so the next pass can see a comma there. With no separator
            // left, the line is finished.
            i = end == std::string::npos ? text.size() : end;
        }
        // A comma after the last number, as in "1.5, 0.02,", is refused like a missing value,
        // while a line with no numbers fails only on the count.
        if (values.size() != count || (commaSeen && !values.empty())) {
            throw ObservationFileRefusal(line, refusal);
        }
        return values;
    }

private:
    TextLines source_;
    // A deque, so that a line handed out stays where it is while later ones are read.
    std::deque<std::string> read_;
};

// The description's lines read from the file, each on the line where the observation file writes
// it, into the record's state. A line passed over is not looked at.
class ObservationFileWalk {
public:
    ObservationFileWalk(std::string_view bytes, Module1& record) : file_(bytes), record_(record) {}

    void read() {
        // writtenOf sees the record as filled so far, so a count read on an earlier line decides
        // whether later lines, and how many table rows, exist.
        for (const report::LayoutLine& line :
             report::linesRead(report::observationReportLayout(), kOutput)) {
            if (line.writtenFor(kOutput) && line.writtenOf(record_)) {
                // Dispatches on the layout line's kind. Kinds without their own overload fall to
                // the template, which throws logic_error.
                std::visit(*this, line.kind);
            }
        }
    }

    void operator()(const report::ProgramLine& line) {
        // The program line need only contain the expected text somewhere, not start with it.
        if (file_.at(line_).find(line.data) == std::string::npos) {
            throw ObservationFileRefusal(line_, "this is no file of observation data");
        }
        ++line_;
    }
    void operator()(const report::HeaderTextLine& line) {
        record_.*line.kept = report::withoutGap(line, file_.afterLabel(line_, line.label));
        ++line_;
    }
    void operator()(const report::ValueLine& line) {
        // Lines not read back still take their place in the file; only the line counter moves.
        if (line.readBack) {
            const Single value = file_.labelledNumber(line_, line.label);
            if (const std::string refusal = report::countRefusal(line, value); !refusal.empty()) {
                throw ObservationFileRefusal(line_, refusal);
            }
            line.place.put(record_, value);
        }
        ++line_;
    }
    void operator()(const report::TableRows& table) {
        // The row count depends on the record, so it can follow a count already read from the same
        // file.
        const int rows = report::tableRows(table, record_);
        for (int row = 1; row <= rows; ++row) {
            const std::vector<Single> values = file_.row(line_, table.columns.size(), table.what);
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                readCell(table.columns[c], row, values[c]);
            }
            ++line_;
        }
        for (const report::Column& column : table.columns) {
            // The window counts the readings up to the last settlement that is not 0.
            if (column.cell == report::Cell::ReadLastNotZero && rows > 0 &&
                column.place.of(record_, rows) == 0.0f) {
                // Names the last row's line, since line_ has already moved past it.
                throw ObservationFileRefusal(line_ - 1, "the settlement of the last reading is 0, "
                                                        "which the window does not count as a "
                                                        "reading");
            }
        }
    }
    void operator()(const report::BlankLine&) { ++line_; }
    void operator()(const report::RuleLine&) { ++line_; }
    void operator()(const report::TextLine&) { ++line_; }
    template <typename Kind> void operator()(const Kind&) {
        throw std::logic_error("The observation file has a line its reader cannot read");
    }

private:
    static constexpr report::Output kOutput = report::Output::ObservationFile;

    void readCell(const report::Column& column, int row, Single value) {
        switch (column.cell) {
        case report::Cell::Read:
        case report::Cell::ReadLastNotZero:
            column.place.put(record_, row, value);
            return;
        case report::Cell::Passed:
            return;
        case report::Cell::RisingTime:
        case report::Cell::SameTimeAsBefore: {
            // Row 1 compares against 0, so its time must be positive. The !(>) form also refuses a
            // NaN.
            const Single previous = row == 1 ? 0.0f : column.place.of(record_, row - 1);
            if (!(value > previous)) {
                throw ObservationFileRefusal(line_, "the time must be above 0 and above the time "
                                                    "of the row before");
            }
            if (column.cell == report::Cell::RisingTime) {
                column.place.put(record_, row, value);
            } else if (value != column.place.of(record_, row)) {
                throw ObservationFileRefusal(line_, "the time differs from that of the same row of "
                                                    "the instantaneous load");
            }
            return;
        }
        case report::Cell::RowNumber:
            break;
        }
        throw std::logic_error("The observation file has a column its reader cannot read");
    }

    Lines file_;
    Module1& record_;
    int line_ = 1;
};

} // namespace

ObservationFileRecord readObservationFile(std::string_view bytes) {
    // Starts from a freshly made Module1, so anything the file does not hold stays at that
    // object's initial values.
    ObservationFileRecord record{std::make_unique<Module1>()};
    ObservationFileWalk(bytes, *record.file).read();
    return record;
}

void applyObservationFile(const ObservationFileRecord& record, Module1& st) {
    const Module1& file = *record.file;
    st.PlateCode = file.PlateCode;
    st.ProjectName = file.ProjectName;
    st.BoreHole = file.BoreHole;
    st.ExtraCode = file.ExtraCode;
    st.Predictions = file.Predictions;
    // The rows after the file's readings are empty in the record.
    st.TObs = file.TObs;
    st.SObs = file.SObs;
    st.NObs = file.NObs;
    // Clears the analysis results in the live state after the new readings are in place, so no fit
    // from the earlier readings remains beside them.
    clearAnalysisResults(st);
    st.FileNr = 2;
}

} // namespace korvex

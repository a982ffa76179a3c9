#include "project/project_file_reader.h"

#include "app/application.h"
#include "app/number_text.h"
#include "app/open_from_file.h"
#include "app/text_file.h"
#include "app/window_registry.h"
#include "consolidation/form4_consolidation_input.h"
#include "report/report_layout.h"
#include "report/settlement_report_layout.h"
#include "settlement/form1_settlement_input.h"
#include "settlement/layer_columns.h"
#include "state/module1.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

namespace korvex {

namespace {

struct Item {
    std::string text;
    bool number;
    int line;
    bool firstOnLine;
    bool lastOnLine;
};

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Where the number that starts at `pos` ends, or `pos` when no number starts there: a sign, digits
// with a point, and an exponent only where one follows in full.
std::size_t numberEnd(std::string_view text, std::size_t pos) {
    std::size_t i = pos;
    auto digitAt = [&](std::size_t k) { return k < text.size() && isDigit(text[k]); };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        ++i;
    }
    const bool startsNumber = digitAt(i) || (i < text.size() && text[i] == '.' && digitAt(i + 1));
    if (!startsNumber) {
        return pos;
    }
    while (digitAt(i)) {
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (digitAt(i)) {
            ++i;
        }
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        if (digitAt(k)) {
            while (digitAt(k)) {
                ++k;
            }
            i = k;
        }
    }
    return i;
}

bool isBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlankOrTab(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlankOrTab(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A person editing the file may retype a label in other capitals or with other blanks around it;
// any other change is another label.
bool sameLabel(std::string_view inFile, std::string_view label) {
    inFile = trimmed(inFile);
    return inFile.size() == label.size() &&
           std::equal(inFile.begin(), inFile.end(), label.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The items from the line after the header's texts on, in file order, with the checks every place
// makes. A line is split only when its first item is read, so a file costs no more than the part
// of it that is read.
class ItemReader {
public:
    explicit ItemReader(std::string_view bytes) : lines_(bytes) {}

    // A line of the header, whole.
    std::string wholeLine() {
        std::optional<std::string> line = lines_.next();
        if (!line) {
            throw ProjectFileError(lines_.count() + 1, "the file ends before this line");
        }
        return std::move(*line);
    }

    // The text of a whole line after its label.
    std::string afterLabel(std::string_view label) {
        std::string text = wholeLine();
        if (text.compare(0, label.size(), label) != 0) {
            throw ProjectFileError(lines_.count(), "\"" + std::string(label) + "\" expected");
        }
        return text.substr(label.size());
    }

    // A number item runs as far as its number and takes the blanks and one comma after it; any
    // other item runs to the next comma or the line end.
    Item next() {
        if (!inLine_) {
            text_ = wholeLine();
            pos_ = 0;
            inLine_ = true;
        }
        Item item{{}, false, lines_.count(), pos_ == 0, false};
        while (pos_ < text_.size() && isBlankOrTab(text_[pos_])) {
            ++pos_;
        }
        itemStart_ = pos_;
        const std::size_t end = numberEnd(text_, pos_);
        if (end > pos_) {
            item.text = text_.substr(pos_, end - pos_);
            item.number = true;
            pos_ = end;
            while (pos_ < text_.size() && isBlankOrTab(text_[pos_])) {
                ++pos_;
            }
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
            } else if (pos_ == text_.size()) {
                item.lastOnLine = true;
            }
        } else {
            const std::size_t comma = text_.find(',', pos_);
            item.lastOnLine = comma == std::string::npos;
            item.text = text_.substr(pos_, item.lastOnLine ? std::string::npos : comma - pos_);
            pos_ = item.lastOnLine ? text_.size() : comma + 1;
        }
        inLine_ = !item.lastOnLine;
        return item;
    }

    // A section's title: its number with a point, then its text.
    void sectionTitle(int number, std::string_view title) {
        const Item item = next();
        if (!item.number || item.text != std::to_string(number) + "." || item.lastOnLine ||
            !sameLabel(next().text, title) || inLine_) {
            throw ProjectFileError(item.line,
                                   "the title of section " + std::to_string(number) + " expected");
        }
    }

    // Passes over the lines up to the next that holds the section's title alone, and over that
    // line; false, having passed over nothing, when no line after this one holds it.
    bool findTitle(int number, std::string_view title) {
        TextLines from = lines_;
        const std::string numbered = std::to_string(number) + ".";
        while (std::optional<std::string> line = lines_.next()) {
            std::string_view text = trimmed(*line);
            if (text.starts_with(numbered) && sameLabel(text.substr(numbered.size()), title)) {
                inLine_ = false;
                return true;
            }
        }
        lines_ = from;
        return false;
    }

    // A whole line of the label (or the other label), its colon and one number. The number is
    // read from the rest of the line, so that what follows it is named as text after the number.
    Single labelled(std::string_view expected, std::string_view other) {
        const Item item = next();
        const std::string_view line = std::string_view(text_).substr(itemStart_);
        const std::size_t colon = line.find(':');
        const std::string_view label = line.substr(0, colon == line.npos ? line.npos : colon + 1);
        if (item.number || !item.firstOnLine ||
            !(sameLabel(label, expected) || (!other.empty() && sameLabel(label, other)))) {
            throw ProjectFileError(item.line, "\"" + std::string(expected) + "\" expected");
        }
        const num::FieldNumber value = num::readFileNumber(line.substr(label.size()));
        inLine_ = false;
        if (value.kind == num::FieldNumber::Kind::TextAfterNumber) {
            throw ProjectFileError(item.line, "text after the number");
        }
        if (value.kind == num::FieldNumber::Kind::OutOfRange) {
            throw ProjectFileError(item.line, kNumberOutOfRange);
        }
        if (!value.isNumber()) {
            throw ProjectFileError(item.line, "no number after the colon");
        }
        return num::toSingle(value.value);
    }

    // A row of a table: exactly `count` numbers, one line.
    std::vector<Single> row(std::size_t count, const std::string& what) {
        std::vector<Single> values(count);
        int line = 0;
        for (std::size_t k = 0; k < count; ++k) {
            const Item item = next();
            line = k == 0 ? item.line : line;
            const num::FieldNumber read =
                item.number ? num::readFileNumber(item.text)
                            : num::FieldNumber{num::FieldNumber::Kind::NoNumber, 0.0};
            if (read.kind == num::FieldNumber::Kind::OutOfRange && item.line == line) {
                throw ProjectFileError(line, std::string(kNumberOutOfRange) + " (" + what + ")");
            }
            const std::optional<Single> value =
                read.isNumber() ? std::optional<Single>(num::toSingle(read.value)) : std::nullopt;
            if (!value || item.line != line || (k == 0 && !item.firstOnLine) ||
                (k + 1 == count && !item.lastOnLine)) {
                throw ProjectFileError(k == 0 ? item.line : line,
                                       std::to_string(count) + " numbers expected (" + what + ")");
            }
            values[k] = *value;
        }
        return values;
    }

    // The method that the method line names.
    Integer method() {
        const Item item = next();
        if (!item.number) {
            if (item.text.starts_with(report::kBjerrumMethodLabel)) {
                return 1;
            }
            if (item.text.starts_with(report::kKoppejanMethodLabel)) {
                return 2;
            }
        }
        throw ProjectFileError(item.line, "no method line (\"Method Terzaghi-Bjerrum\" or "
                                          "\"Method Terzaghi-Koppejan\")");
    }

    void layerHeading(Integer method) {
        const Item item = next();
        if (item.number || item.text != report::layerTableHeading(layerColumns(method))) {
            throw ProjectFileError(
                item.line, "the heading of the layer table of the method "
                           "Terzaghi-" +
                               std::string(method == 1 ? "Bjerrum" : "Koppejan") + " expected");
        }
    }

    // The line the next item stands on, whether or not the file still has it.
    int lineOfNext() const { return lines_.count() + (inLine_ ? 0 : 1); }

private:
    TextLines lines_;
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t itemStart_ = 0;
    bool inLine_ = false;
};

// The description's lines read from the file, each where the project file writes it, into the
// project's state.
class ProjectFileWalk {
public:
    ProjectFileWalk(std::string_view bytes, Module1& project) : file_(bytes), project_(project) {}

    void read(std::span<const report::ReportSection> sections) {
        wholeLines_ = headerTextLines(sections);
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const report::ReportSection& section = sections[k];
            // The lines a section ends with after its last one read need be there only where the
            // next section starts on the line after them.
            const bool nextFollows = k + 1 < sections.size() && !sections[k + 1].foundByTitle;
            std::span<const report::LayoutLine> lines =
                nextFollows ? section.lines : report::linesRead(section.lines, kOutput);
            if (section.foundByTitle) {
                const auto* title =
                    lines.empty() ? nullptr : std::get_if<report::TitleLine>(&lines.front().kind);
                if (title == nullptr || nextFollows) {
                    throw std::logic_error("A section found by its title starts with its title, "
                                           "and so do the sections after it");
                }
                if (!file_.findTitle(title->number, title->text)) {
                    continue;
                }
                section_ = title->number;
                lines = lines.subspan(1);
            }
            for (const report::LayoutLine& line : lines) {
                if (line.writtenFor(kOutput) && line.writtenOf(project_)) {
                    std::visit(*this, line.kind);
                    wholeLines_ = std::max(wholeLines_ - 1, 0);
                }
            }
        }
    }

    void operator()(const report::ProgramLine&) { file_.afterLabel(report::kProgramLabel); }
    void operator()(const report::HeaderTextLine& line) {
        project_.*line.kept = report::withoutGap(line, file_.afterLabel(line.label));
    }
    void operator()(const report::BlankLine&) { passOver(); }
    void operator()(const report::RuleLine&) { passOver(); }
    void operator()(const report::TextLine&) { passOver(); }
    void operator()(const report::RepeatedInputLine&) { passOver(); }
    void operator()(const report::LayerUnitsLine&) { passOver(); }
    void operator()(const report::TitleLine& line) {
        section_ = line.number;
        file_.sectionTitle(line.number, line.text);
    }
    void operator()(const report::MethodLine&) { project_.Method = file_.method(); }
    void operator()(const report::LayerHeadingLine&) { file_.layerHeading(project_.Method); }
    void operator()(const report::ValueLine& line) {
        if (!line.readBack) {
            passOver();
            return;
        }
        const int at = file_.lineOfNext();
        const Single value = file_.labelled(line.label, line.otherLabel);
        if (const std::string refusal = report::countRefusal(line, value); !refusal.empty()) {
            throw ProjectFileError(at, refusal);
        }
        line.place.put(project_, value);
    }
    void operator()(const report::LayerRows&) {
        const std::span<const LayerColumn> columns = layerColumns(project_.Method);
        for (int i = 1; i <= project_.NLayers; ++i) {
            const std::vector<Single> values = file_.row(columns.size(), rowName("layer", i));
            for (std::size_t c = 0; c < columns.size(); ++c) {
                (project_.*columns[c].array)(i) = values[c];
            }
        }
    }
    void operator()(const report::TableRows& table) {
        const int rows = report::tableRows(table, project_);
        for (int i = 1; i <= rows; ++i) {
            const int at = file_.lineOfNext();
            const std::vector<Single> values =
                file_.row(table.columns.size(), rowName(table.what, i));
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                const report::Column& column = table.columns[c];
                switch (column.cell) {
                case report::Cell::Read:
                    column.place.put(project_, i, values[c]);
                    break;
                case report::Cell::Passed:
                    break;
                case report::Cell::RowNumber:
                    if (values[c] != static_cast<Single>(i)) {
                        throw ProjectFileError(at, "the row of " + rowName(table.what, i, false) +
                                                       " expected");
                    }
                    break;
                default:
                    throw std::logic_error("A project file's table has a column it cannot read");
                }
            }
        }
    }

private:
    static constexpr report::Output kOutput = report::Output::ProjectFile;

    // How many lines the header reads whole: those up to its last text.
    static int headerTextLines(std::span<const report::ReportSection> sections) {
        int whole = 0;
        int counted = 0;
        for (const report::LayoutLine& line : sections.front().lines) {
            if (line.writtenFor(kOutput)) {
                ++counted;
                if (std::holds_alternative<report::HeaderTextLine>(line.kind)) {
                    whole = counted;
                }
            }
        }
        return whole;
    }

    // A line the reader passes over: a whole line in the header, one item after it.
    void passOver() {
        if (wholeLines_ > 0) {
            file_.wholeLine();
        } else {
            file_.next();
        }
    }

    // "layer 2 of section 1".
    std::string rowName(std::string_view what, int row, bool withSection = true) const {
        std::string name = std::string(what) + " " + std::to_string(row);
        if (withSection) {
            name += " of section " + std::to_string(section_);
        }
        return name;
    }

    ItemReader file_;
    Module1& project_;
    int wholeLines_ = 0;
    int section_ = 0;
};

} // namespace

void readProjectFile(std::string_view bytes, Module1& project) {
    readProjectFile(bytes, project, report::projectFileSections());
}

void readProjectFile(std::string_view bytes, Module1& project,
                     std::span<const report::ReportSection> sections) {
    ProjectFileWalk(bytes, project).read(sections);
}

void applyProject(Application& app, const Module1& project, const std::string& path) {
    Module1& st = app.state();
    st = project;
    // The results the file brings belong to its method: choosing the other one discards them.
    st.SettlementMethod = st.Method;
    // The file keeps the level the user entered; a water-table change replaces Watertable only
    // when the settlement is calculated again.
    st.Watertable = st.WatertableInput;
    st.FileNr = 1;
    st.FileName = path;

    // Both input windows are loaded before the announcement, so that each fills itself from the
    // file's values in its answer to it, whether it was open or not.
    WindowRegistry& windows = app.windows();
    windows.load<Form1>();
    windows.load<Form4>();
    windows.announce(ResultsEvent::ProjectReplaced);
    windows.show<Form1>();
    showOpenedFile(app.desktop(), path);
}

void openProjectFile(Application& app) {
    std::unique_ptr<Module1> project;
    // Started without a name, so that Cancel ends the command whatever was chosen before.
    openChosenFile(
        app.desktop(), {"Open", "All Files (*.*)|*.*", 1, ""}, kOpenFileCaption, "a project file",
        {},
        [&](std::string_view bytes) {
            // No result, preload input or flag and no other input of the project before
            // survives; what belongs to no project does.
            project = std::make_unique<Module1>(app.state());
            project->resetForProject();
            readProjectFile(bytes, *project);
        },
        [&](const std::string& path) { applyProject(app, *project, path); });
}

} // namespace korvex

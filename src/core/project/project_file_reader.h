#pragma once

// Reading a project file back: the input of the settlement and consolidation calculations and the
// few results the consolidation input window shows. A project lives in its file for years and is
// built on again, so a file is read whole or not at all: its bytes are read into a copy of the
// state made ready for the project, every line checked where it stands, and only a copy read
// whole replaces the shared state.
//
// The file is the settlement and consolidation report as the project file writes it, and it is
// read by walking the description of the report's lines that the writer renders
// (report/settlement_report_layout.h), as far as the last line that holds something to read. The
// header's lines are read whole, up to its last text (a project name may hold commas). From there
// on the file is a sequence of items: a number item runs as far as its number and takes the
// blanks, tabs and one comma or line end after it; any other item runs to the next comma or the
// line end; an empty line is one item. Each line of the description stands at its place in that
// sequence, so a saved listing of the same report reads too: a line the reader passes over is one
// item there, a title two (its number and text) that end the line, a labelled value the whole
// line, a table row its numbers, one line. A labelled line must carry its writer's label there (in
// any capitals, with any blanks around it), so that two swapped or renamed lines are refused
// instead of read into each other's values. The file is split only as far as it is read: whatever
// follows the last item read is not looked at.

#include "app/open_from_file.h"
#include "report/settlement_report_layout.h"

#include <span>
#include <string>
#include <string_view>

namespace korvex {

class Application;
struct Module1;

// A line of the file that does not hold what its place requires.
class ProjectFileError : public FileLineRefusal {
public:
    using FileLineRefusal::FileLineRefusal;
};

// Reads the file's bytes into `project`, a state as Module1::resetForProject leaves it: every
// value the description reads back lands in its place, and what it passes over keeps the value it
// had. A ProjectFileError names the first line that is wrong; `project` is then half written.
void readProjectFile(std::string_view bytes, Module1& project);

// The same for the parts of the report given, in file order (a test of a section that joins those
// the project file reads back).
void readProjectFile(std::string_view bytes, Module1& project,
                     std::span<const report::ReportSection> sections);

// Puts a project read whole in place, all in one step: the shared state becomes the project, with
// the calculation's method the file's and `path` as the opened file; then both input windows
// loaded and every loaded window told that the project was replaced (the input windows fill
// themselves from the state, result windows close), the settlement input window shown and the
// opened file's name.
void applyProject(Application& app, const Module1& project, const std::string& path);

// File, Open: the open dialog, the reading, and a message naming the file, the line and the
// reason for a file that cannot be read, which changes nothing.
void openProjectFile(Application& app);

} // namespace korvex

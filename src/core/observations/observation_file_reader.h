#pragma once

// Reading an observation file back: the plate and project it was saved for, the predictions the
// readings were compared with, and the readings. A file of measurements lives for the years a
// site is watched, so a file is read whole or not at all: it is parsed into a plain record and
// checked line by line, and only a record that passed reaches the shared state.
//
// The file is the observation report as the observation file writes it, and it is read by walking
// the description of the report's lines that the writer renders
// (report/observation_report_layout.h), each line at its place, up to the last reading. A saved
// listing of the observation report has the same lines as the file and reads here too, as does a
// file whose rows another program wrote with one comma between the numbers.

#include "app/open_from_file.h"
#include "state/module1.h"

#include <memory>
#include <string_view>

namespace korvex {

// What an observation file gives back, each value in the place the state keeps it: the plate code
// and the project's texts, the plate's predictions (rows 1 to 18) and the readings 1 to NObs. The
// rest of `file` is as a program just started holds it.
struct ObservationFileRecord {
    std::unique_ptr<Module1> file;
};

// A line that does not hold what its place in the file requires.
class ObservationFileRefusal : public FileLineRefusal {
public:
    using FileLineRefusal::FileLineRefusal;
};

// The record of a file's bytes, or an ObservationFileRefusal naming the first line that is wrong.
// Only the lines up to the last reading are read.
ObservationFileRecord readObservationFile(std::string_view bytes);

// Puts a record in place: identification, the plate's predictions, readings 1 to N with the rows
// after N cleared, and no analysis results, which belong to other readings. The calculation's own
// results stay as they are.
void applyObservationFile(const ObservationFileRecord& record, Module1& st);

} // namespace korvex

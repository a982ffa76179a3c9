#pragma once

// The observation report, the ordered list of its lines (report/report_layout.h), in
// observation_report_layout.cpp: the predictions for the fill layer kept with the plate's readings
// (Module1::Predictions) beside the settlements measured on it, and what the Asaoka and rate
// analyses made of them. The report writes them for its five outputs; the observation file reader
// walks them for the observation file, up to the last reading.

#include "report/report_layout.h"

#include <span>

namespace korvex::report {

std::span<const LayoutLine> observationReportLayout();

} // namespace korvex::report

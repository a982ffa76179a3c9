/*
 * Moves the observation window's measurement grid to and from plain Measurements and the shared
 * observation state. The read functions parse the time and settlement columns row by row through
 * readCell, either refusing a bad cell or reading it as 0. Each derives the count from the
 * settlements alone. storeMeasurements copies a Measurements into TObs, SObs and NObs, and the
 * remaining functions compare or guard readings before they are stored or written.
 */
#include "observations/measurement_table.h"

#include "app/input_reading.h"
#include "app/number_text.h"
#include "observations/form13_observations.h"
#include "state/observation_state.h"

namespace korvex {

namespace {

// Indexed by grid column: kTimeColumn 1 and kSettlementColumn 2 pick the last two headings, and
// index 0 heads column 0.
const char* const kHeadings[] = {"Number (-)", "Time(days)", "Settlement(m)"};

enum class BadCell { Refuse, ReadAsEmpty };

// Reads rows 1 to kMeasurementRows of one column. With Refuse, the first bad cell's InputRefusal
// leaves the function with the rows above it already written into values.
void readColumn(const Grid& table, int col, SingleArray<100>& values, BadCell bad) {
    for (int i = 1; i <= kMeasurementRows; ++i) {
        try {
            values(i) = num::toSingle(readCell(
                table.TextMatrix(i, col), {Form13::kName, "Fg12", i, col}, kHeadings[col], "row"));
        } catch (const InputRefusal&) {
            if (bad == BadCell::Refuse) {
                throw;
            }
            values(i) = 0.0f;
        }
    }
}

Measurements readTable(const Grid& table, BadCell bad) {
    Measurements readings;
    readColumn(table, kTimeColumn, readings.times, bad);
    readColumn(table, kSettlementColumn, readings.settlements, bad);
    // The count comes from the settlements only, so a time typed in a row below the last non-zero
    // settlement is read but not counted.
    readings.count = observationCount(readings.settlements);
    return readings;
}

} // namespace

int observationCount(const SingleArray<100>& settlements) {
    // Scanning up from the last row finds the highest non-zero settlement: settlements 0.1, 0, 0.3
    // followed by zeros give 3.
    for (int i = kMeasurementRows; i >= 1; --i) {
        if (settlements(i) != 0.0f) {
            return i;
        }
    }
    return 0;
}

Measurements readMeasurements(const Grid& table) {
    return readTable(table, BadCell::Refuse);
}

Measurements readMeasurementsQuietly(const Grid& table) {
    return readTable(table, BadCell::ReadAsEmpty);
}

Measurements readMeasurementsAtIncrement(const Grid& table, Single increment) {
    Measurements readings;
    readColumn(table, kSettlementColumn, readings.settlements, BadCell::Refuse);
    for (int i = 1; i <= kMeasurementRows; ++i) {
        // The product is taken in double before the conversion: an increment of 0.5 puts row 3 at
        // 1.5 days. Each of the 100 rows gets a time, whether or not it is counted.
        readings.times(i) = num::toSingle(i * static_cast<double>(increment));
    }
    readings.count = observationCount(readings.settlements);
    return readings;
}

std::string readingCellName(int row, int col) {
    return "row " + std::to_string(row) + ", column \"" + kHeadings[col] + "\"";
}

void refuseSettlementsTheFileLoses(const Measurements& readings) {
    for (int i = 1; i <= readings.count; ++i) {
        const Single settlement = readings.settlements(i);
        std::string written;
        num::appendPatternText(written, settlement, kReadingSettlementPattern);
        // A settlement of 0.00003 m becomes 0.0000 under the four-decimal pattern and reads back
        // as 0. A settlement of exactly 0 passes.
        if (settlement != 0.0f && num::fileNumber(written) == 0.0f) {
            refuse("The observation file writes a settlement to four decimals: " +
                       num::boxText(settlement) + " in " + readingCellName(i, kSettlementColumn) +
                       " would be written as 0 and not read back; correct the input.",
                   {Form13::kName, "Fg12", i, kSettlementColumn});
        }
    }
}

bool holdsReadings(const ObservationState& st, const Measurements& readings) {
    if (static_cast<Single>(readings.count) != st.NObs) {
        return false;
    }
    for (int i = 1; i <= readings.count; ++i) {
        if (readings.times(i) != st.TObs(i) || readings.settlements(i) != st.SObs(i)) {
            return false;
        }
    }
    return true;
}

void storeMeasurements(ObservationState& st, Grid& table, const Measurements& readings) {
    table.setTextMatrix(0, kTimeColumn, kHeadings[kTimeColumn]);
    table.setTextMatrix(0, kSettlementColumn, kHeadings[kSettlementColumn]);
    // All rows are copied, not only the counted ones, so rows past the count take the readings'
    // own values in place of what the state held.
    for (int i = 1; i <= kMeasurementRows; ++i) {
        st.TObs(i) = readings.times(i);
        st.SObs(i) = readings.settlements(i);
    }
    st.NObs = static_cast<Single>(readings.count);
}

void clearAnalysisResults(ObservationState& st) {
    st.DtAsaoka = 0.0f;
    // The Asaoka regression sums and coefficients are zeroed along with the curve arrays, so no
    // part of an earlier analysis remains.
    st.SumX = st.SumX2 = st.SumXY = st.SumY = st.SumY2 = 0.0f;
    st.Beta1 = st.Beta0 = st.Correlation = st.SFinal = st.CvOverall = st.ChOverall = 0.0f;
    st.SAsaokaFit.fill(0.0f);
    st.TSRatio.fill(0.0f);
    st.DsDt.fill(0.0f);
    st.DsDlogt.fill(0.0f);
}

std::vector<Single> observedRows(const SingleArray<100>& values, int count) {
    std::vector<Single> rows;
    for (int i = 1; i <= count; ++i) {
        rows.push_back(values(i));
    }
    return rows;
}

} // namespace korvex

/*
 * Tests how the observation window opens, saves and prints observation files. Opening replaces the
 * readings, predictions and file fields, and clears the analysis results while leaving the
 * calculation's results alone. A file that is damaged, cut short or mutated is refused with an
 * exclamation naming the line, and the state stays as it was. A saved file reads back to the same
 * state, and saving it again gives the same bytes. Each test builds a Session, queues the fake
 * desktop's dialog answers and then clicks the window's menu handler. Session::snapshot turns what
 * an opening may change into one string, so tests compare it before and after.
 */
#include "app/number_text.h"
#include "app/text_file.h"
#include "core/observations/observed_site.h"
#include "observations/form13_observations.h"
#include "observations/form14_observation_graph.h"
#include "observations/measurement_table.h"
#include "report/header_texts.h"
#include "report/observation_report.h"
#include "support/same_state.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace korvex {
namespace {

// The observation window of a fresh run, with files in a folder of its own.
struct Session {
    test::TestApp t;
    test::TempFolder dir;
    // This member is initialised after t because of declaration order, so the window is loaded
    // from a constructed app. Declaring it above t would reach into an unconstructed member.
    Form13& form = t.windows().load<Form13>();

    // Fills the time and settlement cells from row 1 down, one row per pair, and leaves the later
    // rows as they were. It only sets cells: nothing is analysed or read into the state.
    void type(const std::vector<std::pair<const char*, const char*>>& readings) {
        int row = 1;
        for (const auto& [time, settlement] : readings) {
            form.Fg12.setTextMatrix(row, kTimeColumn, time);
            form.Fg12.setTextMatrix(row++, kSettlementColumn, settlement);
        }
    }
    void open(const std::string& path) {
        // The answer must be queued before the click, because the handler takes it from the
        // desktop while it runs.
        t.desktop.openAnswers.emplace_back(path);
        form.openmnu_Click();
    }
    void save(const std::string& path) {
        // Same order as open: the queued path answers the save dialog the handler shows.
        t.desktop.saveAnswers.emplace_back(path);
        form.saveobmnu_Click();
    }
    // Writes the bytes into the session folder and opens them. It returns the path so tests can
    // find it in the confirmation or refusal message.
    std::string openData(const std::string& name, const std::string& bytes) {
        std::string path = dir.file(name);
        test::writeBytes(path, bytes);
        open(path);
        return path;
    }
    // Everything an opening may change but the extra code (which a save does not write), as
    // text: the file the state would be saved as, the other read variables, the rows after the
    // file's and the window's boxes and table.
    std::string snapshot() {
        // The report written for ObservationFile output is the text the current state would be
        // saved as.
        report::ReportWriter out(report::Output::ObservationFile, t.state());
        report::writeObservationReport(out, headerTexts(t.app), t.state());
        const Module1& st = t.state();
        // Fields are separated by "|" so a change in one cannot pass as a change in its neighbour.
        // FileNr, SHorIL(19) and TObs(4) are sampled values that an opening may overwrite.
        std::string text = textFileBytes(out.lines()) + st.PlateCode + "|" +
                           num::boxText(st.FileNr) + "|" + num::boxText(st.SHorIL(19)) + "|" +
                           num::boxText(st.TObs(4)) + "|" + form.Text1 + form.Text5;
        // Runs from row 0 through kMeasurementRows inclusive, taking columns 1 and 2 of each row,
        // so a leftover cell in any row shows.
        for (int row = 0; row <= kMeasurementRows; ++row) {
            text += form.Fg12.TextMatrix(row, 1) + "," + form.Fg12.TextMatrix(row, 2) + ";";
        }
        return text;
    }
};

// The reference file split into lines. Tests replace or cut lines by number, and line n is index
// n-1.
std::vector<std::string> goldenLines() {
    return textFileLines(test::observationData("observation_file.obs"));
}

TEST(ObservationFile, OpeningTheHandWrittenFileReplacesReadingsPredictionsAndResults) {
    Session s;
    Module1& st = s.t.state();
    // Five readings analysed, a comparison on show, and results of a calculation.
    s.type({{"5", "0.1"}, {"10", "0.16"}, {"15", "0.2"}, {"20", "0.22"}, {"25", "0.23"}});
    // Analyses the typed readings.
    s.form.Command5_Click();
    // Opens the comparison window, which the opening is expected to close (checked at the end).
    s.form.Command3_Click();
    ASSERT_TRUE(s.t.windows().isLoaded("Form14"));
    // Results are set to -9 so that any overwrite by the opening shows in the samePart checks
    // below.
    st.FillThickness = st.FillSettlement = st.SPrimVert = st.SPrimHor = -9.0f;
    st.SHorIL.fill(-9.0f);
    st.TPred(3) = 45.0f;
    // A copy of the state before opening, compared part by part after it.
    const Module1 calculation = st;
    // Only the opening's messages remain, so the check below sees exactly one.
    s.t.desktop.messages.clear();

    const std::string path = s.dir.file("P1.obs");
    test::writeBytes(path, test::observationData("observation_file.obs"));
    s.open(path);

    ASSERT_EQ(s.t.desktop.messageTexts(), std::vector<std::string>{"The opened File is:  " + path});
    EXPECT_EQ(s.t.desktop.messages[0].style, vbOKOnly);
    EXPECT_EQ(s.t.desktop.messages[0].caption, "Korvex Open file");
    const FileDialogRequest& dialog = s.t.desktop.openRequests.at(0);
    EXPECT_EQ(dialog.title, "Open Observation file");
    EXPECT_EQ(dialog.filter, "All Files (*.*)|*.*|Observation Files_*.obs|*.obs|");
    // Index 2 selects the second pair of the filter, the *.obs entry.
    EXPECT_EQ(dialog.filterIndex, 2);

    EXPECT_EQ(s.form.Text1, "P1");
    EXPECT_EQ(st.PlateCode, "P1");
    EXPECT_EQ(st.ProjectName, "Dike A");
    EXPECT_EQ(st.BoreHole, "BH 7");
    EXPECT_EQ(st.ExtraCode, "Terzaghi-Bjerrum");
    EXPECT_EQ(st.FileNr, 2);
    // The predictions are kept with the readings (rows 1 and 18 of the hand-written tables); the
    // calculation's own results are untouched.
    const PlatePredictions& p = st.Predictions;
    EXPECT_EQ(p.FillThickness, 2.5f);
    EXPECT_EQ(p.FillSettlement, 0.75f);
    EXPECT_EQ(p.SPrimVert, 0.6f);
    EXPECT_EQ(p.SPrimHor, 0.7f);
    EXPECT_EQ(p.TPred(3), 40.0f);
    EXPECT_EQ(p.TPred(18), 40000.0f);
    EXPECT_EQ(p.SHorIL(1), -0.01f);
    EXPECT_EQ(p.SVertIL(18), -0.018f);
    EXPECT_EQ(p.SHorVertIL(18), -0.38f);
    EXPECT_EQ(p.SHorGL(18), -0.181f);
    EXPECT_EQ(p.SVertGL(1), -0.3f);
    EXPECT_EQ(p.SHorVertGL(18), -1.18f);
    // samePart compares only the named part of the state, so the readings and predictions may
    // differ while the results must match.
    EXPECT_TRUE(test::samePart<SettlementResults>(st, calculation));
    EXPECT_TRUE(test::samePart<ConsolidationState>(st, calculation));
    // The three readings, the two typed after them gone from table and state.
    EXPECT_EQ(st.NObs, 3.0f);
    EXPECT_EQ(st.TObs(3), 30.5f);
    EXPECT_EQ(st.SObs(3), 0.1234f);
    // Row 4 onward must be cleared, not left from the five typed readings.
    EXPECT_EQ(st.TObs(4) + st.SObs(5), 0.0f);
    EXPECT_EQ(s.form.Fg12.TextMatrix(3, kTimeColumn), "30.5");
    EXPECT_EQ(s.form.Fg12.TextMatrix(3, kSettlementColumn), "0.1234");
    // Both cells must be empty, since an empty concatenation needs both strings empty.
    EXPECT_EQ(s.form.Fg12.TextMatrix(4, kTimeColumn) + s.form.Fg12.TextMatrix(5, 2), "");
    // The Asaoka results were those of the five readings.
    EXPECT_EQ(st.Beta1, 0.0f);
    EXPECT_EQ(st.DsDlogt(1), 0.0f);
    EXPECT_EQ(s.form.Text5 + s.form.Text7, "");
    // The comparison window is closed, since its readings are gone.
    EXPECT_FALSE(s.t.windows().isLoaded("Form14"));
}

TEST(ObservationFile, SaveOpenSaveGivesTheSameBytes) {
    Session s;
    Module1& st = s.t.state();
    // Fills the state with a full observed site before the round trip.
    test::observedSite(st);
    // No analysis: an opening drops the results, which belong to the readings on show before.
    st.Beta1 = st.Beta0 = st.Correlation = st.SFinal = st.CvOverall = st.ChOverall = 0.0f;
    st.TSRatio.fill(0.0f);
    st.DsDt.fill(0.0f);
    st.DsDlogt.fill(0.0f);
    // Four decimals, to check that the prediction survives a write and a read.
    st.Predictions.TPred(1) = 12.3456f;
    // A comma and an accented letter, to check that a name keeps its separator and its characters
    // through the file.
    st.ProjectName = "Dijk, Noordé";
    s.form.Text1 = "Plaat 3, oost é";
    // Typed, not yet analysed: the save takes what the table shows.
    s.type({{"7", "0.0123"}, {"14.5", "0.05"}, {"30", "0"}, {"45", "0.1"}});

    const std::string first = s.dir.file("first.obs");
    const std::string second = s.dir.file("second.obs");
    s.save(first);
    s.open(first);
    s.save(second);
    // Three messages: the first save, the opening and the second save.
    ASSERT_EQ(s.t.desktop.messages.size(), 3u)
        << ::testing::PrintToString(s.t.desktop.messageTexts());
    EXPECT_EQ(s.t.desktop.messages[0].text, "The saved observation File is:  " + first);
    EXPECT_EQ(s.t.desktop.messages[0].caption, "Korvex saving Observational file");
    // A save of the opened file reproduces the first file byte for byte.
    EXPECT_EQ(test::fileBytes(second), test::fileBytes(first));
    EXPECT_EQ(st.ProjectName, "Dijk, Noordé");
    EXPECT_EQ(st.NObs, 4.0f);
    // The second save's dialog: index 2 is again the *.obs pair in this filter.
    const FileDialogRequest& dialog = s.t.desktop.saveRequests.at(1);
    EXPECT_EQ(dialog.title, "Save Observation file");
    EXPECT_EQ(dialog.filter,
              "Text files(*.txt)|*.txt|Observation files(*.obs)|*.obs|All files(*.*)|*.*|");
    EXPECT_EQ(dialog.filterIndex, 2);
    // One file name for both dialogs: the save starts with the file just opened.
    EXPECT_EQ(dialog.fileName, first);
}

TEST(ObservationFile, ASavedListingAndFilesOfOtherEditorsOpen) {
    const std::string listing = test::observationData("observation_listing.txt");
    std::vector<std::string> lines = goldenLines();
    // The second line, a free notice, is replaced to show that its text is not checked.
    lines[1] = "Checked by J. Smith: 12 May, plate renewed";
    std::string unixEnds;
    // Joined with LF alone, whereas the reference file has a CR at each line end (see the project
    // file case below).
    for (const std::string& line : lines) {
        unixEnds += line + "\n";
    }
    // Another program put one comma between the numbers of a row.
    std::string commas = test::observationData("observation_file.obs");
    // Each double tab becomes ", ", so "1\t\t2\t\t3" becomes "1, 2, 3". The search restarts at the
    // same place safely because ", " holds no tab.
    for (std::size_t at = 0; (at = commas.find("\t\t", at)) != std::string::npos;) {
        commas.replace(at, 2, ", ");
    }
    const std::pair<const char*, std::string> cases[] = {
        {"saved listing", listing.substr(2)},
        {"LF ends and another notice", unixEnds},
        {"commas", commas},
    };
    // A fresh session for each case, so no case sees another's state.
    for (const auto& [name, bytes] : cases) {
        Session s;
        const std::string path = s.openData("file.obs", bytes);
        ASSERT_EQ(s.t.desktop.messageTexts(),
                  std::vector<std::string>{"The opened File is:  " + path})
            << name;
        EXPECT_EQ(s.t.state().NObs, 3.0f) << name;
        // The last prediction row: its value proves that the file was read to its readings.
        EXPECT_EQ(s.t.state().Predictions.SHorVertGL(18), -1.18f) << name;
    }
}

// The table of an opened file is entered at its top, not at the last of the 100 rows filled.
TEST(ObservationFile, OpeningPutsTheCurrentCellOnTheFirstTime) {
    Session s;
    // The cell is moved away first, so a reset to row 1 shows.
    s.form.Fg12.setRow(40);
    s.openData("P1.obs", test::observationData("observation_file.obs"));
    EXPECT_EQ(s.form.Fg12.Row(), 1);
    EXPECT_EQ(s.form.Fg12.Col(), kTimeColumn);
}

TEST(ObservationFile, ABadFileIsRefusedByLineAndChangesNothing) {
    struct Case {
        const char* name;
        int line; // the line replaced, 0 for a whole file
        std::string text;
        // The line number the refusal must name. It is 1 for whole-file cases.
        int refusedLine;
        // The default "" always matches in find, so a case without a reason checks only the line.
        const char* reason = "";
    };
    // The three settlements after a time, joined to a time to make one prediction row.
    const std::string row = "\t\t-0.010\t\t-0.001\t\t-0.210";
    // The fixed seed gives the same 3000 bytes on every run.
    std::string random(3000, ' ');
    std::mt19937 generator(17);
    for (char& c : random) {
        c = static_cast<char>(generator() % 256);
    }
    std::string projectFile = test::observationData("observation_file.obs");
    projectFile.replace(0, projectFile.find('\r'), "Program: KORVEX version 3.0  +++");
    const Case cases[] = {
        {"N of 101", 64, "Number of settlementdata : 101", 64},
        {"N of 2.5", 64, "Number of settlementdata : 2.5", 64},
        {"N of -1", 64, "Number of settlementdata : -1", 64},
        {"no N", 64, "Number of settlementdata :", 64},
        {"nan in a prediction", 20, " 60\t\tnan\t\t-0.004\t\t-0.240", 20},
        {"falling times", 25, " 300" + row, 25},
        {"time 0", 17, " 0" + row, 17},
        {"last time not above the one before", 34, " 20000" + row, 34},
        {"gradual times differ", 50, " 201\t\t-0.071\t\t-0.300\t\t-1.070", 50},
        {"three numbers", 44, " 10\t\t-0.011\t\t-0.300", 44},
        {"two commas", 17, " 10,,-0.010,-0.001,-0.210", 17},
        {"text after a number", 18, " 20\t\t-0.020\t\t-0.002\t\t-0.220x", 18},
        {"a reading lost its settlement", 68, " 20", 68},
        {"inf in a reading", 69, " 30.5\t\tinf", 69},
        {"a D exponent", 69, " 30.5\t\t1.234d-1", 69},
        // The window would not count it: the table would hold two readings under a count of 3.
        {"a last reading of 0", 69, " 30.5\t\t0", 69},
        {"no fill settlement", 12, "Calculated settlement for fillthickness [m] :", 12},
        {"a settlement beyond a Single", 13,
         "Calculated primary settlement Vertical flow [m] :1e39", 13, "the number is out of range"},
        {"a count beyond a Single", 64, "Number of settlementdata : -1e39", 64,
         "the number is out of range"},
        {"a prediction beyond a Single", 20, " 60\t\t1e39\t\t-0.004\t\t-0.240", 20,
         "the number is out of range (time and the settlements of three kinds of flow)"},
        {"a reading beyond a Single", 69, " 30.5, 1E+39", 69,
         "the number is out of range (the time and the settlement of a reading)"},
        {"project label", 5, "Projekt: Dike A", 5},
        {"plate label", 4, "Plate: P1", 4},
        {"count label", 64, "Number: 3", 64},
        {"a project file", 0, projectFile, 1},
        {"empty", 0, "", 1},
        {"random bytes", 0, random, 1},
    };
    for (const Case& c : cases) {
        Session s;
        // Two readings and a marked SHorIL(19) give the state something a partial read would
        // change.
        s.type({{"5", "0.1"}, {"10", "0.16"}});
        s.t.state().SHorIL(19) = -9.0f;
        const std::string before = s.snapshot();
        std::string bytes = c.text;
        // A positive line means the reference file with that one line replaced, at index line-1.
        if (c.line > 0) {
            std::vector<std::string> lines = goldenLines();
            lines.at(static_cast<std::size_t>(c.line - 1)) = c.text;
            bytes = textFileBytes(lines);
        }
        const std::string path = s.openData("bad.obs", bytes);
        ASSERT_EQ(s.t.desktop.messages.size(), 1u) << c.name;
        const test::RecordedMessage& m = s.t.desktop.messages[0];
        EXPECT_NE(m.text.find(path), std::string::npos) << c.name;
        EXPECT_NE(m.text.find("line " + std::to_string(c.refusedLine) + ","), std::string::npos)
            << c.name << ": " << m.text;
        EXPECT_NE(m.text.find(c.reason), std::string::npos) << c.name << ": " << m.text;
        EXPECT_EQ(m.style, vbExclamation) << c.name;
        // Nothing the opening could change has moved.
        EXPECT_EQ(s.snapshot(), before) << c.name;
        // ExtraCode is not in the snapshot, so it is checked on its own; it must stay empty.
        EXPECT_EQ(s.t.state().ExtraCode, "") << c.name;
    }
}

TEST(ObservationFile, AFileCutBeforeItsLastReadingIsRefusedAndAfterItReadsWhole) {
    const std::vector<std::string> lines = goldenLines();
    // The last reading is line 66 + 3.
    for (std::size_t kept = 0; kept <= lines.size(); ++kept) {
        Session s;
        const std::string before = s.snapshot();
        s.openData("cut.obs",
                   textFileBytes({lines.begin(), lines.begin() + static_cast<long>(kept)}));
        const std::string message = s.t.desktop.messageTexts().at(0);
        if (kept < 69) {
            EXPECT_NE(message.find("the file ends before this line"), std::string::npos) << kept;
            EXPECT_EQ(s.snapshot(), before) << kept;
        } else {
            // rfind with start 0 tests that the message begins with the confirmation.
            EXPECT_EQ(message.rfind("The opened File is:  ", 0), 0u) << kept << ": " << message;
            EXPECT_EQ(s.t.state().SObs(3), 0.1234f) << kept;
        }
    }
}

// A changed file is either refused with nothing changed, or read whole: then the readings and
// predictions make sense, and the program reads back what it saves of them.
TEST(ObservationFile, MutatedFilesAreRefusedOrReadWhole) {
    const std::vector<std::string> golden = goldenLines();
    // Replacements that probe the checks: nan, inf, negatives, zero, the count limit, overflow, a
    // fraction and a stray comma.
    const char* numbers[] = {"nan", "inf", "-3", "0", "101", "1e40", "2.5", "7", "-0.5", ","};
    // A fixed seed, so every run makes the same 300 files.
    std::mt19937 generator(2024);
    auto pick = [&generator](std::size_t n) { return generator() % n; };
    int read = 0;
    // The round number modulo 4 chooses the mutation. Each round draws a line first, so the draws
    // stay in the same sequence.
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> lines = golden;
        const std::size_t line = pick(lines.size());
        std::string bytes;
        switch (round % 4) {
        case 0: // a line's numbers or text replaced
            // The start is at most half the line length. For a 10-character line, pick gives 0 to
            // 10 and the start is 0 to 5. An empty line gets the text inserted.
            lines[line].replace(pick(lines[line].size() + 1) / 2, 2, numbers[pick(10)]);
            break;
        case 1: // two lines swapped
            // The second draw may pick the same line, which leaves the file unchanged.
            std::swap(lines[line], lines[pick(lines.size())]);
            break;
        }
        bytes = textFileBytes(lines);
        if (round % 4 == 2) { // a byte flipped
            // The bit is drawn before the byte: each seed keeps flipping the bit it always flipped.
            const std::size_t bit = pick(8);
            char& flipped = bytes[pick(bytes.size())];
            flipped = static_cast<char>(flipped ^ (1 << bit));
        } else if (round % 4 == 3) { // cut anywhere
            // Cuts to between 0 bytes and one byte short of the whole.
            bytes.resize(pick(bytes.size()));
        }
        Session s;
        const std::string before = s.snapshot();
        s.openData("mutated.obs", bytes);
        const std::vector<test::RecordedMessage>& messages = s.t.desktop.messages;
        ASSERT_EQ(messages.size(), 1u) << round;
        // An exclamation means refused. Anything refused must leave the state as it was.
        if (messages[0].style == vbExclamation) {
            EXPECT_EQ(s.snapshot(), before) << round << ": " << messages[0].text;
            EXPECT_EQ(s.t.state().ExtraCode, "") << round;
            continue;
        }
        ++read;
        const Module1& st = s.t.state();
        // The count must be a whole number from 0 to 100.
        EXPECT_TRUE(st.NObs >= 0 && st.NObs <= 100 && st.NObs == static_cast<int>(st.NObs));
        // The prediction times must rise strictly, row 0 included as the first compared.
        for (int i = 1; i <= kObservedPredictionRows; ++i) {
            EXPECT_GT(st.Predictions.TPred(i), st.Predictions.TPred(i - 1))
                << round << " row " << i;
        }
        // A file that was read must save and reopen to the same state.
        const std::string first = s.snapshot();
        const std::string resaved = s.dir.file("resaved.obs");
        s.save(resaved);
        s.open(resaved);
        EXPECT_EQ(s.snapshot(), first) << round;
    }
    // The mutations leave some files readable, or the test proves little.
    EXPECT_GT(read, 30);
}

TEST(ObservationFile, SavingOverAFileAsksAndAFailedWriteKeepsTheOldFile) {
    Session s;
    s.type({{"5", "0.1"}});
    const std::string path = s.dir.file("old.obs");
    test::writeBytes(path, "old bytes");
    // No answer is queued, so the overwrite question is declined and the file keeps its old bytes.
    s.save(path); // No to the question
    EXPECT_EQ(s.t.desktop.questions.size(), 1u);
    // The next question is answered yes, so the second save tries to write.
    s.t.desktop.yesNoAnswers = {true};
    {
        // The write fails after 100 bytes. The fault ends at the closing brace, before the file is
        // read back.
        const ScopedWriteFault full = ScopedWriteFault::afterBytes(100);
        s.save(path);
    }
    EXPECT_EQ(test::fileBytes(path), "old bytes");
    // The declined save produced no message, so the only message is the failed write's
    // exclamation.
    ASSERT_EQ(s.t.desktop.messages.size(), 1u);
    EXPECT_EQ(s.t.desktop.messages[0].style, vbExclamation);
    EXPECT_NE(s.t.desktop.messages[0].text.find(path), std::string::npos);
    // The message is not the "saved" confirmation.
    EXPECT_EQ(s.t.desktop.messages[0].text.find("saved"), std::string::npos);
}

TEST(ObservationFile, AnalysisResultsAreSavedOnlyBesideTheirReadings) {
    Session s;
    s.type({{"5", "0.1"}, {"10", "0.16"}, {"15", "0.2"}, {"20", "0.22"}});
    // Analyses the four readings, so the first save has results to write.
    s.form.Command5_Click();
    const std::string analysed = s.dir.file("analysed.obs");
    s.save(analysed);
    // Changing a reading after the analysis makes its results belong to other readings.
    s.form.Fg12.setTextMatrix(4, kSettlementColumn, "0.25");
    const std::string edited = s.dir.file("edited.obs");
    s.save(edited);
    // Slope 0.6079 of the four readings (see the Asaoka test of the observation views).
    EXPECT_EQ(textFileLines(test::fileBytes(analysed)).at(72), "Slope [-] : .6079");
    EXPECT_EQ(textFileLines(test::fileBytes(edited)).at(72), "Slope [-] : 0");
    // Index 69 is the fourth reading's line, with its settlement written to four decimals.
    EXPECT_EQ(textFileLines(test::fileBytes(edited)).at(69), " 20\t\t0.2500");
    EXPECT_EQ(s.form.Text5, "");

    // A cell that is no number is refused before the dialog.
    s.form.Fg12.setTextMatrix(2, kTimeColumn, "1,5");
    s.t.desktop.messages.clear();
    s.form.saveobmnu_Click();
    s.form.printobservmnu_Click();
    // There is no third dialog: the count stays at the two earlier saves.
    EXPECT_EQ(s.t.desktop.saveRequests.size(), 2u);
    // One refusal each for the save and the printout.
    EXPECT_EQ(s.t.desktop.messages.size(), 2u);
    EXPECT_TRUE(s.t.desktop.printedText.empty());
}

// The file writes a settlement to four decimals: one it would write as 0 would not read back as
// the reading it was, so it is refused before the dialog, naming its row.
TEST(ObservationFile, ASettlementTheFileWouldWriteAsZeroIsRefused) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> readings;
        const char* refusal; // empty when saved
    };
    // 0.00003 and -0.00004 round to 0 at four decimals and are refused, while 0.00005 rounds to
    // 0.0001 and is saved.
    const Case cases[] = {
        {{{"10", "0.05"}, {"20", "0.00003"}},
         "The observation file writes a settlement to four decimals: 3E-05 in row 2, column "
         "\"Settlement(m)\" would be written as 0 and not read back; correct the input."},
        {{{"10", "-0.00004"}, {"20", "0.05"}},
         "The observation file writes a settlement to four decimals: -4E-05 in row 1, column "
         "\"Settlement(m)\" would be written as 0 and not read back; correct the input."},
        // Written 0.0001, half away from zero.
        {{{"10", "0.00005"}}, ""},
    };
    for (const Case& c : cases) {
        Session s;
        s.type(c.readings);
        const std::string path = s.dir.file("P1.obs");
        s.save(path);
        // A non-empty refusal means the save must stop before any dialog.
        if (*c.refusal != '\0') {
            EXPECT_EQ(s.t.desktop.messageTexts(), std::vector<std::string>{c.refusal});
            EXPECT_TRUE(s.t.desktop.saveRequests.empty());
            continue;
        }
        s.open(path);
        ASSERT_EQ(s.t.desktop.messageTexts().back(), "The opened File is:  " + path);
        // The saved 0.00005 reads back as 0.0001.
        EXPECT_EQ(s.t.state().SObs(1), 0.0001f);
    }
}

TEST(ObservationFile, ThePrintoutAndAPrinterThatFails) {
    struct Case {
        bool printerInstalled;
        bool printSucceeds;
        std::size_t messages;
        std::size_t printed;
        std::size_t pdf;
    };
    // A printer that prints; a printer that fails, which gives one message and still one recorded
    // job; and no printer, which writes a PDF.
    const Case cases[] = {{true, true, 0, 1, 0}, {true, false, 1, 1, 0}, {false, true, 0, 0, 1}};
    for (const Case& c : cases) {
        Session s;
        s.t.desktop.printerInstalled = c.printerInstalled;
        s.t.desktop.printSucceeds = c.printSucceeds;
        s.type({{"5", "0.1"}, {"10", "0.16"}});
        const std::string pdf = s.dir.file("printout.pdf");
        // Answers the file dialog that the no-printer case shows for the PDF.
        s.t.desktop.saveAnswers.emplace_back(pdf);
        s.form.printobservmnu_Click();
        EXPECT_EQ(s.t.desktop.messages.size(), c.messages);
        // Exactly one job is made, whether printed or written as PDF.
        ASSERT_EQ(s.t.desktop.printedText.size() + s.t.desktop.pdfText.size(), 1u);
        EXPECT_EQ(s.t.desktop.printedText.size(), c.printed);
        // The job is taken from wherever this case sent it.
        const TextPrintJob& job = c.printed ? s.t.desktop.printedText[0] : s.t.desktop.pdfText[0];
        // 97 lines of three readings less a row in sections 3, 5, 6 and 7, plus the empty first
        // line, less four prediction rows and the count line.
        EXPECT_EQ(job.lines.size(), 97u - 4u + 1u - 5u);
        EXPECT_EQ(job.lines[0], "");
        EXPECT_EQ(job.marginMillimetres, 25.0);
        EXPECT_EQ(job.fontSizePoints, 8.0);
        // The PDF file holds bytes only in the no-printer case.
        EXPECT_EQ(test::fileBytes(pdf).empty(), c.pdf == 0);
    }
}

TEST(ObservationFile, CancelledDialogsChangeNothing) {
    Session s;
    s.type({{"5", "0.1"}});
    const std::string before = s.snapshot();
    // A nullopt answer cancels the dialog.
    s.t.desktop.openAnswers.emplace_back(std::nullopt);
    s.form.openmnu_Click();
    s.t.desktop.saveAnswers.emplace_back(std::nullopt);
    s.form.saveobmnu_Click();
    EXPECT_TRUE(s.t.desktop.messages.empty());
    // No file was created in the session folder.
    EXPECT_TRUE(s.dir.names().empty());
    // A cancelled opening and a cancelled save change nothing.
    EXPECT_EQ(s.snapshot(), before);
}

} // namespace
} // namespace korvex

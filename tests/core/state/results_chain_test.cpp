// Results belong to the inputs they were calculated from: a new settlement or consolidation
// calculation, or the other method, leaves nothing further down the chain that was calculated
// before.

#include "app/text_file.h"
#include "core/preload/preload_site.h"
#include "core/project/project_outputs.h"
#include "observations/form13_observations.h"
#include "observations/measurement_table.h"
#include "program/frm_main.h"
#include "report/header_texts.h"
#include "report/observation_report.h"
#include "report/settlement_report.h"
#include "report/settlement_report_layout.h"
#include "settlement/form17_curve_fitting.h"
#include "support/same_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace korvex::test {
namespace {

void chooseMethod(TestApp& t, Integer method) {
    frmMain& main = t.windows().load<frmMain>();
    main.mnuInputSett_Click();
    if (method == 1) {
        main.MnuBjerrum_Click();
    } else {
        main.MnuKoppejan_Click();
    }
}

// The consolidation with the drain diameter typed.
void calculateConsolidation(TestApp& t, const char* drainDiameter) {
    Form4& form = t.windows().load<Form4>();
    form.Text3 = drainDiameter;
    form.Command1_Click();
}

// The lines of an output from the title of section 3 on: the results. The sections before show
// the inputs as they reached the state.
std::vector<std::string> results(const std::vector<std::string>& lines) {
    const std::string title = "3.   " + std::string(report::kSection3Title);
    const auto section3 = std::find(lines.begin(), lines.end(), title);
    EXPECT_NE(section3, lines.end());
    return {section3, lines.end()};
}

// Layer 2's Cc 0.45: load step 9 settles -1.20249 m after 1 day, which the report writes -1.202
// and, rounded to the four decimals the totals are stored with (-1.2025), -1.203.
SiteInput siteOfTotalsRoundedAcrossAHalf() {
    SiteInput site = twoLayerPreloadSite();
    site.rows[1][4] = "0.45";
    return site;
}

// The preload window's layer rows typed ({Ch, Drained} per layer) and calculated.
void calculatePreloadTyped(TestApp& t, std::initializer_list<std::array<const char*, 2>> rows) {
    Form10& form = t.windows().load<Form10>();
    int i = 0;
    for (const auto& row : rows) {
        ++i;
        form.Fg8.setTextMatrix(i, 1, row[0]);
        form.Fg8.setTextMatrix(i, 2, row[1]);
    }
    form.Command2_Click();
}

// The site every sequence starts from, calculated as far as the preload window.
void calculateWholeSite(TestApp& t) {
    loadSite(t, twoLayerPreloadSite()).Command1_Click();
    t.windows().load<Form4>().Command1_Click();
    t.windows().load<Form10>().Command2_Click();
}

// Five readings 10 days apart, or 20 with every time the increment button writes, typed into the
// observation window.
Form13& typeReadings(TestApp& t, int step) {
    Form13& form = t.windows().show<Form13>();
    const int times = step == 10 ? 5 : kMeasurementRows;
    for (int row = 1; row <= times; ++row) {
        form.Fg12.setTextMatrix(row, kTimeColumn, num::boxText(step * row));
    }
    const char* settlements[] = {"0.1", "0.15", "0.175", "0.1875", "0.19375"};
    for (int row = 1; row <= 5; ++row) {
        form.Fg12.setTextMatrix(row, kSettlementColumn, settlements[row - 1]);
    }
    return form;
}

// The observation report as the observation file writes it, and the listing window's "Print".
std::vector<std::string> observationFile(TestApp& t) {
    report::ReportWriter out(report::Output::ObservationFile, t.state());
    report::writeObservationReport(out, headerTexts(t.app), t.state());
    return out.take();
}
std::vector<std::string> listingPrint(TestApp& t) {
    t.desktop.printerAnswers = {true};
    t.windows().find<Form18>()->Command2_Click();
    return t.desktop.printedText.back().lines;
}

// What section 1 of the printout gives after a label, as a checker would type it again.
std::string printedInput(const Module1& st, std::string_view label) {
    ReportLines buffers;
    report::ReportWriter out(report::Output::MainMenuPrintout, buffers);
    report::writeSection1(out, st);
    for (const std::string& line : out.take()) {
        if (line.starts_with(label)) {
            return line.substr(line.find_first_not_of(' ', label.size()));
        }
    }
    ADD_FAILURE() << "no line " << label;
    return {};
}

// A site calculated for settlement, consolidation and preload, then one input changed and only the
// named calculation or choice made, shows, prints and saves from section 3 on what a program just
// started shows that is given the same inputs and only the calculations that follow the change.
TEST(ResultsChain, ResultsFurtherDownTheChainGoWithAChangeAndOnlyThoseMadeSinceShow) {
    struct Sequence {
        const char* name;
        std::function<void(TestApp& used)> change;
        std::function<void(TestApp& fresh, const Module1& used)> fresh;
        // The fresh program was given every input of the used one, so the sections of the inputs
        // must agree too.
        bool wholeReport = false;
        // The fresh program was given the used one's readings: the observation reports agree.
        bool observations = false;
    };
    // Each of these sites differs from the one calculated in one input.
    SiteInput required = twoLayerPreloadSite();
    required.required = "1.5";
    SiteInput layer = twoLayerPreloadSite();
    layer.rows[1][4] = "0.5";
    SiteInput watertable = twoLayerPreloadSite();
    watertable.newWatertable = "-1.5";
    SiteInput lowered = twoLayerPreloadSite();
    lowered.watertable = "-0.75";
    lowered.newWatertable = "-1.5";
    SiteInput dry = twoLayerPreloadSite();
    dry.submergence = false;
    // Typed into the settlement input window and calculated, in the used program or a fresh one.
    const auto settlementsOf = [](const SiteInput& site) {
        return [site](TestApp& t, auto&&...) { loadSite(t, site).Command1_Click(); };
    };
    const auto koppejan = [](TestApp& t, auto&&...) {
        chooseMethod(t, 2);
        loadSite(t, softKoppejanSite()).Command1_Click();
    };
    const Sequence sequences[] = {
        {"surface level required", settlementsOf(required), settlementsOf(required)},
        {"a layer's Cc", settlementsOf(layer), settlementsOf(layer)},
        {"new water table", settlementsOf(watertable), settlementsOf(watertable)},
        {"submergence off", settlementsOf(dry), settlementsOf(dry)},
        // A checker types the site from the printout and gets the printout's results (the
        // preload window's rows, typed before, stay in section 2).
        {"lowered water table typed from the printout", settlementsOf(lowered),
         [=](TestApp& fresh, const Module1& used) {
             calculateWholeSite(fresh);
             SiteInput typed = lowered;
             typed.watertable = printedInput(used, report::kWatertableLabel);
             typed.newWatertable = printedInput(used, report::kNewWatertableLabel);
             settlementsOf(typed)(fresh);
         },
         true},
        {"Terzaghi-Koppejan calculated", koppejan, koppejan},
        {"drain diameter", [](TestApp& t) { calculateConsolidation(t, "0.2"); },
         [](TestApp& fresh, const Module1&) {
             loadSite(fresh, twoLayerPreloadSite()).Command1_Click();
             calculateConsolidation(fresh, "0.2");
         }},
        // Nothing is calculated after the choice: the fresh program holds the inputs as they
        // reached the state.
        {"Terzaghi-Koppejan chosen", [](TestApp& t) { chooseMethod(t, 2); },
         [](TestApp& fresh, const Module1& used) {
             static_cast<SettlementInput&>(fresh.state()) = used;
             chooseMethod(fresh, 2);
         }},
        // The method of the results: nothing changes.
        {"Terzaghi-Bjerrum chosen again", [](TestApp& t) { chooseMethod(t, 1); },
         [](TestApp& fresh, const Module1&) { calculateWholeSite(fresh); }},
        // The result window closed, the listing open: the listing answers the new results alone.
        {"settlements calculated with the listing open",
         [calculate = settlementsOf(siteOfTotalsRoundedAcrossAHalf())](TestApp& t) {
             t.windows().unload(*t.windows().findByName("Form3"));
             showListing(t.windows());
             calculate(t);
         },
         settlementsOf(siteOfTotalsRoundedAcrossAHalf())},
        // The equivalent Cv is no settlement calculation: the other method's results stay empty.
        {"Equiv. Cv after the other method chosen",
         [](TestApp& t) {
             chooseMethod(t, 2);
             t.windows().load<Form4>().Command4_Click();
         },
         [](TestApp& fresh, const Module1& used) {
             static_cast<SettlementInput&>(fresh.state()) = used;
             chooseMethod(fresh, 2);
         }},
        // The preload's layer rows are inputs: a new settlement and consolidation calculation
        // keeps them for the next Calculate.
        {"preload typed, then everything calculated again",
         [=](TestApp& t) {
             calculatePreloadTyped(t, {{"3E-07", "1"}, {"1E-07", "0"}});
             settlementsOf(required)(t);
             t.windows().load<Form4>().Command1_Click();
             t.windows().load<Form10>().Command2_Click();
         },
         [=](TestApp& fresh, const Module1&) {
             settlementsOf(required)(fresh);
             fresh.windows().load<Form4>().Command1_Click();
             calculatePreloadTyped(fresh, {{"3E-07", "1"}, {"1E-07", "0"}});
         },
         true},
        // A layer under the drain ends before, drained now: no Cv of a rest layer is left.
        {"rest layer drained again",
         [](TestApp& t) {
             calculatePreloadTyped(t, {{"3E-07", "1"}, {"1E-07", "0"}});
             calculatePreloadTyped(t, {{"3E-07", "1"}, {"2E-07", "1"}});
         },
         [=](TestApp& fresh, const Module1&) {
             settlementsOf(twoLayerPreloadSite())(fresh);
             fresh.windows().load<Form4>().Command1_Click();
             calculatePreloadTyped(fresh, {{"3E-07", "1"}, {"2E-07", "1"}});
         },
         true},
        // A helper of the input window changes what the window shows, as typing does: the results
        // and the inputs they were calculated from stand until the next calculation.
        {"Line fitting Cc-e0 on a typed e0",
         [](TestApp& t) {
             Form1& form = t.windows().load<Form1>();
             form.Fg1.setTextMatrix(1, 4, "1.2");
             form.Command8_Click();
         },
         [](TestApp& fresh, const Module1&) { calculateWholeSite(fresh); }, true},
        {"Correction Bulkdensity on a typed density",
         [](TestApp& t) {
             Form1& form = t.windows().load<Form1>();
             form.Fg1.setTextMatrix(1, 2, "17");
             form.Command6_Click();
         },
         [](TestApp& fresh, const Module1&) { calculateWholeSite(fresh); }, true},
        {"Curve fitting 1/Cp,1/Cs on a typed density",
         [&koppejan](TestApp& t) {
             koppejan(t);
             Form1& form = t.windows().load<Form1>();
             form.Fg1.setTextMatrix(1, 2, "1.7");
             form.Command7_Click();
         },
         [&koppejan](TestApp& fresh, const Module1&) {
             calculateWholeSite(fresh);
             koppejan(fresh);
         },
         true},
        {"OK and Exit of the curve fit with another number of layers typed",
         [&koppejan](TestApp& t) {
             koppejan(t);
             t.windows().load<Form1>().Text7 = "2";
             t.windows().show<Form17>().Command1_Click();
         },
         [&koppejan](TestApp& fresh, const Module1&) {
             calculateWholeSite(fresh);
             koppejan(fresh);
         },
         true},
        // The observation window sets the report a listing shows next; the open listing keeps
        // its own, and prints it.
        {"observation window opened beside the settlement listing",
         [](TestApp& t) {
             showListing(t.windows());
             t.windows().load<Form13>();
         },
         [](TestApp& fresh, const Module1&) {
             calculateWholeSite(fresh);
             showListing(fresh.windows());
         },
         true},
        // New times are new readings: no analysis of the old times is left.
        {"time increment after the analyses",
         [](TestApp& t) {
             Form13& form = typeReadings(t, 10);
             form.Command5_Click();
             form.Command6_Click();
             form.Command8_Click();
             form.Text3 = "20";
             form.Command12_Click();
         },
         [](TestApp& fresh, const Module1&) {
             calculateWholeSite(fresh);
             typeReadings(fresh, 20).printobservmnu_Click();
         },
         true, true},
        // A reading corrected after the analysis: the window's "List" shows the readings it holds
        // and no analysis of the ones before.
        {"a reading corrected after Asoaka, then List",
         [](TestApp& t) {
             Form13& form = typeReadings(t, 10);
             form.Command5_Click();
             form.Fg12.setTextMatrix(5, kSettlementColumn, "0.25");
             form.Fg12_CellTyped();
             form.Command13_Click();
         },
         [](TestApp& fresh, const Module1&) {
             calculateWholeSite(fresh);
             Form13& form = typeReadings(fresh, 10);
             form.Fg12.setTextMatrix(5, kSettlementColumn, "0.25");
             form.Command13_Click();
         },
         true, true},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        TempFolder folder;
        PreloadSite used;
        ASSERT_TRUE(used.calculate());
        s.change(used.t);
        TestApp fresh;
        s.fresh(fresh, used.state());

        const ProjectOutputs actual = projectOutputs(used.t, folder.file("used.prj"));
        const ProjectOutputs expected = projectOutputs(fresh, folder.file("fresh.prj"));
        const auto compared = [&s](const std::vector<std::string>& lines) {
            return s.wholeReport ? lines : results(lines);
        };
        EXPECT_TRUE(sameLines(compared(actual.listing), compared(expected.listing)));
        EXPECT_TRUE(sameLines(compared(actual.printout), compared(expected.printout)));
        EXPECT_TRUE(sameLines(compared(textFileLines(actual.file)),
                              compared(textFileLines(expected.file))));
        EXPECT_TRUE(sameLines(compared(listingPrint(used.t)), compared(listingPrint(fresh))));
        if (s.observations) {
            EXPECT_TRUE(sameLines(observationFile(used.t), observationFile(fresh)));
        }
    }
}

} // namespace
} // namespace korvex::test

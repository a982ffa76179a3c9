#include "app/number_text.h"
#include "consolidation/form5_consolidation_results.h"
#include "preload_site.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace korvex::test {
namespace {

// The site of the preload tests with a third soft layer from -5 to -7.
SiteInput threeLayerSite() {
    SiteInput site = twoLayerPreloadSite();
    site.rows.push_back({"-7", "1.6", "0.1", "1", "0.4", "1", "0", "0.04"});
    return site;
}

// Ch and Drained of layers 1 to 3: layer 2 lies under the drain ends.
void typeLayerRows(Form10& form) {
    const std::array<std::array<const char*, 2>, 3> rows{
        {{"3E-07", "1"}, {"1E-07", "0"}, {"2E-07", "1"}}};
    for (int i = 1; i <= 3; ++i) {
        for (int c = 1; c <= 2; ++c) {
            form.Fg8.setTextMatrix(i, c, rows[static_cast<std::size_t>(i - 1)][c - 1]);
        }
    }
}

std::vector<std::string> texts(const Grid& grid) {
    std::vector<std::string> all;
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c) {
            all.push_back(grid.TextMatrix(r, c));
        }
    }
    return all;
}

// The user types the layer rows and calculates, then changes the required level and calculates the
// settlements, the consolidation and the preload again: the window kept what was typed, so the
// removal times are those of the typed table, as in a program given it only once.
TEST(PreloadWindow, TypedLayerRowsOutlastNewSettlementAndConsolidationCalculations) {
    SiteInput site = threeLayerSite();
    PreloadSite used(site);
    typeLayerRows(used.window());
    ASSERT_TRUE(used.calculate());
    const std::vector<std::string> typed = texts(used.window().Fg8);

    site.required = "1.5";
    loadSite(used.t, site).Command1_Click();
    EXPECT_EQ(texts(used.window().Fg8), typed);
    EXPECT_EQ(used.window().Fg9.TextMatrix(1, 2), "");
    used.t.windows().load<Form4>().Command1_Click();
    EXPECT_EQ(texts(used.window().Fg8), typed);
    ASSERT_TRUE(used.calculate());

    PreloadSite fresh(site);
    typeLayerRows(fresh.window());
    ASSERT_TRUE(fresh.calculate());
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(used.state().TRemove(c), fresh.state().TRemove(c)) << "case " << c;
    }
}

// Fewer layers keep the rows of those that remain; a layer added again is a new one and starts
// from the start-up values, in the open window as in one opened afresh.
TEST(PreloadWindow, ALayerCountChangeKeepsTheRowsOfTheLayersThatRemain) {
    SiteInput site = threeLayerSite();
    PreloadSite t(site);
    Form10& window = t.window();
    typeLayerRows(window);
    ASSERT_TRUE(t.calculate());
    const std::string restLayerCh = window.Fg8.TextMatrix(2, 1);

    SiteInput two = site;
    two.rows.pop_back();
    loadSite(t.t, two).Command1_Click();
    EXPECT_EQ(window.Fg8.TextMatrix(2, 2), "0");
    EXPECT_EQ(window.Fg8.TextMatrix(3, 1), "");
    EXPECT_EQ(window.FgX8.TextMatrix(3, 1), "");

    loadSite(t.t, site).Command1_Click();
    const std::string chAvg = window.Fg8.TextMatrix(3, 1);
    window.Command1_Click();
    const Form10& reopened = t.window();
    const std::vector<std::vector<std::string>> rows = {
        {"1", "3E-07", "1"}, {"2", restLayerCh, "0"}, {"3", chAvg, "1"}};
    for (int i = 1; i <= 3; ++i) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(reopened.Fg8.TextMatrix(i, c), rows[i - 1][c]) << i << " " << c;
        }
    }
    EXPECT_EQ(chAvg, "1E-07");
}

// Exit and "Optimize Preload" again: the window shows the results that stand beside the inputs
// they were calculated from.
TEST(PreloadWindow, OpenedAgainShowsThePreloadThatStands) {
    PreloadSite t;
    Form10& window = t.window();
    window.Text1 = "0.5";
    window.Text3 = "2.5";
    window.Option1 = true;
    window.Option2 = false;
    window.Fg8.setTextMatrix(2, 2, "0");
    ASSERT_TRUE(t.calculate());
    const std::vector<std::string> layers = texts(window.Fg8);
    const std::vector<std::string> results = texts(window.Fg9);
    const std::vector<GraphSet> graph = window.Graph1.sets();

    window.Command1_Click();
    t.t.windows().load<Form5>().Command14_Click();
    const Form10& reopened = t.window();
    EXPECT_EQ(texts(reopened.Fg8), layers);
    EXPECT_EQ(reopened.Graph1.sets(), graph);
    EXPECT_EQ(reopened.Text1, "0.5");
    EXPECT_EQ(reopened.Text3, "2.5");
    EXPECT_TRUE(reopened.Option1);
    EXPECT_FALSE(reopened.Option2);
    for (int k = 1; k <= 6; ++k) {
        for (const int c : {0, 2, 3}) {
            EXPECT_EQ(reopened.Fg9.TextMatrix(k, c), results[static_cast<std::size_t>(k * 4 + c)]);
        }
        // The fill height as the report shows it, to the centimetre.
        EXPECT_EQ(reopened.Fg9.TextMatrix(k, 1), num::boxText(t.state().FillPlusPreload(k)));
    }
}

} // namespace
} // namespace korvex::test

/*
 * Tests the two coefficient windows: Form16 shows and stores the two Cc-e0 line coefficients CcA
 * and CcB, and Form17 the eight curve coefficients. Each test builds a fresh TestApp, shows a
 * window, edits its text boxes and presses Command1. It then checks the shared state, the desktop
 * messages and whether the window is still open. An accepted press stores the values and closes
 * the window. A box that is not one number brings exactly one message, stores nothing and leaves
 * the window open.
 */
#include "settlement/form16_cc_e0_regression.h"
#include "settlement/form17_curve_fitting.h"

#include "settlement/form1_settlement_input.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace korvex::test {
namespace {

TEST(LineFitCoefficientWindow, ShowsAndWritesBackTheCoefficients) {
    TestApp t;
    Form16& form = t.windows().show<Form16>();
    EXPECT_EQ(form.Text1, "1.04");
    EXPECT_EQ(form.Text2, "0.357");
    // The trailing space is still read as 0.95, and the empty box is stored as 0 rather than
    // refused.
    form.Text1 = "0.95 ";
    form.Text2 = "";
    form.Command1_Click();
    EXPECT_FLOAT_EQ(t.state().CcA, 0.95f);
    EXPECT_FLOAT_EQ(t.state().CcB, 0.0f);
    EXPECT_EQ(t.windows().find<Form16>(), nullptr);
}

TEST(CurveFitCoefficientWindow, WritesBackAllEightCoefficientsInBoxOrderForKoppejan) {
    TestApp t;
    t.state().Method = 2;
    Form17& form = t.windows().show<Form17>();
    // Pointers to the boxes let one loop compare each box with its default by position.
    const std::string* boxes[8] = {&form.Text1, &form.Text2, &form.Text3, &form.Text4,
                                   &form.Text5, &form.Text6, &form.Text7, &form.Text8};
    const char* defaults[8] = {"-1.98", "-2.54", "-2.34", "-2.72",
                               "-1.05", "-1.58", "0.569", "1.6"};
    for (int b = 0; b < 8; ++b) {
        EXPECT_EQ(*boxes[b], defaults[b]);
    }
    form.Text1 = "-1";
    form.Text2 = "-2";
    form.Text3 = "-3";
    form.Text4 = "-4";
    form.Text5 = "5";
    form.Text6 = "6";
    form.Text7 = "7";
    form.Text8 = "8";
    form.Command1_Click();
    const Module1& st = t.state();
    // The stored order shows the mapping: boxes 1 to 4 feed aCp, aCs, aCp2 and aC, and boxes 5 to
    // 8 feed bCp, bCs, bCp2 and bC.
    const float stored[8] = {st.aCp, st.aCs, st.aCp2, st.aC, st.bCp, st.bCs, st.bCp2, st.bC};
    const float expected[8] = {-1, -2, -3, -4, 5, 6, 7, 8};
    for (int b = 0; b < 8; ++b) {
        EXPECT_FLOAT_EQ(stored[b], expected[b]) << "box " << b + 1;
    }
    EXPECT_EQ(t.windows().find<Form17>(), nullptr);
}

TEST(CurveFitCoefficientWindow, StoresNothingForBjerrumAndNoCountTheArraysCannotHold) {
    {
        TestApp t;
        t.state().Method = 1;
        t.windows().load<Form1>().Text7 = "3";
        Form17& form = t.windows().show<Form17>();
        form.Text1 = "-9";
        form.Command1_Click();
        // Under Method 1 the -9 is not stored, and Form1's layer count of 3 does not reach NLayers
        // either.
        EXPECT_FLOAT_EQ(t.state().aCp, -1.98f);
        EXPECT_EQ(t.state().NLayers, 0);
        EXPECT_EQ(t.windows().find<Form17>(), nullptr);
    }
    {
        TestApp t;
        t.state().Method = 2;
        t.state().NLayers = 3;
        // 25 is more layers than the arrays hold, so NLayers keeps its 3 while the coefficient is
        // still stored.
        t.windows().load<Form1>().Text7 = "25";
        Form17& form = t.windows().show<Form17>();
        form.Text1 = "-9";
        form.Command1_Click();
        EXPECT_FLOAT_EQ(t.state().aCp, -9.0f);
        EXPECT_EQ(t.state().NLayers, 3);
    }
}

TEST(CoefficientWindows, ABoxWithoutOneNumberIsRefusedAndTheWindowStaysOpen) {
    // Both were stored before: "1e39" as an infinity, "abc" as 0.
    {
        TestApp t;
        Form16& form = t.windows().show<Form16>();
        form.Text1 = "0.95";
        form.Text2 = "1e39";
        form.Command1_Click();
        ASSERT_EQ(t.desktop.messages.size(), 1u);
        EXPECT_EQ(t.desktop.messages[0].text, "No number in \"b = :\"; correct the input.");
        EXPECT_FLOAT_EQ(t.state().CcA, 1.04f);
        EXPECT_FLOAT_EQ(t.state().CcB, 0.357f);
        EXPECT_EQ(t.windows().find<Form16>(), &form);
    }
    {
        TestApp t;
        t.state().Method = 2;
        t.windows().load<Form1>().Text7 = "3";
        Form17& form = t.windows().show<Form17>();
        form.Text8 = "abc";
        form.Command1_Click();
        ASSERT_EQ(t.desktop.messages.size(), 1u);
        EXPECT_EQ(t.desktop.messages[0].text, "No number in \"bC :\"; correct the input.");
        EXPECT_FLOAT_EQ(t.state().bC, 1.6f);
        // The refusal also keeps Form1's count of 3 out of the state.
        EXPECT_EQ(t.state().NLayers, 0);
        EXPECT_EQ(t.windows().find<Form17>(), &form);
    }
}

} // namespace
} // namespace korvex::test

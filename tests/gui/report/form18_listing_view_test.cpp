/*
 * Checks the listing window Form18, which shows a report as list lines. The observation report and
 * the settlement report both open in the same window. Save under Filename writes the shown text
 * through a scripted dialog. Replacing the text by a new calculation, by File, Open or by another
 * report resets the scroll position to the first line.
 */
#include "observations/form13_observations.h"
#include "observations/form13_observations_view.h"
#include "program/frm_main.h"
#include "program/frm_main_view.h"
#include "report/form18_listing.h"
#include "report/form18_listing_view.h"
#include "settlement/form1_settlement_input_view.h"
#include "settlement/form3_settlement_results.h"
#include "support/dialog_script.h"
#include "support/gui_session.h"
#include "support/typing.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace korvex::gui {
namespace {

TEST(Form18ListingView, EachListShowsItsReportInTheSameWindowAndSaveWritesIt) {
    QTemporaryDir dir;
    test::GuiSession<QtDesktop> s;
    s.state().Method = 1;
    s.state().NLayers = 1;

    // Observations from the main menu, then Form13's Command13, lists the observation report into
    // Form18.
    s.windows().load<frmMain>().MnuObservation_Click();
    s.windows().find<Form13>()->Command13_Click();
    QApplication::processEvents();
    auto* view = dynamic_cast<Form18View*>(s.host.viewOf("Form18"));
    ASSERT_NE(view, nullptr);
    // Row 1 holds the observation report's program line, so at least two rows are needed.
    ASSERT_GE(view->list().count(), 2);
    EXPECT_EQ(view->list().item(1)->text(),
              "Program: KORVEX version 3.0  SETTLEMENT OBSERVATIONDATA+++");

    // Form3's Command9 lists the settlement report. The pointer comparison shows that the same
    // Form18 view is reused rather than a new one made.
    s.windows().show<Form3>().Command9_Click();
    QApplication::processEvents();
    EXPECT_EQ(s.host.viewOf("Form18"), view);
    ASSERT_GE(view->list().count(), 1);
    EXPECT_EQ(view->list().item(0)->text(), "Program: KORVEX version 3.0 ");

    QPushButton* save = nullptr;
    // The button is found by its caption; if several match, the last one wins.
    for (QPushButton* button : view->findChildren<QPushButton*>()) {
        if (button->text() == "Save under Filename") {
            save = button;
        }
    }
    ASSERT_NE(save, nullptr);
    const QString file = dir.filePath("listing.txt");
    {
        test::DialogScript script;
        // The script answers the save dialog with the file, then presses OK on the message that
        // confirms the save.
        script.chooseFile(file).ok();
        save->click();
        EXPECT_EQ(script.seen(), (QStringList{"save: Save Observation file",
                                              "message: The saved observation File is:  " + file}));
    }
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The saved file starts with a header line ended by CR LF.
    EXPECT_TRUE(written.readAll().startsWith("Program: KORVEX version 3.0  +++\r\n"));
}

// The listing, scrolled to its end, is replaced by each of these in turn and starts at its first
// line again.
TEST(Form18ListingView, AReplacedTextStartsAtItsFirstLine) {
    test::GuiSession<test::RecordingQtDesktop> s;
    s.windows().show<frmMain>();
    auto& main = dynamic_cast<FrmMainView&>(*s.host.viewOf("frmMain"));
    // Each open runs its own script, choosing a file under the test data directory, then triggers
    // File, Open.
    const auto open = [&main](const char* file) {
        test::DialogScript script;
        script.chooseFile(QString(KORVEX_TEST_DATA) + file);
        main.action("mnuFileOpen")->trigger();
    };
    open("/report/settlement_listing_method1.txt");
    main.action("mnulistfile")->trigger();
    // The list is held by reference across all cases, which relies on the same Form18 view being
    // reused.
    auto& list = dynamic_cast<Form18View&>(*s.host.viewOf("Form18")).list();

    struct Case {
        const char* name;
        std::function<void()> replace;
    };
    const Case cases[] = {
        // The listed site with its surface raised above its first layer.
        {"a new calculation",
         [&] {
             auto& input = dynamic_cast<Form1View&>(*s.host.viewOf("Form1"));
             test::typeBox(input.box("Text4"), "0");
             input.button("Calculate Settlements")->click();
         }},
        {"File, Open", [&] { open("/project/dike_koppejan.prj"); }},
        {"another report",
         [&] {
             main.action("MnuObservation")->trigger();
             dynamic_cast<Form13View&>(*s.host.viewOf("Form13")).button("List")->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scrolling to the bottom first makes a reset to 0 observable. The assertion checks that
        // the list is long enough to scroll at all.
        list.scrollToBottom();
        QApplication::processEvents();
        ASSERT_GT(list.verticalScrollBar()->value(), 0);
        // Comparing the model's List1 lines before and after proves the text was really replaced,
        // so an unchanged scroll position cannot pass for a reset.
        const std::vector<std::string> before = s.windows().find<Form18>()->List1;
        c.replace();
        QApplication::processEvents();
        EXPECT_NE(s.windows().find<Form18>()->List1, before);
        EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    }
}

} // namespace
} // namespace korvex::gui

/*
 * Checks that every window, once shown, is announced to assistive tools with the Window role and a
 * name equal to its caption. All fifteen windows are shown inside one handler run through the
 * session. The registry then lists the loaded models, the host maps each model to its view, and
 * Qt's accessibility layer is queried on that view.
 */
#include "app/window_view.h"

#include "consolidation/form15_drains_no_drains_graph.h"
#include "consolidation/form4_consolidation_input.h"
#include "consolidation/form5_consolidation_results.h"
#include "consolidation/form6_settlement_time_graph.h"
#include "consolidation/form7_settlement_time_list.h"
#include "program/frm_about.h"
#include "program/frm_main.h"
#include "program/frm_splash.h"
#include "settlement/form16_cc_e0_regression.h"
#include "settlement/form17_curve_fitting.h"
#include "settlement/form1_settlement_input.h"
#include "settlement/form2_soil_stresses.h"
#include "settlement/form3_settlement_results.h"
#include "settlement/form8_fill_height.h"
#include "settlement/form9_fill_height_required_time.h"
#include "support/gui_session.h"

#include <QAccessible>
#include <QApplication>
#include <gtest/gtest.h>

namespace korvex::gui {
namespace {

// Assistive tools took every window for a filler; each must be a window, named by its caption.
TEST(WindowViewAccessibility, EveryWindowIsAnnouncedAsAWindowByItsCaption) {
    test::GuiSession<> s;
    WindowRegistry& windows = s.windows();
    s.app.runHandler([&] {
        windows.show<frmSplash>();
        windows.show<frmMain>();
        windows.show<frmAbout>();
        windows.show<Form1>();
        windows.show<Form2>();
        windows.show<Form3>();
        windows.show<Form8>();
        windows.show<Form9>();
        windows.show<Form16>();
        windows.show<Form17>();
        windows.show<Form4>();
        windows.show<Form5>();
        windows.show<Form6>();
        windows.show<Form15>();
        windows.show<Form7>();
    });
    // The streamed text reads the first message only when the assertion fails, so it is never
    // evaluated on an empty list; any message raised while showing stops the test here.
    ASSERT_TRUE(s.desktop.messages.empty()) << s.desktop.messages[0].text;
    const std::vector<WindowModel*> loaded = windows.loadedInOrder();
    // One model per show call above, so a window that failed to load or loaded a second one
    // changes this count.
    EXPECT_EQ(loaded.size(), 15u);
    for (WindowModel* model : loaded) {
        // The view is looked up by model rather than by name, the same pairing the host keeps for
        // each loaded window.
        WindowView* view = s.host.viewOf(*model);
        ASSERT_NE(view, nullptr) << model->windowName();
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(accessible, nullptr) << model->windowName();
        EXPECT_EQ(accessible->role(), QAccessible::Window) << model->windowName();
        EXPECT_EQ(accessible->text(QAccessible::Name), view->windowTitle()) << model->windowName();
    }
    // Unloads every window before the session is destroyed.
    windows.unloadAll();
}

} // namespace
} // namespace korvex::gui

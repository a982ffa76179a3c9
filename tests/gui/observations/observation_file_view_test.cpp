/*
 * Saves readings typed into the observations window to a file through its File menu, empties the
 * table and opens the file again to find the same readings. It then prints on a desktop that
 * reports no printer and checks that a PDF file was written. Each dialog is answered by a
 * DialogScript, which records the titles and messages it met in order. Those records are compared
 * to make sure the save and open went through the expected dialogs.
 */
#include "observations/form13_observations_view.h"
#include "program/frm_main.h"
#include "support/dialog_script.h"
#include "support/gui_session.h"
#include "support/typing.h"
#include "ui/grid_view.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvex::gui {
namespace {

// With no printer, printing asks for a file path, which the script answers with the PDF path.
struct NoPrinterDesktop : QtDesktop {
    bool printerAvailable() override { return false; }
};

// Empties a cell as a user does: open the cell's box, delete its text, Enter.
void clearCell(GridView& table, int row, int col) {
    table.setFocus();
    table.setCurrentCell(row - 1, col);
    QTest::keyClick(&table, '0');
    QLineEdit* box = table.cellEditor();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}

TEST(ObservationFileView, ReadingsSavedAreFoundAgainAndPrintWithoutPrinterWritesAPdf) {
    QTemporaryDir dir;
    test::GuiSession<NoPrinterDesktop> s;
    s.windows().load<frmMain>().MnuObservation_Click();
    QApplication::processEvents();
    auto& view = *static_cast<Form13View*>(s.host.viewOf("Form13"));
    // The three File items in order: open, save, print. None may be greyed out while the table
    // holds no file.
    ASSERT_EQ(view.fileItems().size(), 3u);
    for (QAction* item : view.fileItems()) {
        EXPECT_TRUE(item->isEnabled());
    }
    QAction* open = view.fileItems()[0];
    QAction* save = view.fileItems()[1];
    QAction* print = view.fileItems()[2];

    const char* readings[4][2] = {{"5", "0.1"}, {"10", "0.16"}, {"15", "0.2"}, {"20", "0.22"}};
    for (int r = 0; r < 4; ++r) {
        test::typeCell(view.measurements(), r + 1, 1, readings[r][0]);
        test::typeCell(view.measurements(), r + 1, 2, readings[r][1]);
    }
    // A file name with a space, inside a temporary directory removed with the test.
    const QString file = dir.filePath("plate 1.obs");
    {
        test::DialogScript script;
        script.chooseFile(file).ok();
        save->trigger();
        // The message text contains two spaces before the path; the comparison is exact.
        EXPECT_EQ(script.seen(), (QStringList{"save: Save Observation file",
                                              "message: The saved observation File is:  " + file}));
    }
    for (int r = 1; r <= 4; ++r) {
        clearCell(view.measurements(), r, 1);
        clearCell(view.measurements(), r, 2);
    }
    // Confirms the table is really empty, so the readings found below can only come from the file.
    ASSERT_EQ(view.measurements().item(0, 2)->text(), "");
    {
        test::DialogScript script;
        script.chooseFile(file).ok();
        open->trigger();
        ASSERT_EQ(script.seen(), (QStringList{"open: Open Observation file",
                                              "message: The opened File is:  " + file}));
    }
    QApplication::processEvents();
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(view.measurements().item(r, 1)->text(), readings[r][0]);
        EXPECT_EQ(view.measurements().item(r, 2)->text(), readings[r][1]);
    }

    const QString pdf = dir.filePath("observations.pdf");
    {
        test::DialogScript script;
        script.chooseFile(pdf);
        print->trigger();
    }
    // A PDF file starts with "%PDF", so the check holds for any printed content.
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

} // namespace
} // namespace korvex::gui

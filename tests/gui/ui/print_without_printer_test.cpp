/*
 * Tests that, on a desktop reporting no printer, printing from a graph window and from the main
 * window's File Print menu goes through a save dialog. Each test scripts the dialog to cancel once
 * and then choose a file in a temporary directory, then prints twice. It checks that the cancel
 * wrote nothing, that both dialogs had the same title, and that only the chosen file exists and it
 * starts with the PDF header.
 */
#include "program/frm_main.h"
#include "program/frm_main_view.h"
#include "settlement/form2_soil_stresses.h"
#include "support/dialog_script.h"
#include "support/gui_session.h"
#include "ui/graph_window_view.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace korvex::test {
namespace {

// Makes every print request in the session see a machine with no printer.
struct NoPrinterDesktop : gui::QtDesktop {
    bool printerAvailable() override { return false; }
};

// The program on a machine without a printer, every window's view registered.
struct NoPrinterProgram : GuiSession<NoPrinterDesktop> {
    // QTemporaryDir removes itself and its files when the program object is destroyed, so each
    // test starts with an empty directory.
    QTemporaryDir dir;

    template <class View, class Model> View* show() {
        // dynamic_cast gives null if the view registered for the window is not of type View, which
        // the tests assert against.
        return dynamic_cast<View*>(host.viewOf(app.windows().show<Model>()));
    }
};

TEST(PrintWithoutPrinter, PrintInAGraphWindowWritesAPdfThroughTheSaveDialog) {
    NoPrinterProgram p;
    auto* view = p.show<gui::GraphWindowView, Form2>();
    ASSERT_NE(view, nullptr);
    const QString pdf = p.dir.filePath("soil stresses.pdf");

    DialogScript script;
    // Answers are used in order: the first dialog is cancelled, the second receives the PDF path.
    script.cancel().chooseFile(pdf);
    QTest::mouseClick(view->printButton(), Qt::LeftButton);
    // The cancelled print must leave the directory empty before the second click.
    EXPECT_TRUE(QDir(p.dir.path()).isEmpty());
    QTest::mouseClick(view->printButton(), Qt::LeftButton);

    const QString title = "save: No printer is installed: save the printout as PDF";
    EXPECT_EQ(script.seen(), (QStringList{title, title}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Requiring more than 1000 bytes rules out a file holding little beyond the header.
    EXPECT_GT(bytes.size(), 1000);
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files), QStringList{"soil stresses.pdf"});
}

TEST(PrintWithoutPrinter, FilePrintAsksOnceForThePdfAndWritesTheFileNamedThere) {
    NoPrinterProgram p;
    auto* main = p.show<gui::FrmMainView, frmMain>();
    ASSERT_NE(main, nullptr);
    p.app.state().Method = 1;
    const QString pdf = p.dir.filePath("report.pdf");

    DialogScript script;
    script.cancel().chooseFile(pdf);
    main->action("mnuFilePrint")->trigger();
    EXPECT_TRUE(QDir(p.dir.path()).isEmpty());
    main->action("mnuFilePrint")->trigger();

    const QString title = "save: No printer is installed: save the printout as PDF";
    EXPECT_EQ(script.seen(), (QStringList{title, title}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_EQ(QDir(p.dir.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

} // namespace
} // namespace korvex::test

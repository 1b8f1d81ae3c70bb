/*
 * Checks that a toolbar speed button made from a menu item runs the same command as the item.
 * Clicking the button, triggering the item and pressing the item's shortcut each run one guarded
 * handler, and disabling either the button or the item disables the other. The Window fixture
 * builds the band, a focus-holding edit and a popup menu whose items then become buttons, in that
 * order. It then shows the window active and gives the edit the focus, so key clicks land inside
 * it. Further tests pin the button's look, the band's child geometry and isExactly's refusal of
 * base classes and subclasses.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/bevel.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "platform/ui/exact_class.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/maskedit.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/toolbarband.h"
#include "support/input.h"

namespace {

// A window with the band, an edit to hold the focus, and two commands of a context menu, each
// with its button: Sair (Escape) and Imprime (Ctrl+P).
struct Window {
    QWidget window;
    ui::ToolbarBand band;
    ui::PopupMenu* menu;
    ui::MenuItem* sair1;
    ui::MenuItem* imprime1;
    ui::SpeedButton* bSair;
    ui::SpeedButton* bPrint;
    QLineEdit* edit;
    // Counters raised by the guarded handlers connected in the constructor; each test reads them
    // to see how often each command ran.
    int sairRuns = 0;
    int printRuns = 0;

    Window() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The band must be built before the buttons, because addSpeedButton goes through
        // band.toolBar, which exists only after this assignment.
        band = ui::buildToolbarBand(&window);
        layout->addWidget(band.panel);
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addStretch(1);
        menu = new ui::PopupMenu(QStringLiteral("PopupMenu1"), &window);
        imprime1 = menu->addItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P));
        menu->addSeparatorItem(QStringLiteral("N2"));
        sair1 = menu->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                              QKeySequence(Qt::Key_Escape));
        // The menu is attached before any shortcut test runs; key clicks sent to the edit are
        // expected to reach the items' shortcuts through the window.
        menu->attachTo(&window);
        // Each button is made from its menu item, so it is expected to share the item's text,
        // enabled state and trigger; the last argument becomes the tooltip, as
        // ButtonLooksAsTheToolbarWants checks.
        bPrint = band.toolBar->addSpeedButton(QStringLiteral("B_Print"), imprime1,
                                              QStringLiteral("Imprime relatório de conferência"));
        band.toolBar->addDivider(QStringLiteral("Template_Separator3"));
        bSair = band.toolBar->addSpeedButton(QStringLiteral("B_Sair"), sair1,
                                             QStringLiteral("Fechar a tela"));
        // Counting on triggered means every route to the command (button click, trigger() or
        // shortcut) adds exactly one run.
        ui::connectGuarded(sair1, &QAction::triggered, &window, [this] { ++sairRuns; });
        ui::connectGuarded(imprime1, &QAction::triggered, &window, [this] { ++printRuns; });
        window.resize(400, 200);
        uitest::showActive(&window);
        // The focus is set after the window is shown active, so QApplication::focusWidget()
        // reports the edit, which the first test compares against.
        edit->setFocus();
    }
};

TEST(Commands, ButtonMenuItemAndShortcutDoTheSame) {
    Window w;
    // Three routes to Sair, three runs: a button click, a direct trigger and the Escape shortcut
    // typed into the edit bring sairRuns to 3.
    w.bSair->click();
    w.sair1->trigger();
    uitest::keyClick(w.edit, Qt::Key_Escape);
    EXPECT_EQ(w.sairRuns, 3);
    // Ctrl+P runs only the print command; sairRuns stays at 3, so the two shortcuts do not cross.
    uitest::keyClick(w.edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w.printRuns, 1);
    EXPECT_EQ(w.sairRuns, 3);
    EXPECT_EQ(w.edit, QApplication::focusWidget()) << "the flat button leaves the focus alone";
}

TEST(Commands, ButtonMenuItemAndShortcutEnableTogether) {
    Window w;
    // Through the menu item's action...
    w.imprime1->setEnabled(false);
    // Disabling the item's action disables the button too, and after that neither the click nor
    // Ctrl+P raises printRuns above 0.
    EXPECT_FALSE(w.bPrint->isEnabled());
    w.bPrint->click();
    uitest::keyClick(w.edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w.printRuns, 0);
    // ... and through the button itself.
    w.bPrint->setEnabled(true);
    EXPECT_TRUE(w.imprime1->isEnabled());
    // Disabling bSair disables sair1, so Escape and a direct trigger both do nothing and sairRuns
    // stays 0.
    w.bSair->setEnabled(false);
    EXPECT_FALSE(w.sair1->isEnabled());
    uitest::keyClick(w.edit, Qt::Key_Escape);
    w.sair1->trigger();
    EXPECT_EQ(w.sairRuns, 0);
    // Re-enabling through the button brought the item back, so Ctrl+P now counts once.
    uitest::keyClick(w.edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w.printRuns, 1);
}

TEST(Commands, HiddenButtonKeepsItsShortcutWhileEnabled) {
    Window w;
    // Hiding the button does not disable its command: the item's shortcut still fires, and only
    // disabling the item stops it.
    w.bPrint->hide();
    uitest::keyClick(w.edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w.printRuns, 1);
    w.imprime1->setEnabled(false);
    uitest::keyClick(w.edit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(w.printRuns, 1);
}

TEST(Commands, DisablingTheWindowLeavesTheCommandsAlone) {
    Window w;
    // Disabling the toolbar disables its child buttons through Qt's widget enabling, but the
    // item's own enabled state is untouched.
    w.band.toolBar->setEnabled(false);
    EXPECT_FALSE(w.bSair->isEnabled());
    EXPECT_TRUE(w.sair1->isEnabled());
    w.band.toolBar->setEnabled(true);
    EXPECT_TRUE(w.bSair->isEnabled());
}

TEST(Commands, ButtonLooksAsTheToolbarWants) {
    Window w;
    EXPECT_EQ(w.bSair->size(), QSize(65, 26));
    EXPECT_EQ(w.bSair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w.sair1->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(w.bSair->toolTip(), QStringLiteral("Fechar a tela"));
    EXPECT_TRUE(w.bSair->font().bold());
    EXPECT_EQ(w.bSair->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
    // NoFocus is why the first test finds the focus still on the edit after clicking the button.
    EXPECT_EQ(w.bSair->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(w.bSair->autoRaise());
    EXPECT_EQ(w.bSair->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // A caption change reaches the button with its accelerator; a hint without tooltip stays
    // silent even though the command has a text.
    w.sair1->setText(QStringLiteral("E&xit"));
    EXPECT_EQ(w.bSair->text(), QStringLiteral("E&xit"));
    // With false as the second argument, the hint is kept without a tooltip: toolTip() is empty
    // while hint() returns the text.
    w.bSair->setHint(QStringLiteral("Fechar a janela"), false);
    EXPECT_EQ(w.bSair->toolTip(), QString());
    EXPECT_EQ(w.bSair->hint(), QStringLiteral("Fechar a janela"));
}

TEST(Commands, AcceleratorLetterClicksTheButton) {
    Window w;
    uitest::keyClick(w.edit, Qt::Key_S, Qt::AltModifier);
    // Alt+S matches the '&' in "&Sair". The click it starts lands later, so the event loop is spun
    // until the counter reaches 1 rather than checked at once.
    EXPECT_TRUE(uitest::processUntil([&] { return w.sairRuns == 1; }));  // an animated click
}

TEST(Commands, BandLayout) {
    Window w;
    // Children are found by object name, so these names are part of what buildToolbarBand must
    // keep.
    auto* panel = w.window.findChild<ui::Panel*>(QStringLiteral("Panel_ToolBar"));
    auto* strip = w.window.findChild<ui::Panel*>(QStringLiteral("Panel_TopToolBar"));
    auto* toolBar = w.window.findChild<ui::ToolBar*>(QStringLiteral("ToolBar1"));
    auto* separator = w.window.findChild<ui::Panel*>(QStringLiteral("Panel_Separator_1"));
    auto* bevel = w.window.findChild<ui::Bevel*>(QStringLiteral("Bevel_Panel"));
    ASSERT_TRUE(panel && strip && toolBar && separator && bevel);
    EXPECT_EQ(panel->height(), 37);
    EXPECT_EQ(panel->color(), QColor(157, 157, 255));
    EXPECT_EQ(panel->y(), 0);
    // Vertical stack inside the 37-pixel panel: the strip takes 0 to 2, the toolbar 2 to 32 and
    // the bevel 34 to 37, each as wide as the panel.
    EXPECT_EQ(strip->geometry(), QRect(0, 0, panel->width(), 2));
    EXPECT_EQ(toolBar->geometry(), QRect(0, 2, panel->width(), 30));
    EXPECT_EQ(toolBar->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(separator->geometry(), QRect(0, 0, 1, 30));
    EXPECT_EQ(bevel->geometry(), QRect(0, 34, panel->width(), 3));
    // Buttons follow one another from the left, in the order they were added.
    EXPECT_EQ(w.bPrint->x(), 1);
    EXPECT_LT(w.bPrint->x(), w.bSair->x());
    EXPECT_EQ(w.window.findChild<ui::SpeedButton*>(QStringLiteral("B_Sair")), w.bSair);
    EXPECT_EQ(w.window.findChild<ui::MenuItem*>(QStringLiteral("Sair1")), w.sair1);
}

// isExactly holds only for an object whose dynamic class is the named class itself: a base class
// (QToolButton, QAction), an unrelated class and a subclass object all give false, and so does
// nullptr.
TEST(ExactClass, HoldsForTheClassAndFailsForSubclasses) {
    ui::SpeedButton button;
    ui::MenuItem item;
    ui::DBGrid grid;
    ui::Edit edit;
    ui::MaskEdit mask;
    ui::DBEdit dbEdit;
    EXPECT_TRUE(ui::isExactly<ui::SpeedButton>(&button));
    EXPECT_FALSE(ui::isExactly<QToolButton>(&button));
    EXPECT_TRUE(ui::isExactly<ui::MenuItem>(&item));
    EXPECT_FALSE(ui::isExactly<QAction>(&item));
    EXPECT_TRUE(ui::isExactly<ui::DBGrid>(&grid));
    EXPECT_FALSE(ui::isExactly<ui::DBGrid>(&button));
    EXPECT_TRUE(ui::isExactly<ui::Edit>(&edit));
    EXPECT_FALSE(ui::isExactly<ui::Edit>(&mask));  // a MaskEdit is an Edit, but not exactly
    EXPECT_FALSE(ui::isExactly<ui::DataLineEdit>(&dbEdit));
    EXPECT_FALSE(ui::isExactly<ui::SpeedButton>(nullptr));
}

}  // namespace

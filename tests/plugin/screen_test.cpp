/*
 * Tests the plug-in's windows after a DBSync with the host's lines. It covers the clock check's
 * three-hour limit, the shared windows that load creates and libExit frees, modeless screens that
 * pile up, and the modal screen both run and refused. ModalAnswerer stands in for the user at each
 * dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include "common/U_Erro.h"
#include "dialogs/C_PesquisaGlobal.h"
#include "dialogs/C_PesquisaGlobal2.h"
#include "dialogs/C_PesquisaGlobal5.h"
#include "pdv/U_FormaPagamentoPDV.h"
#include "pdv/U_FormaPagamentoPDVDetalhe.h"
#include "plugin/U_Datamodule_Library.h"
#include "plugin/lifecycle.h"
#include "plugin_fixture.h"
#include "support/modal_answerer.h"

namespace plugintest {
namespace {

// Counts top-level widgets named F_FormaPagamentoPDV, so hidden screens that still exist are
// counted too.
int listScreens() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += w->objectName() == QLatin1String("F_FormaPagamentoPDV") ? 1 : 0;
    }
    return count;
}

class ScreenTest : public PluginFixture {
protected:
    void SetUp() override {
        PluginFixture::SetUp();
        dbSync(hostLines());
    }
};

TEST(ClockCheck, ThreeHoursEitherWayIsTheLimit) {
    const QDateTime local(QDate(2026, 12, 13), QTime(12, 0, 0, 400));
    // The local clock is 0.4 s past the server's base time, so at -3*3600 the gap is 10800.4 s and
    // still agrees, while 10801 s either way disagrees.
    const std::pair<qint64, bool> cases[] = {{3 * 3600, false},    {-3 * 3600, false},
                                             {3 * 3600 + 1, true}, {-3 * 3600 - 1, true},
                                             {0, false},           {-86400, true}};
    for (const auto& [offset, disagree] : cases) {
        const QDateTime server = QDateTime(local.date(), QTime(12, 0, 0)).addSecs(offset);
        EXPECT_EQ(plugin::clocksDisagree(server, local), disagree) << offset;
    }
}

TEST_F(ScreenTest, LoadCreatesTheSharedWindowsAndLibExitFreesThemOnce) {
    EXPECT_NE(F_PesquisaGlobal, nullptr);
    EXPECT_NE(F_PesquisaGlobal2, nullptr);
    EXPECT_NE(F_PesquisaGlobal5, nullptr);
    EXPECT_NE(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library->objectName(), QStringLiteral("DataModule_Library"));
    // After libExit the globals read nullptr; a second call must not throw, and TearDown then
    // calls it once more.
    plugin::libExit();
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_NO_THROW(plugin::libExit());
}

TEST_F(ScreenTest, ModelessScreensAccumulateAndTheNewestIsTheOne) {
    plugin::openScreen(false);
    TF_FormaPagamentoPDV* first = F_FormaPagamentoPDV;
    plugin::openScreen(false);
    EXPECT_NE(F_FormaPagamentoPDV, first);
    EXPECT_EQ(listScreens(), 2);
    F_FormaPagamentoPDV->close();
    EXPECT_FALSE(F_FormaPagamentoPDV->isVisible());
    EXPECT_EQ(listScreens(), 2);  // closing only hides
    // Opening a screen also leaves the detail screen's global set.
    EXPECT_NE(F_FormaPagamentoPDVDetalhe, nullptr);
}

TEST_F(ScreenTest, ModalScreenRunsUntilClosedAndIsFreedAfter) {
    uitest::ModalAnswerer answerer;
    bool sawScreen = false;
    // The handler sees the modal dialog while openScreen runs it and rejects it so openScreen
    // returns; afterwards the global is null and no screen widget is left.
    answerer.handle([&](QWidget* modal) {
        sawScreen = modal->objectName() == QLatin1String("F_FormaPagamentoPDV");
        static_cast<QDialog*>(modal)->reject();
    });
    plugin::openScreen(true);
    EXPECT_TRUE(sawScreen);
    EXPECT_EQ(F_FormaPagamentoPDV, nullptr);
    EXPECT_EQ(listScreens(), 0);
}

TEST_F(ScreenTest, AServerClockFarAwayRefusesTheModalScreen) {
    // Puts the server clock 3 h 1 min ahead, past the three-hour limit that ClockCheck pins.
    host_->setClockOffset(3 * 3600 + 60);
    dbSync(hostLines());  // the session reads the server clock as it binds
    uitest::ModalAnswerer answerer;
    // Answers the warning box with Ok; the modal screen is then never created.
    answerer.answer(QMessageBox::Ok);
    plugin::openScreen(true);
    ASSERT_EQ(answerer.boxes().size(), 1);
    const auto& box = answerer.boxes().front();
    EXPECT_EQ(box.caption, QStringLiteral("Aviso"));
    EXPECT_EQ(box.text,
              QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(F_FormaPagamentoPDV, nullptr);
    EXPECT_EQ(listScreens(), 0);
}

}  // namespace
}  // namespace plugintest

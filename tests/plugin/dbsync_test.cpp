/*
 * Tests dbSync, which passes the host's connection handle and parameter lines to the library's
 * data module. Parameters are copied into the module's connection by name, case-blind, and keep
 * the module's own spelling. A LANGUAGE line sets the active language for the dispatcher and for
 * windows that are already open. A new handle replaces the old one without closing it. A handle
 * that is not a usable connection still has its parameters applied before the throw. Passing false
 * gives parameters without a handle, so the module logs in by itself when a screen opens and keeps
 * the password out of its error text.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QApplication>

#include "common/U_Erro.h"
#include "pdv/U_FormaPagamentoPDV.h"
#include "platform/abort.h"
#include "platform/data/database.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/languagedispatcher.h"
#include "platform/ui/memo.h"
#include "platform/ui/speedbutton.h"
#include "plugin/U_Datamodule_Library.h"
#include "plugin/lifecycle.h"
#include "plugin_fixture.h"
#include "support/modal_answerer.h"

namespace plugintest {
namespace {

class DBSyncTest : public PluginFixture {};

TEST_F(DBSyncTest, CopiesTheHostParametersByName) {
    const QStringList before = connectionParameters();
    ASSERT_TRUE(before.contains(QStringLiteral("OPEN MODE=READ/WRITE")));
    // Mixed-case host lines: SERVER NAME replaces ours in place, USER NAME is copied, DEFAULT
    // COMPANY is ignored, OBJECT MODE is new and is appended, and the empty LANGDRIVER removes
    // ours.
    dbSync({QStringLiteral("server name=ORCL"), QStringLiteral("USER NAME=OUTRO"),
            QStringLiteral("DEFAULT COMPANY=9"), QStringLiteral("OBJECT MODE=TRUE"),
            QStringLiteral("LANGDRIVER=")},
           false);
    const QStringList after = connectionParameters();
    EXPECT_EQ(after.first(), QStringLiteral("SERVER NAME=ORCL"));  // in place, spelled as ours
    EXPECT_TRUE(after.contains(QStringLiteral("USER NAME=OUTRO")));
    EXPECT_FALSE(after.filter(QStringLiteral("OPEN MODE")).size());   // absent from the host
    EXPECT_FALSE(after.filter(QStringLiteral("LANGDRIVER")).size());  // empty at the host
    EXPECT_FALSE(after.filter(QStringLiteral("PASSWORD")).size());
    EXPECT_TRUE(after.contains(QStringLiteral("DEFAULT COMPANY=1")));  // never copied
    EXPECT_EQ(after.last(), QStringLiteral("OBJECT MODE=TRUE"));       // added only when given
    EXPECT_FALSE(after.contains(QStringLiteral("LANGUAGE=3")));
}

TEST_F(DBSyncTest, LanguageDefaultsToPortuguese) {
    ui::LanguageDispatcher& dispatcher = *DataModule_Library->siLangDispatcher_Main;
    // The steps run in order on one module: an empty or unparseable value, or no LANGUAGE line at
    // all, gives 1; 7 and 0 keep the 3 set before them; so the row order matters.
    const std::pair<const char*, int> cases[] = {
        {"LANGUAGE=3", 3}, {"LANGUAGE=", 1},  {"LANGUAGE=2", 2}, {"LANGUAGE=abc", 1},
        {"LANGUAGE=3", 3}, {"LANGUAGE=7", 3}, {"LANGUAGE=0", 3}, {"OTHER=1", 1}};
    for (const auto& [line, expected] : cases) {
        dbSync(hostLines({QString::fromLatin1(line)}));
        EXPECT_EQ(dispatcher.activeLanguage(), expected) << line;
    }
}

TEST_F(DBSyncTest, WindowsFollowTheLanguage) {
    // Made before the switch, so it checks that windows already open are retitled, not only new
    // ones.
    auto* before = new TF_FormaPagamentoPDV();
    dbSync(hostLines({QStringLiteral("LANGUAGE=3")}));
    EXPECT_EQ(before->windowTitle(), QStringLiteral("Payment Method"));
    auto* after = new TF_FormaPagamentoPDV();
    EXPECT_EQ(after->windowTitle(), QStringLiteral("Payment Method"));
    dbSync(hostLines({QStringLiteral("LANGUAGE=2")}));
    EXPECT_EQ(after->windowTitle(), QStringLiteral("Forma de Pago"));
    // Host lines without a LANGUAGE line bring back the default, 1.
    dbSync(hostLines());
    EXPECT_EQ(before->windowTitle(), QStringLiteral("Forma de Pagamento"));
    delete before;
    delete after;
}

TEST_F(DBSyncTest, ASecondHandleReleasesTheFirstWithoutClosingIt) {
    dbSync(hostLines());
    EXPECT_EQ(DataModule_Library->Database1->handle(), host_->handle());
    auto second = suite_.connect();
    // Sync with a second session's handle: the module takes it over, and the first connection must
    // still answer a query.
    DataModule_Library->Sincroniza(second->handle(), data::ParameterList(hostLines()));
    EXPECT_EQ(DataModule_Library->Database1->handle(), second->handle());
    EXPECT_EQ(testsupport::queryValue(*host_, "SELECT 1 FROM DUAL"), "1");  // still open
}

TEST_F(DBSyncTest, AForeignHandleFailsAfterTheOtherSteps) {
    sqlite3* foreign = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &foreign), SQLITE_OK);
    // A null-terminated list with only a server name, passed with a handle from a separate
    // in-memory database.
    std::vector<const char*> params{"SERVER NAME=ELSEWHERE", nullptr};
    EXPECT_THROW(plugin::dbSync(foreign, params.data()), std::exception);
    // The server name was applied before the handle was rejected, and the module stays
    // disconnected.
    EXPECT_EQ(connectionParameters().first(), QStringLiteral("SERVER NAME=ELSEWHERE"));
    EXPECT_FALSE(DataModule_Library->Database1->connected());
    sqlite3_close(foreign);
}

TEST_F(DBSyncTest, ExceptionsOfWindowsReachTheErrorDialog) {
    dbSync(hostLines());
    uitest::ModalAnswerer answerer;
    QString shown;
    // F_Erro must be the modal that came up; its memo is read and its button closes it, as a user
    // would.
    answerer.handle([&](QWidget* modal) {
        EXPECT_EQ(modal, F_Erro);
        shown = F_Erro->Memo1->toPlainText();
        F_Erro->SpeedButton1->click();
    });
    ui::guarded(nullptr, [] { throw std::runtime_error("falhou aqui"); });
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(shown, QStringLiteral("falhou aqui"));
    answerer.handle([](QWidget* modal) { modal->close(); });
    // The handler above would close any box; Abort shows none, so the handler stays pending.
    ui::guarded(nullptr, [] { throw platform::Abort(); });
    EXPECT_EQ(answerer.pending(), 1);  // the silent abort shows nothing
}

TEST_F(DBSyncTest, OwnLoginUsesTheParametersAndHidesThePassword) {
    dbSync(hostLines(), false);
    EXPECT_FALSE(DataModule_Library->Database1->connected());
    EXPECT_NO_THROW(plugin::openScreen(false));  // reads the server clock: logs in
    EXPECT_TRUE(DataModule_Library->Database1->connected());
    // Closed, so the binding below has no screen to read again.
    F_FormaPagamentoPDV->close();

    // The same suite with a wrong password: the login must fail with ORA-01017, and the message
    // must not contain the password.
    dbSync({QStringLiteral("SERVER NAME=") + QString::fromStdString(suite_.dir().string()),
            QStringLiteral("USER NAME=NORVA$ADMIN"), QStringLiteral("PASSWORD=segredo-errado")},
           false);
    try {
        plugin::openScreen(false);
        FAIL() << "logged in with a wrong password";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01017"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("segredo-errado"), std::string::npos);
    }
}

}  // namespace
}  // namespace plugintest

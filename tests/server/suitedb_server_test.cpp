// suitedb on a server suite, named by its URI, through the real program.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "apps/statement_cases.h"
#include "apps/suitedb_runner.h"
#include "platform/server/session.h"
#include "server_fixture.h"
#include "suite/suite.h"
#include "suite/value_text.h"
#include "support/suite_fixture.h"

namespace {

using servertest::PgConnection;
using servertest::ServerDatabaseTest;
using suitedbtest::Case;
using suitedbtest::Result;
using suitedbtest::Runner;
using suitedbtest::Step;
using testsupport::kAdminPassword;
using testsupport::TempSuite;

// The test later searches the whole server log for this exact text, so it has to be distinctive
// enough not to turn up there by chance.
constexpr char kUserPassword[] = "senha-nova-do-caixa";

// Turns a std::string into a QString, because Runner takes its arguments as a QStringList.
QString qt(const std::string& text) {
    return QString::fromStdString(text);
}

// Returns an empty string when the file cannot be opened. The SCRAM check below then fails instead
// of the password-absence check passing unnoticed.
std::string readFile(const std::string& path) {
    QFile file(qt(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Each test gets its own Runner on top of the server database that ServerDatabaseTest provides.
class SuitedbOnServerTest : public ServerDatabaseTest {
protected:
    Runner suitedb;
};

// The steps share one server suite and depend on their order. The suite is created, a second
// create is refused, a wrong login is rejected, and then a user is created and changed while
// statement logging is on.
TEST_F(SuitedbOnServerTest, CreateUserAndSqlOnAUriShowingNoPassword) {
    // A successful create prints nothing on stdout, which the next check holds it to.
    const Result created = suitedb.run({"create", qt(uri()), "--demo"});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(created.out, "");
    // The URI's password never shows, not even in the message that names the URI.
    const Result again = suitedb.run({"create", qt(uri() + "&password=segredo-da-uri")});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "a suite database already exists in " + uri() + "&password=***\n");

    // A wrong --password is reported in Oracle's ORA-01017 form on stderr, with nothing on stdout.
    const Result wrong =
        suitedb.run({"sql", qt(uri()), "--password", "errada", "SELECT 1 FROM DUAL"});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.err, "ORA-01017: invalid username/password; logon denied\n");
    EXPECT_EQ(wrong.out, "");

    // The clear password never reaches the server: its log of every statement and parameter
    // holds only the verifier.
    ASSERT_EQ(db->error("ALTER DATABASE " + db->value("SELECT current_database()") +
                        " SET log_statement = 'all'"),
              "");
    // The role name comes from the fixture, so repeated runs do not collide on one fixed name.
    const std::string role = roleName("caixa");
    // --company and --no-insert are read back below through the package getters.
    const Result user = suitedb.run({"user", qt(uri()), qt(role), "--password", kUserPassword,
                                     "--company", "2", "--no-insert", "1"});
    ASSERT_EQ(user.exitCode, 0) << user.err;
    // Logging was switched on just before this command, so every statement and parameter the user
    // command sent is in this log.
    const std::string log = readFile(serverLog());
    EXPECT_NE(log.find("SCRAM-SHA-256$"), std::string::npos);
    EXPECT_EQ(log.find(kUserPassword), std::string::npos);
    // A direct login with the clear password shows that the verifier the server stored matches it.
    PgConnection session(uriAs(role, kUserPassword));
    // inicia_sessao runs before the getters in the same request. The expected row is company 2 and
    // no_insert 1, with no_update empty because it was never set.
    EXPECT_EQ(session.rows("SELECT norva.inicia_sessao(); SELECT norva.pkg_norva__get_empresa(),"
                           " norva.pkg_norva__get_no_insert(), norva.pkg_norva__get_no_update()"),
              (std::vector<testsupport::Row>{{"2", "1", ""}}));
    // An existing user changes without a new password.
    const Result company = suitedb.run({"user", qt(uri()), qt(role), "--company", "3"});
    // Only --company was given here, so no-insert should keep its earlier value of 1. The last
    // query relies on that.
    EXPECT_EQ(company.exitCode, 0) << company.err;

    // With no --user, the URI's own login is used. The output is a header line followed by one
    // line per row.
    const Result count =
        suitedb.run({"sql", qt(uri()), "SELECT COUNT(*) QTDE FROM NORVA_PDV.FORMA_PAGAMENTO"});
    EXPECT_EQ(count.out, "QTDE\n12\n") << count.err;
    const Result asUser =
        suitedb.run({"sql", qt(uri()), "--user", qt(role), "--password", kUserPassword,
                     "SELECT NORVA.PKG_NORVA.GET_EMPRESA EMPRESA,"
                     " NORVA.PKG_NORVA.GET_NO_INSERT I FROM DUAL"});
    // The company now reads 3 from the second user call, and no-insert is still 1.
    EXPECT_EQ(asUser.out, "EMPRESA\tI\n3\t1\n") << asUser.err;
}

// Every table of a demo suite with volume holds the same rows on both backends, and the keys
// the suite hands out next are the same.
TEST_F(SuitedbOnServerTest, CreateGivesTheSameDataAsInAFolder) {
    // Both suites are built from the same argument list, so any difference in their data comes
    // from the backend.
    const QStringList content{"--demo", "--pdvs", "7", "--coupons", "60", "--methods", "6"};
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("suite"));
    const Result embeddedCreated = suitedb.run(QStringList{"create", dir} + content);
    ASSERT_EQ(embeddedCreated.exitCode, 0) << embeddedCreated.err;
    const Result serverCreated = suitedb.run(QStringList{"create", qt(uri())} + content);
    ASSERT_EQ(serverCreated.exitCode, 0) << serverCreated.err;

    // The folder suite is opened as the admin so every table can be read.
    const auto embedded = suite::open(dir.toStdString(), "NORVA$ADMIN", kAdminPassword);
    server::Session::Options options;
    options.uri = uri();
    const auto server = server::Session::open(options);
    // Renders each server row as tab-terminated values through valueText and sorts the lines. This
    // matches the line format built from queryRows below, so row order does not matter.
    const auto rowsOf = [](const server::Result& result) {
        std::vector<std::string> lines;
        for (const auto& row : result.rows) {
            std::string line;
            for (const QVariant& value : row) {
                line += suite::valueText(value) + "\t";
            }
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const server::Result tables = server->executeNative(
        "SELECT table_schema, table_name FROM information_schema.tables"
        " WHERE table_schema LIKE 'norva%' AND table_type = 'BASE TABLE' ORDER BY 1, 2");
    // The lower bound keeps the loop from passing with nothing to compare if the schema filter
    // matched no tables.
    ASSERT_GE(tables.rows.size(), 14u);
    for (const auto& table : tables.rows) {
        // Upper-cased names let the same SELECT run on the folder suite.
        const std::string name = table[0].toString().toUpper().toStdString() + "." +
                                 table[1].toString().toUpper().toStdString();
        // Passwords are the server's to keep.
        const server::Result columns = server->executeNative(
            "SELECT string_agg(upper(column_name), ', ' ORDER BY ordinal_position)"
            " FROM information_schema.columns WHERE table_schema = $1 AND table_name = $2"
            " AND column_name <> 'senha'",
            {table[0], table[1]});
        // The column list comes from the server, minus its password column, and the folder suite
        // is read with the same list.
        const std::string select =
            "SELECT " + columns.rows[0][0].toString().toStdString() + " FROM " + name;
        std::vector<std::string> expected;
        for (const auto& row : testsupport::queryRows(*embedded, select)) {
            std::string line;
            for (const std::string& value : row) {
                line += value + "\t";
            }
            expected.push_back(line);
        }
        std::sort(expected.begin(), expected.end());
        // The table name is printed on failure to show which table differs.
        EXPECT_EQ(rowsOf(server->executeNative(select)), expected) << name;
    }

    // Each side advances its sequence exactly once, so matching values mean both would hand out
    // the same next key.
    EXPECT_EQ(
        suite::valueText(
            server->executeNative("SELECT nextval('norva_pdv.sq_forma_pagamento')").rows[0][0]),
        testsupport::queryValue(*embedded,
                                "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL FROM DUAL"));
    // For each table, one default row goes into both suites. The server returns its new key
    // through RETURNING, and the folder suite's key is read back as the column's maximum.
    for (const char* key : {"NORVA_PDV.ABERTURA.ID_ABERTURA", "NORVA_PDV.CUPOM.ID_CUPOM",
                            "NORVA_PDV.FILA_RECEPCAO_FECHAMENTO.ID_FILA_RECEPCAO_FECHAMENTO"}) {
        const std::string text(key);
        // The split is at the last dot. For example, "NORVA_PDV.CUPOM.ID_CUPOM" gives the table
        // "NORVA_PDV.CUPOM" and the column "ID_CUPOM".
        const std::string table = text.substr(0, text.rfind('.'));
        const std::string column = text.substr(text.rfind('.') + 1);
        const std::string insert = "INSERT INTO " + table + " DEFAULT VALUES";
        // Only the row's effect on the folder suite is needed, so the returned error text is not
        // checked.
        testsupport::executeError(*embedded, insert);
        EXPECT_EQ(
            suite::valueText(server->executeNative(insert + " RETURNING " + column).rows[0][0]),
            testsupport::queryValue(*embedded, "SELECT MAX(" + column + ") FROM " + table))
            << key;
    }
}

// Runs the same test body once for each statement case.
class ServerStatements : public ServerDatabaseTest, public ::testing::WithParamInterface<Case> {};

// Each case runs on a fresh demo suite in a folder and on a server, its steps in order; every
// step prints the same on both.
TEST_P(ServerStatements, PrintAsInAFolder) {
    // A local Runner is used because this fixture has no Runner member.
    const Runner suitedb;
    const TempSuite folder;
    const QString dir = qt(folder.dir().string());
    // The server suite is created with --demo here, while the folder suite comes from TempSuite.
    const Result created = suitedb.run({"create", qt(uri()), "--demo"});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    int number = 0;
    for (const Step& step : GetParam().steps) {
        // Steps are numbered from 1 in failure messages.
        const std::string where = "step " + std::to_string(++number);
        // Step options go before the statement, matching the sql command's argument order.
        const QStringList arguments = step.options + QStringList{qt(step.statement)};
        const Result onServer = suitedb.run(QStringList{"sql", qt(uri())} + arguments);
        const Result inFolder = suitedb.run(QStringList{"sql", dir} + arguments);
        EXPECT_EQ(onServer.exitCode, inFolder.exitCode) << where << ": " << onServer.err;
        // For Order::Any, rows are sorted before comparing, because the two backends may return
        // them in different orders.
        if (step.order == suitedbtest::Order::Any) {
            EXPECT_EQ(suitedbtest::sortedRows(onServer.out), suitedbtest::sortedRows(inFolder.out))
                << where;
        } else {
            EXPECT_EQ(onServer.out, inFolder.out) << where;
        }
        // Error text is compared only for steps expected to fail.
        if (step.fails) {
            EXPECT_EQ(onServer.err, inFolder.err) << where;
        }
    }
}

// Each instance is named after its case, so case names must be unique and valid as gtest test
// names.
INSTANTIATE_TEST_SUITE_P(Library, ServerStatements,
                         ::testing::ValuesIn(suitedbtest::statementCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

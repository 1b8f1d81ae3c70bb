#include "server_fixture.h"

#include <libpq-fe.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>

#include "platform/oracle/function_support.h"
#include "support/program_runner.h"

namespace servertest {
namespace {

std::string resultError(PGconn* conn, PGresult* result, std::string& state,
                        std::string& constraint) {
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
        return {};
    }
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const char* sqlState = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    const char* name = PQresultErrorField(result, PG_DIAG_CONSTRAINT_NAME);
    state = sqlState ? sqlState : "";
    constraint = name ? name : "";
    return primary ? primary : PQerrorMessage(conn);
}

// One database per test, named after it: the server's names are lower-case and short.
std::string databaseName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("t_") + info->test_suite_name() + "_" + info->name();
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                : '_';
    }
    return name.substr(0, 63);
}

// int2, int4, int8, float4, float8, numeric
bool isNumber(Oid type) {
    return type == 20 || type == 21 || type == 23 || type == 700 || type == 701 || type == 1700;
}

testsupport::ProgramResult testServer(const QStringList& arguments) {
    return testsupport::runProgram(QStringLiteral(FORMASPDV_TEST_SERVER), arguments);
}

}  // namespace

PgConnection::PgConnection(const std::string& uri) : conn_(PQconnectdb(uri.c_str())) {
    EXPECT_EQ(PQstatus(conn_), CONNECTION_OK) << PQerrorMessage(conn_);
}

PgConnection::~PgConnection() {
    PQfinish(conn_);
}

std::vector<Row> PgConnection::rows(const std::string& sql) {
    PGresult* result = PQexec(conn_, sql.c_str());
    std::vector<Row> rows;
    const std::string failure = resultError(conn_, result, lastState_, lastConstraint_);
    EXPECT_EQ(failure, "") << sql;
    for (int r = 0; r < PQntuples(result); ++r) {
        Row row;
        for (int c = 0; c < PQnfields(result); ++c) {
            row.emplace_back(PQgetisnull(result, r, c) ? "" : PQgetvalue(result, r, c));
        }
        rows.push_back(std::move(row));
    }
    PQclear(result);
    return rows;
}

std::vector<Row> PgConnection::rows(const std::string& sql,
                                    const std::vector<std::optional<std::string>>& values) {
    std::vector<const char*> texts;
    for (const auto& value : values) {
        texts.push_back(value ? value->c_str() : nullptr);
    }
    PGresult* result = PQexecParams(conn_, sql.c_str(), static_cast<int>(texts.size()), nullptr,
                                    texts.data(), nullptr, nullptr, 0);
    const std::string failure = resultError(conn_, result, lastState_, lastConstraint_);
    EXPECT_EQ(failure, "") << sql;
    std::vector<Row> rows;
    for (int r = 0; r < PQntuples(result); ++r) {
        Row row;
        for (int c = 0; c < PQnfields(result); ++c) {
            const std::string text = PQgetisnull(result, r, c) ? "" : PQgetvalue(result, r, c);
            row.push_back(isNumber(PQftype(result, c)) && !text.empty()
                              ? oracle::functions::numberText(QByteArray(text.c_str()).toDouble())
                              : text);
        }
        rows.push_back(std::move(row));
    }
    PQclear(result);
    return rows;
}

std::string PgConnection::value(const std::string& sql) {
    const std::vector<Row> result = rows(sql);
    EXPECT_EQ(result.size(), 1u) << sql;
    return result.empty() || result[0].empty() ? std::string() : result[0][0];
}

std::string PgConnection::error(const std::string& sql) {
    PGresult* result = PQexec(conn_, sql.c_str());
    std::string message = resultError(conn_, result, lastState_, lastConstraint_);
    PQclear(result);
    return message;
}

void PgConnection::send(const std::string& sql) {
    EXPECT_EQ(PQsendQuery(conn_, sql.c_str()), 1) << PQerrorMessage(conn_);
}

std::string PgConnection::wait() {
    std::string message;
    while (PGresult* result = PQgetResult(conn_)) {
        if (message.empty()) {
            message = resultError(conn_, result, lastState_, lastConstraint_);
        }
        PQclear(result);
    }
    return message;
}

void ServerDatabaseTest::SetUp() {
    if (testServer({QStringLiteral("status")}).exitCode != 0) {
        GTEST_SKIP() << "no PostgreSQL test server is running (scripts/test-server start)";
    }
    name_ = databaseName();
    const testsupport::ProgramResult created =
        testServer({QStringLiteral("uri"), QString::fromStdString(name_)});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    uri_ = created.out.substr(0, created.out.find('\n'));
    db = std::make_unique<PgConnection>(uri_);
}

std::string ServerDatabaseTest::serverLog() const {
    // The socket's folder (host=...) lies in the server's state folder, beside its log.
    const std::string socket = uri_.substr(uri_.find("host=") + 5);
    return socket.substr(0, socket.rfind('/')) + "/server.log";
}

void ServerSuiteTest::SetUp() {
    ServerDatabaseTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const QDir dir(QStringLiteral(FORMASPDV_SERVER_SQL_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << dir.path().toStdString();
    for (const QString& file : files) {
        QFile sql(dir.filePath(file));
        ASSERT_TRUE(sql.open(QIODevice::ReadOnly)) << file.toStdString();
        ASSERT_EQ(db->error(sql.readAll().toStdString()), "") << file.toStdString();
    }
}

std::string ServerDatabaseTest::uriAs(const std::string& role, const std::string& password) const {
    std::string result = uri_;
    const std::string::size_type at = result.find('@');
    result.erase(result.find("://") + 3, at - result.find("://") - 2);
    // Roles and passwords the tests make need no escaping in a URI.
    return result + "&user=" + role + "&password=" + password;
}

std::string ServerDatabaseTest::roleName(const std::string& base) const {
    // User names have Oracle's 30 characters at most: the test's database name goes in hashed.
    std::ostringstream name;
    name << base << '_' << std::hex << (std::hash<std::string>{}(name_)&0xffffffffu);
    std::string text = name.str();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace servertest

/*
 * Tests suitedb's create, sql, user and translate commands by running the program as a separate
 * process, plus the usage errors it must reject. Each test gets a Runner from the fixture, so all
 * its runs share one settings file, and works in a QTemporaryDir or a TempSuite. Each check looks
 * at the exit code (0 on success, 1 on failure with a message on stderr, 2 on a usage error) and
 * at the exact stdout text. On success stdout is a tab-separated header line followed by one line
 * per row.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <regex>

#include "suitedb_runner.h"
#include "support/suite_fixture.h"

namespace {

using suitedbtest::Result;
using suitedbtest::Runner;
using testsupport::TempSuite;

// Converts a std::filesystem path for the Qt argument lists by way of its narrow string form.
QString path(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

class SuitedbTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test gets its own Runner and settings
    // file. A test that deletes that file leaves the others untouched.
    Runner suitedb;
};

TEST_F(SuitedbTest, CreateMakesASuiteAndRefusesASecond) {
    QTemporaryDir temp;
    // A name inside the temporary folder that does not exist yet, so create must make the folder
    // itself.
    const QString dir = temp.filePath(QStringLiteral("nova"));
    const Result created = suitedb.run({"create", dir, "--demo"});
    EXPECT_EQ(created.exitCode, 0) << created.err;
    for (const char* file :
         {"suite.db", "NORVA.db", "NORVA_PDV.db", "NORVA_FIN.db", "NORVA_FIS.db"}) {
        EXPECT_TRUE(QFile::exists(dir + "/" + file)) << file;
    }
    // The settings file's password is the administrator's.
    const Result count =
        suitedb.run({"sql", dir, "SELECT COUNT(*) QTDE FROM NORVA_PDV.FORMA_PAGAMENTO"});
    EXPECT_EQ(count.exitCode, 0) << count.err;
    EXPECT_EQ(count.out, "QTDE\n12\n");

    // A second create is refused even without --demo: exit 1, the folder's path in the message,
    // and nothing on stdout.
    const Result again = suitedb.run({"create", dir});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.err, "a suite database already exists in " + dir.toStdString() + "\n");
    EXPECT_EQ(again.out, "");
}

TEST_F(SuitedbTest, CreateInAFolderThatHoldsOtherFilesKeepsThem) {
    QTemporaryDir temp;
    QFile other(temp.filePath(QStringLiteral("leia-me.txt")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("notas\n");
    other.close();
    const Result created = suitedb.run({"create", temp.path()});
    EXPECT_EQ(created.exitCode, 0) << created.err;
    // Sorting by name makes the listing exact: the five database files are added, the unrelated
    // file stays, and no other entry, hidden ones included, is left in the folder.
    EXPECT_EQ(QDir(temp.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              QStringList({"NORVA.db", "NORVA_FIN.db", "NORVA_FIS.db", "NORVA_PDV.db",
                           "leia-me.txt", "suite.db"}));
    // Even without --demo the new suite holds one user in NORVA.USUARIO.
    const Result count = suitedb.run({"sql", temp.path(), "SELECT COUNT(*) N FROM NORVA.USUARIO"});
    EXPECT_EQ(count.out, "N\n1\n") << count.err;
}

TEST_F(SuitedbTest, AdminPasswordOptionOverridesTheSettings) {
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("s"));
    ASSERT_EQ(suitedb.run({"create", dir, "--admin-password", "outra-senha"}).exitCode, 0);
    // The settings file still holds the tests' default password, so a run without --password is
    // now refused with the ORA-01017 logon error.
    const Result byDefault = suitedb.run({"sql", dir, "SELECT 1 X FROM DUAL"});
    EXPECT_EQ(byDefault.exitCode, 1);
    EXPECT_EQ(byDefault.err, "ORA-01017: invalid username/password; logon denied\n");
    const Result given =
        suitedb.run({"sql", dir, "--password", "outra-senha", "SELECT 1 X FROM DUAL"});
    EXPECT_EQ(given.exitCode, 0) << given.err;
    EXPECT_EQ(given.out, "X\n1\n");
}

TEST_F(SuitedbTest, VolumeIsGeneratedOnTopOfTheDemo) {
    QTemporaryDir temp;
    const QString dir = temp.filePath(QStringLiteral("v"));
    const Result created =
        suitedb.run({"create", dir, "--pdvs", "12", "--coupons", "2400", "--methods", "5"});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    // FORMAS is the 12 demo methods plus the 5 asked for. PENDENTES counts only coupons of PDVs
    // numbered above 1000 that have no closing.
    const Result counts =
        suitedb.run({"sql", dir,
                     "SELECT (SELECT COUNT(*) FROM NORVA_PDV.PDV) PDVS,"
                     " (SELECT COUNT(*) FROM NORVA_PDV.CUPOM) CUPONS,"
                     " (SELECT COUNT(*) FROM NORVA_PDV.FORMA_PAGAMENTO) FORMAS,"
                     " (SELECT COUNT(*) FROM NORVA_PDV.CUPOM WHERE SEQUENCIAL_PDV > 1000"
                     "    AND ID_FECHAMENTO IS NULL) PENDENTES FROM DUAL"});
    ASSERT_EQ(counts.exitCode, 0) << counts.err;
    // 8 demo PDVs and 22 demo coupons; PDVs 1002 and 1008 keep 3 of their 200 coupons pending.
    EXPECT_EQ(counts.out, "PDVS\tCUPONS\tFORMAS\tPENDENTES\n20\t2422\t17\t6\n");
    const Result next =
        suitedb.run({"sql", dir, "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL S FROM DUAL"});
    EXPECT_EQ(next.out, "S\n20\n") << next.err;
}

TEST_F(SuitedbTest, UsageErrorsExitWithTwo) {
    // Each line is a malformed command line. Every one must end with exit code 2 and the usage
    // text on stderr, and a failure reports which line it was.
    const QStringList lines[] = {
        {},
        {"drop"},
        {"create"},
        {"create", "a", "b"},
        {"create", "a", "--pdvs", "muitos"},
        {"create", "a", "--coupons", "10"},
        {"sql", "a"},
        {"sql", "a", "--param", "SEMIGUAL", "SELECT 1 FROM DUAL"},
        {"sql", "a", "--colour", "red", "SELECT 1 FROM DUAL"},
        {"translate"},
        {"translate", "--server", "oracle", "SELECT 1 FROM DUAL"},
        {"user", "a"},
        {"user", "a", "B", "--no-insert", "2"},
    };
    for (const QStringList& line : lines) {
        const Result result = suitedb.run(line);
        EXPECT_EQ(result.exitCode, 2) << line.join(' ').toStdString();
        EXPECT_NE(result.err.find("usage: suitedb"), std::string::npos) << result.err;
    }
}

TEST_F(SuitedbTest, TranslatePrintsTheTextOfEitherBackend) {
    // Without --server the statement becomes a single line with DUAL gone; only that shape is
    // checked, not the exact text.
    const Result single = suitedb.run({"translate", "SELECT NVL(A, 0) X FROM DUAL"});
    EXPECT_EQ(single.exitCode, 0) << single.err;
    EXPECT_EQ(std::count(single.out.begin(), single.out.end(), '\n'), 1) << single.out;
    EXPECT_EQ(single.out.find("DUAL"), std::string::npos) << single.out;

    const Result block =
        suitedb.run({"translate",
                     "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                     "  DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;"});
    EXPECT_EQ(block.exitCode, 0) << block.err;
    // A BEGIN ... END block comes out as one line per statement inside it, in order, with the
    // procedure called through a SELECT and the DELETE given its FROM.
    EXPECT_EQ(block.out,
              "SELECT \"NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA\"()\n"
              "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO\n");

    // The server calls the procedure and numbers the parameters.
    const Result server =
        suitedb.run({"translate", "--server", "postgresql",
                     "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                     "  DELETE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE = :CHAVE;END;"});
    EXPECT_EQ(server.exitCode, 0) << server.err;
    EXPECT_EQ(server.out,
              "CALL NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()\n"
              "DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE CHAVE = $1\n");
    // Compared exactly, including the two spaces before the newline.
    EXPECT_EQ(suitedb.run({"translate", "--server", "sqlite", "SELECT 1 FROM DUAL"}).out,
              "SELECT 1  \n");

    // An unterminated string literal makes translate fail with exit 1, a message on stderr and
    // nothing on stdout.
    const Result failed = suitedb.run({"translate", "SELECT 'sem fim FROM DUAL"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(failed.err.empty());
    EXPECT_EQ(failed.out, "");
}

TEST_F(SuitedbTest, UserCommandSetsPasswordCompanyAndRights) {
    const TempSuite suite;
    const QString dir = path(suite.dir());
    const char* rights =
        "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT, "
        "NVL(norva.pkg_norva.get_NO_UPDATE,0)"
        " NO_UPDATE, NVL(norva.pkg_norva.get_NO_DELETE,0) NO_DELETE from DUAL";
    // Creates the user with password op1, company 2 and the no-delete right set, which the rights
    // query then reads back as 0, 0, 1.
    ASSERT_EQ(suitedb
                  .run({"user", dir, "operador", "--password", "op1", "--company", "2",
                        "--no-delete", "1"})
                  .exitCode,
              0);
    // The user was created as "operador" and logs in here as "OPERADOR" and below as "operador";
    // both runs must succeed.
    const Result asOperator =
        suitedb.run({"sql", dir, "--user", "OPERADOR", "--password", "op1", rights});
    EXPECT_EQ(asOperator.out, "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t1\n") << asOperator.err;
    const Result company = suitedb.run({"sql", dir, "--user", "operador", "--password", "op1",
                                        "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"});
    EXPECT_EQ(company.out, "EMPRESA\n2\n") << company.err;
    // --company given to the sql command takes the place of the user's stored company 2.
    const Result otherCompany =
        suitedb.run({"sql", dir, "--user", "operador", "--password", "op1", "--company", "3",
                     "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual"});
    EXPECT_EQ(otherCompany.out, "EMPRESA\n3\n") << otherCompany.err;

    const Result wrong =
        suitedb.run({"sql", dir, "--user", "operador", "--password", "op2", rights});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_EQ(wrong.err, "ORA-01017: invalid username/password; logon denied\n");
    // The rejected password must not appear in the message.
    EXPECT_EQ(wrong.err.find("op2"), std::string::npos);

    // A new user with no --password is refused with exit 1, not with the usage code 2.
    const Result noPassword = suitedb.run({"user", dir, "NOVATO"});
    EXPECT_EQ(noPassword.exitCode, 1);
    EXPECT_NE(noPassword.err.find("needs a password"), std::string::npos) << noPassword.err;
}

TEST_F(SuitedbTest, FailingStatementPrintsTheDatabaseMessage) {
    const TempSuite suite;
    const Result result =
        suitedb.run({"sql", path(suite.dir()), "SELECT NADA FROM NORVA_PDV.FORMA_PAGAMENTO"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("NADA"), std::string::npos) << result.err;
}

TEST_F(SuitedbTest, SettingsFileIsRequiredWithoutAPassword) {
    const TempSuite suite;
    // The Runner still points SUITEDB_CONFIG at the deleted path, so with no --password the run
    // has no password to use, and its message must name suite.conf.
    QFile::remove(suitedb.settingsFile());
    const Result result = suitedb.run({"sql", path(suite.dir()), "SELECT 1 X FROM DUAL"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("suite.conf"), std::string::npos) << result.err;
}

}  // namespace

// Where the tools take a password from, and how a suite keeps its hashes to its owner.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "suitedb_runner.h"
#include "support/program_runner.h"
#include "support/suite_fixture.h"

namespace {

using suitedbtest::Result;
using suitedbtest::Runner;
using testsupport::TempSuite;

// The query needs no table. sql prints the column header and then the value, so a successful login
// reads "X\n1\n".
constexpr char kSelect[] = "SELECT 1 X FROM DUAL";
// The whole stderr text is compared, including the final newline.
constexpr char kLogonDenied[] = "ORA-01017: invalid username/password; logon denied\n";

QString path(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

std::pair<QString, QString> passwordVariable(const QString& value) {
    return {QStringLiteral("FORMASPDV_PASSWORD"), value};
}

unsigned mode(const QString& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.toLocal8Bit().constData(), &status), 0) << file.toStdString();
    // Only the permission bits are kept: a directory whose mode is 040700 gives 0700. A failed
    // stat is a recorded failure, and the zeroed status then gives 0.
    return status.st_mode & 0777u;
}

class Passwords : public ::testing::Test {
protected:
    // A file in the test's folder holding `text`.
    QString file(const char* name, const QByteArray& text) {
        // The file is created inside temp and goes away with it. QFile closes it on return, which
        // flushes the text before the path is used.
        QFile out(temp.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
        return out.fileName();
    }

    Runner suitedb;
    QTemporaryDir temp;
};

TEST_F(Passwords, SuitedbTakesThemFromAFileOrTheEnvironment) {
    const QString dir = temp.filePath(QStringLiteral("s"));
    // The file holds two lines. The logins below work with "do-arquivo" alone, which shows that
    // only the first line becomes the password.
    const QString passwordFile = file("senha", "do-arquivo\nsegunda linha\n");
    // create takes the administrator password from the file, so the password in the settings no
    // longer logs in.
    ASSERT_EQ(suitedb.run({"create", dir, "--password-file", passwordFile}).exitCode, 0);

    // The settings' password is not the administrator's now.
    EXPECT_EQ(suitedb.run({"sql", dir, kSelect}).err, kLogonDenied);
    const Result fromFile = suitedb.run({"sql", dir, "--password-file", passwordFile, kSelect});
    EXPECT_EQ(fromFile.out, "X\n1\n") << fromFile.err;
    // The variable with the same text logs in just as the file did.
    const Result fromEnvironment =
        suitedb.run({"sql", dir, kSelect}, {passwordVariable("do-arquivo")});
    EXPECT_EQ(fromEnvironment.out, "X\n1\n") << fromEnvironment.err;
    // The command line comes first.
    EXPECT_EQ(
        suitedb.run({"sql", dir, "--password", "outra", kSelect}, {passwordVariable("do-arquivo")})
            .err,
        kLogonDenied);
}

TEST_F(Passwords, EmptyBlankOrUnreadableOnesAreRefused) {
    const TempSuite suite;
    // The file holds only a space, a tab and a newline, which counts as blank.
    const QString blankFile = file("branco", " \t\n");
    const QString missingFile = temp.filePath(QStringLiteral("nenhum"));
    // newDir is never created, and the last check requires that none of the failed create cases
    // made it.
    const QString newDir = temp.filePath(QStringLiteral("nova"));
    struct Case {
        QStringList arguments;
        QString variable;  // FORMASPDV_PASSWORD when not null
        std::string message;
    };
    const std::string blank = " is empty or blank\n";
    const Case cases[] = {
        {{"create", newDir, "--admin-password", "  "},
         {},
         "the password from the command line" + blank},
        {{"create", newDir, "--password-file", blankFile},
         {},
         "the password from " + blankFile.toStdString() + blank},
        {{"create", newDir}, QStringLiteral(""), "the password from FORMASPDV_PASSWORD" + blank},
        {{"sql", path(suite.dir()), "--password", "", kSelect},
         {},
         "the password from the command line" + blank},
        {{"sql", path(suite.dir()), kSelect},
         QStringLiteral(" "),
         "the password from FORMASPDV_PASSWORD" + blank},
        {{"sql", path(suite.dir()), "--password-file", missingFile, kSelect},
         {},
         "cannot read the password file " + missingFile.toStdString() +
             ": No such file or directory\n"},
        {{"user", path(suite.dir()), "NOVO", "--password", "\t"},
         {},
         "the password from the command line" + blank},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QString, QString>> environment;
        // A null QString leaves the variable unset, while an empty one, QStringLiteral(""), still
        // sets it; that is how the empty-variable case is made.
        if (!c.variable.isNull()) {
            environment.push_back(passwordVariable(c.variable));
        }
        const Result result = suitedb.run(c.arguments, environment);
        // Each case must end with exit code 1 and exactly its message. The message names the
        // source the password came from.
        EXPECT_EQ(result.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, c.message) << c.arguments.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(newDir));
}

// The variable is most often the password a shell logs in with: it gives a new user its
// password, and never replaces an existing user's.
TEST_F(Passwords, TheEnvironmentSetsOnlyANewUsersPassword) {
    const TempSuite suite;
    const QString dir = path(suite.dir());
    ASSERT_EQ(suitedb.run({"user", dir, "novo"}, {passwordVariable("primeira")}).exitCode, 0);
    // The second run touches the existing user and carries another password in the variable. The
    // login with the first password below proves that it was not replaced.
    ASSERT_EQ(
        suitedb.run({"user", dir, "novo", "--company", "2"}, {passwordVariable("outra")}).exitCode,
        0);
    const Result login =
        suitedb.run({"sql", dir, "--user", "NOVO", kSelect}, {passwordVariable("primeira")});
    EXPECT_EQ(login.out, "X\n1\n") << login.err;
}

// On a terminal a password not given is asked for, and what is typed is not shown.
TEST_F(Passwords, ANewUsersPasswordIsAskedOnTheTerminalWithoutEcho) {
    const TempSuite suite;
    const QString dir = path(suite.dir());
    QProcess terminal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is removed, so the terminal is the only password source left. Merged channels
    // put the prompt and any echo in one stream.
    environment.remove(QStringLiteral("FORMASPDV_PASSWORD"));
    terminal.setProcessEnvironment(environment);
    terminal.setProcessChannelMode(QProcess::MergedChannels);
    // script(1) runs the command on a terminal of its own and passes our input to it.
    terminal.start(
        QStringLiteral("script"),
        {QStringLiteral("-qfec"),
         "'" + testsupport::programPath("SUITEDB", SUITEDB_PATH) + "' user '" + dir + "' DIGITADO",
         QStringLiteral("/dev/null")});
    QByteArray shown;
    // Output is read until the prompt appears, or until 30 s pass with nothing new.
    while (!shown.contains("Password of the new user DIGITADO: ") &&
           terminal.waitForReadyRead(30000)) {
        shown += terminal.readAll();
    }
    ASSERT_TRUE(shown.contains("Password of the new user DIGITADO: ")) << shown.toStdString();
    terminal.write("segredo-digitado\n");
    ASSERT_TRUE(terminal.waitForFinished(30000));
    shown += terminal.readAll();
    EXPECT_EQ(terminal.exitCode(), 0) << shown.toStdString();
    // With no echo, the typed secret appears nowhere in the captured terminal output.
    EXPECT_FALSE(shown.contains("segredo-digitado")) << shown.toStdString();

    const Result login = suitedb.run({"sql", dir, "--user", "DIGITADO", kSelect},
                                     {passwordVariable("segredo-digitado")});
    EXPECT_EQ(login.out, "X\n1\n") << login.err;
}

TEST_F(Passwords, ASuiteIsItsOwnersOnly) {
    const QString dir = temp.filePath(QStringLiteral("privada"));
    ASSERT_EQ(suitedb.run({"create", dir}).exitCode, 0);
    // The folder must be 0700 and each database file 0600, so only the owner can read or write
    // them.
    EXPECT_EQ(mode(dir), 0700u);
    for (const char* name :
         {"suite.db", "NORVA.db", "NORVA_PDV.db", "NORVA_FIN.db", "NORVA_FIS.db"}) {
        EXPECT_EQ(mode(dir + "/" + name), 0600u) << name;
    }
}

TEST_F(Passwords, TheSettingsAreInstalledForTheirOwnerOnly) {
    const QString prefix = temp.filePath(QStringLiteral("instalacao"));
    // cmake --install copies the build into a temporary prefix; both installed settings files must
    // then have mode 0600.
    const testsupport::ProgramResult installed = testsupport::runProgram(
        QStringLiteral(CMAKE_COMMAND_PATH), {QStringLiteral("--install"), QStringLiteral(BUILD_DIR),
                                             QStringLiteral("--prefix"), prefix});
    ASSERT_EQ(installed.exitCode, 0) << installed.err;
    for (const char* name : {"suite.conf", "formaspdv.conf"}) {
        EXPECT_EQ(mode(prefix + "/share/formaspdv/" + name), 0600u) << name;
    }
}

testsupport::ProgramResult runHost(const QStringList& arguments,
                                   std::vector<std::pair<QString, QString>> environment) {
    // The environment is taken by value so the offscreen platform can be added without changing
    // the caller's list. offscreen lets the host's Qt GUI start without a display.
    environment.emplace_back(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return testsupport::runProgram(testsupport::programPath("TREMONTE_HOST", TREMONTE_HOST_PATH),
                                   arguments, environment);
}

// Given no password, the host would ask in a dialog: each case ends at once instead, with the
// message of the password it was given.
TEST_F(Passwords, TheHostTakesThemFromAFileOrTheEnvironment) {
    const TempSuite suite;
    const QStringList login{QStringLiteral("--suite"), path(suite.dir()), QStringLiteral("--user"),
                            QStringLiteral("NORVA$ADMIN")};
    const QString wrongFile = file("errada", "senha-errada\n");
    struct Case {
        QStringList extra;
        QString variable;
        std::string message;
    };
    // The first two cases pass a wrong password, from a file and from the variable, and expect the
    // database's logon error; the third passes a blank variable.
    const Case cases[] = {
        {{QStringLiteral("--password-file"), wrongFile}, {}, "ORA-01017"},
        {{}, QStringLiteral("senha-errada"), "ORA-01017"},
        {{}, QStringLiteral(" "), "the password from FORMASPDV_PASSWORD is empty or blank"},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QString, QString>> environment;
        if (!c.variable.isNull()) {
            environment.push_back(passwordVariable(c.variable));
        }
        const testsupport::ProgramResult outcome = runHost(login + c.extra, environment);
        EXPECT_EQ(outcome.exitCode, 1) << c.message;
        EXPECT_NE(outcome.err.find(c.message), std::string::npos) << outcome.err;
        // The wrong password itself must never appear in the host's error output.
        EXPECT_EQ(outcome.err.find("senha-errada"), std::string::npos) << outcome.err;
    }
}

}  // namespace

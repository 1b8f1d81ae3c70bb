// suitedb: creates suite databases, runs Oracle-dialect statements on them and manages users.

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "commands.h"

namespace {

// Printed after every usage error and when no command is given.
constexpr char kUsage[] =
    "usage: suitedb create DIR [--demo] [--pdvs N] [--coupons N] [--methods N]"
    " [--admin-password P | --password-file FILE]\n"
    "       suitedb sql DIR [--user U] [--password P | --password-file FILE] [--company N]"
    " [--param NAME=VALUE]... STATEMENT\n"
    "       suitedb translate [--server sqlite|postgresql] STATEMENT\n"
    "       suitedb user DIR NAME [--password P | --password-file FILE] [--company N]"
    " [--no-insert 0|1] [--no-update 0|1] [--no-delete 0|1]\n"
    "DIR is a suite's folder, or a postgresql:// URI for a suite on a server (create and user\n"
    "connect as the URI's user).\n"
    "A password not on the command line comes from FORMASPDV_PASSWORD (for user: a new user's\n"
    "only), else from the settings (create, sql), else is asked for on the terminal.\n";

// Dispatches by command name, and every command gets the arguments after its name.
int run(const std::string& command, const std::vector<std::string>& args) {
    if (command == "create") {
        return suitedb::createCommand(args);
    }
    if (command == "sql") {
        return suitedb::sqlCommand(args);
    }
    if (command == "translate") {
        return suitedb::translateCommand(args);
    }
    if (command == "user") {
        return suitedb::userCommand(args);
    }
    throw suitedb::UsageError("unknown command \"" + command + "\"");
}

}  // namespace

int main(int argc, char* argv[]) {
    // Past a file-size limit a write fails (EFBIG) and is reported like any other, instead of the
    // signal ending the program mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    // With no command name, main prints the usage and exits with code 2, as for any unreadable
    // command line.
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    // The exit code is the command's own result, 2 for a command line that cannot be read, and 1
    // for any other exception.
    try {
        // argv[1] is the command, and argv + 2 onward become its arguments.
        return run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const suitedb::UsageError& e) {
        std::cerr << "suitedb: " << e.what() << '\n' << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}

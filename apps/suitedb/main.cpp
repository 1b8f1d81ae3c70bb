// suitedb: creates suite databases, runs Oracle-dialect statements on them and manages users.

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "arguments.h"
#include "commands.h"

namespace {

constexpr char kUsage[] =
    "usage: suitedb create DIR [--demo] [--pdvs N] [--coupons N] [--methods N]"
    " [--admin-password P]\n"
    "       suitedb sql DIR [--user U] [--password P] [--company N] [--param NAME=VALUE]..."
    " STATEMENT\n"
    "       suitedb translate STATEMENT\n"
    "       suitedb user DIR NAME [--password P] [--company N] [--no-insert 0|1]"
    " [--no-update 0|1] [--no-delete 0|1]\n";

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
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        return run(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    } catch (const suitedb::UsageError& e) {
        std::cerr << "suitedb: " << e.what() << '\n' << kUsage;
        return 2;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}

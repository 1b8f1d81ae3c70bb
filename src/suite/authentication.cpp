#include "authentication.h"

#include "password.h"
#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"
#include "platform/oracle/nativestatement.h"

namespace suite {
namespace {

constexpr char kLogonDenied[] = "ORA-01017: invalid username/password; logon denied";

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A login that proved the password replaces an older kind of hash by today's. A suite that
// cannot be written now (read-only, busy) keeps the old one until a later login: no reason to
// refuse this one.
void upgradeHash(sqlite3* db, const std::string& name, const std::string& password,
                 const std::string& stored) {
    try {
        oracle::NativeStatement update(
            db, "UPDATE NORVA.USUARIO SET SENHA = ? WHERE NOME_USUARIO = ? AND SENHA = ?");
        update.bind(1, hashPassword(password)).bind(2, name).bind(3, stored).run();
    } catch (const std::exception&) {
    }
}

}  // namespace

std::string userName(std::string_view name) {
    return oracle::upperAscii(trimmed(name));
}

std::optional<double> authenticate(sqlite3* db, const std::string& user,
                                   const std::string& password) {
    const std::string name = userName(user);
    std::string stored;
    std::optional<double> company;
    {
        oracle::NativeStatement query(db,
                                      "SELECT SENHA, CODIGO_EMPRESA FROM NORVA.USUARIO"
                                      " WHERE NOME_USUARIO = ?");
        query.bind(1, name);
        if (!query.step()) {
            spendVerificationTime(password);
            throw oracle::Error(kLogonDenied);
        }
        stored = query.text(0);
        if (!query.isNull(1)) {
            company = query.real(1);
        }
    }
    if (!verifyPassword(password, stored)) {
        throw oracle::Error(kLogonDenied);
    }
    if (needsRehash(stored)) {
        upgradeHash(db, name, password, stored);
    }
    return company;
}

}  // namespace suite

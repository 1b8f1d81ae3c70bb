/*
 * Logs users in and maintains their rows in NORVA.USUARIO and their rights rows in
 * NORVA.USUARIO_PROGRAMA. Every entry point folds the name through userName (trimmed, upper-case
 * ASCII) before it touches the tables, so " ana " and "ANA" are the same user. authenticate reads
 * the stored hash and the start company, verifies the password, and may rewrite the hash in a
 * newer form. applyUserChange creates or updates one user. Only the fields set in the UserChange
 * are written, with the rights kept for kPaymentMethodProgram alone.
 */
#include "users.h"

#include "password.h"
#include "platform/oracle/error.h"
#include "platform/oracle/lexer.h"
#include "platform/oracle/nativestatement.h"
#include "schema.h"

namespace suite {
namespace {

constexpr char kLogonDenied[] = "ORA-01017: invalid username/password; logon denied";

// Strips space, tab, CR and LF at both ends. For example, "  ana\n" becomes "ana", and a string of
// blanks only becomes empty.
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// An empty optional leaves the column as it is. The column name is pasted into the SQL, so it is
// one of the fixed literals passed by applyUserChange.
void setRight(sqlite3* db, const std::string& user, const char* column, std::optional<int> value) {
    if (!value) {
        return;
    }
    oracle::NativeStatement update(db, std::string("UPDATE NORVA.USUARIO_PROGRAMA SET ") + column +
                                           " = ? WHERE NOME_USUARIO = ? AND NUMERO_PROGRAMA = ?");
    update.bind(1, *value).bind(2, user).bind(3, kPaymentMethodProgram).run();
}

// A login that proved the password replaces an older kind of hash by today's. A suite that
// cannot be written now (read-only, busy) keeps the old one until a later login: no reason to
// refuse this one.
void upgradeHash(sqlite3* db, const std::string& name, const std::string& password,
                 const std::string& stored) {
    try {
        oracle::NativeStatement update(
            db, "UPDATE NORVA.USUARIO SET SENHA = ? WHERE NOME_USUARIO = ? AND SENHA = ?");
        // Matching SENHA against the hash just verified means a password changed in between is not
        // overwritten. In that case the update touches no row.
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
        // The braces end this query before upgradeHash writes to the same table.
        oracle::NativeStatement query(db,
                                      "SELECT SENHA, CODIGO_EMPRESA FROM NORVA.USUARIO"
                                      " WHERE NOME_USUARIO = ?");
        query.bind(1, name);
        if (!query.step()) {
            // An unknown user still spends the verification time and gets the same message as a
            // wrong password, so the two cases cannot be told apart.
            spendVerificationTime(password);
            throw oracle::Error(kLogonDenied);
        }
        stored = query.text(0);
        if (!query.isNull(1)) {
            // A NULL CODIGO_EMPRESA gives an empty optional rather than 0.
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

void requireUsablePassword(std::string_view password) {
    if (trimmed(password).empty()) {
        throw oracle::Error("a password may not be empty or blank");
    }
}

void applyUserChange(sqlite3* db, const std::string& user, const UserChange& change) {
    const std::string name = userName(user);
    // A name of blanks only becomes empty after userName.
    if (name.empty()) {
        throw oracle::Error("a user needs a name");
    }
    if (change.password) {
        // The password is checked before any write, so a blank password changes nothing at all.
        requireUsablePassword(*change.password);
    }
    oracle::NativeStatement exists(db, "SELECT 1 FROM NORVA.USUARIO WHERE NOME_USUARIO = ?");
    exists.bind(1, name);
    if (!exists.step()) {
        // A missing user without a password is rejected before anything is written. A new user is
        // inserted with name and hash only, and the company and rights below are applied on top.
        if (!change.password) {
            throw oracle::Error("user " + name + " does not exist; a new user needs a password");
        }
        oracle::NativeStatement insert(
            db, "INSERT INTO NORVA.USUARIO (NOME_USUARIO, SENHA) VALUES (?, ?)");
        insert.bind(1, name).bind(2, hashPassword(*change.password)).run();
    } else if (change.password) {
        oracle::NativeStatement update(db,
                                       "UPDATE NORVA.USUARIO SET SENHA = ? WHERE NOME_USUARIO = ?");
        update.bind(1, hashPassword(*change.password)).bind(2, name).run();
    }
    if (change.company) {
        oracle::NativeStatement update(
            db, "UPDATE NORVA.USUARIO SET CODIGO_EMPRESA = ? WHERE NOME_USUARIO = ?");
        update.bind(1, *change.company).bind(2, name).run();
    }
    // The rights row is added only when at least one right is given. INSERT OR IGNORE keeps an
    // existing row, and then only the rights that are set are overwritten.
    if (change.noInsert || change.noUpdate || change.noDelete) {
        oracle::NativeStatement insert(db,
                                       "INSERT OR IGNORE INTO NORVA.USUARIO_PROGRAMA"
                                       " (NOME_USUARIO, NUMERO_PROGRAMA) VALUES (?, ?)");
        insert.bind(1, name).bind(2, kPaymentMethodProgram).run();
        setRight(db, name, "NO_INSERT", change.noInsert);
        setRight(db, name, "NO_UPDATE", change.noUpdate);
        setRight(db, name, "NO_DELETE", change.noDelete);
    }
}

}  // namespace suite

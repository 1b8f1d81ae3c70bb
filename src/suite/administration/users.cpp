/*
 * Administers users of an embedded suite directly in the NORVA tables. applyUserChange folds the
 * name and creates the USUARIO row when it is missing, which requires a password; the password is
 * stored as hashPassword's result. It then updates the password and company when they are given.
 * When any right is given, it makes sure a USUARIO_PROGRAMA row exists for kPaymentMethodProgram
 * and sets each right that was given.
 */
#include "users.h"

#include "platform/oracle/error.h"
#include "platform/oracle/nativestatement.h"
#include "suite/authentication.h"
#include "suite/packages.h"
#include "suite/password.h"

namespace suite {
namespace {

void setRight(sqlite3* db, const std::string& user, const char* column, std::optional<int> value) {
    // A right not present in the change leaves its column untouched.
    if (!value) {
        return;
    }
    // The column name is spliced into the SQL; it comes only from the three fixed names passed by
    // applyUserChange.
    oracle::NativeStatement update(db, std::string("UPDATE NORVA.USUARIO_PROGRAMA SET ") + column +
                                           " = ? WHERE NOME_USUARIO = ? AND NUMERO_PROGRAMA = ?");
    update.bind(1, *value).bind(2, user).bind(3, kPaymentMethodProgram).run();
}

}  // namespace

void requireUsablePassword(std::string_view password) {
    // find_first_not_of returns npos both for an empty string and for one made only of space, tab,
    // CR or LF, so " \t" is rejected.
    if (password.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        throw oracle::Error("a password may not be empty or blank");
    }
}

void applyUserChange(sqlite3* db, const std::string& user, const UserChange& change) {
    const std::string name = userName(user);
    if (name.empty()) {
        throw oracle::Error("a user needs a name");
    }
    if (change.password) {
        // The password is checked before anything is written, so a bad password changes nothing.
        requireUsablePassword(*change.password);
    }
    oracle::NativeStatement exists(db, "SELECT 1 FROM NORVA.USUARIO WHERE NOME_USUARIO = ?");
    exists.bind(1, name);
    // step() returning false means no row matched: the user is missing.
    if (!exists.step()) {
        if (!change.password) {
            // A missing user without a password throws before any insert.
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
    // The company is set for new and for existing users alike.
    if (change.company) {
        oracle::NativeStatement update(
            db, "UPDATE NORVA.USUARIO SET CODIGO_EMPRESA = ? WHERE NOME_USUARIO = ?");
        update.bind(1, *change.company).bind(2, name).run();
    }
    if (change.noInsert || change.noUpdate || change.noDelete) {
        // OR IGNORE skips the insert on a constraint conflict instead of failing. The updates that
        // follow act on whatever row matches.
        oracle::NativeStatement insert(db,
                                       "INSERT OR IGNORE INTO NORVA.USUARIO_PROGRAMA"
                                       " (NOME_USUARIO, NUMERO_PROGRAMA) VALUES (?, ?)");
        insert.bind(1, name).bind(2, kPaymentMethodProgram).run();
        // Each right is written only when given: noInsert alone leaves NO_UPDATE and NO_DELETE as
        // they were.
        setRight(db, name, "NO_INSERT", change.noInsert);
        setRight(db, name, "NO_UPDATE", change.noUpdate);
        setRight(db, name, "NO_DELETE", change.noDelete);
    }
}

}  // namespace suite

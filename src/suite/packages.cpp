/*
 * Implements, as SQLite functions on one connection, the server packages that translated SQL and
 * the schema's triggers call. Session values live in the one-row table temp.ORA_SESSION, which
 * registerPackages creates and setSession fills, and GET_EMPRESA and the GET_NO_* rights read it.
 * CONTABILIZA_FORMA_PAGAMENTO queues accounting problems in a per-connection list and fails the
 * write; GRAVA_INCONSISTENCIA writes the list and ZERA_INCONSISTENCIA empties it.
 */
#include "packages.h"

#include <sqlite3.h>

#include <QDateTime>
#include <memory>
#include <string>
#include <vector>

#include "platform/oracle/date_text.h"
#include "platform/oracle/error.h"
#include "platform/oracle/function_support.h"
#include "platform/oracle/native_sql.h"
#include "platform/oracle/nativestatement.h"

namespace suite {
namespace {

// One accounting problem found while a write was being booked online, kept until
// PKG_INCONSISTENCIA_CONTABIL records it: the failed write itself is undone.
struct Inconsistency {
    // Empty when neither the suite's companies nor the session name one; written as a NULL
    // CODIGO_EMPRESA.
    std::optional<double> company;
    std::string date;
    double key = 0;
    std::string document;
    std::string description;
};

// Shared by every function registered in one registerPackages call, so what one function queues
// another can write or clear.
struct PackageState {
    std::vector<Inconsistency> pending;
};

using SharedState = std::shared_ptr<PackageState>;

// Each function's user data is its own heap copy of the shared pointer; two dereferences reach the
// common PackageState.
PackageState& state(sqlite3_context* context) {
    return **static_cast<SharedState*>(sqlite3_user_data(context));
}

sqlite3* database(sqlite3_context* context) {
    return sqlite3_context_db_handle(context);
}

// Gives the first column of the first row, or SQL NULL when the query returns no rows; later rows
// are ignored.
void resultOfQuery(sqlite3_context* context, const char* sql) {
    oracle::NativeStatement query(database(context), sql);
    if (query.step()) {
        sqlite3_result_value(context, query.value(0));
    } else {
        sqlite3_result_null(context);
    }
}

// Reads the argument as a double whatever its SQL type, then formats it as the oracle layer
// formats numbers.
std::string numberText(sqlite3_value* value) {
    return oracle::functions::numberText(sqlite3_value_double(value));
}

void getEmpresa(sqlite3_context* context, int, sqlite3_value**) {
    resultOfQuery(context, "SELECT CODIGO_EMPRESA FROM temp.ORA_SESSION");
}

// Column names the USUARIO_PROGRAMA flag to read for the session's user and program; the result is
// NULL when the user has no row for that program.
template <const char* Column>
void getRight(sqlite3_context* context, int, sqlite3_value**) {
    const std::string sql = std::string("SELECT UP.") + Column +
                            " FROM temp.ORA_SESSION S"
                            " JOIN NORVA.USUARIO_PROGRAMA UP"
                            "   ON UP.NOME_USUARIO = S.USUARIO"
                            "  AND UP.NUMERO_PROGRAMA = S.PROGRAMA";
    resultOfQuery(context, sql.c_str());
}

// String literals cannot be template arguments, so each column name is a named constant array.
constexpr char kNoInsert[] = "NO_INSERT";
constexpr char kNoUpdate[] = "NO_UPDATE";
constexpr char kNoDelete[] = "NO_DELETE";

// Maps a raw error text to the suite's message. The first NORVA.MENSAGEM_ERRO pattern, in
// ID_MENSAGEM_ERRO order, that globs the text gives its MENSAGEM. With no match the text comes
// back unchanged, and NULL gives NULL.
void mensagemErro(sqlite3_context* context, int, sqlite3_value** argv) {
    const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    if (!raw) {
        sqlite3_result_null(context);
        return;
    }
    oracle::NativeStatement patterns(database(context),
                                     "SELECT PADRAO, MENSAGEM FROM NORVA.MENSAGEM_ERRO"
                                     " ORDER BY ID_MENSAGEM_ERRO");
    while (patterns.step()) {
        if (sqlite3_strglob(patterns.text(0).c_str(), raw) == 0) {
            const std::string message = patterns.text(1);
            sqlite3_result_text(context, message.c_str(), static_cast<int>(message.size()),
                                SQLITE_TRANSIENT);
            return;
        }
    }
    sqlite3_result_value(context, argv[0]);
}

// Writes every pending inconsistency, in queued order, rebinding one prepared insert per row; the
// list itself is left for ZERA_INCONSISTENCIA to clear.
void gravaInconsistencia(sqlite3_context* context, int, sqlite3_value**) {
    oracle::NativeStatement insert(
        database(context),
        "INSERT INTO NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"
        " (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)"
        " VALUES (?, ?, ?, 'FORMA DE PAGAMENTO PDV', ?, ?)");
    for (const Inconsistency& row : state(context).pending) {
        if (row.company) {
            insert.bind(1, *row.company);
        } else {
            insert.bindNull(1);
        }
        insert.bind(2, row.date).bind(3, row.key).bind(4, row.document);
        insert.bind(5, row.description).run();
    }
    sqlite3_result_null(context);
}

void zeraInconsistencia(sqlite3_context* context, int, sqlite3_value**) {
    state(context).pending.clear();
    sqlite3_result_null(context);
}

// A NULL key has no parent to check; otherwise a missing parent row throws ORA-02291 with the
// constraint's name.
void requireParent(sqlite3* db, sqlite3_value* value, const char* sql, const char* constraint) {
    if (sqlite3_value_type(value) == SQLITE_NULL) {
        return;
    }
    oracle::NativeStatement parent(db, sql);
    parent.bind(1, sqlite3_value_double(value));
    if (!parent.step()) {
        throw oracle::Error(std::string("ORA-02291: integrity constraint (") + constraint +
                            ") violated - parent key not found");
    }
}

// The foreign keys of FORMA_PAGAMENTO, which SQLite cannot declare across attached files.
void verificaReferencias(sqlite3_context* context, int, sqlite3_value** argv) {
    // argv[0], argv[1] and argv[2] are checked against ESPECIE_COBRANCA, TIPO_BAIXA and
    // HISTORICO_BANCARIO in that order; the first missing parent throws and the rest go unchecked.
    sqlite3* db = database(context);
    requireParent(db, argv[0],
                  "SELECT 1 FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = ?",
                  "NORVA_PDV.FK_FORMA_PAGAMENTO_ESPECIE");
    requireParent(db, argv[1], "SELECT 1 FROM NORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = ?",
                  "NORVA_PDV.FK_FORMA_PAGAMENTO_TIPO_BAIXA");
    requireParent(db, argv[2],
                  "SELECT 1 FROM NORVA_FIN.HISTORICO_BANCARIO"
                  " WHERE CODIGO_HISTORICO_BANCARIO = ?",
                  "NORVA_PDV.FK_FORMA_PAGAMENTO_HISTORICO");
    sqlite3_result_null(context);
}

// Gives every company of NORVA_FIS.EMPRESA in code order. With none, it gives the session's
// company alone, or a single empty entry so that one row is still queued. Example: companies 3 and
// 1 give {1, 3}; an empty table and a NULL session company give {nullopt}.
std::vector<std::optional<double>> companiesToBook(sqlite3* db) {
    std::vector<std::optional<double>> companies;
    oracle::NativeStatement query(db, "SELECT CODIGO_EMPRESA FROM NORVA_FIS.EMPRESA ORDER BY 1");
    while (query.step()) {
        companies.emplace_back(sqlite3_value_double(query.value(0)));
    }
    if (companies.empty()) {
        oracle::NativeStatement session(db, "SELECT CODIGO_EMPRESA FROM temp.ORA_SESSION");
        if (session.step() && !session.isNull(0)) {
            companies.emplace_back(sqlite3_value_double(session.value(0)));
        } else {
            companies.emplace_back(std::nullopt);
        }
    }
    return companies;
}

// Online accounting books a payment method's receipts on its bank history's account in every
// company; a history booked online without an account fails the write, marked CTB_ONLINE.
void contabilizaFormaPagamento(sqlite3_context* context, int, sqlite3_value** argv) {
    // NULL is the result whenever nothing is wrong; only the failing case at the end replaces it
    // with an error.
    sqlite3_result_null(context);
    if (sqlite3_value_type(argv[2]) == SQLITE_NULL) {
        return;
    }
    sqlite3* db = database(context);
    // Matches only an online history whose account is NULL or empty text; any other history, or an
    // unknown code, returns without error.
    oracle::NativeStatement history(db,
                                    "SELECT DESCRICAO FROM NORVA_FIN.HISTORICO_BANCARIO"
                                    " WHERE CODIGO_HISTORICO_BANCARIO = ?"
                                    "   AND CONTABILIZA_ONLINE = 1"
                                    "   AND (CODIGO_CONTA_CONTABIL IS NULL"
                                    "        OR CODIGO_CONTA_CONTABIL = '')");
    history.bind(1, sqlite3_value_double(argv[2]));
    if (!history.step()) {
        return;
    }
    const std::string historyText = numberText(argv[2]) + " - " + history.text(0);
    const std::string code = numberText(argv[1]);
    const std::string now = QDateTime::currentDateTime()
                                .toString(QLatin1String(oracle::functions::kDateTimeFormat))
                                .toStdString();
    // Queues one pending row per company. Example: companies 1 and 2 queue two rows whose
    // descriptions end "na Empresa 1." and "na Empresa 2."; the empty entry adds no company
    // clause.
    for (const std::optional<double>& company : companiesToBook(db)) {
        Inconsistency row;
        row.company = company;
        row.date = now;
        row.key = sqlite3_value_double(argv[0]);
        row.document = code;
        row.description = "Histórico Bancário " + historyText +
                          " sem Conta Contábil para a contabilização on-line da Forma de "
                          "Pagamento " +
                          code;
        if (company) {
            row.description += " na Empresa " + std::to_string(static_cast<long long>(*company));
        }
        row.description += ".";
        state(context).pending.push_back(std::move(row));
    }
    const std::string message =
        "ORA-20100: CTB_ONLINE - Inconsistências na contabilização on-line da Forma de "
        "Pagamento " +
        code + ": Histórico Bancário " + historyText + " sem Conta Contábil.";
    // The -1 lets SQLite read the message up to its terminator. The error fails the calling
    // statement, while the queued rows stay for GRAVA_INCONSISTENCIA.
    sqlite3_result_error(context, message.c_str(), -1);
}

using oracle::functions::guarded;
using oracle::functions::Purity;

// One registration: the upper-case three-part name, the exact argument count, the body and its
// purity.
struct Function {
    const char* name;
    int arguments;
    oracle::functions::Implementation body;
    Purity purity;
};

constexpr Function kFunctions[] = {
    {"NORVA.PKG_NORVA.GET_EMPRESA", 0, guarded<getEmpresa>, Purity::Volatile},
    {"NORVA.PKG_NORVA.GET_NO_INSERT", 0, guarded<getRight<kNoInsert>>, Purity::Volatile},
    {"NORVA.PKG_NORVA.GET_NO_UPDATE", 0, guarded<getRight<kNoUpdate>>, Purity::Volatile},
    {"NORVA.PKG_NORVA.GET_NO_DELETE", 0, guarded<getRight<kNoDelete>>, Purity::Volatile},
    {"NORVA.PKG_ERRO.MENSAGEM_ERRO", 1, guarded<mensagemErro>, Purity::Volatile},
    {"NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, guarded<gravaInconsistencia>,
     Purity::Volatile},
    {"NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, guarded<zeraInconsistencia>,
     Purity::Volatile},
    {"NORVA_PDV.PKG_FORMA_PAGAMENTO.VERIFICA_REFERENCIAS", 3, guarded<verificaReferencias>,
     Purity::Trigger},
    {"NORVA_FIS.PKG_CONTABILIZACAO_ONLINE.CONTABILIZA_FORMA_PAGAMENTO", 3,
     guarded<contabilizaFormaPagamento>, Purity::Trigger},
};

// Deletes one function's copy of the shared pointer; the PackageState goes when the last copy
// does.
void destroyState(void* state) {
    delete static_cast<SharedState*>(state);
}

}  // namespace

void registerPackages(sqlite3* db) {
    // One state per call, so each connection registered gets its own pending list.
    const auto shared = std::make_shared<PackageState>();
    for (const Function& function : kFunctions) {
        oracle::functions::registerFunction(db, function.name, function.arguments, function.purity,
                                            function.body, {new SharedState(shared), destroyState});
    }
    // The DELETE empties a session table left by an earlier registration on this connection, so
    // exactly one row follows.
    oracle::executeNative(db,
                          "CREATE TEMP TABLE IF NOT EXISTS ORA_SESSION ("
                          " USUARIO VARCHAR2(30), CODIGO_EMPRESA NUMBER, PROGRAMA NUMBER);"
                          "DELETE FROM temp.ORA_SESSION;");
    // The row starts with no user or company and with the payment-method program, the program the
    // GET_NO_* rights are read for.
    oracle::NativeStatement session(db, "INSERT INTO temp.ORA_SESSION VALUES (NULL, NULL, ?)");
    session.bind(1, kPaymentMethodProgram).run();
}

// Updates the row registerPackages inserted, so it must run after it; without that row the update
// changes nothing.
void setSession(sqlite3* db, const std::string& user, std::optional<double> company) {
    oracle::NativeStatement session(db,
                                    "UPDATE temp.ORA_SESSION SET USUARIO = ?, CODIGO_EMPRESA = ?");
    session.bind(1, user);
    if (company) {
        session.bind(2, *company);
    } else {
        session.bindNull(2);
    }
    session.run();
}

}  // namespace suite

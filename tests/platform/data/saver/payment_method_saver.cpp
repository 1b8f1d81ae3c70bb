// payment_method_saver DIR COUNT DESCRIPTION: saves COUNT new payment methods on the suite in DIR
// as a workstation does, each in one transaction that reads the next identifier and code before
// it inserts. Prints one line per save: "written CODE" or "refused MESSAGE". The administrator's
// password comes from FORMASPDV_PASSWORD.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/data/database.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "suite/login.h"
#include "suite/suite.h"

namespace {

// Opens its own query on the suite's database name, runs the given select and returns the first
// column of the current row as a floating value; both selects in saveOne return one row with one
// column.
double readNumber(const QString& sql) {
    data::Query query;
    query.setDatabaseName(QString::fromLatin1(data::kDataBase));
    query.setSql({sql});
    query.open();
    return query.field(0).asFloat();
}

// One save per call: it starts a transaction, reads the next code and identifier, appends a row
// with them, sends the cached insert, then commits. The table arrives with an empty cache and
// leaves with one again, whether the save was written or refused.
void saveOne(data::Database& database, data::Query& table, const QString& description) {
    database.startTransaction();
    try {
        // Read first, as the screen's checks before posting do, then write.
        const double code =
            readNumber(QStringLiteral("SELECT NVL(MAX(CODIGO_FORMA_PAGAMENTO),0)+1 SEQUENCIAL FROM "
                                      "NORVA_PDV.FORMA_PAGAMENTO"));
        // The identifier comes from the sequence, while the code is the highest stored code plus
        // one; for example, with codes 7 and 8 stored, the code is 9, and with no rows NVL turns
        // the missing maximum into 0, giving 1.
        const double id = readNumber(
            QStringLiteral("SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL"));
        table.append();
        // Identifier, code and the two fixed values are held as doubles because readNumber returns
        // floats; TIPO_PAGAMENTO and ID_ESPECIE_COBRANCA are always 1.
        table.fieldByName(QStringLiteral("ID_FORMA_PAGAMENTO")).setAsFloat(id);
        table.fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).setAsFloat(code);
        table.fieldByName(QStringLiteral("DESCRICAO")).setAsString(description);
        table.fieldByName(QStringLiteral("TIPO_PAGAMENTO")).setAsFloat(1);
        table.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(1);
        table.post();
        // The cached append reaches the server here, through the update object's Insert statement,
        // whose :NAME parameters match the fields set above.
        table.applyUpdates();
        // The database commits before the cache is marked as applied. If the commit throws, the
        // row is still pending and the catch below discards it.
        database.commit();
        table.commitUpdates();
        // %.0f prints the double code as a whole number, for example 9.0 as "9".
        std::printf("written %.0f\n", code);
    } catch (const std::exception& error) {
        // Rolling back alone would leave the appended row cached, and the next iteration's
        // applyUpdates would send it again; cancelUpdates empties the cache.
        database.rollback();
        table.cancelUpdates();
        std::printf("refused %s\n", error.what());
    }
    // Flushed after every line, so a process reading the output sees each result as it happens
    // rather than when the buffer fills.
    std::fflush(stdout);
}

}  // namespace

// Exits with 2 on a usage error and with 1 if opening or setting up fails. A refused save is only
// printed and does not change the exit code.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 4 || std::getenv("FORMASPDV_PASSWORD") == nullptr) {
        std::fprintf(stderr, "usage: FORMASPDV_PASSWORD=P payment_method_saver DIR COUNT NAME\n");
        return 2;
    }
    const std::string dir = argv[1];
    // atoi gives 0 for a COUNT that is not a number, and then the loop below saves nothing.
    const int count = std::atoi(argv[2]);
    const std::string password = std::getenv("FORMASPDV_PASSWORD");
    try {
        data::Database database(QString::fromLatin1(data::kDataBase));
        // The suite prepares the database before the connection parameters are set: the directory
        // as server name, the administrator user and the password from the environment.
        suite::prepareDatabase(database);
        database.params().setValue(QStringLiteral("SERVER NAME"), QString::fromStdString(dir));
        database.params().setValue(QStringLiteral("USER NAME"),
                                   QString::fromLatin1(suite::kAdministrator));
        database.params().setValue(QStringLiteral("PASSWORD"), QString::fromStdString(password));
        data::UpdateSql update;
        update.setSql(data::UpdateSql::Kind::Insert,
                      {QStringLiteral("INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO,"
                                      " CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO,"
                                      " ID_ESPECIE_COBRANCA) VALUES (:ID_FORMA_PAGAMENTO,"
                                      " :CODIGO_FORMA_PAGAMENTO, :DESCRICAO, :TIPO_PAGAMENTO,"
                                      " :ID_ESPECIE_COBRANCA)")});
        data::Query table;
        table.setDatabaseName(QString::fromLatin1(data::kDataBase));
        // WHERE 1 = 0 opens the table with its columns but no rows, so the only records the cache
        // can hold are the ones appended in saveOne.
        table.setSql({QStringLiteral("SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO WHERE 1 = 0")});
        // With cached updates, post keeps the row in memory until applyUpdates sends it through
        // the update object.
        table.setCachedUpdates(true);
        table.setUpdateObject(&update);
        table.open();
        for (int i = 1; i <= count; ++i) {
            // Each description is NAME followed by the counter; for example, NAME "Cartao" with
            // COUNT 2 saves "Cartao1" and then "Cartao2".
            saveOne(database, table, QString::fromLocal8Bit(argv[3]) + QString::number(i));
        }
    } catch (const std::exception& error) {
        // Only failures outside saveOne reach here, such as opening the database or the table;
        // saveOne catches its own.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

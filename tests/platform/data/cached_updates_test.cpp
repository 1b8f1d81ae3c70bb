/*
 * Tests the cached-update cycle of data::Query on the payment-method table. Posts, edits and
 * deletes stay in the dataset's cache until applyUpdates writes them through the update
 * statements; commitUpdates then clears the cache, and cancelUpdates reverts it. Each test starts
 * from two stored rows, Dinheiro with code 1 and Cheque with code 2, read by the fixture's
 * MainTable, while the observer session shows what really reached the database. The cases cover a
 * failed apply, a row changed elsewhere, old values, handlers that abort a post, and an update
 * object whose statements are only comments.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/abort.h"
#include "platform/data/database.h"
#include "platform/data/error.h"
#include "platform/oracle/error.h"

namespace datatest {
namespace {

using data::Query;

class CachedUpdates : public DataFixture {
protected:
    void SetUp() override {
        // Rows are inserted through the observer before open, so the query reads them as its
        // starting cache.
        DataFixture::SetUp();
        insertMethod(1, 1, QStringLiteral("Dinheiro"), 1);
        insertMethod(2, 2, QStringLiteral("Cheque"), 2);
        main_.query.open();
    }
    data::Field& field(const char* name) {
        return main_.query.fieldByName(QString::fromLatin1(name));
    }
    // Reads the stored table on the observer session, ordered by code, so it shows only changes
    // that were applied.
    std::vector<QString> stored() {
        return column(
            "SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO ORDER BY CODIGO_FORMA_PAGAMENTO");
    }
    // Appends and fills the columns the insert needs, leaving the dataset in Insert for the caller
    // to post. Species 1 and tipo baixa 3 are the rows DataFixture::SetUp stores.
    void fillNew(int id, int code, const QString& description) {
        main_.query.append();
        field("ID_FORMA_PAGAMENTO").setAsFloat(id);
        field("CODIGO_FORMA_PAGAMENTO").setAsFloat(code);
        field("DESCRICAO").setAsString(description);
        field("TIPO_PAGAMENTO").setAsString(QStringLiteral("9"));
        field("ID_ESPECIE_COBRANCA").setAsFloat(1);
        field("CODIGO_TIPO_BAIXA").setAsFloat(3);
    }
    MainTable main_;
};

TEST_F(CachedUpdates, InsertEditDeleteReachTheDatabaseOnlyWhenApplied) {
    fillNew(3, 3, QStringLiteral("Pix"));
    main_.query.post();
    main_.query.first();
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Dinheiro vivo"));
    main_.query.post();
    main_.query.next();
    main_.query.deleteRecord();  // Cheque

    EXPECT_TRUE(main_.query.updatesPending());
    // Before apply, the database still holds both rows as first inserted.
    EXPECT_EQ(stored(), (std::vector<QString>{"Dinheiro", "Cheque"}));

    // Apply runs inside the caller's transaction; commitUpdates after the commit empties the
    // cache, so updatesPending turns false.
    database_->startTransaction();
    main_.query.applyUpdates();
    database_->commit();
    main_.query.commitUpdates();

    EXPECT_FALSE(main_.query.updatesPending());
    // In code order: Dinheiro vivo is code 1 and Pix code 3, and Cheque is gone.
    EXPECT_EQ(stored(), (std::vector<QString>{"Dinheiro vivo", "Pix"}));
    // The CODIGO_TIPO_BAIXA set in fillNew reached the row through the insert statement.
    EXPECT_EQ(
        column(
            "SELECT CODIGO_TIPO_BAIXA FROM NORVA_PDV.FORMA_PAGAMENTO WHERE ID_FORMA_PAGAMENTO = 3"),
        std::vector<QString>{QStringLiteral("3")});
}

TEST_F(CachedUpdates, OldValuesAreTheValuesAsRead) {
    main_.query.first();
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Espécie"));
    // oldValue is the value as read from the database, not the last posted one. It stays Dinheiro
    // across two edit and post rounds until applied.
    EXPECT_EQ(field("DESCRICAO").oldValue().toString(), QStringLiteral("Dinheiro"));
    main_.query.post();
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Espécie 2"));
    EXPECT_EQ(field("DESCRICAO").oldValue().toString(), QStringLiteral("Dinheiro"));
    main_.query.post();
    main_.query.applyUpdates();  // the modify statement finds the row by its old identifier
    main_.query.commitUpdates();
    // After commitUpdates, the applied value becomes the old value for the next edit.
    EXPECT_EQ(field("DESCRICAO").oldValue().toString(), QStringLiteral("Espécie 2"));
    EXPECT_EQ(stored().front(), QStringLiteral("Espécie 2"));

    main_.query.append();
    // An appended row has no values read from the database, so its old values are null.
    EXPECT_TRUE(field("DESCRICAO").oldValue().isNull());
}

TEST_F(CachedUpdates, AFailedApplyLeavesRowsCacheAndStateForARetry) {
    // Code 2 collides with Cheque, so the insert fails on the unique constraint (ORA-00001) when
    // applied.
    fillNew(3, 2, QStringLiteral("Código repetido"));  // code 2 belongs to Cheque
    main_.query.post();
    database_->startTransaction();
    try {
        main_.query.applyUpdates();
        FAIL() << "a duplicate code was written";
    } catch (const oracle::Error& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-00001"), std::string::npos) << e.what();
    }
    // The caller rolls back its own transaction; the dataset keeps its cached insert.
    database_->rollback();
    EXPECT_FALSE(database_->inTransaction());
    // The failed apply leaves the dataset in Browse, the pending insert still among 3 rows, and
    // the database unchanged, so the row can be edited and applied again.
    EXPECT_EQ(main_.query.state(), Query::State::Browse);
    EXPECT_TRUE(main_.query.updatesPending());
    EXPECT_EQ(main_.query.recordCount(), 3);
    EXPECT_EQ(stored(), (std::vector<QString>{"Dinheiro", "Cheque"}));

    // The user corrects the code and saves again.
    main_.query.edit();
    // Code 30 is free, so the second apply writes the row.
    field("CODIGO_FORMA_PAGAMENTO").setAsFloat(30);
    main_.query.post();
    main_.query.applyUpdates();
    main_.query.commitUpdates();
    EXPECT_EQ(stored(), (std::vector<QString>{"Dinheiro", "Cheque", "Código repetido"}));
}

// The edit and the duplicate insert of code 1 form one apply; when the insert fails, the edit is
// not kept either, as the stored rows show.
TEST_F(CachedUpdates, AFailureMidwayWritesNothingOfTheUnit) {
    main_.query.first();
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Alterado"));
    main_.query.post();
    fillNew(3, 1, QStringLiteral("Duplicado"));
    main_.query.post();
    EXPECT_THROW(main_.query.applyUpdates(), oracle::Error);  // no transaction of the caller's
    EXPECT_EQ(stored(), (std::vector<QString>{"Dinheiro", "Cheque"}));
}

// An edit, a delete and an insert left unposted in Insert are all reverted by cancelUpdates, which
// also returns the dataset to Browse.
TEST_F(CachedUpdates, CancelRestoresEveryRowAsRead) {
    main_.query.first();
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Alterado"));
    main_.query.post();
    main_.query.last();
    main_.query.deleteRecord();
    fillNew(3, 3, QStringLiteral("Novo"));
    main_.query.cancelUpdates();

    EXPECT_FALSE(main_.query.updatesPending());
    EXPECT_EQ(main_.query.state(), Query::State::Browse);
    QStringList rows;
    for (main_.query.first(); !main_.query.eof(); main_.query.next()) {
        rows << field("DESCRICAO").asString();
    }
    EXPECT_EQ(rows, QStringList({QStringLiteral("Dinheiro"), QStringLiteral("Cheque")}));
}

TEST_F(CachedUpdates, CancelPutsDeletedRowsBackWhereTheyWereRead) {
    main_.query.close();
    // A third row is stored before reopening, so the query reads Dinheiro, Cheque and Cartão.
    insertMethod(3, 3, QStringLiteral("Cartão"), 3);
    main_.query.open();
    // A new row ahead of the others shifts them while it lives in the cache.
    main_.query.first();
    // insert puts the new row ahead of the current first row. While it is cached, Dinheiro moves
    // to index 1 and Cheque to index 2.
    main_.query.insert();
    field("ID_FORMA_PAGAMENTO").setAsFloat(4);
    field("CODIGO_FORMA_PAGAMENTO").setAsFloat(4);
    field("DESCRICAO").setAsString(QStringLiteral("Novo"));
    main_.query.post();
    main_.query.moveTo(2);
    ASSERT_EQ(field("DESCRICAO").asString(), QStringLiteral("Cheque"));
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Cheque alterado"));
    main_.query.post();
    main_.query.deleteRecord();  // edited, then deleted: it returns as read
    main_.query.first();
    main_.query.deleteRecord();  // the new row: it leaves the cache
    // Cancel must put Cheque back at index 1, between Dinheiro and Cartão, though it was deleted
    // at index 2 with the new row ahead of it.
    main_.query.cancelUpdates();

    EXPECT_FALSE(main_.query.updatesPending());
    QStringList rows;
    // Reads by index with moveTo, so the position of each restored row is checked.
    for (int i = 0; i < main_.query.recordCount(); ++i) {
        main_.query.moveTo(i);
        rows << field("DESCRICAO").asString();
    }
    EXPECT_EQ(rows.join(QStringLiteral(", ")).toStdString(), "Dinheiro, Cheque, Cartão");
}

TEST_F(CachedUpdates, ARowChangedByAnotherSessionIsNotOverwrittenSilently) {
    // The observer deletes row 1 behind the query, so the row the modify statement targets is
    // gone. Apply raises DataError instead of passing silently, and the change stays pending.
    exec("DELETE NORVA_PDV.FORMA_PAGAMENTO WHERE ID_FORMA_PAGAMENTO = 1");
    main_.query.first();
    main_.query.edit();
    field("DESCRICAO").setAsString(QStringLiteral("Alterado"));
    main_.query.post();
    EXPECT_THROW(main_.query.applyUpdates(), data::DataError);
    EXPECT_TRUE(main_.query.updatesPending());
}

TEST_F(CachedUpdates, HandlersRunAndAnAbortStopsThePost) {
    QStringList events;
    // afterInsert runs on append and can set defaults: ATIVO is 1 before anything is typed.
    main_.query.afterInsert = [&](data::DataSet& q) {
        events << QStringLiteral("afterInsert");
        q.fieldByName(QStringLiteral("ATIVO")).setAsInteger(1);
    };
    // Throwing platform::Abort from beforePost stops the post: afterPost does not run and the row
    // stays in Insert.
    main_.query.beforePost = [&](data::DataSet& q) {
        events << QStringLiteral("beforePost");
        if (q.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
            throw platform::Abort();
        }
    };
    main_.query.afterPost = [&](data::DataSet&) { events << QStringLiteral("afterPost"); };
    main_.query.append();
    EXPECT_EQ(field("ATIVO").asInteger(), 1);
    EXPECT_THROW(main_.query.post(), platform::Abort);
    EXPECT_EQ(main_.query.state(), Query::State::Insert);  // the user's input stays
    field("DESCRICAO").setAsString(QStringLiteral("Boleto"));
    main_.query.post();
    EXPECT_EQ(events, QStringList({QStringLiteral("afterInsert"), QStringLiteral("beforePost"),
                                   QStringLiteral("beforePost"), QStringLiteral("afterPost")}));
    // After the successful post the dataset is in Browse, so writing a field without edit throws
    // DataError.
    EXPECT_THROW(field("DESCRICAO").setAsString(QStringLiteral("x")), data::DataError);  // browse
}

TEST_F(CachedUpdates, ACommentOnlyUpdateObjectIsNeverSent) {
    // Each of the three statement kinds holds nothing but a comment.
    data::UpdateSql criteria;
    criteria.setSql(data::UpdateSql::Kind::Modify,
                    {QStringLiteral("/* inserido para permitir alterar */")});
    criteria.setSql(data::UpdateSql::Kind::Insert,
                    {QStringLiteral("/* inserido para permitir inserir */")});
    criteria.setSql(data::UpdateSql::Kind::Delete,
                    {QStringLiteral("/* inserido para permitir excluir */")});
    Query table;
    table.setDatabaseName(QString::fromLatin1(data::kDataBase));
    // where 1 = 0 returns no rows, but the select still yields five padded columns the dataset can
    // fill.
    table.setSql({QStringLiteral("select  rpad(' ',2) conector,"),
                  QStringLiteral("rpad(' ',30) campo,"), QStringLiteral("rpad(' ',15) operador,"),
                  QStringLiteral("rpad(' ',40) valor1,"), QStringLiteral("rpad(' ',40) valor2"),
                  QStringLiteral("from dual"), QStringLiteral("where 1 = 0")});
    table.setCachedUpdates(true);
    table.setUpdateObject(&criteria);
    table.open();
    EXPECT_TRUE(table.isEmpty());
    ASSERT_EQ(table.fieldCount(), 5);
    EXPECT_EQ(table.field(1).fieldName().toUpper(), QStringLiteral("CAMPO"));
    table.append();
    table.fieldByName(QStringLiteral("CAMPO")).setAsString(QStringLiteral("DESCRICAO"));
    table.post();
    // None of the comment-only statements is sent, so apply succeeds and the appended row stays in
    // the dataset with its value.
    table.applyUpdates();
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.fieldByName(QStringLiteral("campo")).asString(), QStringLiteral("DESCRICAO"));
}

}  // namespace
}  // namespace datatest

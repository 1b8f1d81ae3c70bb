#include <gtest/gtest.h>

#include <optional>

#include "data_fixture.h"
#include "platform/data/error.h"
#include "platform/data/transactionscope.h"

namespace datatest {
namespace {

using Reason = data::RecordConflict::Reason;

// Two workstations on one suite: this one, the library's connection, reads the methods; the
// other, the fixture's observer session, writes between that read and this one's save.
class RecordConflictTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        insertMethod(1, 7, QStringLiteral("Pix"), 9);
        insertMethod(2, 8, QStringLiteral("Ticket"), 8);
        main_.query.open();
    }
    data::Field& field(const char* name) {
        return main_.query.fieldByName(QString::fromLatin1(name));
    }
    void alter(int code, const char* column, const QVariant& value) {
        ASSERT_TRUE(main_.query.locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), code));
        main_.query.edit();
        field(column).setValue(value);
        main_.query.post();
    }
    /// Saves as the detail screen does: one transaction around applying the cache. Empty when
    /// written, else why it was refused.
    std::optional<Reason> save() {
        try {
            data::TransactionScope transaction(*database_);
            main_.query.applyUpdates();
            transaction.commit();
        } catch (const data::RecordConflict& conflict) {
            return conflict.reason();
        }
        main_.query.commitUpdates();
        return std::nullopt;
    }
    QString stored(int code, const char* column) {
        const std::vector<QString> values =
            this->column("SELECT " + std::string(column) +
                         " FROM NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = " +
                         std::to_string(code));
        return values.empty() ? QStringLiteral("<gone>") : values.front();
    }
    /// Every stored method's description, state and payment-means description, by code.
    std::vector<QString> methods() {
        return column(
            "SELECT DESCRICAO || '/' || ATIVO || '/' || DESC_MEIO_PAGAMENTO_SEFAZ"
            " FROM NORVA_PDV.FORMA_PAGAMENTO ORDER BY CODIGO_FORMA_PAGAMENTO");
    }
    MainTable main_;
};

struct Interleaving {
    const char* name;
    const char* other;  // what the other workstation writes after this one read
    bool deleting;      // this one deletes method 7 instead of altering its ATIVO
    std::optional<Reason> refused;
};

const Interleaving kInterleavings[] = {
    {"another column of the same row",
     "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET DESCRICAO = 'Pix 2'"
     " WHERE CODIGO_FORMA_PAGAMENTO = 7",
     false, Reason::Changed},
    {"an empty column filled",
     "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET DESC_MEIO_PAGAMENTO_SEFAZ"
     " = 'QR' WHERE CODIGO_FORMA_PAGAMENTO = 7",
     false, Reason::Changed},
    {"the row deleted", "DELETE NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 7", false,
     Reason::Deleted},
    {"another row",
     "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET DESCRICAO = 'Ticket 2'"
     " WHERE CODIGO_FORMA_PAGAMENTO = 8",
     false, std::nullopt},
    {"the same values again",
     "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET DESCRICAO = 'Pix'"
     " WHERE CODIGO_FORMA_PAGAMENTO = 7",
     false, std::nullopt},
    {"a change, then a delete here",
     "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET ATIVO = 0"
     " WHERE CODIGO_FORMA_PAGAMENTO = 7",
     true, Reason::Changed},
    {"a delete, then a delete here",
     "DELETE NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 7", true, Reason::Deleted},
};

TEST_F(RecordConflictTest, ASaveOverAnotherWorkstationsChangeIsRefusedAndWritesNothing) {
    for (const Interleaving& c : kInterleavings) {
        SCOPED_TRACE(c.name);
        exec("DELETE NORVA_PDV.FORMA_PAGAMENTO");
        insertMethod(1, 7, QStringLiteral("Pix"), 9);
        insertMethod(2, 8, QStringLiteral("Ticket"), 8);
        main_.query.refresh();
        ASSERT_TRUE(main_.query.locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 7));
        if (c.deleting) {
            main_.query.deleteRecord();
        } else {
            alter(7, "ATIVO", 0);
        }
        exec(c.other);
        const std::vector<QString> before = methods();

        EXPECT_EQ(save(), c.refused);
        if (c.refused) {
            // The other workstation's row stays as it left it; this one's change waits.
            EXPECT_EQ(methods(), before);
            EXPECT_TRUE(main_.query.updatesPending());
            EXPECT_FALSE(database_->inTransaction());
            main_.query.cancelUpdates();
        } else {
            EXPECT_EQ(stored(7, "ATIVO"), QStringLiteral("0"));
        }
    }
}

TEST_F(RecordConflictTest, OwnSavesInARowPassAndARefreshedRecordTakesTheRedoneChange) {
    // What this workstation wrote counts as read: empty text is stored as NULL, a code as text.
    alter(7, "DESC_MEIO_PAGAMENTO_SEFAZ", QString());
    alter(7, "CODIGO_FORMA_PGTO_SEFAZ", QStringLiteral("05"));
    ASSERT_EQ(save(), std::nullopt);
    alter(7, "DESCRICAO", QStringLiteral("Pix Loja"));
    ASSERT_EQ(save(), std::nullopt);

    exec(
        "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET DESCRICAO = 'Pix Matriz'"
        " WHERE CODIGO_FORMA_PAGAMENTO = 7");
    alter(7, "ATIVO", 0);
    ASSERT_EQ(save(), Reason::Changed);

    // Read again, the record is the other workstation's and the same change now goes through.
    ASSERT_TRUE(main_.query.locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 8));
    ASSERT_TRUE(main_.query.locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 7));
    EXPECT_TRUE(main_.query.refresh());
    EXPECT_FALSE(main_.query.updatesPending());
    EXPECT_EQ(field("DESCRICAO").asString(), QStringLiteral("Pix Matriz"));
    EXPECT_EQ(field("ATIVO").asInteger(), 1);
    alter(7, "ATIVO", 0);
    EXPECT_EQ(save(), std::nullopt);
    EXPECT_EQ(stored(7, "DESCRICAO") + QLatin1Char('/') + stored(7, "ATIVO"),
              QStringLiteral("Pix Matriz/0"));
}

TEST_F(RecordConflictTest, ARefreshFindsTheRecordByItsKeyOrSaysItIsGone) {
    exec(
        "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET CODIGO_FORMA_PAGAMENTO = 1"
        " WHERE CODIGO_FORMA_PAGAMENTO = 8");  // now read first
    ASSERT_TRUE(main_.query.locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 7));
    EXPECT_TRUE(main_.query.refresh());
    EXPECT_EQ(main_.query.recNo(), 1);
    EXPECT_EQ(field("DESCRICAO").asString(), QStringLiteral("Pix"));

    exec("DELETE NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 7");
    EXPECT_FALSE(main_.query.refresh());
    EXPECT_EQ(main_.query.recordCount(), 1);
}

// Dates and numbers come back from the lock statement as stored text and integers, not as the
// dataset holds them: compared as values, only a real change refuses the save.
TEST_F(DataFixture, ValuesComparedAsTheirFieldsClassToTheSecond) {
    exec(
        "INSERT INTO NORVA_PDV.ABERTURA (ID_ABERTURA, SITUACAO, DATA_ABERTURA, VALOR_ABERTURA)"
        " VALUES (1, 'A', TO_DATE('01/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'), 100)");
    data::UpdateSql update;
    update.setSql(data::UpdateSql::Kind::Modify,
                  {QStringLiteral("UPDATE NORVA_PDV.ABERTURA SET SITUACAO = :SITUACAO"
                                  " WHERE ID_ABERTURA = :OLD_ID_ABERTURA")});
    update.setSql(
        data::UpdateSql::Kind::Lock,
        {QStringLiteral("SELECT ID_ABERTURA, SITUACAO, DATA_ABERTURA, VALOR_ABERTURA"
                        " FROM NORVA_PDV.ABERTURA WHERE ID_ABERTURA = :OLD_ID_ABERTURA")});
    data::Query table;
    table.setDatabaseName(QString::fromLatin1(data::kDataBase));
    table.setSql({QStringLiteral("SELECT * FROM NORVA_PDV.ABERTURA")});
    table.setCachedUpdates(true);
    table.setUpdateObject(&update);
    table.open();
    const auto close = [&](const char* situation) {
        table.edit();
        table.fieldByName(QStringLiteral("SITUACAO")).setAsString(QString::fromLatin1(situation));
        table.post();
        table.applyUpdates();
        table.commitUpdates();
    };
    EXPECT_NO_THROW(close("F"));
    EXPECT_EQ(column("SELECT SITUACAO FROM NORVA_PDV.ABERTURA"), std::vector<QString>{"F"});

    exec("UPDATE NORVA_PDV.ABERTURA SET DATA_ABERTURA = DATA_ABERTURA + 1 / 86400");
    try {
        close("A");
        ADD_FAILURE() << "written over a date changed by a second";
    } catch (const data::RecordConflict& conflict) {
        EXPECT_EQ(conflict.reason(), Reason::Changed);
    }
    EXPECT_EQ(column("SELECT SITUACAO FROM NORVA_PDV.ABERTURA"), std::vector<QString>{"F"});
}

}  // namespace
}  // namespace datatest

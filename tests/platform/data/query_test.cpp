/*
 * Tests data::Query reads through the fixture's Data_Base. The cases cover field classes derived
 * from declared column types and typed conversions of field values. They also cover named
 * parameters, bound once per name and kept across rewrites of the statement, and the closing of a
 * query when its SQL changes. The rest check row navigation with eof and bof, and database errors
 * surfaced as oracle::Error. One test stores mismatched values directly in SQLite to check how
 * each is turned into its field's type.
 */
#include <gtest/gtest.h>

#include "data_fixture.h"
#include "platform/data/database.h"
#include "platform/data/error.h"
#include "platform/oracle/error.h"

namespace datatest {
namespace {

using data::FieldClass;
using data::Query;

class QueryTest : public DataFixture {
protected:
    Query query_;
    // Every test's query points at the library database by its alias before any SQL is set.
    void SetUp() override {
        DataFixture::SetUp();
        query_.setDatabaseName(QString::fromLatin1(data::kDataBase));
    }
};

TEST_F(QueryTest, FieldClassesFollowTheDeclaredTypesThroughInlineViews) {
    insertMethod(1, 1, QStringLiteral("Dinheiro"), 1);
    exec(
        "INSERT INTO NORVA_PDV.CUPOM (SEQUENCIAL_PDV, CRIACAO_DATA) VALUES (1, "
        "TO_DATE('14/03/2024 10:30:00', 'DD/MM/YYYY HH24:MI:SS'))");
    MainTable main;
    main.query.open();
    // Field classes follow the declared column types: the identifier is Float and the text columns
    // are String.
    const std::pair<const char*, FieldClass> methodFields[] = {
        {"ID_FORMA_PAGAMENTO", FieldClass::Float},
        {"DESCRICAO", FieldClass::String},
        {"CODIGO_FORMA_PGTO_SEFAZ", FieldClass::String},
        {"ESPECIE_COBRANCA", FieldClass::String},
        {"TIPO_BAIXA", FieldClass::String},
        {"LIQUIDA_TITULO_DATA_EMISSAO", FieldClass::Float}};
    for (const auto& [name, fieldClass] : methodFields) {
        EXPECT_EQ(main.query.fieldByName(QString::fromLatin1(name)).fieldClass(), fieldClass)
            << name;
    }
    // size gives the declared width of DESCRICAO.
    EXPECT_EQ(main.query.fieldByName(QStringLiteral("DESCRICAO")).size(), 60);

    // The inline view hides the source tables, yet the date, count and blob columns still get the
    // DateTime, Float and Blob classes.
    query_.setSql(
        {QStringLiteral("SELECT * FROM (SELECT C.CRIACAO_DATA, COUNT(1) QTDE, E.LOGOTIPO"),
         QStringLiteral("  FROM NORVA_PDV.CUPOM C, NORVA_FIS.EMPRESA E"),
         QStringLiteral(" WHERE C.SEQUENCIAL_PDV = E.CODIGO_EMPRESA(+)"),
         QStringLiteral(" GROUP BY C.CRIACAO_DATA, E.LOGOTIPO)")});
    query_.open();
    EXPECT_EQ(query_.fieldByName(QStringLiteral("CRIACAO_DATA")).fieldClass(),
              FieldClass::DateTime);
    EXPECT_EQ(query_.fieldByName(QStringLiteral("QTDE")).fieldClass(), FieldClass::Float);
    EXPECT_EQ(query_.fieldByName(QStringLiteral("LOGOTIPO")).fieldClass(), FieldClass::Blob);
    const data::Field& date = query_.fieldByName(QStringLiteral("criacao_data"));
    EXPECT_EQ(date.asDateTime(), QDateTime(QDate(2024, 3, 14), QTime(10, 30)));
    EXPECT_EQ(date.asString(), QStringLiteral("14/03/2024 10:30:00"));
    // A DateTime read as a float holds the time of day as a fraction: 10:30 is 10.5 / 24 = 0.4375.
    EXPECT_DOUBLE_EQ(date.asFloat(), 45365.4375);
}

TEST_F(QueryTest, TypedReadsOfOneRow) {
    insertMethod(7, 12, QStringLiteral("Cartão Crédito"), 3);
    query_.setSql(
        {QStringLiteral("SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO, CODIGO_TIPO_BAIXA, "
                        "CODIGO_FORMA_PGTO_SEFAZ FROM NORVA_PDV.FORMA_PAGAMENTO")});
    query_.open();
    ASSERT_EQ(query_.recordCount(), 1);
    // The stored code 12 reads both as an integer and as the text "12".
    EXPECT_EQ(query_.field(0).asInteger(), 12);
    EXPECT_EQ(query_.field(0).asString(), QStringLiteral("12"));
    EXPECT_EQ(query_.field(1).asString(), QStringLiteral("Cartão Crédito"));
    // A null reads as 0.0 as a float and as an empty string as text.
    EXPECT_TRUE(query_.field(2).isNull());
    EXPECT_EQ(query_.field(2).asFloat(), 0.0);
    EXPECT_EQ(query_.field(2).asString(), QString());
    EXPECT_EQ(query_.field(3).asFloat(), 99.0);  // a text code read as a number
    // A text that is not a number throws DataError when read as a float, and so does an unknown
    // field name.
    EXPECT_THROW(query_.field(1).asFloat(), data::DataError);
    EXPECT_THROW(query_.fieldByName(QStringLiteral("NADA")), data::DataError);
}

// Whatever SQLite stored, a field holds the type of its class: a NUMBER column read as 3 is the
// float 3, and a text stored in a NUMBER column stays text until asked for as a number.
TEST_F(QueryTest, AFieldHoldsTheTypeOfItsClassWhateverWasStored) {
    // executeNative sends the script to SQLite as written, so values are stored regardless of the
    // declared type, such as text in NUMBER and a blob in VARCHAR2.
    observer_->executeNative(
        "CREATE TABLE NORVA_PDV.TIPOS (K INTEGER, N NUMBER, I INTEGER, T VARCHAR2(10), D DATE, "
        "B BLOB, C CLOB);"
        "INSERT INTO NORVA_PDV.TIPOS VALUES (1, 3, 4, 'abc', '2024-03-14 10:30:00', x'00ff', "
        "'memo');"
        "INSERT INTO NORVA_PDV.TIPOS VALUES (2, 2.5, 4.0, 12, '2024-03-14', 'texto', 7);"
        "INSERT INTO NORVA_PDV.TIPOS VALUES (3, 'x', 'y', x'41', 'amanhã', 1.5, x'42');");
    query_.setSql({QStringLiteral("SELECT N, I, T, D, B, C FROM NORVA_PDV.TIPOS ORDER BY K")});
    query_.open();
    ASSERT_EQ(query_.recordCount(), 3);
    const QVariant expected[3][6] = {
        {3.0, qint64{4}, QStringLiteral("abc"), QDateTime(QDate(2024, 3, 14), QTime(10, 30)),
         QByteArray("\x00\xff", 2), QStringLiteral("memo")},
        {2.5, qint64{4}, QStringLiteral("12"), QDateTime(QDate(2024, 3, 14), QTime(0, 0)),
         QByteArray("texto"), QStringLiteral("7")},
        {0.0, qint64{0}, QStringLiteral("A"), QStringLiteral("amanhã"), QByteArray("1.5"),
         QStringLiteral("B")},
    };
    for (int row = 0; row < 3; ++row) {
        query_.moveTo(row);
        for (int column = 0; column < 6; ++column) {
            const QVariant value = query_.field(column).value();
            // The type is compared first, so an equal value of the wrong type still fails.
            EXPECT_EQ(value.typeId(), expected[row][column].typeId()) << row << ", " << column;
            EXPECT_EQ(value, expected[row][column]) << row << ", " << column;
        }
    }
}

TEST_F(QueryTest, AParameterUsedTwiceIsBoundOnce) {
    insertMethod(1, 1, QStringLiteral("Dinheiro"), 1);
    insertMethod(2, 2, QStringLiteral("Cheque"), 2);
    query_.setSql({QStringLiteral("select DESCRICAO from NORVA_PDV.FORMA_PAGAMENTO p"),
                   QStringLiteral(" where p.CODIGO_FORMA_PAGAMENTO = decode(:pCodigo, 0, "
                                  "p.CODIGO_FORMA_PAGAMENTO, :pCodigo)"),
                   QStringLiteral(" order by 1")});
    // pCodigo appears twice but counts as one parameter, and setParam matches its name in any
    // case.
    ASSERT_EQ(query_.paramCount(), 1);
    query_.setParam(QStringLiteral("PCODIGO"), 2.0);
    query_.open();
    ASSERT_EQ(query_.recordCount(), 1);
    EXPECT_EQ(query_.field(0).asString(), QStringLiteral("Cheque"));

    query_.close();
    // Passing 0 makes decode return the row's own code, so every row matches.
    query_.setParam(QStringLiteral("pcodigo"), 0.0);
    query_.open();
    EXPECT_EQ(query_.recordCount(), 2);
    // A name that is not in the statement throws DataError.
    EXPECT_THROW(query_.setParam(QStringLiteral("outro"), 1), data::DataError);
}

TEST_F(QueryTest, ARewrittenStatementKeepsTheValuesOfTheParametersItStillNames) {
    insertMethod(1, 1, QStringLiteral("Dinheiro"), 1);
    insertMethod(2, 2, QStringLiteral("Cheque"), 2);
    query_.setSql({QStringLiteral("select DESCRICAO from NORVA_PDV.FORMA_PAGAMENTO"),
                   QStringLiteral(" where CODIGO_FORMA_PAGAMENTO >= :pCodigo and :pOutro = 1")});
    query_.setParam(QStringLiteral("pCodigo"), 2.0);
    query_.setParam(QStringLiteral("pOutro"), 1.0);

    // The new statement names only PCODIGO; its earlier value carries over despite the different
    // spelling, and pOutro is dropped.
    query_.setSql({QStringLiteral("select DESCRICAO from NORVA_PDV.FORMA_PAGAMENTO"),
                   QStringLiteral(" where CODIGO_FORMA_PAGAMENTO >= :PCODIGO order by 1")});
    ASSERT_EQ(query_.paramCount(), 1);
    EXPECT_EQ(query_.param(QStringLiteral("pcodigo")), QVariant(2.0));
    query_.open();
    ASSERT_EQ(query_.recordCount(), 1);
    EXPECT_EQ(query_.field(0).asString(), QStringLiteral("Cheque"));

    // A parameter that left the statement does not come back with its old value.
    query_.addSql(QStringLiteral(" and :pOutro = 1"));
    EXPECT_TRUE(query_.param(QStringLiteral("pOutro")).isNull());
}

TEST_F(QueryTest, ChangingTheStatementClosesTheQuery) {
    query_.setSql({QStringLiteral("select 1 x from dual")});
    query_.open();
    ASSERT_TRUE(query_.active());
    // addSql changes the statement and so closes the query; reopening runs the appended where 1 =
    // 0 and gives no rows.
    query_.addSql(QStringLiteral("where 1 = 0"));
    EXPECT_FALSE(query_.active());
    query_.open();
    EXPECT_TRUE(query_.isEmpty());
    EXPECT_TRUE(query_.eof());
}

TEST_F(QueryTest, NavigatesRowsInOrder) {
    for (int i = 1; i <= 3; ++i) {
        // Codes run 9, 8 and 7 for M1, M2 and M3, so the expected order M3, M2, M1 is ascending
        // code, not id.
        insertMethod(i, 10 - i, QStringLiteral("M%1").arg(i), 1 + i);
    }
    MainTable main;
    main.query.open();
    QStringList seen;
    for (main.query.first(); !main.query.eof(); main.query.next()) {
        seen << main.query.fieldByName(QStringLiteral("DESCRICAO")).asString();
    }
    EXPECT_EQ(seen,
              QStringList({QStringLiteral("M3"), QStringLiteral("M2"), QStringLiteral("M1")}));
    main.query.last();
    // recNo counts from 0, so the last of three rows is 2.
    EXPECT_EQ(main.query.recNo(), 2);
    main.query.prior();
    EXPECT_EQ(main.query.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("M2"));
}

// The usual loop "first; while not eof: read, next" must see every row, a lone row included.
TEST_F(QueryTest, TheEofLoopReadsEveryRow) {
    for (int i = 1; i <= 3; ++i) {
        insertMethod(i, i, QStringLiteral("M%1").arg(i), 1 + i);
    }
    query_.setSql({QStringLiteral("select DESCRICAO from NORVA_PDV.FORMA_PAGAMENTO"),
                   QStringLiteral(" where CODIGO_FORMA_PAGAMENTO <= :pQuantos order by 1")});
    // Codes are 1 to 3, so each count selects exactly that many rows.
    for (const int count : {0, 1, 2, 3}) {
        query_.setParam(QStringLiteral("pQuantos"), static_cast<double>(count));
        query_.open();
        // eof is true on open only when no rows came back.
        EXPECT_EQ(query_.eof(), count == 0) << count << " rows, just opened";
        QStringList seen;
        for (query_.first(); !query_.eof(); query_.next()) {
            seen << query_.field(0).asString();
        }
        EXPECT_EQ(seen.size(), count);
        if (count > 0) {
            query_.last();
            // eof is reported after last() and cleared by first(), even when both land on the same
            // single row.
            EXPECT_TRUE(query_.eof()) << count << " rows, at the last";
            query_.first();
            EXPECT_FALSE(query_.eof()) << count << " rows, at the first";
            EXPECT_TRUE(query_.bof()) << count << " rows, at the first";
        }
        query_.close();
    }
}

TEST_F(QueryTest, AFailingStatementCarriesTheDatabaseMessage) {
    query_.setSql({QStringLiteral("select NADA from NORVA_PDV.FORMA_PAGAMENTO")});
    try {
        query_.open();
        FAIL() << "opened";
    } catch (const oracle::Error& e) {
        // ORA-00904 is Oracle's invalid-identifier error, raised here for the unknown column NADA;
        // the query stays closed afterwards.
        EXPECT_NE(std::string(e.what()).find("ORA-00904"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(query_.active());
}

}  // namespace
}  // namespace datatest

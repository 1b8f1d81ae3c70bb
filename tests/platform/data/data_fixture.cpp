#include "data_fixture.h"

#include "platform/oracle/statement.h"
#include "suite/suite.h"

namespace datatest {

void DataFixture::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    suite::CreateOptions options;
    options.administratorPassword = kPassword;
    suite::create(dir_.path().toStdString(), options);
    database_ = std::make_unique<data::Database>(QStringLiteral("data_base"));
    database_->setPackages(suite::packageNames());
    database_->params().setValue(QStringLiteral("SERVER NAME"), dir_.path());
    database_->params().setValue(QStringLiteral("USER NAME"),
                                 QString::fromLatin1(suite::kAdministrator));
    database_->params().setValue(QStringLiteral("PASSWORD"), QString::fromLatin1(kPassword));
    database_->setLogin([](const data::ParameterList& params) {
        return suite::open(params.value(QStringLiteral("SERVER NAME")).toStdString(),
                           params.value(QStringLiteral("USER NAME")).toStdString(),
                           params.value(QStringLiteral("PASSWORD")).toStdString());
    });
    observer_ = suite::open(dir_.path().toStdString(), suite::kAdministrator, kPassword);
    exec(
        "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) VALUES (1, "
        "'Carteira')");
    exec(
        "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) VALUES (3, "
        "'Banco', 'B', 1)");
}

std::vector<QString> DataFixture::column(const std::string& sql) {
    oracle::Statement statement(*observer_, sql);
    std::vector<QString> values;
    while (statement.step()) {
        values.push_back(statement.value(0).toString());
    }
    return values;
}

void DataFixture::exec(const std::string& sql) {
    observer_->execute(sql);
}

void DataFixture::insertMethod(int id, int code, const QString& description, int kind) {
    oracle::Statement statement(
        *observer_,
        "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
        "DESCRICAO, TIPO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (:ID, :CODIGO, :DESCRICAO, :TIPO, "
        "1)");
    statement.bind("ID", static_cast<double>(id));
    statement.bind("CODIGO", static_cast<double>(code));
    statement.bind("DESCRICAO", description);
    statement.bind("TIPO", static_cast<double>(kind));
    statement.step();
}

MainTable::MainTable() {
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.setSql({
        QStringLiteral("SELECT /*PRG# 9065*/ * FROM( "),
        QStringLiteral("  SELECT FP.*,"),
        QStringLiteral("         EC.DESCRICAO ESPECIE_COBRANCA,"),
        QStringLiteral("         TB.DESCRICAO TIPO_BAIXA"),
        QStringLiteral("    FROM NORVA_PDV.FORMA_PAGAMENTO FP,"),
        QStringLiteral("         NORVA_FIN.ESPECIE_COBRANCA EC,"),
        QStringLiteral("         NORVA_FIN.TIPO_BAIXA TB"),
        QStringLiteral("   WHERE FP.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA(+)"),
        QStringLiteral("     AND FP.CODIGO_TIPO_BAIXA   = TB.CODIGO_TIPO_BAIXA(+)"),
        QStringLiteral("   ORDER BY FP.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral(")"),
    });
    update.setSql(data::UpdateSql::Kind::Modify,
                  QStringLiteral("update NORVA_PDV.FORMA_PAGAMENTO\n"
                                 "set\n"
                                 "  ID_FORMA_PAGAMENTO = :ID_FORMA_PAGAMENTO,\n"
                                 "  CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,\n"
                                 "  DESCRICAO = :DESCRICAO,\n"
                                 "  TIPO_PAGAMENTO = :TIPO_PAGAMENTO,\n"
                                 "  ATIVO = :ATIVO,\n"
                                 "  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,\n"
                                 "  CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,\n"
                                 "  CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA,\n"
                                 "  CODIGO_FORMA_PGTO_SEFAZ = :CODIGO_FORMA_PGTO_SEFAZ,\n"
                                 "  INCLUIR_NO_FECHAMENTO = :INCLUIR_NO_FECHAMENTO,\n"
                                 "  DESC_MEIO_PAGAMENTO_SEFAZ = :DESC_MEIO_PAGAMENTO_SEFAZ,\n"
                                 "  LIQUIDA_TITULO_DATA_EMISSAO = :LIQUIDA_TITULO_DATA_EMISSAO\n"
                                 "where\n"
                                 "  ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO")
                      .split(QLatin1Char('\n')));
    update.setSql(
        data::UpdateSql::Kind::Insert,
        QStringLiteral(
            "insert into NORVA_PDV.FORMA_PAGAMENTO\n"
            "  (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, \n"
            "   ATIVO, ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO, CODIGO_TIPO_BAIXA, "
            "CODIGO_FORMA_PGTO_SEFAZ,\n"
            "   INCLUIR_NO_FECHAMENTO, DESC_MEIO_PAGAMENTO_SEFAZ,LIQUIDA_TITULO_DATA_EMISSAO)\n"
            "values\n"
            "  (:ID_FORMA_PAGAMENTO, :CODIGO_FORMA_PAGAMENTO, :DESCRICAO, :TIPO_PAGAMENTO, \n"
            "   :ATIVO, :ID_ESPECIE_COBRANCA, :CODIGO_HISTORICO_BANCARIO, :CODIGO_TIPO_BAIXA, "
            ":CODIGO_FORMA_PGTO_SEFAZ,\n"
            "   :INCLUIR_NO_FECHAMENTO, :DESC_MEIO_PAGAMENTO_SEFAZ,:LIQUIDA_TITULO_DATA_EMISSAO)")
            .split(QLatin1Char('\n')));
    update.setSql(data::UpdateSql::Kind::Delete,
                  QStringLiteral("delete from NORVA_PDV.FORMA_PAGAMENTO\n"
                                 "where\n"
                                 "  ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO")
                      .split(QLatin1Char('\n')));
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
}

}  // namespace datatest

/*
 * Builds the SQL text for the payment-method screens: the list's read statement, the lookup
 * statements, the bank-history check, the SEFAZ code list and the write-off filter that narrows
 * the write-off lookup. Lookup column headings are translated when each statement is built and
 * inserted as quoted aliases, and translated write-off names are inserted as string literals.
 * titulo and literal double any quote a translation holds, so translated text cannot end the alias
 * or literal early. FiltroTipoBaixa returns a ready-made list that SqlPesquisaTipoBaixa pastes
 * unchanged inside "TIPO IN (...)".
 */
#include "formapagamento_pesquisas.h"

#include <QCoreApplication>
#include <utility>

namespace formapagamento {
namespace {

// The lookups' column titles and the write-off kinds they show, in the language chosen: the
// titles are the columns' names, which the lookup also searches by.
constexpr char kContexto[] = "formapagamento::Pesquisas";
// Each heading ends up as a double-quoted alias through titulo, so a translation may contain
// spaces or accents.
constexpr char kCodigo[] = QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Código");
constexpr char kDescricao[] = QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Descrição");
constexpr char kTipo[] = QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Tipo");
// Letter and name pairs become DECODE's search and result arguments, in this order; a TIPO letter
// missing here gets a null heading value.
constexpr std::pair<char, const char*> kTiposBaixa[] = {
    {'C', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Cheque Pré-Datado")},
    {'B', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Banco")},
    {'N', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Cancelamento")},
    {'D', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "A Vista")},
    {'F', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Desconto Folha")},
    {'V', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Conversão")},
    {'P', QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Nota Promissória")},
};

// kContexto must be the same string as the QT_TRANSLATE_NOOP context above, or the lookup finds no
// translation and returns the source text.
QString traduzido(const char* texto) {
    return QCoreApplication::translate(kContexto, texto);
}

// A translation is text of ours, still quoted as any text put into a statement.
QString titulo(const char* texto) {
    // Example: a translation Cod"x becomes "Cod""x", which the database reads back as the name
    // Cod"x.
    return QLatin1Char('"') + traduzido(texto).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString literal(const char* texto) {
    // Example: a translation D'água becomes 'D''água'.
    return QLatin1Char('\'') + traduzido(texto).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

}  // namespace

// The (+) outer joins keep payment methods that have no species or write-off type; their
// ESPECIE_COBRANCA and TIPO_BAIXA come back null.
QStringList SqlLeitura() {
    return {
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
    };
}

QString FiltroTipoBaixa(const QVariant& tipoPagamento) {
    bool numero = false;
    // A null variant gives 0 and leaves numero false; text that is not a number also leaves it
    // false. Either way the kind-based filters below are skipped.
    const double tipo = tipoPagamento.isNull() ? 0 : tipoPagamento.toDouble(&numero);
    // Exact comparison of the double: "2" or 2.0 matches, but 2.5 matches no branch and falls
    // through to the whole column.
    if (numero && tipo == 2) {
        return QStringLiteral("'C'");
    }
    if (numero && (tipo == 1 || tipo == 3 || tipo == 4)) {
        return QStringLiteral("'B','N'");
    }
    // The column itself: any row whose letter is not empty.
    return QStringLiteral("TIPO");
}

QString SqlPesquisaEspecieCobranca() {
    return QStringLiteral("SELECT /*PRG# 9066*/ ID_ESPECIE_COBRANCA ") + titulo(kCodigo) +
           QStringLiteral(", DESCRICAO ") + titulo(kDescricao) +
           QStringLiteral(" FROM NORVA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO");
}

// filtro goes in unescaped, so it must already be a quoted list such as FiltroTipoBaixa returns;
// for a null kind the clause becomes TIPO IN (TIPO).
QString SqlPesquisaTipoBaixa(const QString& filtro) {
    QString tipos;
    for (const auto& [letra, nome] : kTiposBaixa) {
        // Example iteration: appends ", 'C', " and then the quoted translated name. The letters
        // come from the table above and need no escaping.
        tipos += QStringLiteral(", '%1', ").arg(QLatin1Char(letra)) + literal(nome);
    }
    return QStringLiteral("SELECT /*PRG# 9066*/ CODIGO_TIPO_BAIXA ") + titulo(kCodigo) +
           QStringLiteral(", DESCRICAO ") + titulo(kDescricao) + QStringLiteral(", DECODE(TIPO") +
           tipos + QStringLiteral(") ") + titulo(kTipo) +
           QStringLiteral(" FROM NORVA_FIN.TIPO_BAIXA WHERE TIPO IN (") + filtro +
           QStringLiteral(") AND RECEBER = 1 ORDER BY DESCRICAO");
}

// Applies the same conditions as SqlHistoricoBancario (a 'C' movement species and
// GERA_CREDITO_INDEFINIDO = 0), so any code picked here also passes that check.
QString SqlPesquisaHistoricoBancario() {
    return QStringLiteral("SELECT /*PRG# 9066*/ HB.CODIGO_HISTORICO_BANCARIO ") + titulo(kCodigo) +
           QStringLiteral(", HB.DESCRICAO ") + titulo(kDescricao) +
           QStringLiteral(
               " FROM NORVA_FIN.HISTORICO_BANCARIO HB, NORVA_FIN.ESPECIE_MOVIMENTO EM "
               "WHERE HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO AND EM.TIPO = "
               "'C' AND HB.GERA_CREDITO_INDEFINIDO = 0");
}

// The caller binds COD_HISTORICO; a code that fails either condition returns no row.
QStringList SqlHistoricoBancario() {
    return {
        QStringLiteral("SELECT /*PRG# 9066*/"),
        QStringLiteral("       HB.DESCRICAO"),
        QStringLiteral("  FROM NORVA_FIN.HISTORICO_BANCARIO HB,"),
        QStringLiteral("       NORVA_FIN.ESPECIE_MOVIMENTO EM"),
        QStringLiteral(" WHERE HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO"),
        QStringLiteral("   AND HB.CODIGO_HISTORICO_BANCARIO =:COD_HISTORICO"),
        QStringLiteral("   AND EM.TIPO = 'C'"),
        QStringLiteral("   AND HB.GERA_CREDITO_INDEFINIDO = 0"),
    };
}

// FORMA_PAGAMENTO is the text the SEFAZ combo shows, such as "code - description"; CODIGO is the
// value it stores.
QStringList SqlCodigoSefaz() {
    return {
        QStringLiteral("SELECT CODIGO,"),
        QStringLiteral("       DESCRICAO,"),
        QStringLiteral("       CODIGO || ' - ' || DESCRICAO FORMA_PAGAMENTO"),
        QStringLiteral("FROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE"),
        QStringLiteral("ORDER BY CODIGO"),
    };
}

}  // namespace formapagamento

/*
 * Supplies the SQL of the payment-form screen, as lists of lines or single strings. It covers
 * reading, updating, inserting, deleting and locking rows of the payment-form table, and checks on
 * company parameters, other rows of the same payment type, open cash registers, pending receipts
 * and web-service settings. It also builds the lookups for collection kind, write-off type and
 * bank history. Lookups name their columns with translated titles quoted as identifiers, and the
 * write-off type lookup turns each class letter into its translated name through DECODE. Values
 * from callers go in as named parameters; only fixed column names, class letters and translations
 * are written into the text.
 */
#include "formapagamento_sql.h"

#include <QCoreApplication>
#include <utility>

namespace formapagamento {
namespace {

// The lookups' column titles and the classes of write-off type they show, in the language
// chosen: the titles are the columns' names, which the lookup also searches by.
constexpr char kContexto[] = "formapagamento::Pesquisas";
// QT_TRANSLATE_NOOP only marks the text for translation and keeps the Portuguese source; traduzido
// translates it at run time in kContexto, which must match the context named in each mark.
constexpr char kCodigo[] = QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Código");
constexpr char kDescricao[] = QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Descrição");
constexpr char kTipo[] = QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Tipo");
// The order here is the order of the DECODE pairs. Each class appears once, so each letter of
// ClasseBaixa maps to exactly one name.
constexpr std::pair<ClasseBaixa, const char*> kClassesBaixa[] = {
    {ClasseBaixa::ChequePreDatado,
     QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Cheque Pré-Datado")},
    {ClasseBaixa::Banco, QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Banco")},
    {ClasseBaixa::Cancelamento, QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Cancelamento")},
    {ClasseBaixa::AVista, QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "A Vista")},
    {ClasseBaixa::DescontoFolha, QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Desconto Folha")},
    {ClasseBaixa::Conversao, QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Conversão")},
    {ClasseBaixa::NotaPromissoria,
     QT_TRANSLATE_NOOP("formapagamento::Pesquisas", "Nota Promissória")},
};

// The stored letter of a class, quoted.
QString letra(ClasseBaixa classe) {
    // Example: Banco gives the three characters 'B', ready to go into a statement as a literal.
    return QStringLiteral("'%1'").arg(QLatin1Char(static_cast<char>(classe)));
}

// The bank history column of each cash movement.
const char* coluna(MovimentoCaixa movimento) {
    // The switch covers each MovimentoCaixa; the empty string after it is reached only by a value
    // outside the enum.
    switch (movimento) {
        case MovimentoCaixa::Abertura:
            return "SEQUENCIAL_HIST_ABERTURA";
        case MovimentoCaixa::Fechamento:
            return "SEQUENCIAL_HIST_FECHAMENTO";
        case MovimentoCaixa::Sangria:
            return "SEQUENCIAL_HIST_SANGRIA";
        case MovimentoCaixa::Suprimentos:
            return "SEQUENCIAL_HIST_SUPRIMENTOS";
    }
    return "";
}

QString traduzido(const char* texto) {
    // Looked up on each call, so statements built after a language change carry the new
    // translations.
    return QCoreApplication::translate(kContexto, texto);
}

// A translation is text of ours, still quoted as any text put into a statement.
QString titulo(const char* texto) {
    // Doubling embedded double quotes keeps the result one quoted identifier: a title a"b becomes
    // "a""b".
    return QLatin1Char('"') + traduzido(texto).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString literal(const char* texto) {
    // The same doubling for single quotes gives a string literal: a name d'x becomes 'd''x'.
    return QLatin1Char('\'') + traduzido(texto).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

}  // namespace

// Reads every payment-form column plus the descriptions of its collection kind and write-off type.
// (+) is the outer join, so rows without a kind or type still appear, with null descriptions. The
// ordered query sits inside an inline view.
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

// The key column is set from :ID_FORMA_PAGAMENTO while the row is found by
// :OLD_ID_FORMA_PAGAMENTO, so the statement also works when the ID itself changes.
QStringList SqlAltera() {
    return {
        QStringLiteral("update NORVA_PDV.FORMA_PAGAMENTO"),
        QStringLiteral("set"),
        QStringLiteral("  ID_FORMA_PAGAMENTO = :ID_FORMA_PAGAMENTO,"),
        QStringLiteral("  CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("  DESCRICAO = :DESCRICAO,"),
        QStringLiteral("  TIPO_PAGAMENTO = :TIPO_PAGAMENTO,"),
        QStringLiteral("  ATIVO = :ATIVO,"),
        QStringLiteral("  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,"),
        QStringLiteral("  CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("  CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA,"),
        QStringLiteral("  CODIGO_FORMA_PGTO_SEFAZ = :CODIGO_FORMA_PGTO_SEFAZ,"),
        QStringLiteral("  INCLUIR_NO_FECHAMENTO = :INCLUIR_NO_FECHAMENTO,"),
        QStringLiteral("  DESC_MEIO_PAGAMENTO_SEFAZ = :DESC_MEIO_PAGAMENTO_SEFAZ,"),
        QStringLiteral("  LIQUIDA_TITULO_DATA_EMISSAO = :LIQUIDA_TITULO_DATA_EMISSAO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO"),
    };
}

// The column list and the values list name the same twelve fields in the same order, the same
// fields SqlAltera writes and SqlTrava reads; they have to stay aligned.
QStringList SqlInclui() {
    return {
        QStringLiteral("insert into NORVA_PDV.FORMA_PAGAMENTO"),
        QStringLiteral(
            "  (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, "),
        QStringLiteral(
            "   ATIVO, ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO, CODIGO_TIPO_BAIXA, "
            "CODIGO_FORMA_PGTO_SEFAZ,"),
        QStringLiteral(
            "   INCLUIR_NO_FECHAMENTO, DESC_MEIO_PAGAMENTO_SEFAZ,LIQUIDA_TITULO_DATA_EMISSAO)"),
        QStringLiteral("values"),
        QStringLiteral(
            "  (:ID_FORMA_PAGAMENTO, :CODIGO_FORMA_PAGAMENTO, :DESCRICAO, :TIPO_PAGAMENTO, "),
        QStringLiteral(
            "   :ATIVO, :ID_ESPECIE_COBRANCA, :CODIGO_HISTORICO_BANCARIO, :CODIGO_TIPO_BAIXA, "
            ":CODIGO_FORMA_PGTO_SEFAZ,"),
        QStringLiteral(
            "   :INCLUIR_NO_FECHAMENTO, :DESC_MEIO_PAGAMENTO_SEFAZ,:LIQUIDA_TITULO_DATA_EMISSAO)"),
    };
}

// Finds the row by the old key, as SqlAltera does.
QStringList SqlExclui() {
    return {
        QStringLiteral("delete from NORVA_PDV.FORMA_PAGAMENTO"),
        QStringLiteral("where"),
        QStringLiteral("  ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO"),
    };
}

// FOR UPDATE locks the row until the transaction ends, so no other session can change it in the
// meantime.
QStringList SqlTrava() {
    return {
        QStringLiteral(
            "SELECT ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO,"),
        QStringLiteral(
            "       ATIVO, ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO, CODIGO_TIPO_BAIXA,"),
        QStringLiteral(
            "       CODIGO_FORMA_PGTO_SEFAZ, INCLUIR_NO_FECHAMENTO, DESC_MEIO_PAGAMENTO_SEFAZ,"),
        QStringLiteral("       LIQUIDA_TITULO_DATA_EMISSAO"),
        QStringLiteral("  FROM NORVA_PDV.FORMA_PAGAMENTO"),
        QStringLiteral(" WHERE ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO"),
        QStringLiteral("   FOR UPDATE"),
    };
}

// Lists the companies whose parameters use a given bank history for a given cash movement; the
// code arrives in :PCODIGO_HISTORICO. Example: Sangria gives WHERE P.SEQUENCIAL_HIST_SANGRIA =
// :PCODIGO_HISTORICO.
QStringList SqlEmpresasComHistorico(MovimentoCaixa movimento) {
    return {
        QStringLiteral("SELECT P.CODIGO_EMPRESA "),
        QStringLiteral("  FROM NORVA_PDV.PARAMETRO_EMPRESA  P "),
        QStringLiteral(" WHERE P.") + QString::fromLatin1(coluna(movimento)) +
            QStringLiteral(" = :PCODIGO_HISTORICO "),
        QStringLiteral(" ORDER BY P.CODIGO_EMPRESA "),
    };
}

// Returns a row when any other payment form has the same TIPO_PAGAMENTO; leaving out the row's own
// ID lets an edited row keep its type.
QStringList SqlOutroRegistroDoTipo() {
    return {
        QStringLiteral("SELECT 1 "),
        QStringLiteral("  FROM NORVA_PDV.FORMA_PAGAMENTO  P "),
        QStringLiteral(" WHERE P.TIPO_PAGAMENTO     = :TIPO_PAGAMENTO "),
        QStringLiteral("   AND P.ID_FORMA_PAGAMENTO <> :ID_FORMA_PAGAMENTO "),
    };
}

// Example: BancoOuCancelamento gives TIPO IN ('B','N') AND RECEBER = 1, and Cheque gives TIPO IN
// ('C') AND RECEBER = 1. RECEBER = 1 holds in every case.
QString SqlCondicaoTipoBaixa(BaixasAceitas aceitas) {
    QString classes;
    switch (aceitas) {
        case BaixasAceitas::Cheque:
            classes = letra(ClasseBaixa::ChequePreDatado);
            break;
        case BaixasAceitas::BancoOuCancelamento:
            classes =
                letra(ClasseBaixa::Banco) + QLatin1Char(',') + letra(ClasseBaixa::Cancelamento);
            break;
        case BaixasAceitas::Todas:
            // The column itself: any row whose letter is not empty.
            classes = QStringLiteral("TIPO");
            break;
    }
    return QStringLiteral("TIPO IN (") + classes + QStringLiteral(") AND RECEBER = 1");
}

// The order uses the column DESCRICAO itself, not its translated title.
QString SqlPesquisaEspecieCobranca() {
    return QStringLiteral("SELECT /*PRG# 9066*/ ID_ESPECIE_COBRANCA ") + titulo(kCodigo) +
           QStringLiteral(", DESCRICAO ") + titulo(kDescricao) +
           QStringLiteral(" FROM NORVA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO");
}

QString SqlPesquisaTipoBaixa(BaixasAceitas aceitas) {
    QString tipos;
    // Builds the DECODE pairs: for each class, its quoted letter and then its translated name.
    for (const auto& [classe, nome] : kClassesBaixa) {
        tipos += QStringLiteral(", ") + letra(classe) + QStringLiteral(", ") + literal(nome);
    }
    // Example with Banco alone: DECODE(TIPO, 'B', 'Banco') "Tipo"; a letter with no pair gives
    // null.
    return QStringLiteral("SELECT /*PRG# 9066*/ CODIGO_TIPO_BAIXA ") + titulo(kCodigo) +
           QStringLiteral(", DESCRICAO ") + titulo(kDescricao) + QStringLiteral(", DECODE(TIPO") +
           tipos + QStringLiteral(") ") + titulo(kTipo) +
           QStringLiteral(" FROM NORVA_FIN.TIPO_BAIXA WHERE ") + SqlCondicaoTipoBaixa(aceitas) +
           QStringLiteral(" ORDER BY DESCRICAO");
}

// Offers only histories of movement kind 'C' that do not create undefined credit;
// SqlHistoricoBancario applies the same conditions to a single code.
QString SqlPesquisaHistoricoBancario() {
    return QStringLiteral("SELECT /*PRG# 9066*/ HB.CODIGO_HISTORICO_BANCARIO ") + titulo(kCodigo) +
           QStringLiteral(", HB.DESCRICAO ") + titulo(kDescricao) +
           QStringLiteral(
               " FROM NORVA_FIN.HISTORICO_BANCARIO HB, NORVA_FIN.ESPECIE_MOVIMENTO EM "
               "WHERE HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO AND EM.TIPO = "
               "'C' AND HB.GERA_CREDITO_INDEFINIDO = 0");
}

// Returns the description of :COD_HISTORICO only when it passes the lookup's filters, so a typed
// code the lookup would not offer finds no row.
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

// FORMA_PAGAMENTO joins code and description, so code 01 with description X reads 01 - X.
QStringList SqlCodigoSefaz() {
    return {
        QStringLiteral("SELECT CODIGO,"),
        QStringLiteral("       DESCRICAO,"),
        QStringLiteral("       CODIGO || ' - ' || DESCRICAO FORMA_PAGAMENTO"),
        QStringLiteral("FROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE"),
        QStringLiteral("ORDER BY CODIGO"),
    };
}

// Built once on the first call and returned by reference; every caller shares the same list.
const QStringList& SqlTerminaisGuarda() {
    // A :p_codigo_empresa of 0 matches every company through DECODE, and any other value matches
    // only that company. Only active terminals in ONLINE or OFFLINE mode with at least one receipt
    // are listed; nvl makes a null ATIVO count as inactive.
    static const QStringList lines = {
        QStringLiteral(" select p.codigo_empresa, pd.sequencial_pdv, pd.modo_integracao, "
                       "pd.codigo_pdv"),
        QStringLiteral("   from norva_pdv.parametro_empresa p,"),
        QStringLiteral("        norva_pdv.pdv pd"),
        QStringLiteral("  where p.codigo_empresa = pd.codigo_empresa"),
        QStringLiteral("    and nvl(pd.ativo,0) = 1"),
        QStringLiteral("    and p.codigo_empresa = decode(:p_codigo_empresa ,0, "
                       "p.codigo_empresa,:p_codigo_empresa)"),
        QStringLiteral("    and pd.modo_integracao in ('ONLINE','OFFLINE')"),
        QStringLiteral("    and exists (select 1"),
        QStringLiteral("                  from norva_pdv.cupom c"),
        QStringLiteral("                 where c.sequencial_pdv = pd.sequencial_pdv)"),
        QStringLiteral("    order by p.codigo_empresa"),
    };
    return lines;
}

const QStringList& SqlCaixaAberto() {
    // Counts the openings with SITUACAO 'A' for one terminal, returned as QTDE.
    static const QStringList lines = {
        QStringLiteral(" SELECT COUNT(1) \"QTDE\""),
        QStringLiteral("   FROM NORVA_PDV.ABERTURA"),
        QStringLiteral("  WHERE SITUACAO = 'A'"),
        QStringLiteral("    AND SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV"),
    };
    return lines;
}

// Each item its own line: the line of the 2021 date ends in a comment.
const QStringList& SqlCuponsPendentes() {
    // Counts a terminal's receipts that meet four conditions. Each has an offline receipt ID, no
    // closing ID of either kind, and a creation on or after a fixed date. No closing's period
    // contains its creation. No queued closing, dated after the day it was created, still lacks a
    // matching closing row.
    static const QStringList lines = {
        QStringLiteral("SELECT COUNT(1) QTDE"),
        QStringLiteral("  FROM NORVA_PDV.CUPOM C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV"),
        QStringLiteral("   AND C.ID_FECHAMENTO IS NULL"),
        QStringLiteral("   AND C.ID_FECHAMENTO_OFFLINE IS NULL"),
        QStringLiteral("   AND C.ID_CUPOM_OFFLINE IS NOT NULL"),
        QStringLiteral("   AND C.CRIACAO_DATA >= TO_DATE('01/01/2021', 'DD/MM/YYYY') --QUANDO "
                       "CRIADO O REGISTRO PARA TABELA DE ABERTURA"),
        QStringLiteral("     AND NOT EXISTS (SELECT 1"),
        QStringLiteral("            FROM NORVA_PDV.FECHAMENTO F"),
        QStringLiteral("           WHERE F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"),
        QStringLiteral("             AND F.DATA_FECHAMENTO > C.CRIACAO_DATA"),
        QStringLiteral("             AND F.DATA_ABERTURA <= C.CRIACAO_DATA)"),
        QStringLiteral("     AND NOT EXISTS"),
        QStringLiteral("   (SELECT 1"),
        QStringLiteral("            FROM NORVA_PDV.FILA_RECEPCAO_FECHAMENTO FF"),
        QStringLiteral("           WHERE FF.SEQUENCIAL_PONTO_VENDA = C.SEQUENCIAL_PDV"),
        QStringLiteral("             AND FF.DATA > TRUNC(C.CRIACAO_DATA)"),
        QStringLiteral("             AND NOT EXISTS"),
        QStringLiteral("           (SELECT 1"),
        QStringLiteral("                    FROM NORVA_PDV.FECHAMENTO F"),
        QStringLiteral(
            "                   WHERE FF.ID_FECHAMENTO_OFFLINE = F.ID_FECHAMENTO_OFFLINE"),
        QStringLiteral("                     AND FF.SEQUENCIAL_PONTO_VENDA = F.SEQUENCIAL_PDV))"),
    };
    return lines;
}

// Groups the active offline terminals with all four web-service settings filled in by those
// settings, and keeps the group with the most terminals through rownum = 1 on the ordered inline
// view. A :pSequencialPDV of 0 counts every terminal, and any other value counts only that
// terminal.
const QStringList& SqlParametroWebService() {
    // One line: the line breaks of the original layout are runs of blanks.
    static const QStringList lines = {
        QStringLiteral("select q.*"
                       "   from("
                       "     select count(p.SEQUENCIAL_PDV) qtde,"
                       "            p.WS_WSEPDV_HOST,"
                       "            p.WS_WSEPDV_URL,"
                       "            p.WS_WSEPDV_PORTA,"
                       "            p.WS_WSEPDV_SERVICO"
                       "       from norva_pdv.pdv p"
                       "      where p.MODO_INTEGRACAO = 'OFFLINE'"
                       "        and p.WS_WSEPDV_HOST is not null"
                       "        and p.WS_WSEPDV_URL is not null"
                       "        and p.WS_WSEPDV_PORTA is not null"
                       "        and p.WS_WSEPDV_SERVICO is not null"
                       "        and nvl(p.ATIVO,0) = 1"
                       "        and p.sequencial_pdv ="
                       "            decode(:pSequencialPDV, 0, p.sequencial_pdv, :pSequencialPDV)"
                       "      group by p.WS_WSEPDV_HOST,"
                       "               p.WS_WSEPDV_URL,"
                       "               p.WS_WSEPDV_PORTA,"
                       "               p.WS_WSEPDV_SERVICO"
                       "      order by qtde desc) q"
                       "  where rownum = 1")};
    return lines;
}

}  // namespace formapagamento

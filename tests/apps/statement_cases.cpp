// Every statement the library runs, on the demo suite, with the answer an Oracle server gives
// on the same data.

#include "statement_cases.h"

#include <algorithm>
#include <sstream>

#include "formapagamento/formapagamento_sql.h"

namespace suitedbtest {

using formapagamento::BaixasAceitas;
using formapagamento::MovimentoCaixa;

namespace {

// Splits text into its lines in order, without the '\n' that std::getline drops. "A\nB\n" gives
// {"A","B"} with no empty entry after the final newline, "A\n\n" gives {"A",""}, and an empty
// string gives an empty vector.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // The loop stops only when getline reads nothing more, so a last line with no '\n' is still
    // kept: "A\nB" also gives {"A","B"}.
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

}  // namespace

// Leaves the first line, the header, in place and puts all the others in ascending byte order. Two
// outputs with the same header and the same rows then compare equal whatever order the rows came
// in: "H\nb\na\n" gives {"H","a","b"}. Duplicate rows are kept, so both outputs must also hold
// each row the same number of times.
std::vector<std::string> sortedRows(const std::string& text) {
    std::vector<std::string> result = lines(text);
    // Without this check begin()+1 would pass the end of an empty vector. Text with no lines comes
    // back empty, and a header alone leaves an empty range to sort.
    if (!result.empty()) {
        std::sort(result.begin() + 1, result.end());
    }
    return result;
}

namespace {

// Turns each NAME=VALUE into the pair "--param", NAME=VALUE, so params({"empresa=2"}) gives
// {"--param", "empresa=2"}. The text is decoded as UTF-8, so accented values such as
// "DESCRICAO=Crediário Digital" arrive as the characters the expected answers hold. Each
// assignment is passed whole, so a value may itself hold spaces or colons, as the ORA- messages
// do.
QStringList params(std::initializer_list<const char*> assignments) {
    QStringList options;
    for (const char* assignment : assignments) {
        options << "--param" << QString::fromUtf8(assignment);
    }
    return options;
}

// The library's own statements, as its queries run them.
std::string text(const QStringList& lines) {
    // Joins the lines with '\n', adding none after the last, and toStdString encodes the result as
    // UTF-8. The test turns the statement back with QString::fromStdString, which reads UTF-8, so
    // the text is unchanged on the way through.
    return lines.join(QLatin1Char('\n')).toStdString();
}

std::string text(const QString& line) {
    return line.toStdString();
}

// Each of these holds a statement's full text, computed once from the formapagamento functions.
// The cases pass it unchanged as a step's statement, so any edit to one of those texts is checked
// against the recorded answers below.
const std::string kReadStatement = text(formapagamento::SqlLeitura());
const std::string kModify = text(formapagamento::SqlAltera());
const std::string kInsert = text(formapagamento::SqlInclui());
const std::string kDelete = text(formapagamento::SqlExclui());
const std::string kOneVoucher = text(formapagamento::SqlOutroRegistroDoTipo());
// The guard's rows are compared with Order::Any in the cases, so only the header and the set of
// rows are fixed, not their order.
const std::string kGuardPdvs = text(formapagamento::SqlTerminaisGuarda());
// Answers with one QTDE row per PDV asked for. The cases show it falling to 0 for PDV 1 once that
// PDV's opening row is set to 'F'.
const std::string kOpenRegister = text(formapagamento::SqlCaixaAberto());
// Counts a PDV's pending coupons. For PDV 4 the count goes from 0 to 1 after closing 5003 is
// inserted, so the answer depends on the closing rows as well as on the coupons.
const std::string kPendingCoupons = text(formapagamento::SqlCuponsPendentes());
const std::string kWebServiceSettings = text(formapagamento::SqlParametroWebService());
const std::string kHistoryExit = text(formapagamento::SqlHistoricoBancario());

// Gives the statement for one kind of cash movement. Each MovimentoCaixa value yields its own
// text, so the four BankHistoryAgainstCashMovements steps run four different statements with their
// own answers.
std::string historyCheck(formapagamento::MovimentoCaixa movimento) {
    return text(formapagamento::SqlEmpresasComHistorico(movimento));
}

// Gives the search list of the write-off types one BaixasAceitas value allows. The
// WriteOffTypeLookups answers show Cheque, BancoOuCancelamento and Todas giving one, three and
// eight rows.
std::string writeOffLookup(formapagamento::BaixasAceitas aceitas) {
    return text(formapagamento::SqlPesquisaTipoBaixa(aceitas));
}

// The one-value lookup of a write-off type the kind takes, as the detail screen checks a code.
std::string writeOffCheck(formapagamento::BaixasAceitas aceitas) {
    // The condition is wrapped in parentheses because SQL binds AND before OR, so if the condition
    // holds an OR, the code match still applies to every branch of it. With BancoOuCancelamento,
    // code 2 finds "Crédito em Conta Corrente", while codes 1 and 8 give only the header.
    return "SELECT DESCRICAO FROM NORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1\nAND (" +
           text(formapagamento::SqlCondicaoTipoBaixa(aceitas)) + ")";
}

// The twelve columns of NORVA_PDV.FORMA_PAGAMENTO as one tab-separated header with no trailing tab
// or newline. Each use adds its own ending: "\n" before the rows of a SELECT *, or the read
// statement's two extra columns.
const char* const kColumns =
    "ID_FORMA_PAGAMENTO\tCODIGO_FORMA_PAGAMENTO\tDESCRICAO\tTIPO_PAGAMENTO\tATIVO\t"
    "ID_ESPECIE_COBRANCA\tCODIGO_HISTORICO_BANCARIO\tCODIGO_TIPO_BAIXA\tCODIGO_FORMA_PGTO_SEFAZ\t"
    "INCLUIR_NO_FECHAMENTO\tDESC_MEIO_PAGAMENTO_SEFAZ\tLIQUIDA_TITULO_DATA_EMISSAO";

// The read statement's answer on the demo data: the twelve table columns plus the charge species
// and write-off type descriptions, one row per payment method. Rows follow CODIGO_FORMA_PAGAMENTO,
// not the ID (ID 9 has code 7), and the step compares in the given order, so the row order is part
// of the answer. An empty field between two tabs is a column with no value, such as the write-off
// type of row 1.
const std::string kReadResult =
    std::string(kColumns) +
    "\tESPECIE_COBRANCA\tTIPO_BAIXA\n"
    "1\t1\tDinheiro\t1\t1\t1\t201\t\t01\t1\t\t0\tCarteira\t\n"
    "2\t2\tCheque\t2\t1\t3\t202\t1\t02\t1\t\t0\tCheque\tCheque Pré-Datado\n"
    "3\t3\tCartão de Crédito\t3\t1\t4\t203\t\t03\t1\t\t0\tCartão de Crédito\t\n"
    "4\t4\tCartão de Débito\t3\t1\t5\t204\t\t04\t1\t\t0\tCartão de Débito\t\n"
    "5\t5\tDuplicata\t6\t1\t6\t\t\t14\t0\t\t0\tDuplicata\t\n"
    "6\t6\tVale Troca\t4\t1\t1\t\t\t99\t1\tVALE TROCA\t0\tCarteira\t\n"
    "9\t7\tPIX\t9\t1\t8\t205\t15\t17\t1\t\t1\tPIX\tLiquidação PIX\n"
    "7\t8\tBoleto Bancário\t10\t1\t9\t206\t2\t15\t1\t\t1\tBoleto\tCrédito em Conta Corrente\n"
    "8\t9\tVale Alimentação\t7\t1\t7\t207\t\t10\t1\t\t0\tVale\t\n"
    "11\t10\tTicket Refeição\t8\t1\t7\t207\t\t11\t1\t\t0\tVale\t\n"
    "10\t11\tCrediário da Loja\t11\t1\t10\t\t\t05\t0\t\t0\tCrediário Próprio\t\n"
    "14\t12\tCupom de Desconto\t4\t0\t\t\t\t99\t0\tCUPOM DE DESCONTO\t0\t\t\n";

// Header of the web-service settings answer. A step expecting only this line expects no rows, as
// for PDVs 8, 6 and 1 before the updates.
const char* const kWebServiceHeader =
    "QTDE\tWS_WSEPDV_HOST\tWS_WSEPDV_URL\tWS_WSEPDV_PORTA\tWS_WSEPDV_SERVICO\n";

// Held once so that both reads of the list, before and after the clearing block, run identical
// text. The cut of DESCRICAO to 250 characters is what the kLongError row checks.
const char* const kInconsistencies =
    "select i.*,\n"
    "       substr(i.descricao_erro, 1, 250) descricao\n"
    "  from norva_fis.inconsistencia_contabilizacao i\n"
    "order by i.data,\n"
    "         i.especie\n"
    " ";

// 274 characters but 275 bytes in UTF-8, since "á" takes two bytes. The substr(0, 250) in the
// expected row counts bytes and stops after the 240 dashes and " Conta con", just before "á". A
// byte cut and a character cut therefore give the same 250 characters here, and moving the cut
// point or changing the text could split that letter.
const std::string kLongError = std::string(240, '-') + " Conta contábil 1.1.01 inexistente";

}  // namespace

// Builds a new list on each call. Each case is independent of the others and expects a fresh demo
// suite, which the parameterised test creates for every case.
std::vector<Case> statementCases() {
    // Each Step is written in field order: options, statement, expected, order, fails. A failing
    // step therefore spells Order::AsGiven to reach fails = true, and its empty expected text is
    // not compared. The steps of one case share one suite and run in sequence, so writes carry
    // over. The second NEXTVAL gives 16 after 15, PDV 1's open-register count falls from 1 to 0
    // after the UPDATE, and the inconsistency list is empty after the clearing block. In that
    // list, company 2's row comes first because it is dated 09:00 against 10:00.
    return {
        {"AdministratorRights",
         {{{},
           "SELECT NVL(norva.pkg_norva.get_NO_INSERT,0) NO_INSERT, "
           "NVL(norva.pkg_norva.get_NO_UPDATE,0) NO_UPDATE, NVL(norva.pkg_norva.get_NO_DELETE,0) "
           "NO_DELETE from DUAL",
           "NO_INSERT\tNO_UPDATE\tNO_DELETE\n0\t0\t0\n"}}},
        {"CurrentCompany",
         {{{}, "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual", "EMPRESA\n1\n"},
          {{"--company", "3"},
           "select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual",
           "EMPRESA\n3\n"}}},
        {"CompanyName",
         {{params({"empresa=2"}),
           "select RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
           "NOME\nPadaria São João Ltda\n"},
          {params({"empresa=9"}),
           "select RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
           "NOME\n"}}},
        {"LogoOfACompanyWithoutOne",
         {{{"--company", "2"},
           "SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = "
           "NORVA.PKG_NORVA.GET_EMPRESA",
           "LOGOTIPO\n\n"}}},
        {"Sequence",
         {{{},
           "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL",
           "SEQUENCIAL\n15\n"},
          {{},
           "SELECT NORVA_PDV.SQ_FORMA_PAGAMENTO.NEXTVAL SEQUENCIAL FROM DUAL",
           "SEQUENCIAL\n16\n"},
          {{},
           "SELECT NORVA_PDV.SQ_NAO_EXISTE.NEXTVAL SEQUENCIAL FROM DUAL",
           "",
           Order::AsGiven,
           true}}},
        {"NextCode",
         {{{},
           "SELECT NVL(MAX(CODIGO_FORMA_PAGAMENTO),0)+1 SEQUENCIAL FROM NORVA_PDV.FORMA_PAGAMENTO",
           "SEQUENCIAL\n13\n"},
          {{},
           "SELECT NVL(MAX(CHAVE),0)+1 SEQUENCIAL FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO",
           "SEQUENCIAL\n1\n"},
          {{},
           "SELECT NVL(MAX(CODIGO),0)+1 SEQUENCIAL FROM NORVA_PDV.NAO_EXISTE",
           "",
           Order::AsGiven,
           true}}},
        {"OneValueLookups",
         {{params({"1=3"}),
           "SELECT DESCRICAO FROM NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :1",
           "DESCRICAO\nCheque\n"},
          {params({"1=2"}), writeOffCheck(BaixasAceitas::BancoOuCancelamento),
           "DESCRICAO\nCrédito em Conta Corrente\n"},
          {params({"1=1"}), writeOffCheck(BaixasAceitas::BancoOuCancelamento), "DESCRICAO\n"},
          {params({"1=8"}), writeOffCheck(BaixasAceitas::BancoOuCancelamento), "DESCRICAO\n"},
          {params({"1=7"}), writeOffCheck(BaixasAceitas::Todas), "DESCRICAO\nNota Promissória\n"}}},
        {"ErrorMessages",
         {{params(
               {"1=ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated"}),
           "select norva.pkg_erro.mensagem_erro(:1) mensagem from dual",
           "MENSAGEM\nJá existe uma Forma de Pagamento com este código.\nInforme outro código e "
           "grave novamente.\n"},
          {params({"1=ORA-12899: value too large for column"}),
           "select norva.pkg_erro.mensagem_erro(:1) mensagem from dual",
           "MENSAGEM\nORA-12899: value too large for column\n"}}},
        {"AccountingInconsistencies",
         {{params({"D=2024-03-14 10:00:00", "E=B", "T=curta"}),
           "INSERT INTO NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
           "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, :D, 9, :E, '7', :T)",
           ""},
          {QStringList{"--param", "D=2024-03-14 09:00:00", "--param", "E=A", "--param",
                       QString::fromStdString("T=" + kLongError)},
           "INSERT INTO NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, "
           "ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (2, :D, 9, :E, '7', :T)",
           ""},
          {{}, "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;", ""},
          {{},
           kInconsistencies,
           "ID_INCONSISTENCIA\tCODIGO_EMPRESA\tDATA\tCHAVE\tESPECIE\tDOCUMENTO\tDESCRICAO_ERRO\t"
           "DESCRICAO\n"
           "2\t2\t2024-03-14 09:00:00\t9\tA\t7\t" +
               kLongError + "\t" + kLongError.substr(0, 250) +
               "\n"
               "1\t1\t2024-03-14 10:00:00\t9\tB\t7\tcurta\tcurta\n"},
          {{},
           "BEGIN  NORVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
           "NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
           ""},
          {{},
           kInconsistencies,
           "ID_INCONSISTENCIA\tCODIGO_EMPRESA\tDATA\tCHAVE\tESPECIE\tDOCUMENTO\tDESCRICAO_ERRO\t"
           "DESCRICAO\n"}}},
        {"PaymentMethodRead", {{{}, kReadStatement, kReadResult}}},
        {"PaymentMethodInsert",
         {{params({"ID_FORMA_PAGAMENTO=15", "CODIGO_FORMA_PAGAMENTO=13",
                   "DESCRICAO=Crediário Digital", "TIPO_PAGAMENTO=11", "ATIVO=1",
                   "ID_ESPECIE_COBRANCA=10", "CODIGO_HISTORICO_BANCARIO=", "CODIGO_TIPO_BAIXA=",
                   "CODIGO_FORMA_PGTO_SEFAZ=05", "INCLUIR_NO_FECHAMENTO=1",
                   "DESC_MEIO_PAGAMENTO_SEFAZ=", "LIQUIDA_TITULO_DATA_EMISSAO=0"}),
           kInsert, ""},
          {{},
           "SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO WHERE CODIGO_FORMA_PAGAMENTO = 13",
           std::string(kColumns) + "\n15\t13\tCrediário Digital\t11\t1\t10\t\t\t05\t1\t\t0\n"}}},
        {"PaymentMethodModify",
         {{params({"ID_FORMA_PAGAMENTO=9", "CODIGO_FORMA_PAGAMENTO=7", "DESCRICAO=PIX Estático",
                   "TIPO_PAGAMENTO=9", "ATIVO=0", "ID_ESPECIE_COBRANCA=8",
                   "CODIGO_HISTORICO_BANCARIO=205",
                   "CODIGO_TIPO_BAIXA=", "CODIGO_FORMA_PGTO_SEFAZ=99", "INCLUIR_NO_FECHAMENTO=0",
                   "DESC_MEIO_PAGAMENTO_SEFAZ=PIX ESTATICO", "LIQUIDA_TITULO_DATA_EMISSAO=0",
                   "OLD_ID_FORMA_PAGAMENTO=9"}),
           kModify, ""},
          {{},
           "SELECT * FROM NORVA_PDV.FORMA_PAGAMENTO WHERE ID_FORMA_PAGAMENTO = 9",
           std::string(kColumns) +
               "\n9\t7\tPIX Estático\t9\t0\t8\t205\t\t99\t0\tPIX ESTATICO\t0\n"}}},
        {"PaymentMethodDelete",
         {{params({"OLD_ID_FORMA_PAGAMENTO=14"}), kDelete, ""},
          {{},
           "SELECT COUNT(*) QTDE, MAX(CODIGO_FORMA_PAGAMENTO) MAIOR FROM NORVA_PDV.FORMA_PAGAMENTO",
           "QTDE\tMAIOR\n11\t11\n"}}},
        {"BankHistoryAgainstCashMovements",
         {{params({"PCODIGO_HISTORICO=101"}), historyCheck(MovimentoCaixa::Abertura),
           "CODIGO_EMPRESA\n1\n2\n"},
          {params({"PCODIGO_HISTORICO=112"}), historyCheck(MovimentoCaixa::Fechamento),
           "CODIGO_EMPRESA\n3\n"},
          {params({"PCODIGO_HISTORICO=205"}), historyCheck(MovimentoCaixa::Sangria),
           "CODIGO_EMPRESA\n"},
          {params({"PCODIGO_HISTORICO=0"}), historyCheck(MovimentoCaixa::Suprimentos),
           "CODIGO_EMPRESA\n"}}},
        {"OneVoucherAndOneTicket",
         {{params({"TIPO_PAGAMENTO=8", "ID_FORMA_PAGAMENTO=15"}), kOneVoucher, "1\n1\n"},
          {params({"TIPO_PAGAMENTO=8", "ID_FORMA_PAGAMENTO=11"}), kOneVoucher, "1\n"},
          {params({"TIPO_PAGAMENTO=7", "ID_FORMA_PAGAMENTO=8"}), kOneVoucher, "1\n"}}},
        {"GuardActivePdvsThatSold",
         {{params({"p_codigo_empresa=0"}), kGuardPdvs,
           "CODIGO_EMPRESA\tSEQUENCIAL_PDV\tMODO_INTEGRACAO\tCODIGO_PDV\n"
           "1\t1\tONLINE\t1\n1\t2\tONLINE\t2\n2\t4\tOFFLINE\t1\n2\t5\tOFFLINE\t2\n3\t7\tONLINE\t1"
           "\n",
           Order::Any},
          {params({"p_codigo_empresa=2"}), kGuardPdvs,
           "CODIGO_EMPRESA\tSEQUENCIAL_PDV\tMODO_INTEGRACAO\tCODIGO_PDV\n"
           "2\t4\tOFFLINE\t1\n2\t5\tOFFLINE\t2\n",
           Order::Any},
          {params({"p_codigo_empresa=9"}), kGuardPdvs,
           "CODIGO_EMPRESA\tSEQUENCIAL_PDV\tMODO_INTEGRACAO\tCODIGO_PDV\n"}}},
        {"GuardOpenCashRegisters",
         {{params({"P_SEQUENCIAL_PDV=1"}), kOpenRegister, "QTDE\n1\n"},
          {params({"P_SEQUENCIAL_PDV=2"}), kOpenRegister, "QTDE\n0\n"},
          {params({"P_SEQUENCIAL_PDV=3"}), kOpenRegister, "QTDE\n1\n"},
          {{}, "UPDATE NORVA_PDV.ABERTURA SET SITUACAO = 'F' WHERE SEQUENCIAL_PDV = 1", ""},
          {params({"P_SEQUENCIAL_PDV=1"}), kOpenRegister, "QTDE\n0\n"}}},
        {"GuardPendingOfflineCoupons",
         {{params({"P_SEQUENCIAL_PDV=4"}), kPendingCoupons, "QTDE\n0\n"},
          {params({"P_SEQUENCIAL_PDV=5"}), kPendingCoupons, "QTDE\n0\n"},
          {params({"P_SEQUENCIAL_PDV=6"}), kPendingCoupons, "QTDE\n3\n"},
          {params({"P_SEQUENCIAL_PDV=1"}), kPendingCoupons, "QTDE\n0\n"},
          // Once closing 5003 is processed without covering the 15th, that coupon is pending.
          {{},
           "INSERT INTO NORVA_PDV.FECHAMENTO (SEQUENCIAL_PDV, DATA_ABERTURA, DATA_FECHAMENTO, "
           "ID_FECHAMENTO_OFFLINE) VALUES (4, '2024-03-15 10:00:00', '2024-03-15 23:00:00', 5003)",
           ""},
          {params({"P_SEQUENCIAL_PDV=4"}), kPendingCoupons, "QTDE\n1\n"}}},
        {"WebServiceSettings",
         {{params({"pSequencialPDV=0"}), kWebServiceSettings,
           std::string(kWebServiceHeader) +
               "2\thttp://127.0.0.1:8085/wsdl/IsDM\thttp://127.0.0.1:8085/soap/IsDM\tIsDMPort\t"
               "IsDMservice\n"},
          {params({"pSequencialPDV=4"}), kWebServiceSettings,
           std::string(kWebServiceHeader) +
               "1\thttp://127.0.0.1:8085/wsdl/IsDM\thttp://127.0.0.1:8085/soap/IsDM\tIsDMPort\t"
               "IsDMservice\n"},
          {params({"pSequencialPDV=8"}), kWebServiceSettings, kWebServiceHeader},
          {params({"pSequencialPDV=6"}), kWebServiceSettings, kWebServiceHeader},
          {params({"pSequencialPDV=1"}), kWebServiceSettings, kWebServiceHeader},
          // PDV 8 gets its port; PDV 4 moves to a service of its own.
          {{},
           "UPDATE NORVA_PDV.PDV SET WS_WSEPDV_PORTA = 'IsDMPort' WHERE SEQUENCIAL_PDV = 8",
           ""},
          {{},
           "UPDATE NORVA_PDV.PDV SET WS_WSEPDV_HOST = 'http://127.0.0.2:8085/wsdl/IsDM' "
           "WHERE SEQUENCIAL_PDV = 4",
           ""},
          {params({"pSequencialPDV=0"}), kWebServiceSettings,
           std::string(kWebServiceHeader) +
               "2\thttp://127.0.0.1:8085/wsdl/IsDM\thttp://127.0.0.1:8085/soap/IsDM\tIsDMPort\t"
               "IsDMservice\n"},
          {params({"pSequencialPDV=4"}), kWebServiceSettings,
           std::string(kWebServiceHeader) +
               "1\thttp://127.0.0.2:8085/wsdl/IsDM\thttp://127.0.0.1:8085/soap/IsDM\tIsDMPort\t"
               "IsDMservice\n"}}},
        {"NfePaymentMeansList",
         {{{},
           text(formapagamento::SqlCodigoSefaz()),
           "CODIGO\tDESCRICAO\tFORMA_PAGAMENTO\n"
           "01\tDinheiro\t01 - Dinheiro\n"
           "02\tCheque\t02 - Cheque\n"
           "03\tCartão de Crédito\t03 - Cartão de Crédito\n"
           "04\tCartão de Débito\t04 - Cartão de Débito\n"
           "05\tCartão da Loja (Private Label), Crediário Digital, Outros Crediários\t05 - Cartão "
           "da "
           "Loja (Private Label), Crediário Digital, Outros Crediários\n"
           "10\tVale Alimentação\t10 - Vale Alimentação\n"
           "11\tVale Refeição\t11 - Vale Refeição\n"
           "12\tVale Presente\t12 - Vale Presente\n"
           "13\tVale Combustível\t13 - Vale Combustível\n"
           "14\tDuplicata Mercantil\t14 - Duplicata Mercantil\n"
           "15\tBoleto Bancário\t15 - Boleto Bancário\n"
           "16\tDepósito Bancário\t16 - Depósito Bancário\n"
           "17\tPagamento Instantâneo (PIX) – Dinâmico\t17 - Pagamento Instantâneo (PIX) – "
           "Dinâmico\n"
           "18\tTransferência bancária, Carteira Digital\t18 - Transferência bancária, Carteira "
           "Digital\n"
           "19\tPrograma de fidelidade, Cashback, Crédito Virtual\t19 - Programa de fidelidade, "
           "Cashback, Crédito Virtual\n"
           "20\tPagamento Instantâneo (PIX) – Estático\t20 - Pagamento Instantâneo (PIX) – "
           "Estático\n"
           "21\tCrédito em Loja\t21 - Crédito em Loja\n"
           "22\tPagamento Eletrônico não Informado – falha de hardware do sistema emissor\t22 - "
           "Pagamento Eletrônico não Informado – falha de hardware do sistema emissor\n"
           "90\tSem pagamento\t90 - Sem pagamento\n"
           "91\tPagamento Posterior\t91 - Pagamento Posterior\n"
           "99\tOutros\t99 - Outros\n"}}},
        {"SpeciesLookup",
         {{{},
           text(formapagamento::SqlPesquisaEspecieCobranca()),
           "Código\tDescrição\n9\tBoleto\n1\tCarteira\n4\tCartão de Crédito\n5\tCartão de "
           "Débito\n3\tCheque\n2\tCobrança Bancária\n10\tCrediário Próprio\n6\tDuplicata\n8\tPIX\n"
           "7\tVale\n"}}},
        {"WriteOffTypeLookups",
         {{{},
           writeOffLookup(BaixasAceitas::Cheque),
           "Código\tDescrição\tTipo\n1\tCheque Pré-Datado\tCheque Pré-Datado\n"},
          {{},
           writeOffLookup(BaixasAceitas::BancoOuCancelamento),
           "Código\tDescrição\tTipo\n3\tCancelamento de Título\tCancelamento\n"
           "2\tCrédito em Conta Corrente\tBanco\n15\tLiquidação PIX\tBanco\n"},
          {{},
           writeOffLookup(BaixasAceitas::Todas),
           "Código\tDescrição\tTipo\n"
           "3\tCancelamento de Título\tCancelamento\n"
           "1\tCheque Pré-Datado\tCheque Pré-Datado\n"
           "6\tConversão de Título\tConversão\n"
           "2\tCrédito em Conta Corrente\tBanco\n"
           "5\tDesconto em Folha de Pagamento\tDesconto Folha\n"
           "15\tLiquidação PIX\tBanco\n"
           "7\tNota Promissória\tNota Promissória\n"
           "4\tRecebimento à Vista\tA Vista\n"}}},
        {"BankHistoryLookup",
         {{{},
           text(formapagamento::SqlPesquisaHistoricoBancario()),
           "Código\tDescrição\n101\tAbertura de Caixa PDV\n102\tFechamento de Caixa PDV\n"
           "104\tSuprimento de Caixa PDV\n111\tAbertura de Caixa Farmácia\n"
           "112\tFechamento de Caixa Farmácia\n114\tSuprimento de Caixa Farmácia\n"
           "201\tRecebimento em Dinheiro\n202\tRecebimento em Cheque\n"
           "203\tRecebimento Cartão de Crédito\n204\tRecebimento Cartão de Débito\n"
           "205\tRecebimento PIX\n206\tRecebimento de Boleto\n"
           "207\tRecebimento de Vale Alimentação\n905\tRecebimento Carteira Digital\n",
           Order::Any}}},
        {"BankHistoryExitCheck",
         {{params({"COD_HISTORICO=205"}), kHistoryExit, "DESCRICAO\nRecebimento PIX\n"},
          {params({"COD_HISTORICO=103"}), kHistoryExit, "DESCRICAO\n"},
          {params({"COD_HISTORICO=208"}), kHistoryExit, "DESCRICAO\n"}}},
    };
}

}  // namespace suitedbtest

// Every statement the library runs, through `suitedb sql` on the demo suite, with the answer an
// Oracle server gives on the same data.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "suitedb_runner.h"
#include "support/suite_fixture.h"

namespace {

using suitedbtest::Result;
using suitedbtest::Runner;
using testsupport::TempSuite;

enum class Order { AsGiven, Any };

struct Step {
    QStringList options;  // --param NAME=VALUE, --company N ...
    std::string statement;
    std::string expected;  // header and rows; ignored when the step must fail
    Order order = Order::AsGiven;
    bool fails = false;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// Header first, then the rows in any order.
std::vector<std::string> sortedRows(const std::string& text) {
    std::vector<std::string> result = lines(text);
    if (!result.empty()) {
        std::sort(result.begin() + 1, result.end());
    }
    return result;
}

QStringList params(std::initializer_list<const char*> assignments) {
    QStringList options;
    for (const char* assignment : assignments) {
        options << "--param" << QString::fromUtf8(assignment);
    }
    return options;
}

const char* const kReadStatement =
    "SELECT /*PRG# 9065*/ * FROM( \n"
    "  SELECT FP.*,\n"
    "         EC.DESCRICAO ESPECIE_COBRANCA,\n"
    "         TB.DESCRICAO TIPO_BAIXA\n"
    "    FROM NORVA_PDV.FORMA_PAGAMENTO FP,\n"
    "         NORVA_FIN.ESPECIE_COBRANCA EC,\n"
    "         NORVA_FIN.TIPO_BAIXA TB\n"
    "   WHERE FP.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA(+)\n"
    "     AND FP.CODIGO_TIPO_BAIXA   = TB.CODIGO_TIPO_BAIXA(+)\n"
    "   ORDER BY FP.CODIGO_FORMA_PAGAMENTO\n"
    ")";

const char* const kColumns =
    "ID_FORMA_PAGAMENTO\tCODIGO_FORMA_PAGAMENTO\tDESCRICAO\tTIPO_PAGAMENTO\tATIVO\t"
    "ID_ESPECIE_COBRANCA\tCODIGO_HISTORICO_BANCARIO\tCODIGO_TIPO_BAIXA\tCODIGO_FORMA_PGTO_SEFAZ\t"
    "INCLUIR_NO_FECHAMENTO\tDESC_MEIO_PAGAMENTO_SEFAZ\tLIQUIDA_TITULO_DATA_EMISSAO";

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

const char* const kModify =
    "update NORVA_PDV.FORMA_PAGAMENTO\n"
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
    "  ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO";

const char* const kInsert =
    "insert into NORVA_PDV.FORMA_PAGAMENTO\n"
    "  (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, \n"
    "   ATIVO, ID_ESPECIE_COBRANCA, CODIGO_HISTORICO_BANCARIO, CODIGO_TIPO_BAIXA, "
    "CODIGO_FORMA_PGTO_SEFAZ,\n"
    "   INCLUIR_NO_FECHAMENTO, DESC_MEIO_PAGAMENTO_SEFAZ,LIQUIDA_TITULO_DATA_EMISSAO)\n"
    "values\n"
    "  (:ID_FORMA_PAGAMENTO, :CODIGO_FORMA_PAGAMENTO, :DESCRICAO, :TIPO_PAGAMENTO, \n"
    "   :ATIVO, :ID_ESPECIE_COBRANCA, :CODIGO_HISTORICO_BANCARIO, :CODIGO_TIPO_BAIXA, "
    ":CODIGO_FORMA_PGTO_SEFAZ,\n"
    "   :INCLUIR_NO_FECHAMENTO, :DESC_MEIO_PAGAMENTO_SEFAZ,:LIQUIDA_TITULO_DATA_EMISSAO)";

const char* const kDelete =
    "delete from NORVA_PDV.FORMA_PAGAMENTO\n"
    "where\n"
    "  ID_FORMA_PAGAMENTO = :OLD_ID_FORMA_PAGAMENTO";

std::string historyCheck(const char* column) {
    return std::string(
               "SELECT P.CODIGO_EMPRESA \n"
               "  FROM NORVA_PDV.PARAMETRO_EMPRESA  P \n"
               " WHERE P.") +
           column +
           " = :PCODIGO_HISTORICO \n"
           " ORDER BY P.CODIGO_EMPRESA \n";
}

const char* const kOneVoucher =
    "SELECT 1 \n"
    "  FROM NORVA_PDV.FORMA_PAGAMENTO  P \n"
    " WHERE P.TIPO_PAGAMENTO     = :TIPO_PAGAMENTO \n"
    "   AND P.ID_FORMA_PAGAMENTO <> :ID_FORMA_PAGAMENTO \n";

const char* const kGuardPdvs =
    " select p.codigo_empresa, pd.sequencial_pdv, pd.modo_integracao, pd.codigo_pdv\n"
    "   from norva_pdv.parametro_empresa p,\n"
    "        norva_pdv.pdv pd\n"
    "  where p.codigo_empresa = pd.codigo_empresa\n"
    "    and nvl(pd.ativo,0) = 1\n"
    "    and p.codigo_empresa = decode(:p_codigo_empresa ,0, p.codigo_empresa,:p_codigo_empresa)\n"
    "    and pd.modo_integracao in ('ONLINE','OFFLINE')\n"
    "    and exists (select 1\n"
    "                  from norva_pdv.cupom c\n"
    "                 where c.sequencial_pdv = pd.sequencial_pdv)\n"
    "    order by p.codigo_empresa\n";

const char* const kOpenRegister =
    " SELECT COUNT(1) \"QTDE\"\n"
    "   FROM NORVA_PDV.ABERTURA\n"
    "  WHERE SITUACAO = 'A'\n"
    "    AND SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV\n";

const char* const kPendingCoupons =
    "SELECT COUNT(1) QTDE\n"
    "  FROM NORVA_PDV.CUPOM C\n"
    " WHERE C.SEQUENCIAL_PDV = :P_SEQUENCIAL_PDV\n"
    "   AND C.ID_FECHAMENTO IS NULL\n"
    "   AND C.ID_FECHAMENTO_OFFLINE IS NULL\n"
    "   AND C.ID_CUPOM_OFFLINE IS NOT NULL\n"
    "   AND C.CRIACAO_DATA >= TO_DATE('01/01/2021', 'DD/MM/YYYY') --QUANDO CRIADO O REGISTRO PARA "
    "TABELA DE ABERTURA\n"
    "     AND NOT EXISTS (SELECT 1\n"
    "            FROM NORVA_PDV.FECHAMENTO F\n"
    "           WHERE F.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV\n"
    "             AND F.DATA_FECHAMENTO > C.CRIACAO_DATA\n"
    "             AND F.DATA_ABERTURA <= C.CRIACAO_DATA)\n"
    "     AND NOT EXISTS\n"
    "   (SELECT 1\n"
    "            FROM NORVA_PDV.FILA_RECEPCAO_FECHAMENTO FF\n"
    "           WHERE FF.SEQUENCIAL_PONTO_VENDA = C.SEQUENCIAL_PDV\n"
    "             AND FF.DATA > TRUNC(C.CRIACAO_DATA)\n"
    "             AND NOT EXISTS\n"
    "           (SELECT 1\n"
    "                    FROM NORVA_PDV.FECHAMENTO F\n"
    "                   WHERE FF.ID_FECHAMENTO_OFFLINE = F.ID_FECHAMENTO_OFFLINE\n"
    "                     AND FF.SEQUENCIAL_PONTO_VENDA = F.SEQUENCIAL_PDV))";

// One line of text in the library, its line breaks being runs of blanks.
const char* const kWebServiceSettings =
    "select q.*   from(     select count(p.SEQUENCIAL_PDV) qtde,            p.WS_WSEPDV_HOST,"
    "            p.WS_WSEPDV_URL,            p.WS_WSEPDV_PORTA,            p.WS_WSEPDV_SERVICO"
    "       from norva_pdv.pdv p      where p.MODO_INTEGRACAO = 'OFFLINE'"
    "        and p.WS_WSEPDV_HOST is not null        and p.WS_WSEPDV_URL is not null"
    "        and p.WS_WSEPDV_PORTA is not null        and p.WS_WSEPDV_SERVICO is not null"
    "        and nvl(p.ATIVO,0) = 1        and p.sequencial_pdv ="
    "            decode(:pSequencialPDV, 0, p.sequencial_pdv, :pSequencialPDV)"
    "      group by p.WS_WSEPDV_HOST,               p.WS_WSEPDV_URL,"
    "               p.WS_WSEPDV_PORTA,               p.WS_WSEPDV_SERVICO"
    "      order by qtde desc) q  where rownum = 1";

const char* const kWebServiceHeader =
    "QTDE\tWS_WSEPDV_HOST\tWS_WSEPDV_URL\tWS_WSEPDV_PORTA\tWS_WSEPDV_SERVICO\n";

const char* const kWriteOffLookup =
    "SELECT /*PRG# 9066*/ CODIGO_TIPO_BAIXA \"Código\", DESCRICAO \"Descrição\", DECODE(TIPO, 'C', "
    "'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'D', 'A Vista', 'F', 'Desconto "
    "Folha', 'V', 'Conversão', 'P', 'Nota Promissória') \"Tipo\" FROM NORVA_FIN.TIPO_BAIXA WHERE "
    "TIPO IN (%1) AND RECEBER = 1 ORDER BY DESCRICAO";

std::string writeOffLookup(const char* filter) {
    return QString::fromUtf8(kWriteOffLookup).arg(QString::fromUtf8(filter)).toStdString();
}

const char* const kHistoryExit =
    "SELECT /*PRG# 9066*/\n"
    "       HB.DESCRICAO\n"
    "  FROM NORVA_FIN.HISTORICO_BANCARIO HB,\n"
    "       NORVA_FIN.ESPECIE_MOVIMENTO EM\n"
    " WHERE HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO\n"
    "   AND HB.CODIGO_HISTORICO_BANCARIO =:COD_HISTORICO\n"
    "   AND EM.TIPO = 'C'\n"
    "   AND HB.GERA_CREDITO_INDEFINIDO = 0";

const char* const kInconsistencies =
    "select i.*,\n"
    "       substr(i.descricao_erro, 1, 250) descricao\n"
    "  from norva_fis.inconsistencia_contabilizacao i\n"
    "order by i.data,\n"
    "         i.especie\n"
    " ";

const std::string kLongError = std::string(240, '-') + " Conta contábil 1.1.01 inexistente";

std::vector<Case> cases() {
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
          {params({"1=2"}),
           "SELECT DESCRICAO FROM NORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1\n"
           "AND (TIPO IN ('B','N') AND RECEBER = 1)",
           "DESCRICAO\nCrédito em Conta Corrente\n"},
          {params({"1=1"}),
           "SELECT DESCRICAO FROM NORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1\n"
           "AND (TIPO IN ('B','N') AND RECEBER = 1)",
           "DESCRICAO\n"},
          {params({"1=8"}),
           "SELECT DESCRICAO FROM NORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1\n"
           "AND (TIPO IN ('B','N') AND RECEBER = 1)",
           "DESCRICAO\n"},
          {params({"1=7"}),
           "SELECT DESCRICAO FROM NORVA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :1\n"
           "AND (TIPO IN (TIPO) AND RECEBER = 1)",
           "DESCRICAO\nNota Promissória\n"}}},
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
         {{params({"PCODIGO_HISTORICO=101"}), historyCheck("SEQUENCIAL_HIST_ABERTURA"),
           "CODIGO_EMPRESA\n1\n2\n"},
          {params({"PCODIGO_HISTORICO=112"}), historyCheck("SEQUENCIAL_HIST_FECHAMENTO"),
           "CODIGO_EMPRESA\n3\n"},
          {params({"PCODIGO_HISTORICO=205"}), historyCheck("SEQUENCIAL_HIST_SANGRIA"),
           "CODIGO_EMPRESA\n"},
          {params({"PCODIGO_HISTORICO=0"}), historyCheck("SEQUENCIAL_HIST_SUPRIMENTOS"),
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
           "SELECT CODIGO,\n       DESCRICAO,\n       CODIGO || ' - ' || DESCRICAO "
           "FORMA_PAGAMENTO\nFROM NORVA_FIN.V_MEIO_PAGAMENTO_NFE\nORDER BY CODIGO",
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
           "SELECT /*PRG# 9066*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM "
           "NORVA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO",
           "Código\tDescrição\n9\tBoleto\n1\tCarteira\n4\tCartão de Crédito\n5\tCartão de "
           "Débito\n3\tCheque\n2\tCobrança Bancária\n10\tCrediário Próprio\n6\tDuplicata\n8\tPIX\n"
           "7\tVale\n"}}},
        {"WriteOffTypeLookups",
         {{{},
           writeOffLookup("'C'"),
           "Código\tDescrição\tTipo\n1\tCheque Pré-Datado\tCheque Pré-Datado\n"},
          {{},
           writeOffLookup("'B','N'"),
           "Código\tDescrição\tTipo\n3\tCancelamento de Título\tCancelamento\n"
           "2\tCrédito em Conta Corrente\tBanco\n15\tLiquidação PIX\tBanco\n"},
          {{},
           writeOffLookup("TIPO"),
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
           "SELECT /*PRG# 9066*/ HB.CODIGO_HISTORICO_BANCARIO \"Código\", HB.DESCRICAO "
           "\"Descrição\" FROM NORVA_FIN.HISTORICO_BANCARIO HB, NORVA_FIN.ESPECIE_MOVIMENTO EM "
           "WHERE HB.CODIGO_ESPECIE_MOVIMENTO = EM.CODIGO_ESPECIE_MOVIMENTO AND EM.TIPO = 'C' AND "
           "HB.GERA_CREDITO_INDEFINIDO = 0",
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

class Statements : public ::testing::TestWithParam<Case> {};

// Each case runs on a fresh demo suite, its steps in order.
TEST_P(Statements, AnswerAsOracleDoes) {
    const Runner suitedb;
    const TempSuite suite;
    const QString dir = QString::fromStdString(suite.dir().string());
    int number = 0;
    for (const Step& step : GetParam().steps) {
        const std::string where = "step " + std::to_string(++number);
        const Result result = suitedb.run(QStringList{"sql", dir} + step.options +
                                          QStringList{QString::fromStdString(step.statement)});
        if (step.fails) {
            EXPECT_EQ(result.exitCode, 1) << where;
            EXPECT_FALSE(result.err.empty()) << where;
            EXPECT_EQ(result.out, "") << where;
            continue;
        }
        EXPECT_EQ(result.exitCode, 0) << where << ": " << result.err;
        if (step.order == Order::Any) {
            EXPECT_EQ(sortedRows(result.out), sortedRows(step.expected)) << where;
        } else {
            EXPECT_EQ(result.out, step.expected) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Library, Statements, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

TEST(ServerStatements, ClockAndLogo) {
    const Runner suitedb;
    const TempSuite suite;
    const QString dir = QString::fromStdString(suite.dir().string());
    const Result clock = suitedb.run({"sql", dir, "SELECT SYSDATE \"Data\" FROM DUAL"});
    EXPECT_TRUE(std::regex_match(clock.out,
                                 std::regex("Data\n\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\n")))
        << clock.out << clock.err;

    // Company 1's logo is a whole BMP file: "BM", then its size, 17334 bytes, little-endian.
    const Result logo = suitedb.run({"sql", dir,
                                     "SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA\n WHERE "
                                     "CODIGO_EMPRESA = NORVA.PKG_NORVA.GET_EMPRESA"});
    EXPECT_EQ(logo.out.substr(0, 21), "LOGOTIPO\n424DB6430000") << logo.err;
    EXPECT_EQ(logo.out.size(), std::string("LOGOTIPO\n").size() + 2 * 17334 + 1);
}

}  // namespace

/*
 * Holds the DDL and reference rows of a suite's four schemas, each a database that the SQLite
 * connection has attached under that name. createSchema creates the tables, the two unique indexes
 * and the FORMA_PAGAMENTO triggers. insertReferenceData adds the NF-e payment codes, the
 * error-message patterns and the payment-method sequence. createIndexes adds the lookup indexes.
 * fill calls these in that order around the administrator and demo rows, so the lookup indexes are
 * built once over filled tables, while the unique indexes check every insert.
 */
#include "schema.h"

#include <string_view>

#include "platform/oracle/native_sql.h"
#include "platform/oracle/nativestatement.h"

namespace suite {
namespace {

// Types as a real installation declares them: NUMBER (numeric affinity), DATE (ISO text
// "YYYY-MM-DD HH:MM:SS"), VARCHAR2(n), BLOB. The data layer tells field classes apart by them.
// Each schema has SYS_SEQUENCE, where NEXTVAL keeps its sequences.

constexpr std::string_view kNorva = R"sql(
CREATE TABLE NORVA.SYS_SEQUENCE (
    NAME TEXT PRIMARY KEY,
    LAST_VALUE NUMBER,
    INCREMENT_BY NUMBER DEFAULT 1);

CREATE TABLE NORVA.USUARIO (
    NOME_USUARIO VARCHAR2(30) NOT NULL PRIMARY KEY,
    SENHA VARCHAR2(200) NOT NULL,  -- pbkdf2-sha256$iterations$salt$hash
    CODIGO_EMPRESA NUMBER);        -- company the user's sessions start in

-- Rights per user and program; a right not recorded is granted.
CREATE TABLE NORVA.USUARIO_PROGRAMA (
    NOME_USUARIO VARCHAR2(30) NOT NULL,
    NUMERO_PROGRAMA NUMBER NOT NULL,
    NO_INSERT NUMBER,
    NO_UPDATE NUMBER,
    NO_DELETE NUMBER,
    PRIMARY KEY (NOME_USUARIO, NUMERO_PROGRAMA));

-- PKG_ERRO.MENSAGEM_ERRO: the first pattern (GLOB, case-sensitive) that matches the raw message,
-- in ID order, gives the text for the user.
CREATE TABLE NORVA.MENSAGEM_ERRO (
    ID_MENSAGEM_ERRO NUMBER NOT NULL PRIMARY KEY,
    PADRAO VARCHAR2(400) NOT NULL,
    MENSAGEM VARCHAR2(2000) NOT NULL);
)sql";

// LOGOTIPO takes the bytes demoLogo returns for a demo suite. ID_INCONSISTENCIA is INTEGER PRIMARY
// KEY, like the keys of ABERTURA, FECHAMENTO, CUPOM and the closing queue, so it aliases the rowid
// and is filled in when left out of an insert. Keys declared NUMBER PRIMARY KEY NOT NULL get no
// value of their own and must be given.
constexpr std::string_view kNorvaFis = R"sql(
CREATE TABLE NORVA_FIS.SYS_SEQUENCE (
    NAME TEXT PRIMARY KEY,
    LAST_VALUE NUMBER,
    INCREMENT_BY NUMBER DEFAULT 1);

CREATE TABLE NORVA_FIS.EMPRESA (
    CODIGO_EMPRESA NUMBER NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL VARCHAR2(150),
    NOME_FANTASIA VARCHAR2(100),
    CNPJ VARCHAR2(18),
    LOGOTIPO BLOB);  -- a whole BMP file

CREATE TABLE NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO (
    ID_INCONSISTENCIA INTEGER PRIMARY KEY,
    CODIGO_EMPRESA NUMBER,
    DATA DATE,
    CHAVE NUMBER,
    ESPECIE VARCHAR2(60),
    DOCUMENTO VARCHAR2(60),
    DESCRICAO_ERRO VARCHAR2(4000));
)sql";

// FORMA_PAGAMENTO's ID_ESPECIE_COBRANCA, CODIGO_TIPO_BAIXA and CODIGO_HISTORICO_BANCARIO point
// into these tables, but no foreign key is declared. The triggers hand those three values to
// VERIFICA_REFERENCIAS instead. MEIO_PAGAMENTO_NFE and its view list the NF-e codes that
// insertReferenceData fills.
constexpr std::string_view kNorvaFin = R"sql(
CREATE TABLE NORVA_FIN.SYS_SEQUENCE (
    NAME TEXT PRIMARY KEY,
    LAST_VALUE NUMBER,
    INCREMENT_BY NUMBER DEFAULT 1);

CREATE TABLE NORVA_FIN.ESPECIE_COBRANCA (
    ID_ESPECIE_COBRANCA NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR2(60));

-- TIPO: C cheque, B bank, N cancellation, D cash, F payroll, V conversion, P promissory note.
CREATE TABLE NORVA_FIN.TIPO_BAIXA (
    CODIGO_TIPO_BAIXA NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    TIPO VARCHAR2(1),
    RECEBER NUMBER DEFAULT 0);  -- 1 receivables, 0 payables

CREATE TABLE NORVA_FIN.ESPECIE_MOVIMENTO (
    CODIGO_ESPECIE_MOVIMENTO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    TIPO VARCHAR2(1));  -- C credit, D debit

-- A history booked online (CONTABILIZA_ONLINE 1) needs its accounting account.
CREATE TABLE NORVA_FIN.HISTORICO_BANCARIO (
    CODIGO_HISTORICO_BANCARIO NUMBER NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR2(60),
    CODIGO_ESPECIE_MOVIMENTO NUMBER,
    GERA_CREDITO_INDEFINIDO NUMBER DEFAULT 0,
    CONTABILIZA_ONLINE NUMBER DEFAULT 0,
    CODIGO_CONTA_CONTABIL VARCHAR2(20));

CREATE TABLE NORVA_FIN.MEIO_PAGAMENTO_NFE (
    CODIGO VARCHAR2(2) NOT NULL PRIMARY KEY,
    DESCRICAO VARCHAR2(120) NOT NULL);

CREATE VIEW NORVA_FIN.V_MEIO_PAGAMENTO_NFE AS
    SELECT CODIGO, DESCRICAO FROM MEIO_PAGAMENTO_NFE;
)sql";

// The two unique indexes are created together with the table, before any row exists, so the demo
// and volume inserts already have to meet them. UK_FORMA_PAGAMENTO_TIPO is partial and holds only
// TIPO_PAGAMENTO 7 and 8 to one row each. A second type-4 method therefore goes in, while a second
// type-7 method fails.
constexpr std::string_view kNorvaPdv = R"sql(
CREATE TABLE NORVA_PDV.SYS_SEQUENCE (
    NAME TEXT PRIMARY KEY,
    LAST_VALUE NUMBER,
    INCREMENT_BY NUMBER DEFAULT 1);

CREATE TABLE NORVA_PDV.FORMA_PAGAMENTO (
    ID_FORMA_PAGAMENTO NUMBER NOT NULL PRIMARY KEY,
    CODIGO_FORMA_PAGAMENTO NUMBER NOT NULL,
    DESCRICAO VARCHAR2(60) NOT NULL,
    TIPO_PAGAMENTO NUMBER NOT NULL,
    ATIVO NUMBER DEFAULT 1,
    ID_ESPECIE_COBRANCA NUMBER,
    CODIGO_HISTORICO_BANCARIO NUMBER,
    CODIGO_TIPO_BAIXA NUMBER,
    CODIGO_FORMA_PGTO_SEFAZ VARCHAR2(2) DEFAULT '99',
    INCLUIR_NO_FECHAMENTO NUMBER DEFAULT 1,
    DESC_MEIO_PAGAMENTO_SEFAZ VARCHAR2(60),
    LIQUIDA_TITULO_DATA_EMISSAO NUMBER DEFAULT 0);

-- Workstations check these rules before saving, but only the database stops two of them from
-- saving at the same time.
CREATE UNIQUE INDEX NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO
    ON FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO);
CREATE UNIQUE INDEX NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO
    ON FORMA_PAGAMENTO (TIPO_PAGAMENTO) WHERE TIPO_PAGAMENTO IN (7, 8);

CREATE TABLE NORVA_PDV.PARAMETRO_EMPRESA (
    CODIGO_EMPRESA NUMBER NOT NULL PRIMARY KEY,
    SEQUENCIAL_HIST_ABERTURA NUMBER,
    SEQUENCIAL_HIST_FECHAMENTO NUMBER,
    SEQUENCIAL_HIST_SANGRIA NUMBER,
    SEQUENCIAL_HIST_SUPRIMENTOS NUMBER);

CREATE TABLE NORVA_PDV.PDV (
    SEQUENCIAL_PDV NUMBER NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA NUMBER,
    CODIGO_PDV NUMBER,
    DESCRICAO VARCHAR2(60),
    MODO_INTEGRACAO VARCHAR2(10),  -- ONLINE or OFFLINE
    ATIVO NUMBER,
    WS_WSEPDV_HOST VARCHAR2(250),
    WS_WSEPDV_URL VARCHAR2(250),
    WS_WSEPDV_SERVICO VARCHAR2(100),
    WS_WSEPDV_PORTA VARCHAR2(100));

CREATE TABLE NORVA_PDV.ABERTURA (
    ID_ABERTURA INTEGER PRIMARY KEY,
    SEQUENCIAL_PDV NUMBER,
    SITUACAO VARCHAR2(1),  -- A open, F closed
    DATA_ABERTURA DATE,
    DATA_FECHAMENTO DATE,
    VALOR_ABERTURA NUMBER);

CREATE TABLE NORVA_PDV.FECHAMENTO (
    ID_FECHAMENTO INTEGER PRIMARY KEY,
    SEQUENCIAL_PDV NUMBER,
    DATA_ABERTURA DATE,
    DATA_FECHAMENTO DATE,
    ID_FECHAMENTO_OFFLINE NUMBER,
    VALOR_TOTAL NUMBER);

CREATE TABLE NORVA_PDV.CUPOM (
    ID_CUPOM INTEGER PRIMARY KEY,
    SEQUENCIAL_PDV NUMBER,
    NUMERO_CUPOM NUMBER,
    CRIACAO_DATA DATE,
    VALOR_TOTAL NUMBER,
    ID_CUPOM_OFFLINE NUMBER,
    ID_FECHAMENTO NUMBER,
    ID_FECHAMENTO_OFFLINE NUMBER);

-- Closings sent by offline PDVs, waiting to become rows of FECHAMENTO.
CREATE TABLE NORVA_PDV.FILA_RECEPCAO_FECHAMENTO (
    ID_FILA_RECEPCAO_FECHAMENTO INTEGER PRIMARY KEY,
    SEQUENCIAL_PONTO_VENDA NUMBER,
    DATA DATE,
    ID_FECHAMENTO_OFFLINE NUMBER);
)sql";

// Oracle's texts for the constraints of FORMA_PAGAMENTO, the only table the library writes, so
// the error translation sees what a real server says. The unique indexes stay the real guard.
// References into NORVA_FIN and the online accounting are functions: a trigger cannot name
// another attached schema.
constexpr std::string_view kFormaPagamentoTriggers = R"sql(
CREATE TRIGGER NORVA_PDV.TR_FORMA_PAGAMENTO_BI BEFORE INSERT ON FORMA_PAGAMENTO
BEGIN
    SELECT RAISE(ABORT, 'ORA-01400: cannot insert NULL into ("NORVA_PDV"."FORMA_PAGAMENTO"."ID_FORMA_PAGAMENTO")')
     WHERE NEW.ID_FORMA_PAGAMENTO IS NULL;
    SELECT RAISE(ABORT, 'ORA-01400: cannot insert NULL into ("NORVA_PDV"."FORMA_PAGAMENTO"."CODIGO_FORMA_PAGAMENTO")')
     WHERE NEW.CODIGO_FORMA_PAGAMENTO IS NULL;
    SELECT RAISE(ABORT, 'ORA-01400: cannot insert NULL into ("NORVA_PDV"."FORMA_PAGAMENTO"."DESCRICAO")')
     WHERE NEW.DESCRICAO IS NULL;
    SELECT RAISE(ABORT, 'ORA-01400: cannot insert NULL into ("NORVA_PDV"."FORMA_PAGAMENTO"."TIPO_PAGAMENTO")')
     WHERE NEW.TIPO_PAGAMENTO IS NULL;
    SELECT RAISE(ABORT, 'ORA-00001: unique constraint (NORVA_PDV.PK_FORMA_PAGAMENTO) violated')
     WHERE EXISTS (SELECT 1 FROM FORMA_PAGAMENTO
                    WHERE ID_FORMA_PAGAMENTO = NEW.ID_FORMA_PAGAMENTO);
    SELECT RAISE(ABORT, 'ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated')
     WHERE EXISTS (SELECT 1 FROM FORMA_PAGAMENTO
                    WHERE CODIGO_FORMA_PAGAMENTO = NEW.CODIGO_FORMA_PAGAMENTO);
    SELECT RAISE(ABORT, 'ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated')
     WHERE NEW.TIPO_PAGAMENTO IN (7, 8)
       AND EXISTS (SELECT 1 FROM FORMA_PAGAMENTO WHERE TIPO_PAGAMENTO = NEW.TIPO_PAGAMENTO);
    SELECT "NORVA_PDV.PKG_FORMA_PAGAMENTO.VERIFICA_REFERENCIAS"(
        NEW.ID_ESPECIE_COBRANCA, NEW.CODIGO_TIPO_BAIXA, NEW.CODIGO_HISTORICO_BANCARIO);
    SELECT "NORVA_FIS.PKG_CONTABILIZACAO_ONLINE.CONTABILIZA_FORMA_PAGAMENTO"(
        NEW.ID_FORMA_PAGAMENTO, NEW.CODIGO_FORMA_PAGAMENTO, NEW.CODIGO_HISTORICO_BANCARIO);
END;

CREATE TRIGGER NORVA_PDV.TR_FORMA_PAGAMENTO_BU BEFORE UPDATE ON FORMA_PAGAMENTO
BEGIN
    SELECT RAISE(ABORT, 'ORA-01407: cannot update ("NORVA_PDV"."FORMA_PAGAMENTO"."ID_FORMA_PAGAMENTO") to NULL')
     WHERE NEW.ID_FORMA_PAGAMENTO IS NULL;
    SELECT RAISE(ABORT, 'ORA-01407: cannot update ("NORVA_PDV"."FORMA_PAGAMENTO"."CODIGO_FORMA_PAGAMENTO") to NULL')
     WHERE NEW.CODIGO_FORMA_PAGAMENTO IS NULL;
    SELECT RAISE(ABORT, 'ORA-01407: cannot update ("NORVA_PDV"."FORMA_PAGAMENTO"."DESCRICAO") to NULL')
     WHERE NEW.DESCRICAO IS NULL;
    SELECT RAISE(ABORT, 'ORA-01407: cannot update ("NORVA_PDV"."FORMA_PAGAMENTO"."TIPO_PAGAMENTO") to NULL')
     WHERE NEW.TIPO_PAGAMENTO IS NULL;
    SELECT RAISE(ABORT, 'ORA-00001: unique constraint (NORVA_PDV.PK_FORMA_PAGAMENTO) violated')
     WHERE EXISTS (SELECT 1 FROM FORMA_PAGAMENTO
                    WHERE ID_FORMA_PAGAMENTO = NEW.ID_FORMA_PAGAMENTO AND rowid <> OLD.rowid);
    SELECT RAISE(ABORT, 'ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_CODIGO) violated')
     WHERE EXISTS (SELECT 1 FROM FORMA_PAGAMENTO
                    WHERE CODIGO_FORMA_PAGAMENTO = NEW.CODIGO_FORMA_PAGAMENTO
                      AND rowid <> OLD.rowid);
    SELECT RAISE(ABORT, 'ORA-00001: unique constraint (NORVA_PDV.UK_FORMA_PAGAMENTO_TIPO) violated')
     WHERE NEW.TIPO_PAGAMENTO IN (7, 8)
       AND EXISTS (SELECT 1 FROM FORMA_PAGAMENTO
                    WHERE TIPO_PAGAMENTO = NEW.TIPO_PAGAMENTO AND rowid <> OLD.rowid);
    SELECT "NORVA_PDV.PKG_FORMA_PAGAMENTO.VERIFICA_REFERENCIAS"(
        NEW.ID_ESPECIE_COBRANCA, NEW.CODIGO_TIPO_BAIXA, NEW.CODIGO_HISTORICO_BANCARIO);
    SELECT "NORVA_FIS.PKG_CONTABILIZACAO_ONLINE.CONTABILIZA_FORMA_PAGAMENTO"(
        NEW.ID_FORMA_PAGAMENTO, NEW.CODIGO_FORMA_PAGAMENTO, NEW.CODIGO_HISTORICO_BANCARIO);
END;
)sql";

// The guard asks, per PDV, for an open cash register, for any coupon, and for offline coupons
// that no closing covers; the last one runs on millions of coupons. The partial index holds only
// coupons that can be pending, and the guard's query names the same terms, so SQLite uses it.
constexpr std::string_view kIndexes = R"sql(
CREATE INDEX NORVA_PDV.IX_PDV_EMPRESA ON PDV (CODIGO_EMPRESA);
CREATE INDEX NORVA_PDV.IX_ABERTURA_PDV_SITUACAO ON ABERTURA (SEQUENCIAL_PDV, SITUACAO);
CREATE INDEX NORVA_PDV.IX_CUPOM_PDV ON CUPOM (SEQUENCIAL_PDV);
CREATE INDEX NORVA_PDV.IX_CUPOM_PENDENTE ON CUPOM (SEQUENCIAL_PDV, CRIACAO_DATA)
    WHERE ID_FECHAMENTO IS NULL AND ID_FECHAMENTO_OFFLINE IS NULL
      AND ID_CUPOM_OFFLINE IS NOT NULL;
CREATE INDEX NORVA_PDV.IX_FECHAMENTO_PDV_DATA ON FECHAMENTO (SEQUENCIAL_PDV, DATA_ABERTURA);
CREATE INDEX NORVA_PDV.IX_FECHAMENTO_OFFLINE ON FECHAMENTO (SEQUENCIAL_PDV, ID_FECHAMENTO_OFFLINE);
CREATE INDEX NORVA_PDV.IX_FILA_RECEPCAO_PDV_DATA
    ON FILA_RECEPCAO_FECHAMENTO (SEQUENCIAL_PONTO_VENDA, DATA);
)sql";

// One NF-e payment code. The two-character code matches the width of MEIO_PAGAMENTO_NFE.CODIGO and
// of FORMA_PAGAMENTO.CODIGO_FORMA_PGTO_SEFAZ; the demo methods fill that column with codes from
// this list, such as 17 for PIX.
struct NfeCode {
    const char* code;
    const char* description;
};

// These 21 codes go into MEIO_PAGAMENTO_NFE in array order. They skip from 05 to 10 and from 22 to
// 90. CODIGO is the table's key, so a repeated code would make the insert fail.
constexpr NfeCode kNfeCodes[] = {
    {"01", "Dinheiro"},
    {"02", "Cheque"},
    {"03", "Cartão de Crédito"},
    {"04", "Cartão de Débito"},
    {"05", "Cartão da Loja (Private Label), Crediário Digital, Outros Crediários"},
    {"10", "Vale Alimentação"},
    {"11", "Vale Refeição"},
    {"12", "Vale Presente"},
    {"13", "Vale Combustível"},
    {"14", "Duplicata Mercantil"},
    {"15", "Boleto Bancário"},
    {"16", "Depósito Bancário"},
    {"17", "Pagamento Instantâneo (PIX) – Dinâmico"},
    {"18", "Transferência bancária, Carteira Digital"},
    {"19", "Programa de fidelidade, Cashback, Crédito Virtual"},
    {"20", "Pagamento Instantâneo (PIX) – Estático"},
    {"21", "Crédito em Loja"},
    {"22", "Pagamento Eletrônico não Informado – falha de hardware do sistema emissor"},
    {"90", "Sem pagamento"},
    {"91", "Pagamento Posterior"},
    {"99", "Outros"},
};

// One row of NORVA.MENSAGEM_ERRO: a GLOB pattern, in which * matches any run of characters, and
// the text the user sees when it is the first pattern to match. A message naming ORA-00001 and
// UK_FORMA_PAGAMENTO_CODIGO matches both the first and the third pattern, and the first wins. This
// is why the constraint-specific patterns have to stay above the bare *ORA-00001*.
struct ErrorPattern {
    const char* pattern;
    // ORA-01400 and ORA-01407 share one text. ORA-00054 and SQLite's own "database is locked" also
    // share one, so a busy SQLite file reads to the user like a row that another user holds.
    const char* message;
};

// Most specific first.
constexpr ErrorPattern kErrorPatterns[] = {
    {"*ORA-00001*UK_FORMA_PAGAMENTO_CODIGO*",
     "Já existe uma Forma de Pagamento com este código.\nInforme outro código e grave "
     "novamente."},
    {"*ORA-00001*UK_FORMA_PAGAMENTO_TIPO*",
     "Já existe uma Forma de Pagamento do tipo Voucher ou Ticket.\nSó é permitida uma Forma de "
     "Pagamento de cada um desses tipos."},
    {"*ORA-00001*",
     "Registro duplicado: já existe um registro com estes dados.\nVerifique as informações e "
     "grave novamente."},
    {"*ORA-02291*",
     "Registro relacionado não encontrado.\nVerifique se os códigos informados estão "
     "cadastrados."},
    {"*ORA-02292*",
     "O registro não pode ser excluído, pois existem outros registros que dependem dele."},
    {"*ORA-01400*",
     "Existe um campo obrigatório que não foi informado.\nPreencha todos os "
     "campos obrigatórios e grave novamente."},
    {"*ORA-01407*",
     "Existe um campo obrigatório que não foi informado.\nPreencha todos os "
     "campos obrigatórios e grave novamente."},
    {"*ORA-00054*",
     "O registro está sendo alterado por outro usuário.\nAguarde alguns instantes e tente "
     "novamente."},
    {"*database is locked*",
     "O registro está sendo alterado por outro usuário.\nAguarde alguns instantes e tente "
     "novamente."},
    {"*ORA-01017*", "Usuário ou senha inválidos."},
};

}  // namespace

// Runs the DDL of the four schemas, then the triggers, which need FORMA_PAGAMENTO to exist. The
// triggers run BEFORE the change, so their ORA- texts come ahead of SQLite's own NOT NULL and
// unique-index checks. RAISE(ABORT) undoes the statement but leaves the transaction open. The
// update trigger leaves out the row being changed (rowid <> OLD.rowid), so saving method 9 with
// its own code 7 is not a duplicate of itself.
void createSchema(sqlite3* db) {
    for (std::string_view ddl :
         {kNorva, kNorvaFis, kNorvaFin, kNorvaPdv, kFormaPagamentoTriggers}) {
        oracle::executeNative(db, ddl);
    }
}

// Runs after the data is in. IX_CUPOM_PENDENTE holds only offline coupons that have neither
// closing ID; in the demo suite that is six of the 22 coupons.
void createIndexes(sqlite3* db) {
    oracle::executeNative(db, kIndexes);
}

// Fills rows that every suite needs, demo or not: the NF-e codes, the error patterns and the
// sequence row for FORMA_PAGAMENTO IDs.
void insertReferenceData(sqlite3* db) {
    // The statement is prepared once and rebound for each of the 21 codes. Because bind returns
    // the statement, bind, bind and run can be chained.
    oracle::NativeStatement nfe(db,
                                "INSERT INTO NORVA_FIN.MEIO_PAGAMENTO_NFE (CODIGO, DESCRICAO) "
                                "VALUES (?, ?)");
    for (const NfeCode& code : kNfeCodes) {
        nfe.bind(1, code.code).bind(2, code.description).run();
    }
    oracle::NativeStatement error(db,
                                  "INSERT INTO NORVA.MENSAGEM_ERRO "
                                  "(ID_MENSAGEM_ERRO, PADRAO, MENSAGEM) VALUES (?, ?, ?)");
    // IDs start at 1 and follow the array, so ID order keeps the specific patterns ahead of the
    // general ones.
    int id = 0;
    for (const ErrorPattern& pattern : kErrorPatterns) {
        error.bind(1, ++id).bind(2, pattern.pattern).bind(3, pattern.message).run();
    }
    // LAST_VALUE starts at 0. fill later sets it to the largest FORMA_PAGAMENTO ID: 14 after the
    // demo rows, or still 0 when there are no methods, since IFNULL gives 0 on an empty table.
    oracle::executeNative(db,
                          "INSERT INTO NORVA_PDV.SYS_SEQUENCE (NAME, LAST_VALUE, INCREMENT_BY) "
                          "VALUES ('SQ_FORMA_PAGAMENTO', 0, 1)");
}

}  // namespace suite

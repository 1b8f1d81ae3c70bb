/*
 * Writes a demo installation through a RowWriter: three companies with their cash-history
 * parameters, the financial lookups, twelve payment methods, and eight PDVs with openings,
 * closings, a closing queue and coupons. insertDemoData runs the four groups in a fixed order, and
 * each insertRows call fills one table from a column list and literal rows. The rows give the
 * change guard and the payment-method program cases to meet: an open cash register, offline
 * coupons that no closing covers, a history that the online accounting refuses, and a PDV without
 * a port.
 */
#include "demo_data.h"

#include "table_rows.h"

namespace suite {
namespace {

// Web-service settings shared by every OFFLINE PDV row below (sequences 4, 5, 6 and 8). ONLINE
// PDVs leave all four fields as nullptr, and PDV 8 takes only the first three.
constexpr char kWsHost[] = "http://127.0.0.1:8085/wsdl/IsDM";
constexpr char kWsUrl[] = "http://127.0.0.1:8085/soap/IsDM";
constexpr char kWsService[] = "IsDMservice";
constexpr char kWsPort[] = "IsDMPort";

// Only company 1 gets a logo, the BMP that demoLogo builds. The history codes in PARAMETRO_EMPRESA
// name rows that insertFinancialLookups writes afterwards. That order works because no trigger or
// foreign key in the schema checks those codes when the parameters go in.
void insertCompanies(RowWriter& rows) {
    insertRows(rows, "NORVA_FIS.EMPRESA",
               {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "CNPJ", "LOGOTIPO"},
               {
                   {1, "Supermercado Bom Preço Ltda", "Bom Preço Centro", "12.345.678/0001-90",
                    demoLogo()},
                   {2, "Padaria São João Ltda", "Padaria São João", "23.456.789/0001-01", nullptr},
                   {3, "Farmácia Nossa Senhora Aparecida Ltda", "Farmácia Aparecida",
                    "34.567.890/0001-12", nullptr},
               });

    // Company 3 moves its cash on histories of its own.
    insertRows(rows, "NORVA_PDV.PARAMETRO_EMPRESA",
               {"CODIGO_EMPRESA", "SEQUENCIAL_HIST_ABERTURA", "SEQUENCIAL_HIST_FECHAMENTO",
                "SEQUENCIAL_HIST_SANGRIA", "SEQUENCIAL_HIST_SUPRIMENTOS"},
               {
                   {1, 101, 102, 103, 104},
                   {2, 101, 102, 103, 104},
                   {3, 111, 112, 113, 114},
               });
}

// These are the lookups the payment methods point at: species of charge, settlement kinds and bank
// histories, plus the movement kinds the histories refer to. They must go in before
// insertPaymentMethods, because the FORMA_PAGAMENTO insert trigger passes a method's species,
// settlement kind and history on to its reference and online-accounting checks. History 208 is the
// only one with GERA_CREDITO_INDEFINIDO 1.
void insertFinancialLookups(RowWriter& rows) {
    // The IDs run from 1 to 10 with no gap. The payment methods use every species but 2.
    insertRows(rows, "NORVA_FIN.ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "DESCRICAO"},
               {
                   {1, "Carteira"},
                   {2, "Cobrança Bancária"},
                   {3, "Cheque"},
                   {4, "Cartão de Crédito"},
                   {5, "Cartão de Débito"},
                   {6, "Duplicata"},
                   {7, "Vale"},
                   {8, "PIX"},
                   {9, "Boleto"},
                   {10, "Crediário Próprio"},
               });
    // Every kind letter, for receivables (RECEBER 1) and payables (0).
    insertRows(rows, "NORVA_FIN.TIPO_BAIXA", {"CODIGO_TIPO_BAIXA", "DESCRICAO", "TIPO", "RECEBER"},
               {
                   {1, "Cheque Pré-Datado", "C", 1},
                   {2, "Crédito em Conta Corrente", "B", 1},
                   {3, "Cancelamento de Título", "N", 1},
                   {4, "Recebimento à Vista", "D", 1},
                   {5, "Desconto em Folha de Pagamento", "F", 1},
                   {6, "Conversão de Título", "V", 1},
                   {7, "Nota Promissória", "P", 1},
                   {8, "Débito em Conta Corrente", "B", 0},
                   {9, "Cheque Emitido", "C", 0},
                   {10, "Estorno de Pagamento", "N", 0},
                   {11, "Pagamento à Vista", "D", 0},
                   {12, "Adiantamento Descontado em Folha", "F", 0},
                   {13, "Conversão de Contas a Pagar", "V", 0},
                   {14, "Promissória Emitida", "P", 0},
                   {15, "Liquidação PIX", "B", 1},
               });
    // These are the movement kinds each history names. The opening, closing and supply histories
    // use 1 (credit), the withdrawals and supplier payments use 2 (debit), the cheque and boleto
    // receipts use 3, and the account fee 302 uses 4.
    insertRows(rows, "NORVA_FIN.ESPECIE_MOVIMENTO",
               {"CODIGO_ESPECIE_MOVIMENTO", "DESCRICAO", "TIPO"},
               {
                   {1, "Crédito em Conta", "C"},
                   {2, "Débito em Conta", "D"},
                   {3, "Depósito", "C"},
                   {4, "Tarifa Bancária", "D"},
               });
    // History 905 is booked online but has no account: writing a payment method with it fails
    // the online accounting (CTB_ONLINE).
    insertRows(rows, "NORVA_FIN.HISTORICO_BANCARIO",
               {"CODIGO_HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_ESPECIE_MOVIMENTO",
                "GERA_CREDITO_INDEFINIDO", "CONTABILIZA_ONLINE", "CODIGO_CONTA_CONTABIL"},
               {
                   {101, "Abertura de Caixa PDV", 1, 0, 1, "1.1.01.001"},
                   {102, "Fechamento de Caixa PDV", 1, 0, 1, "1.1.01.001"},
                   {103, "Sangria de Caixa PDV", 2, 0, 1, "1.1.01.001"},
                   {104, "Suprimento de Caixa PDV", 1, 0, 1, "1.1.01.001"},
                   {111, "Abertura de Caixa Farmácia", 1, 0, 1, "1.1.01.002"},
                   {112, "Fechamento de Caixa Farmácia", 1, 0, 1, "1.1.01.002"},
                   {113, "Sangria de Caixa Farmácia", 2, 0, 1, "1.1.01.002"},
                   {114, "Suprimento de Caixa Farmácia", 1, 0, 1, "1.1.01.002"},
                   {201, "Recebimento em Dinheiro", 1, 0, 1, "1.1.01.010"},
                   {202, "Recebimento em Cheque", 3, 0, 1, "1.1.02.001"},
                   {203, "Recebimento Cartão de Crédito", 1, 0, 1, "1.1.03.001"},
                   {204, "Recebimento Cartão de Débito", 1, 0, 1, "1.1.03.002"},
                   {205, "Recebimento PIX", 1, 0, 1, "1.1.01.020"},
                   {206, "Recebimento de Boleto", 3, 0, 1, "1.1.01.030"},
                   {207, "Recebimento de Vale Alimentação", 1, 0, 1, "1.1.03.010"},
                   {208, "Crédito Não Identificado", 1, 1, 1, "2.1.09.001"},
                   {301, "Pagamento a Fornecedores", 2, 0, 1, "2.1.01.001"},
                   {302, "Tarifa de Manutenção de Conta", 4, 0, 1, "3.1.05.001"},
                   {905, "Recebimento Carteira Digital", 1, 0, 1, nullptr},
               });
}

// TIPO_PAGAMENTO 7 and 8 appear once each (IDs 8 and 11), the most that UK_FORMA_PAGAMENTO_TIPO
// and the insert trigger let in. Type 4 appears twice (IDs 6 and 14), which nothing limits. No
// method names history 905, the one the online accounting refuses. IDs 12 and 13 are unused, and
// fill later raises SQ_FORMA_PAGAMENTO to the largest ID, 14.
void insertPaymentMethods(RowWriter& rows) {
    // Codes 1 to 6 are the system's own. Identifiers follow the order of creation, not the codes;
    // the last one was written before species were required.
    insertRows(rows, "NORVA_PDV.FORMA_PAGAMENTO",
               {"ID_FORMA_PAGAMENTO", "CODIGO_FORMA_PAGAMENTO", "DESCRICAO", "TIPO_PAGAMENTO",
                "ATIVO", "ID_ESPECIE_COBRANCA", "CODIGO_HISTORICO_BANCARIO", "CODIGO_TIPO_BAIXA",
                "CODIGO_FORMA_PGTO_SEFAZ", "INCLUIR_NO_FECHAMENTO", "DESC_MEIO_PAGAMENTO_SEFAZ",
                "LIQUIDA_TITULO_DATA_EMISSAO"},
               {
                   {1, 1, "Dinheiro", 1, 1, 1, 201, nullptr, "01", 1, nullptr, 0},
                   {2, 2, "Cheque", 2, 1, 3, 202, 1, "02", 1, nullptr, 0},
                   {3, 3, "Cartão de Crédito", 3, 1, 4, 203, nullptr, "03", 1, nullptr, 0},
                   {4, 4, "Cartão de Débito", 3, 1, 5, 204, nullptr, "04", 1, nullptr, 0},
                   {5, 5, "Duplicata", 6, 1, 6, nullptr, nullptr, "14", 0, nullptr, 0},
                   {6, 6, "Vale Troca", 4, 1, 1, nullptr, nullptr, "99", 1, "VALE TROCA", 0},
                   {7, 8, "Boleto Bancário", 10, 1, 9, 206, 2, "15", 1, nullptr, 1},
                   {8, 9, "Vale Alimentação", 7, 1, 7, 207, nullptr, "10", 1, nullptr, 0},
                   {9, 7, "PIX", 9, 1, 8, 205, 15, "17", 1, nullptr, 1},
                   {10, 11, "Crediário da Loja", 11, 1, 10, nullptr, nullptr, "05", 0, nullptr, 0},
                   {11, 10, "Ticket Refeição", 8, 1, 7, 207, nullptr, "11", 1, nullptr, 0},
                   {14, 12, "Cupom de Desconto", 4, 0, nullptr, nullptr, nullptr, "99", 0,
                    "CUPOM DE DESCONTO", 0},
               });
}

// Company 1 sells online and has a cash register open on PDV 1, so the change guard refuses
// until ABERTURA 2 is closed. Company 2 sells offline through the web service on 127.0.0.1;
// its PDV 6 is switched off with coupons no closing covers. PDV 8 never sold and lacks its port.
void insertPdvs(RowWriter& rows) {
    // SEQUENCIAL_PDV is the key the opening, closing, queue and coupon rows refer to, while
    // CODIGO_PDV restarts within each company. For example, sequence 4 is company 2's PDV 1, and
    // sequence 7 is company 3's PDV 1. Sequences 3 and 6 are inactive (ATIVO 0).
    insertRows(
        rows, "NORVA_PDV.PDV",
        {"SEQUENCIAL_PDV", "CODIGO_EMPRESA", "CODIGO_PDV", "DESCRICAO", "MODO_INTEGRACAO", "ATIVO",
         "WS_WSEPDV_HOST", "WS_WSEPDV_URL", "WS_WSEPDV_SERVICO", "WS_WSEPDV_PORTA"},
        {
            {1, 1, 1, "Caixa 01 - Frente de Loja", "ONLINE", 1, nullptr, nullptr, nullptr, nullptr},
            {2, 1, 2, "Caixa 02 - Frente de Loja", "ONLINE", 1, nullptr, nullptr, nullptr, nullptr},
            {3, 1, 3, "Caixa 03 - Desativado", "ONLINE", 0, nullptr, nullptr, nullptr, nullptr},
            {4, 2, 1, "PDV Balcão", "OFFLINE", 1, kWsHost, kWsUrl, kWsService, kWsPort},
            {5, 2, 2, "PDV Delivery", "OFFLINE", 1, kWsHost, kWsUrl, kWsService, kWsPort},
            {6, 2, 3, "PDV Reserva", "OFFLINE", 0, kWsHost, kWsUrl, kWsService, kWsPort},
            {7, 3, 1, "Caixa Farmácia 01", "ONLINE", 1, nullptr, nullptr, nullptr, nullptr},
            {8, 3, 2, "Caixa Farmácia 02 - Autoatendimento", "OFFLINE", 1, kWsHost, kWsUrl,
             kWsService, nullptr},
        });
    // Only two openings are still open (SITUACAO A): 2 on sequence 1 and 4 on the inactive
    // sequence 3. The closed openings 1, 3 and 5 share their times with FECHAMENTO rows 1, 2 and
    // 3. The offline PDVs have no openings here, and their closings are known only by
    // ID_FECHAMENTO_OFFLINE.
    insertRows(rows, "NORVA_PDV.ABERTURA",
               {"ID_ABERTURA", "SEQUENCIAL_PDV", "SITUACAO", "DATA_ABERTURA", "DATA_FECHAMENTO",
                "VALOR_ABERTURA"},
               {
                   {1, 1, "F", "2024-03-13 08:00:00", "2024-03-13 22:00:00", 200},
                   {2, 1, "A", "2024-03-14 08:00:00", nullptr, 200},
                   {3, 2, "F", "2024-03-14 08:05:00", "2024-03-14 21:55:00", 150},
                   {4, 3, "A", "2023-11-30 08:00:00", nullptr, 100},
                   {5, 7, "F", "2024-03-14 07:30:00", "2024-03-14 20:00:00", 100},
               });
    // Closings 1 to 3 belong to online PDVs and carry no offline ID. Closings 4 to 6 carry the
    // offline ID that the queue entries 1 to 3 and the coupons repeat. For closings 1 to 5,
    // VALOR_TOTAL is the sum of the coupons that name it: closing 1 is 87.35 + 23.90 + 154.10 =
    // 265.35.
    insertRows(rows, "NORVA_PDV.FECHAMENTO",
               {"ID_FECHAMENTO", "SEQUENCIAL_PDV", "DATA_ABERTURA", "DATA_FECHAMENTO",
                "ID_FECHAMENTO_OFFLINE", "VALOR_TOTAL"},
               {
                   {1, 1, "2024-03-13 08:00:00", "2024-03-13 22:00:00", nullptr, 265.35},
                   {2, 2, "2024-03-14 08:05:00", "2024-03-14 21:55:00", nullptr, 264.55},
                   {3, 7, "2024-03-14 07:30:00", "2024-03-14 20:00:00", nullptr, 107.30},
                   {4, 4, "2024-03-13 07:00:00", "2024-03-13 23:00:00", 5001, 28.30},
                   {5, 4, "2024-03-14 07:00:00", "2024-03-14 23:00:00", 5002, 42.30},
                   {6, 5, "2024-03-14 10:00:00", "2024-03-14 18:00:00", 6001, 78.80},
               });
    // Closing 5003 of PDV 4 arrived and waits to be processed.
    insertRows(
        rows, "NORVA_PDV.FILA_RECEPCAO_FECHAMENTO",
        {"ID_FILA_RECEPCAO_FECHAMENTO", "SEQUENCIAL_PONTO_VENDA", "DATA", "ID_FECHAMENTO_OFFLINE"},
        {
            {1, 4, "2024-03-13 23:05:00", 5001},
            {2, 4, "2024-03-14 23:05:00", 5002},
            {3, 5, "2024-03-14 18:10:00", 6001},
            {4, 4, "2024-03-15 23:05:00", 5003},
        });
    // ID_CUPOM is left out, so with the embedded writer the coupons take rowids 1 to 22 in list
    // order. Online coupons carry ID_FECHAMENTO alone; offline ones carry ID_CUPOM_OFFLINE and,
    // once closed, both closing IDs. Six coupons fit IX_CUPOM_PENDENTE: sequence 4's fifth,
    // sequence 5's second and all four of sequence 6. Online coupons 1004, 1005 and 3001 also lack
    // a closing but fall outside that index, since they have no offline ID; they fall in the
    // still-open openings 2 and 4 of their PDVs.
    insertRows(rows, "NORVA_PDV.CUPOM",
               {"SEQUENCIAL_PDV", "NUMERO_CUPOM", "CRIACAO_DATA", "VALOR_TOTAL", "ID_CUPOM_OFFLINE",
                "ID_FECHAMENTO", "ID_FECHAMENTO_OFFLINE"},
               {
                   {1, 1001, "2024-03-13 09:12:44", 87.35, nullptr, 1, nullptr},
                   {1, 1002, "2024-03-13 11:40:02", 23.90, nullptr, 1, nullptr},
                   {1, 1003, "2024-03-13 18:05:51", 154.10, nullptr, 1, nullptr},
                   {1, 1004, "2024-03-14 08:31:15", 12.50, nullptr, nullptr, nullptr},
                   {1, 1005, "2024-03-14 09:02:48", 64.00, nullptr, nullptr, nullptr},
                   {2, 2001, "2024-03-14 08:45:10", 45.80, nullptr, 2, nullptr},
                   {2, 2002, "2024-03-14 13:20:33", 210.00, nullptr, 2, nullptr},
                   {2, 2003, "2024-03-14 19:58:07", 8.75, nullptr, 2, nullptr},
                   {3, 3001, "2023-11-30 10:15:00", 30.00, nullptr, nullptr, nullptr},
                   {4, 1, "2024-03-13 07:15:20", 18.40, 40001, 4, 5001},
                   {4, 2, "2024-03-13 16:42:09", 9.90, 40002, 4, 5001},
                   {4, 3, "2024-03-14 07:05:44", 27.30, 40003, 5, 5002},
                   {4, 4, "2024-03-14 12:31:18", 15.00, 40004, 5, 5002},
                   {4, 5, "2024-03-15 09:10:00", 32.60, 40005, nullptr, nullptr},
                   {5, 1, "2024-03-14 10:20:00", 56.70, 50001, 6, 6001},
                   {5, 2, "2024-03-14 12:00:00", 22.10, 50002, nullptr, nullptr},
                   {6, 1, "2024-03-10 08:00:00", 11.00, 60001, nullptr, nullptr},
                   {6, 2, "2024-03-10 09:30:00", 47.25, 60002, nullptr, nullptr},
                   {6, 3, "2024-03-10 17:45:00", 5.50, 60003, nullptr, nullptr},
                   {6, 4, "2020-12-31 18:00:00", 19.99, 60004, nullptr, nullptr},
                   {7, 7001, "2024-03-14 08:10:00", 35.90, nullptr, 3, nullptr},
                   {7, 7002, "2024-03-14 15:25:00", 71.40, nullptr, 3, nullptr},
               });
}

}  // namespace

// Companies and lookups come before the payment methods, whose insert trigger checks the lookups,
// and the PDVs come last. fill runs this inside the create transaction, before createIndexes.
void insertDemoData(RowWriter& rows) {
    insertCompanies(rows);
    insertFinancialLookups(rows);
    insertPaymentMethods(rows);
    insertPdvs(rows);
}

}  // namespace suite

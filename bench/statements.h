#pragma once

// The statements the benchmarks time, as the library writes them.
namespace bench {

inline constexpr const char* kReadStatement =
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

inline constexpr const char* kPendingCoupons =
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

}  // namespace bench

#include "ordenacao_alternada.h"

#include <algorithm>

#include "common/shared_data_routines.h"
#include "framework/ordenacao.h"

namespace dialogs {

// The text ends in the line break that follows every line of the statement: the condition
// and the order list stop two characters short of the end.
QString OrdenacaoAlternada(const QString& texto, const QString& campo) {
    const QString minusculo = texto.toLower();
    const qsizetype where = minusculo.indexOf(QLatin1String("where"));
    const qsizetype orderBy = minusculo.indexOf(QLatin1String("order by"));
    const qsizetype fim = texto.size() - 2;
    const QString base = texto.left(where >= 0 ? where : orderBy >= 0 ? orderBy : texto.size());
    QString condicao;
    if (where >= 0) {
        const qsizetype inicio = where + 6;
        condicao =
            texto.mid(inicio, std::max<qsizetype>(0, (orderBy >= 0 ? orderBy : fim) - inicio));
    }
    QString ordem;
    if (orderBy >= 0) {
        const qsizetype inicio = orderBy + 9;
        ordem = texto.mid(inicio, std::max<qsizetype>(0, fim - inicio));
    }
    QString novo = base;
    condicao = trimmed(condicao);
    if (!condicao.isEmpty()) {
        novo += QStringLiteral(" where ") + condicao;
    }
    const QString coluna = framework::Identificador(campo);
    if (ordem != coluna) {
        novo += QStringLiteral(" order by ") + coluna;
    }
    return novo;
}

}  // namespace dialogs

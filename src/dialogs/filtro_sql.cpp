/*
 * Turns the rows of a filter dialog's criteria table into SQL lines. Each criterion's operator
 * word is looked up in kOperacoes, its field in the statement's field list, and its values are
 * typed by the field's class through ValorTipado. LinhaCriterio joins the connector, the quoted
 * name, the SQL operator and the value. MontaFiltro cuts the statement at its last ordering and
 * WHERE markers and appends the marker, a "WHERE " line and the criterion lines. Any word, field
 * or value that cannot be used throws FiltroRecusado.
 */
#include "filtro_sql.h"

#include <QDate>
#include <QRegularExpression>

#include "common/shared_data_routines.h"
#include "framework/ordenacao.h"

namespace dialogs {
namespace {

struct Operacao {
    OperadorFiltro operador;
    const char* palavra;
    const char* sql;
};

// Row i must hold operator i of OperadorFiltro, since operacao indexes by the enum's value. The
// three LIKE rows differ only in where LinhaCriterio places the wildcards.
constexpr Operacao kOperacoes[] = {
    {OperadorFiltro::Contendo, "CONTENDO", "LIKE"},     {OperadorFiltro::Dentro, "DENTRO", "IN"},
    {OperadorFiltro::Diferente, "DIFERENTE", "<>"},     {OperadorFiltro::Entre, "ENTRE", "BETWEEN"},
    {OperadorFiltro::Finalizado, "FINALIZADO", "LIKE"}, {OperadorFiltro::Igual, "IGUAL", "="},
    {OperadorFiltro::Iniciado, "INICIADO", "LIKE"},     {OperadorFiltro::Maior, "MAIOR", ">"},
    {OperadorFiltro::MaiorIgual, "MAIOR IGUAL", ">="},  {OperadorFiltro::Menor, "MENOR", "<"},
    {OperadorFiltro::MenorIgual, "MENOR IGUAL", "<="},  {OperadorFiltro::Nulo, "NULO", "IS NULL"},
};

const Operacao& operacao(OperadorFiltro operador) {
    return kOperacoes[static_cast<int>(operador)];
}

// Without an argument the reason is Criterio; only an unreadable date passes DataInvalida.
[[noreturn]] void recusa(FiltroRecusado::Motivo motivo = FiltroRecusado::Motivo::Criterio) {
    throw FiltroRecusado(motivo);
}

// A number as SQL writes it: no decimal comma, no expression.
bool ehNumero(const QString& valor) {
    // Examples: "12", "-3.5", ".5" and "1e3" match; "1,5", "1+1" and "" do not.
    static const QRegularExpression numero(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return numero.match(valor).hasMatch();
}

// Matches names without regard to case and returns the first match. An unknown name throws
// Criterio.
const CampoFiltro& campoDe(const QString& nome, const std::vector<CampoFiltro>& campos) {
    for (const CampoFiltro& campo : campos) {
        if (campo.nome.compare(nome, Qt::CaseInsensitive) == 0) {
            return campo;
        }
    }
    recusa();
}

// Each item of the list typed like a single value.
QString listaTipada(const QString& lista, data::FieldClass classe) {
    // Splits on every comma: "1, 2,3" for a number field gives "(1, 2, 3)". An empty item throws
    // for a number field and becomes '' for a text field.
    QStringList itens;
    for (const QString& item : lista.split(QLatin1Char(','))) {
        itens << ValorTipado(trimmed(item), classe);
    }
    return QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

// The message follows the reason: DataInvalida gives "invalid date", and any other reason gives
// "invalid criterion".
FiltroRecusado::FiltroRecusado(Motivo motivo)
    : std::runtime_error(motivo == Motivo::DataInvalida ? "invalid date" : "invalid criterion"),
      motivo_(motivo) {}

QStringList PalavrasOperador() {
    QStringList palavras;
    for (const Operacao& o : kOperacoes) {
        palavras << QString::fromLatin1(o.palavra);
    }
    return palavras;
}

std::optional<OperadorFiltro> OperadorDaPalavra(const QString& palavra) {
    // The comparison is case-sensitive after trimming, so "igual" has no operator, and "MAIOR
    // IGUAL" needs exactly one blank.
    const QString procurada = trimmed(palavra);
    for (const Operacao& o : kOperacoes) {
        if (procurada == QLatin1String(o.palavra)) {
            return o.operador;
        }
    }
    return std::nullopt;
}

QString ValorTipado(const QString& valor, data::FieldClass classe) {
    switch (classe) {
        case data::FieldClass::String: {
            QString literal = valor;
            // Apostrophes are doubled, so O'BRIEN becomes 'O''BRIEN'.
            literal.replace(QLatin1Char('\''), QStringLiteral("''"));
            return QLatin1Char('\'') + literal + QLatin1Char('\'');
        }
        case data::FieldClass::DateTime: {
            // Accepts a one- or two-digit day and month with a four-digit year, and rewrites them
            // with two digits each; anything else throws DataInvalida.
            const QDate data = QDate::fromString(valor, QStringLiteral("d/M/yyyy"));
            if (!data.isValid()) {
                recusa(FiltroRecusado::Motivo::DataInvalida);
            }
            return QStringLiteral("TO_DATE('") + data.toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral("', 'DD-MM-YYYY')");
        }
        // Every other class passes only as a number, and then unchanged.
        default:
            if (!ehNumero(valor)) {
                recusa();
            }
            return valor;
    }
}

QString LinhaCriterio(const Criterio& criterio, bool primeiro,
                      const std::vector<CampoFiltro>& campos) {
    const std::optional<OperadorFiltro> operador = OperadorDaPalavra(criterio.operador);
    if (!operador) {
        recusa();
    }
    const CampoFiltro& campo = campoDe(trimmed(criterio.campo), campos);
    const QString valor1 = trimmed(criterio.valor1);
    QString valor;
    switch (*operador) {
        case OperadorFiltro::Contendo:
            // The wildcards are added before typing. For a text field, ABC becomes '%ABC%'. For a
            // number field the % fails the number check, and for a date field the date check
            // fails, so the criterion throws.
            valor = ValorTipado(QLatin1Char('%') + valor1 + QLatin1Char('%'), campo.classe);
            break;
        case OperadorFiltro::Iniciado:
            valor = ValorTipado(valor1 + QLatin1Char('%'), campo.classe);
            break;
        case OperadorFiltro::Finalizado:
            valor = ValorTipado(QLatin1Char('%') + valor1, campo.classe);
            break;
        case OperadorFiltro::Dentro:
            valor = listaTipada(valor1, campo.classe);
            break;
        // Only BETWEEN reads the second value.
        case OperadorFiltro::Entre:
            valor = ValorTipado(valor1, campo.classe) + QStringLiteral(" AND ") +
                    ValorTipado(trimmed(criterio.valor2), campo.classe);
            break;
        // IS NULL takes no value; the line ends in a blank after the operator.
        case OperadorFiltro::Nulo:
            break;
        default:
            valor = ValorTipado(valor1, campo.classe);
            break;
    }
    QString conector;
    // Any connector other than "OU", including an empty one, gives AND; the first line gets none.
    if (!primeiro) {
        conector = trimmed(criterio.conector) == QLatin1String("OU") ? QStringLiteral("OR")
                                                                     : QStringLiteral("AND");
    }
    // For a first criterion NOME IGUAL X on a text field, the line is two blanks, Identificador of
    // NOME, " = 'X'".
    return conector + QStringLiteral("  ") + framework::Identificador(campo.nome) +
           QLatin1Char(' ') + QString::fromLatin1(operacao(*operador).sql) + QLatin1Char(' ') +
           valor;
}

SqlFiltro MontaFiltro(const QStringList& sql, const std::vector<Criterio>& criterios,
                      const std::vector<CampoFiltro>& campos) {
    // Starts as a copy of the whole statement, with an empty tail.
    SqlFiltro filtro{sql, {}};
    const qsizetype where = framework::UltimaLinhaCom(sql, framework::kClausulaWhere);
    const qsizetype orderBy = framework::UltimaLinhaCom(sql, framework::kClausulaOrderBy);
    // A negative index means the marker is absent. When it is present, the ordering marker's line
    // and every line after it move to the tail.
    if (orderBy >= 0) {
        filtro.cauda = sql.mid(orderBy);
        filtro.corpo.erase(filtro.corpo.begin() + orderBy, filtro.corpo.end());
    }
    // A WHERE marker at or after the ordering marker was already cut off with the tail, so it is
    // not erased again.
    if (where >= 0 && where < filtro.corpo.size()) {
        filtro.corpo.erase(filtro.corpo.begin() + where, filtro.corpo.end());
    }
    // Each criterion's line is built before anything is appended for it, so a throw leaves no
    // half-built line. With no criteria, the marker itself is gone from corpo.
    for (size_t i = 0; i < criterios.size(); ++i) {
        const QString linha = LinhaCriterio(criterios[i], i == 0, campos);
        if (i == 0) {
            // Only the first criterion is preceded by the marker line and a "WHERE " line; the
            // lines after it start with AND or OR.
            filtro.corpo << QString::fromLatin1(framework::kClausulaWhere)
                         << QStringLiteral("WHERE ");
        }
        filtro.corpo << linha;
    }
    return filtro;
}

}  // namespace dialogs

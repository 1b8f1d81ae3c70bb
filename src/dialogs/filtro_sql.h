#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/data/field.h"

// The filter dialog's statement: the criteria become a WHERE section placed at the statement's
// WHERE marker, before its ordering section. Typed values reach the statement only as quoted
// literals, checked numbers or dates the library itself wrote; field names only as fields of
// the statement.
namespace dialogs {

/// The operators of a criterion, in the picker's (alphabetical) order.
enum class OperadorFiltro {
    Contendo,
    Dentro,
    Diferente,
    Entre,
    Finalizado,
    Igual,
    Iniciado,
    Maior,
    MaiorIgual,
    Menor,
    MenorIgual,
    Nulo
};

/// The operator words, in the picker's order.
QStringList PalavrasOperador();
/// The operator of a word (blanks around it ignored); none for any other text.
std::optional<OperadorFiltro> OperadorDaPalavra(const QString& palavra);

/// One row of the criteria table, as typed.
struct Criterio {
    QString conector;
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

/// A field of the filtered statement.
struct CampoFiltro {
    QString nome;
    data::FieldClass classe;
};

/// Why criteria cannot become a statement.
class FiltroRecusado : public std::runtime_error {
public:
    enum class Motivo {
        DataInvalida,  // a value of a date field is not a date
        Criterio,      // anything else the statement cannot take
    };
    explicit FiltroRecusado(Motivo motivo);
    Motivo motivo() const { return motivo_; }

private:
    Motivo motivo_;
};

/// The statement split for filtering: the lines before the WHERE marker, then the WHERE
/// section the criteria make, and apart from it the ordering section.
struct SqlFiltro {
    QStringList corpo;
    QStringList cauda;
};

/// The value as SQL for a field of `classe`: text as a literal with its apostrophes doubled, a
/// date as TO_DATE of "dd/mm/yyyy", anything else only when it reads as a number. Throws
/// FiltroRecusado.
QString ValorTipado(const QString& valor, data::FieldClass classe);

/// One criterion's line: connector ("AND"/"OR", none for the first), two blanks, the field
/// name quoted, the SQL operator and the typed value. Throws FiltroRecusado.
QString LinhaCriterio(const Criterio& criterio, bool primeiro,
                      const std::vector<CampoFiltro>& campos);

/// Removes the WHERE section of an earlier filter from `sql`, sets its ordering section apart
/// and appends the criteria's WHERE section (nothing without criteria). Throws FiltroRecusado.
SqlFiltro MontaFiltro(const QStringList& sql, const std::vector<Criterio>& criterios,
                      const std::vector<CampoFiltro>& campos);

}  // namespace dialogs

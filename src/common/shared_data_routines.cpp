/*
 * Provides text helpers that work on ASCII only, plus small database lookups, each run through its
 * own temporary query. Most helpers let query failures propagate. `LogotipoEmpresa` and
 * `ProximoCodigo` swallow them and return a fallback, and `ProximoValorSequencia` replaces them
 * with its own message.
 */
#include "shared_data_routines.h"

#include <stdexcept>

#include "platform/data/query.h"
#include "platform/data/temporaryquery.h"
#include "texts.h"

// Only the letters a to z change, so accented letters stay as they are: "ção" becomes "çãO".
QString upperAtoZ(QString text) {
    for (QChar& c : text) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
            c = QChar(c.unicode() - 'a' + 'A');
        }
    }
    return text;
}

QString lowerAtoZ(QString text) {
    for (QChar& c : text) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            c = QChar(c.unicode() - 'A' + 'a');
        }
    }
    return text;
}

// Every character with a code at or below the space is stripped from both ends, control characters
// included. A text made only of such characters becomes empty.
QString trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= ' ') {
        ++begin;
    }
    while (end > begin && text[end - 1].unicode() <= ' ') {
        --end;
    }
    return text.mid(begin, end - begin);
}

QDateTime DataHoraServidor() {
    data::TemporaryQuery query({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

int EmpresaAtual() {
    data::TemporaryQuery query(
        {QStringLiteral("select NORVA.PKG_NORVA.Get_Empresa EMPRESA from dual")});
    query.open();
    return static_cast<int>(query.fieldByName(QStringLiteral("EMPRESA")).asInteger());
}

QString NomeEmpresa(double codigo) {
    // The negated comparison also sends NaN, along with zero and negative codes, to the
    // all-companies text.
    if (!(codigo > 0)) {
        return texts::traduz(texts::kTodasEmpresas);
    }
    data::TemporaryQuery query({QStringLiteral(
        "select RAZAO_SOCIAL NOME from NORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    query.setParam(QStringLiteral("empresa"), codigo);
    query.open();
    return upperAtoZ(query.fieldByName(QStringLiteral("NOME")).asString());
}

// No logo is returned when there is no row, the column is null, the bytes do not decode as BMP, or
// any query fails.
std::optional<QImage> LogotipoEmpresa() {
    try {
        data::TemporaryQuery query(
            {QStringLiteral("SELECT LOGOTIPO FROM NORVA_FIS.EMPRESA"),
             QStringLiteral(" WHERE CODIGO_EMPRESA = NORVA.PKG_NORVA.GET_EMPRESA")});
        query.open();
        if (query.isEmpty() || query.fieldByName(QStringLiteral("LOGOTIPO")).isNull()) {
            return std::nullopt;
        }
        QImage image;
        if (!image.loadFromData(query.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray(),
                                "BMP")) {
            return std::nullopt;
        }
        return image;
    } catch (...) {
        return std::nullopt;  // a report without a logo is better than no report
    }
}

double ProximoValorSequencia(const QString& nome) {
    // The trimmed name is spliced into the statement. Any failure is replaced by an error built
    // from the prefix text, the name and the does-not-exist text.
    const QString sequence = trimmed(nome);
    try {
        data::TemporaryQuery query({QStringLiteral("SELECT ") + sequence +
                                    QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (...) {
        throw std::runtime_error((texts::traduz(texts::kSequenciaPrefixo) + sequence +
                                  texts::traduz(texts::kSequenciaNaoExiste))
                                     .toStdString());
    }
}

double ProximoCodigo(const QString& coluna, const QString& tabela) {
    try {
        // NVL turns an empty table's null maximum into 0, so the first code is 1. A failed query
        // returns 0.
        data::TemporaryQuery query({QStringLiteral("SELECT NVL(MAX(") + trimmed(coluna) +
                                    QStringLiteral("),0)+1 SEQUENCIAL FROM ") + trimmed(tabela)});
        query.open();
        return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
    } catch (...) {
        return 0;
    }
}

// The key value is bound as a parameter. A non-empty condition is appended with AND in
// parentheses. No row gives a null QVariant; otherwise the first column is returned as a string.
QVariant BuscaValor(const QString& tabela, const QString& colunaRetorno, const QString& colunaChave,
                    const QString& condicao, const QVariant& valorChave) {
    QStringList lines{QStringLiteral("SELECT ") + colunaRetorno + QStringLiteral(" FROM ") +
                      tabela + QStringLiteral(" WHERE ") + colunaChave + QStringLiteral(" = :1")};
    if (!condicao.isEmpty()) {
        lines << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    }
    data::TemporaryQuery query(lines);
    query.setParam(QStringLiteral("1"), valorChave);
    query.open();
    if (query.isEmpty()) {
        return {};
    }
    return QVariant(query.field(0).asString());
}

// A null, closed or empty dataset counts as unchanged. Blob fields count by their modified flag in
// any state. In Edit, a data field counts when its current text differs from the text of its old
// value. In Insert, any non-null field counts. In other states only blobs are checked.
bool DataSetAlterado(data::Query* dataSet) {
    if (dataSet == nullptr || !dataSet->active() || dataSet->isEmpty()) {
        return false;
    }
    for (int i = 0; i < dataSet->fieldCount(); ++i) {
        const data::Field& field = dataSet->field(i);
        if (field.isBlob()) {
            if (field.modified()) {
                return true;
            }
            continue;
        }
        if (dataSet->state() == data::Query::State::Edit) {
            if (field.kind() == data::FieldKind::Data &&
                field.asString() != field.textOf(field.oldValue())) {
                return true;
            }
        } else if (dataSet->state() == data::Query::State::Insert && !field.isNull()) {
            return true;
        }
    }
    return false;
}

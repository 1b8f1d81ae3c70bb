#include "pesquisa_sql.h"

namespace dialogs {
namespace {

qsizetype ultimaLinhaCom(const QStringList& sql, const char* marca) {
    const QString texto = QString::fromLatin1(marca);
    for (qsizetype i = sql.size() - 1; i >= 0; --i) {
        if (sql[i].contains(texto)) {
            return i;
        }
    }
    return -1;
}

bool brancoOuControle(QChar c) {
    return c.unicode() <= u' ';
}

}  // namespace

QString Apara(const QString& texto) {
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && brancoOuControle(texto[inicio])) {
        ++inicio;
    }
    while (fim > inicio && brancoOuControle(texto[fim - 1])) {
        --fim;
    }
    return texto.mid(inicio, fim - inicio);
}

QString Identificador(const QString& nome) {
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

QString ConverteCaixa(const QString& palavra, Caixa caixa) {
    QString convertida = palavra;
    for (QChar& c : convertida) {
        const char16_t u = c.unicode();
        if (caixa == Caixa::Maiusculas && u >= u'a' && u <= u'z') {
            c = QChar(static_cast<char16_t>(u - u'a' + u'A'));
        } else if (caixa == Caixa::Minusculas && u >= u'A' && u <= u'Z') {
            c = QChar(static_cast<char16_t>(u - u'A' + u'a'));
        }
    }
    return convertida;
}

QStringList ModeloPesquisa(const QString& sql, const QString& ordenarPor) {
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"),
                       QString::fromLatin1(kMarcaWhere), QString::fromLatin1(kMarcaOrderBy)};
    const QString campo = Apara(ordenarPor);
    if (!campo.isEmpty()) {
        linhas << QStringLiteral("ORDER BY ") + Identificador(campo);
    }
    return linhas;
}

QString Predicado(Operador operador) {
    const QString palavra = QLatin1Char(':') + QString::fromLatin1(kParametroPalavra);
    switch (operador) {
        case Operador::Contendo:
            return QStringLiteral("LIKE '%' || ") + palavra + QStringLiteral(" || '%' ");
        case Operador::Iniciado:
            return QStringLiteral("LIKE ") + palavra + QStringLiteral(" || '%' ");
        case Operador::Finalizado:
            return QStringLiteral("LIKE '%' || ") + palavra + QLatin1Char(' ');
        case Operador::Igual:
            return QStringLiteral("= ") + palavra + QLatin1Char(' ');
        case Operador::Menor:
            return QStringLiteral("< ") + palavra + QLatin1Char(' ');
        case Operador::MenorIgual:
            return QStringLiteral("<= ") + palavra + QLatin1Char(' ');
        case Operador::Maior:
            return QStringLiteral("> ") + palavra + QLatin1Char(' ');
        case Operador::MaiorIgual:
            return QStringLiteral(">= ") + palavra + QLatin1Char(' ');
        case Operador::Diferente:
            return QStringLiteral("<> ") + palavra + QLatin1Char(' ');
    }
    return {};
}

QString LinhaWhere(const QString& coluna, Caixa caixa, Operador operador) {
    QString expressao = Identificador(coluna);
    if (caixa == Caixa::Maiusculas) {
        expressao = QStringLiteral("Upper(") + expressao + QLatin1Char(')');
    } else if (caixa == Caixa::Minusculas) {
        expressao = QStringLiteral("Lower(") + expressao + QLatin1Char(')');
    }
    return QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + Predicado(operador);
}

QStringList AplicaBusca(QStringList sql, const QString& linhaWhere) {
    qsizetype where = ultimaLinhaCom(sql, kMarcaWhere);
    const qsizetype orderBy = ultimaLinhaCom(sql, kMarcaOrderBy);
    if (where < 0) {
        // Not a statement of ours: the search goes right before the ordering.
        where = orderBy < 0 ? sql.size() : orderBy;
    } else if (orderBy > where) {
        sql.remove(where, orderBy - where);
    }
    sql.insert(where, QString::fromLatin1(kMarcaWhere));
    sql.insert(where + 1, linhaWhere);
    return sql;
}

QStringList OrdenaPor(QStringList sql, const QString& campo) {
    const qsizetype orderBy = ultimaLinhaCom(sql, kMarcaOrderBy);
    if (orderBy >= 0) {
        sql.erase(sql.begin() + orderBy, sql.end());
    }
    sql << QString::fromLatin1(kMarcaOrderBy) << QStringLiteral("ORDER BY ") + Identificador(campo);
    return sql;
}

}  // namespace dialogs

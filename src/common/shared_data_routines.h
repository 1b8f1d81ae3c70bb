#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

namespace data {
class Query;
}

// Routines every screen shares. Those that read the database run one statement on a temporary
// query of the connection "Data_Base", released before they return, also on failure.

/// The database server's date and time.
QDateTime DataHoraServidor();
/// The session's current company (0 when the server gives none).
int EmpresaAtual();
/// The company's name with a to z in upper case; "<Todas>" for a code not above 0, without
/// asking the database; empty when no company has the code.
QString NomeEmpresa(double codigo);
/// The current company's logo, or nothing when there is none or it is no bitmap. Never fails.
std::optional<QImage> LogotipoEmpresa();
/// The next value of a sequence (name trimmed). Throws "Sequence NAME não existe!" on any
/// failure.
double ProximoValorSequencia(const QString& nome);
/// The greatest value of the column plus one (1 for an empty table); 0 on any failure.
double ProximoCodigo(const QString& coluna, const QString& tabela);
/// The first column of the first row whose key matches, as text (empty for NULL); null when no
/// row matches. A failing statement throws.
QVariant BuscaValor(const QString& tabela, const QString& colunaRetorno, const QString& colunaChave,
                    const QString& condicao, const QVariant& valorChave);
/// Whether the record being inserted or edited holds anything worth saving.
bool DataSetAlterado(data::Query* dataSet);

/// Removes spaces and control characters from both ends, as the library trims.
QString trimmed(const QString& text);
/// Only the letters a to z change case; accented letters stay as they are.
QString upperAtoZ(QString text);
QString lowerAtoZ(QString text);

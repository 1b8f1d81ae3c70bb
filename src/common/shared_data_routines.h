#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/data/query.h"

// Routines every screen shares. Those that read the database run one statement on a temporary
// query of the connection "Data_Base", released before they return, also on failure.

/// The alias of the connection every statement of the screens runs on.
inline constexpr char kDataBase[] = "Data_Base";

/// A query on "Data_Base" holding one statement; it goes with its scope, also on failure.
class TemporaryQuery final : public data::Query {
public:
    explicit TemporaryQuery(const QStringList& lines);
};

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

class QWidget;

/// Switches an edit control between editable and read-only. Acts only on a control whose class
/// is exactly one of the eleven edit classes (not a subclass): editable enables it, clears its
/// read-only flag, turns its tab stop on and paints it white; read-only sets the flag, turns the
/// tab stop off (memos keep theirs) and paints it in the scroll-bar colour, leaving enabled as is.
void HabilitaEdicao(QWidget* controle, bool editavel);

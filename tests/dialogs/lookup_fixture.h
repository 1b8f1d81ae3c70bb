#pragma once

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/C_PesquisaGlobal5.h"
#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "support/hook_recorder.h"
#include "support/suite_fixture.h"

namespace lookuptest {

/// The collection species of the demo suite with their codes, in code order.
inline constexpr char kEspecies[] =
    "SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
    " FROM NORVA_FIN.ESPECIE_COBRANCA ORDER BY ID_ESPECIE_COBRANCA";

/// The arguments of one call of the dialog, by default those of a species lookup.
struct Chamada {
    QString sql = QString::fromUtf8(kEspecies);
    int campoRetorno = 1;
    int colunaInicial = 2;
    int operadorInicial = 3;  // Contendo
    bool pesquisa = true;
    QString ordenarPor;
};

/// A demo suite, the library's database "data_base" adopting a session on it, one lookup
/// dialog, and what reached the application's exception handler.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override;

    /// Calls Open; `enquantoAberta` runs once the dialog is up and must leave it closed (a
    /// dialog left up fails the test and is cancelled).
    QVariant abre(const Chamada& chamada, const std::function<void()>& enquantoAberta);

    void exec(const std::string& sql);
    /// Puts the focus on `control` and waits until it has it.
    void foca(QWidget* control);
    /// Sets the search column, operator (0-based indexes) and the word.
    void prepara(int coluna, int operador, const QString& palavra);
    /// Enter in the word field.
    void buscaComEnter();
    /// A click on the title of the grid's column of `campo`.
    void cliqueTitulo(const QString& campo);
    /// The texts of a column of the grid, top to bottom.
    QStringList coluna(const QString& campo) const;

    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> session_ = suite_.connect();
    data::Database database_{QString::fromLatin1(data::kDataBase)};
    TF_PesquisaGlobal5 dialog_;
    uitest::HookRecorder hooks_;  // what reached the application's exception handler
    bool mostrou_ = false;        // the last call showed the dialog
};

}  // namespace lookuptest

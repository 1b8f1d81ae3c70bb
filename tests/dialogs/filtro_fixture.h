#pragma once

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/C_FiltroGlobal2.h"
#include "framework/C_EntryGrid5.h"
#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "support/hook_recorder.h"
#include "support/modal_answerer.h"
#include "support/suite_fixture.h"

namespace ui {
class DBGrid;
}

namespace filtrotest {

/// A list screen over any statement whose Filter command opens the real filter dialog.
class Lista : public TF_EntryGrid5 {
public:
    explicit Lista(const QStringList& sql);

    ui::DBGrid* grid;
    /// The dialog of the running Filter command.
    QPointer<TF_FiltroGlobal2> dialogo;

protected:
    std::unique_ptr<framework::FiltroDialogo> criaFiltro() override;
};

/// One criterion as the user enters it; an empty text leaves that editor as the new row has it.
struct Linha {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2 = "";
};

/// A demo suite with the library's database "data_base" on it, and a list screen shown.
class FiltroTest : public ::testing::Test {
protected:
    void SetUp() override;

    void exec(const std::string& sql);
    /// Shows a list over `sql`.
    Lista& mostra(const QStringList& sql);

    /// Ctrl+F on the list; `passos` runs once the dialog is up and must close it.
    void filtra(const std::function<void(TF_FiltroGlobal2&)>& passos);
    /// Ctrl+F, the criteria typed in as new rows (Down from the last value appends the next
    /// one), and OK. A message box that comes up is answered with OK and recorded.
    void filtraCom(const std::vector<Linha>& linhas);
    /// Ctrl+F, every criterion deleted with the navigator, OK.
    void filtraSemCriterios();

    /// The criteria the dialog showed when it opened, one "CONECTOR|CAMPO|OPERADOR|VALOR1|VALOR2"
    /// each.
    static QStringList criterios(data::Query& tabela);
    /// The values of one field of the list's rows, top to bottom, as text.
    QStringList coluna(const char* campo);
    /// The texts of the message boxes of the last filter.
    QStringList mensagens() const;

    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> session_ = suite_.connect();
    data::Database database_{QString::fromLatin1(data::kDataBase)};
    std::unique_ptr<Lista> lista_;
    std::unique_ptr<uitest::ModalAnswerer> respostas_;
    QStringList abertos_;  // the criteria the dialog opened with, last filter
    uitest::HookRecorder hooks_;
};

}  // namespace filtrotest

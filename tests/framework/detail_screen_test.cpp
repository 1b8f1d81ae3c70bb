/*
 * Drives the species detail screen through the list that opens it, checking saving, closing
 * questions, access rights, deletion and conflicts with other sessions. Each test first queues
 * steps and answers on a ModalAnswerer set to fail on unexpected boxes. It then opens the modal
 * detail with the Insert key on the list grid, with Altera1, or with a direct call, so the steps
 * run while the window is up. After the call returns, the test checks the list rows, the table
 * state and record count, the transaction, and the box texts in order. `target` routes keys to
 * whatever holds focus, or back to the detail window after a box has closed.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "common/texts.h"
#include "framework_fixture.h"
#include "platform/data/query.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"
#include "support/modal_answerer.h"

namespace fwtest {
namespace {

using uitest::ModalAnswerer;

// The exact text of the question shown on closing with unsaved changes.
const QString kIds1 = QStringLiteral("Dados alterados. Deseja gravar o registro?");

// A message of the detail screens as its box shows it.
QString shown(const char* text) {
    // The detail screens' messages are translated, and their CR characters show as LF in the box,
    // so expectations compare against this form.
    return texts::gravacao::traduz(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

class DetailScreenTest : public FrameworkTest {
protected:
    TF_EspecieDetalhe& detail() { return *list_->detalhe; }

    /// Types into a bound edit as the user does: focus it, select all, type.
    void type(ui::DBEdit* edit, const QString& text) {
        // A tab focus reason and select-all make the typed text replace the field's value, as it
        // would for a user.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        uitest::keyClicks(edit, text);
    }
    /// Where a key goes: the focused control, or the window when a box just took the focus.
    QWidget* target() {
        // After a box closes, nothing may hold focus; reactivating the detail window gives keys a
        // place to go.
        if (QApplication::focusWidget() == nullptr) {
            uitest::showActive(&detail());  // the offscreen platform does not reactivate it
        }
        QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused : &detail();
    }
    void escape() { uitest::keyClick(target(), Qt::Key_Escape); }
    void save() { uitest::keyClick(target(), Qt::Key_S, Qt::ControlModifier); }
    void newCommand(QWidget* at) { uitest::keyClick(at, Qt::Key_Insert); }
};

TEST_F(DetailScreenTest, SaveWithTheCursorInAnEditSavesTheTypedValueAndChecksOnce) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtCodigo, QStringLiteral("5"));
        type(detail().dbedtDescricao, QStringLiteral("Cheque"));
        save();
    });
    // This opens the detail for a new record; the queued step runs inside it.
    newCommand(list.cxGrdEspecie);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1:Carteira"), QStringLiteral("2:Banco"),
                                   QStringLiteral("5:Cheque")}));
    // The description's exit check ran exactly once and saw the typed value, even though Ctrl+S
    // came with the cursor still in that edit.
    EXPECT_EQ(detail().saidasDescricao, 1);
    EXPECT_EQ(detail().descricaoNaSaida, QStringLiteral("Cheque"));
    EXPECT_FALSE(detail().isVisible());
    EXPECT_FALSE(database_->inTransaction());
    EXPECT_EQ(list.MainTable->state(), data::Query::State::Browse);
    EXPECT_EQ(list.MainTable->recordCount(), 3);
    EXPECT_TRUE(driver.texts().isEmpty());
}

TEST_F(DetailScreenTest, AnUntouchedNewRecordClosesWithoutAQuestionAndIsGone) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    // Esc on an untouched new record cancels it without a question, and the list keeps 2 rows.
    driver.step([&] { escape(); });
    newCommand(list.cxGrdEspecie);
    EXPECT_TRUE(driver.texts().isEmpty());
    EXPECT_EQ(list.MainTable->recordCount(), 2);
    EXPECT_EQ(list.MainTable->state(), data::Query::State::Browse);
}

TEST_F(DetailScreenTest, ANewRecordWithDefaultsAsksOnClose) {
    TF_EspecieLista& list = showList();
    // A default set after insert marks the record as changed, so Esc now asks. No discards the
    // default record.
    list.MainTable->afterInsert = [](data::DataSet& q) {
        q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Nova"));
    };
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] { escape(); });
    driver.answer(QMessageBox::No);
    newCommand(list.cxGrdEspecie);
    EXPECT_EQ(driver.texts(), QStringList{kIds1});
    EXPECT_EQ(list.MainTable->recordCount(), 2);
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(DetailScreenTest, CancelKeepsTheChangesOpenThenYesSavesThem) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtDescricao, QStringLiteral("Carteira Nova"));
        escape();
    });
    // Cancel on the question keeps the window open with the typed value. The second Esc, answered
    // Yes, saves.
    driver.answer(QMessageBox::Cancel);
    driver.step([&] {
        EXPECT_TRUE(detail().isVisible());
        EXPECT_EQ(detail().dbedtDescricao->text(), QStringLiteral("Carteira Nova"));
        escape();
    });
    driver.answer(QMessageBox::Yes);
    list.Altera1->trigger();
    EXPECT_EQ(driver.texts(), (QStringList{kIds1, kIds1}));
    EXPECT_EQ(rows().first(), QStringLiteral("1:Carteira Nova"));
    EXPECT_FALSE(database_->inTransaction());
}

TEST_F(DetailScreenTest, NoDiscardsTheChanges) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtDescricao, QStringLiteral("Outra"));
        escape();
    });
    driver.answer(QMessageBox::No);
    list.Altera1->trigger();
    EXPECT_EQ(driver.texts(), QStringList{kIds1});
    EXPECT_EQ(rows().first(), QStringLiteral("1:Carteira"));
    // No restores the dataset field as well as the grid row.
    EXPECT_EQ(list.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Carteira"));
}

TEST_F(DetailScreenTest, AFailingSaveKeepsTheWindowAndTheUsersValues) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        // Code 1 already exists, so the database refuses the insert; a single hook message is
        // expected.
        type(detail().dbedtCodigo, QStringLiteral("1"));  // the code is taken
        type(detail().dbedtDescricao, QStringLiteral("Duplicada"));
        save();
    });
    driver.step([&] {
        EXPECT_EQ(hooks_.messages.size(), 1);
        EXPECT_TRUE(detail().isVisible());
        EXPECT_FALSE(database_->inTransaction());
        // The failed save rolled back but left the table in edit mode with the user's values.
        EXPECT_TRUE(list.MainTable->editing());
        EXPECT_EQ(detail().dbedtCodigo->text(), QStringLiteral("1"));
        EXPECT_EQ(detail().dbedtDescricao->text(), QStringLiteral("Duplicada"));
        // A failing exit check stops the save too and leaves the focus in its edit.
        detail().descricaoRecusada = QStringLiteral("Recusada");
        type(detail().dbedtDescricao, QStringLiteral("Recusada"));
        save();
        EXPECT_TRUE(detail().isVisible());
        EXPECT_EQ(QApplication::focusWidget(), detail().dbedtDescricao);
        // The exit check's handler is still attached after a refused save.
        EXPECT_TRUE(static_cast<bool>(detail().dbedtDescricao->onExit));
        detail().descricaoRecusada.clear();
        escape();
    });
    // Closing now asks, and No drops the unsaved duplicate.
    driver.answer(QMessageBox::No);
    newCommand(list.cxGrdEspecie);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(list.MainTable->recordCount(), 2);
    EXPECT_FALSE(database_->inTransaction());
}

TEST_F(DetailScreenTest, SaveAndNewSavesAndStartsAnotherRecord) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtCodigo, QStringLiteral("7"));
        type(detail().dbedtDescricao, QStringLiteral("Pix"));
        // The Insert key inside the detail saves and starts another record, with focus back on the
        // code.
        newCommand(detail().dbedtDescricao);
    });
    driver.step([&] {
        EXPECT_EQ(list.MainTable->state(), data::Query::State::Insert);
        EXPECT_EQ(QApplication::focusWidget(), detail().dbedtCodigo);
        escape();
    });
    newCommand(list.cxGrdEspecie);
    EXPECT_EQ(rows().last(), QStringLiteral("7:Pix"));
    EXPECT_EQ(list.MainTable->recordCount(), 3);
    EXPECT_TRUE(driver.texts().isEmpty());
}

TEST_F(DetailScreenTest, ConsultationLeavesOnlyExitAndTheNextNewIsFullyEnabled) {
    // With these rights, Altera1 opens the detail for consultation only.
    loginWithRights(0, 1, 0);
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    auto consult = [&] {
        EXPECT_FALSE(detail().B_Grava->isEnabled());
        EXPECT_FALSE(detail().B_Novo->isEnabled());
        EXPECT_FALSE(detail().Grava1->isEnabled());
        EXPECT_TRUE(detail().B_Sair->isEnabled());
        EXPECT_TRUE(detail().grdEspecies->isReadOnly());
        // At least one control state was saved on entering consultation, so it can be restored on
        // closing.
        EXPECT_GE(detail().EstadosSalvosCount(), 1);
        type(detail().dbedtDescricao, QStringLiteral("Mudou"));
        save();  // disabled: nothing happens
        escape();
    };
    driver.step(consult);
    list.Altera1->trigger();
    // The second opening is locked too, after the first close restored the controls.
    driver.step(consult);
    list.Altera1->trigger();
    EXPECT_TRUE(driver.texts().isEmpty());
    EXPECT_EQ(rows().first(), QStringLiteral("1:Carteira"));
    EXPECT_EQ(list.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Carteira"));

    driver.step([&] {
        EXPECT_TRUE(detail().B_Grava->isEnabled());
        EXPECT_TRUE(detail().B_Novo->isEnabled());
        EXPECT_FALSE(detail().grdEspecies->isReadOnly());
        // The saved states were restored and cleared, so a new record starts with nothing saved.
        EXPECT_EQ(detail().EstadosSalvosCount(), 0);
        type(detail().dbedtCodigo, QStringLiteral("8"));
        escape();  // without the update right, closing discards without asking
    });
    newCommand(list.cxGrdEspecie);
    EXPECT_TRUE(driver.texts().isEmpty());
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(DetailScreenTest, WithoutTheInsertRightSaveAndNewIsDisabled) {
    // Without the insert right, the Insert key in the detail neither saves nor starts a record.
    loginWithRights(1, 0, 0);
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        EXPECT_FALSE(detail().B_Novo->isEnabled());
        EXPECT_FALSE(detail().Novo1->isEnabled());
        EXPECT_TRUE(detail().B_Grava->isEnabled());
        newCommand(detail().dbedtDescricao);
        escape();
    });
    list.Altera1->trigger();
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(list.MainTable->recordCount(), 2);
}

TEST_F(DetailScreenTest, ConsultaRegistroDisablesSavingOnlyWhileShown) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        EXPECT_FALSE(detail().B_Grava->isEnabled());
        EXPECT_FALSE(detail().B_Novo->isEnabled());
        escape();
    });
    // Controls are disabled only while the consultation is shown; after it returns they are
    // enabled and the table is back in Browse.
    detail().ConsultaRegistro(*list.MainTable);
    EXPECT_TRUE(detail().B_Grava->isEnabled());
    EXPECT_TRUE(detail().B_Novo->isEnabled());
    EXPECT_EQ(list.MainTable->state(), data::Query::State::Browse);
}

// A preset answer passed to `ExcluiRegistro` and the rows expected after it. Only 6 deletes, while
// 7, 0 and 2 leave both rows.
struct PresetAnswer {
    int resposta;
    int rowsLeft;
};

class DeleteTest : public DetailScreenTest, public ::testing::WithParamInterface<PresetAnswer> {};

TEST_P(DeleteTest, DeletesWithoutAQuestionOnlyWhenThePresetAnswerIsYes) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    detail().ExcluiRegistro(*list.MainTable, false, GetParam().resposta);
    EXPECT_EQ(rows().size(), GetParam().rowsLeft);
    EXPECT_EQ(list.MainTable->recordCount(), GetParam().rowsLeft);
    EXPECT_FALSE(list.MainTable->updatesPending());
    // A preset answer means no question box is shown.
    EXPECT_TRUE(driver.texts().isEmpty());
    EXPECT_FALSE(database_->inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Presets, DeleteTest,
                         ::testing::Values(PresetAnswer{6, 1}, PresetAnswer{7, 2},
                                           PresetAnswer{0, 2}, PresetAnswer{2, 2}));

// The first answer, No, keeps the row. The second, Yes, deletes the current first row.
TEST_F(DetailScreenTest, TheDeleteCommandAsksFirst) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.answer(QMessageBox::No);
    driver.answer(QMessageBox::Yes);
    list.Exclui1->trigger();
    EXPECT_EQ(rows().size(), 2);
    list.Exclui1->trigger();
    EXPECT_EQ(driver.texts(), (QStringList{QStringLiteral("Deseja excluir registro?"),
                                           QStringLiteral("Deseja excluir registro?")}));
    EXPECT_EQ(rows(), QStringList{QStringLiteral("2:Banco")});
}

TEST_F(DetailScreenTest, ADatabaseErrorWhileDeletingLeavesTheRowAndNoTransaction) {
    TF_EspecieLista& list = showList();
    // The delete now targets a table that does not exist, so the database raises an error.
    list.UPD_MainTable.setSql(data::UpdateSql::Kind::Delete,
                              {QStringLiteral("DELETE FROM NORVA_FIN.NAO_EXISTE"),
                               QStringLiteral(" WHERE ID = :OLD_ID_ESPECIE_COBRANCA")});
    EXPECT_ANY_THROW(detail().ExcluiRegistro(*list.MainTable, false, 6));
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(list.MainTable->recordCount(), 2);
    EXPECT_FALSE(list.MainTable->updatesPending());
    // The error rolled back the delete: the row stays, nothing is pending and no transaction
    // remains open.
    EXPECT_FALSE(database_->inTransaction());
}

TEST_F(DetailScreenTest, AposGravarRunsInsideTheTransaction) {
    TF_EspecieLista& list = showList();
    QList<bool> runs;
    // The hook runs inside the transaction, with false after a save and true after a delete.
    detail().AposGravar = [&](bool exclusao) {
        EXPECT_TRUE(database_->inTransaction());
        runs << exclusao;
    };
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtDescricao, QStringLiteral("Alterada"));
        save();
    });
    list.Altera1->trigger();
    detail().ExcluiRegistro(*list.MainTable, false, 6);
    EXPECT_EQ(runs, (QList<bool>{false, true}));
}

// Another workstation writes between this one's read and its save.
TEST_F(DetailScreenTest, ASaveOverAnotherUsersChangeIsRefusedAndTheRecordShownAsItIsNow) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtDescricao, QStringLiteral("Carteira Loja"));
        // Another session changes the row after this one read it and before the save.
        exec(
            "UPDATE NORVA_FIN.ESPECIE_COBRANCA SET DESCRICAO = 'Carteira Matriz'"
            " WHERE ID_ESPECIE_COBRANCA = 1");
        save();
    });
    driver.answer(QMessageBox::Ok);
    driver.step([&] {
        EXPECT_TRUE(detail().isVisible());
        EXPECT_TRUE(list.MainTable->editing());
        EXPECT_FALSE(database_->inTransaction());
        // After the refusal, the window and its edit show the row as stored now, still in edit
        // mode.
        EXPECT_EQ(detail().dbedtDescricao->text(), QStringLiteral("Carteira Matriz"));
        EXPECT_EQ(rows().first(), QStringLiteral("1:Carteira Matriz"));
        // Redone on the record as it is now, the change goes through.
        type(detail().dbedtDescricao, QStringLiteral("Carteira Loja"));
        save();
    });
    list.Altera1->trigger();
    EXPECT_EQ(driver.texts(), QStringList{shown(texts::gravacao::kAlteradoAoGravar)});
    EXPECT_EQ(rows().first(), QStringLiteral("1:Carteira Loja"));
    EXPECT_FALSE(detail().isVisible());
}

TEST_F(DetailScreenTest, ARecordDeletedMeanwhileRefusesTheSaveOnCloseAndTheWindowCloses) {
    TF_EspecieLista& list = showList();
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.step([&] {
        type(detail().dbedtDescricao, QStringLiteral("Carteira Loja"));
        // Another session deletes the row, so the save chosen on closing finds nothing to update.
        exec("DELETE NORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = 1");
        escape();
    });
    driver.answer(QMessageBox::Yes);
    driver.answer(QMessageBox::Ok);
    list.Altera1->trigger();
    // The save question comes first, then the refusal. After it the window closes and the list
    // drops the row.
    EXPECT_EQ(driver.texts(), (QStringList{kIds1, shown(texts::gravacao::kExcluidoAoGravar)}));
    EXPECT_FALSE(detail().isVisible());
    EXPECT_EQ(rows(), QStringList{QStringLiteral("2:Banco")});
    EXPECT_EQ(list.MainTable->recordCount(), 1);
    EXPECT_EQ(list.MainTable->state(), data::Query::State::Browse);
    EXPECT_FALSE(database_->inTransaction());
}

TEST_F(DetailScreenTest, DeletingARecordAnotherUserChangedIsRefusedAndTheListShowsTheChange) {
    TF_EspecieLista& list = showList();
    // The other session's change lands before the delete. The delete is refused, and the list is
    // refreshed to show the change.
    exec(
        "UPDATE NORVA_FIN.ESPECIE_COBRANCA SET DESCRICAO = 'Carteira Matriz'"
        " WHERE ID_ESPECIE_COBRANCA = 1");
    ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
    driver.answer(QMessageBox::Yes);
    driver.answer(QMessageBox::Ok);
    list.Exclui1->trigger();
    EXPECT_EQ(driver.texts(), (QStringList{QStringLiteral("Deseja excluir registro?"),
                                           shown(texts::gravacao::kAlteradoAoExcluir)}));
    EXPECT_EQ(rows(),
              (QStringList{QStringLiteral("1:Carteira Matriz"), QStringLiteral("2:Banco")}));
    EXPECT_EQ(list.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Carteira Matriz"));
    EXPECT_FALSE(list.MainTable->updatesPending());
}

}  // namespace
}  // namespace fwtest

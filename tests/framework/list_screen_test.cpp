/*
 * Drives the species list screen through its commands and checks the results. The tests cover
 * enabling by rights and by an empty dataset, the Ctrl+Delete and Ctrl+P shortcuts, ordering by a
 * title click, error reporting on a bad column, keeping filter criteria, and Enter moving between
 * grid columns. Each test starts from the fixture's two seeded species and the administrator
 * login, unless it deletes rows or logs in again first.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "framework/ordenacao.h"
#include "framework_fixture.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"

namespace fwtest {
namespace {

using ListScreenTest = FrameworkTest;

TEST_F(ListScreenTest, EmptyListDisablesAlterDeleteAndPrintButNotNew) {
    // The rows are removed before the screen opens, so the screen starts on an empty dataset.
    exec("DELETE FROM NORVA_FIN.ESPECIE_COBRANCA");
    TF_EspecieLista& list = showList();
    // The administrator's rights are NULL, which grants them.
    EXPECT_TRUE(list.B_Novo->isEnabled());
    EXPECT_TRUE(list.Novo1->isEnabled());
    for (auto* item : {list.Altera1, list.Exclui1, list.Imprime1}) {
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    }
    EXPECT_FALSE(list.B_Altera->isEnabled());
    EXPECT_FALSE(list.B_Exclui->isEnabled());
    EXPECT_FALSE(list.B_Print->isEnabled());
    // Ctrl+Delete is the delete shortcut; with the command disabled it must not reach the screen's
    // delete counter.
    uitest::keyClick(list.cxGrdEspecie, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(list.exclusoes, 0);
}

TEST_F(ListScreenTest, RowsAndNullRightsEnableEverything) {
    TF_EspecieLista& list = showList();
    // These are the two species seeded in SetUp.
    EXPECT_EQ(list.MainTable->recordCount(), 2);
    for (auto* item : {list.Novo1, list.Altera1, list.Exclui1, list.Imprime1, list.Filtro1}) {
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    }
    EXPECT_FALSE(list.direitos().noInsert);
    EXPECT_FALSE(list.direitos().noDelete);
}

TEST_F(ListScreenTest, DeniedRightsDisableNewAndDeleteWithTheirShortcuts) {
    // Flags are noInsert, noUpdate, noDelete; 1 denies, so only update stays allowed.
    loginWithRights(1, 0, 1);
    TF_EspecieLista& list = showList();
    EXPECT_FALSE(list.B_Novo->isEnabled());
    EXPECT_FALSE(list.Novo1->isEnabled());
    EXPECT_FALSE(list.B_Exclui->isEnabled());
    EXPECT_FALSE(list.Exclui1->isEnabled());
    EXPECT_TRUE(list.B_Altera->isEnabled());
    // The shortcut is blocked along with the disabled command, and the observer still sees both
    // rows.
    uitest::keyClick(list.cxGrdEspecie, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(list.exclusoes, 0);
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(ListScreenTest, AHiddenButtonKeepsItsStateAndShortcut) {
    exec("DELETE FROM NORVA_FIN.ESPECIE_COBRANCA");
    list_ = std::make_unique<TF_EspecieLista>();
    // The button is hidden before the first show. On this empty dataset Imprime1 then stays
    // enabled, unlike the visible-button case in the first test.
    list_->B_Print->hide();
    // Giving print a grid reference lets Ctrl+P build a report; the title checked below is the
    // window title after "Listagem".
    list_->GridRelatorio = list_->cxGrdEspecie;
    uitest::showActive(list_.get());
    EXPECT_TRUE(list_->Imprime1->isEnabled());
    uitest::keyClick(list_->cxGrdEspecie, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(list_->relatorios, 1);
    EXPECT_EQ(list_->tituloRelatorio, QStringLiteral("Listagem Espécie de Cobrança"));
}

TEST_F(ListScreenTest, PrintWithoutAReferenceDoesNothing) {
    TF_EspecieLista& list = showList();
    // No report reference is set, so Ctrl+P creates no report.
    uitest::keyClick(list.cxGrdEspecie, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(list.relatorios, 0);
}

TEST_F(ListScreenTest, TitleClickOrdersAndKeepsOneWhereMarker) {
    TF_EspecieLista& list = showList();
    list.CliqueTitulo(list.cxGrdEspecie, QStringLiteral("DESCRICAO"));
    // The first click appends the where marker, the order-by marker and the ORDER BY line to the
    // screen's base SQL.
    QStringList expected = sqlEspecies();
    expected << QString::fromLatin1(framework::kClausulaWhere)
             << QString::fromLatin1(framework::kClausulaOrderBy)
             << QStringLiteral("ORDER BY \"DESCRICAO\"");
    EXPECT_EQ(list.MainTable->sql(), expected);
    ASSERT_TRUE(list.MainTable->active());
    list.MainTable->first();
    // Ordered by description, "Banco" sorts before "Carteira".
    EXPECT_EQ(list.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Banco"));
    // A second click replaces only the ORDER BY line; the where marker must not be appended again.
    list.CliqueTitulo(list.cxGrdEspecie, QStringLiteral("ID_ESPECIE_COBRANCA"));
    EXPECT_EQ(list.MainTable->sql().count(QString::fromLatin1(framework::kClausulaWhere)), 1);
    EXPECT_EQ(list.MainTable->sql().last(), QStringLiteral("ORDER BY \"ID_ESPECIE_COBRANCA\""));
    list.MainTable->first();
    EXPECT_EQ(list.MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString(),
              QStringLiteral("Carteira"));
}

TEST_F(ListScreenTest, TitleClickOnABadColumnReportsAndRestoresTheCursor) {
    TF_EspecieLista& list = showList();
    // The title click is emitted directly with a column the query lacks, so ordering fails inside
    // the handler.
    emit list.cxGrdEspecie->titleClick(QStringLiteral("NAO_EXISTE"));
    EXPECT_EQ(hooks_.messages.size(), 1);
    // A null override cursor shows that the busy cursor set for the click was removed even though
    // the click failed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ListScreenTest, FilterCriteriaSurviveACancelButNotAClose) {
    TF_EspecieLista& list = showList();
    // proximoFiltro is what the filter dialog will return; here it returns two criteria.
    list.proximoFiltro = {QStringLiteral("Banco"), QStringLiteral("Caixa")};
    list.Filtro1->trigger();
    // On the first run no earlier criteria are handed to the dialog, and the two chosen ones land
    // in Q_Criterio_Filtro2.
    EXPECT_TRUE(list.criteriosRecebidos.isEmpty());
    EXPECT_EQ(list.Q_Criterio_Filtro2->recordCount(), 2);

    list.proximoFiltro.clear();  // the dialog is cancelled
    // An empty answer acts as a cancel. The dialog still receives the stored criteria, and so does
    // the run after it.
    list.Filtro1->trigger();
    EXPECT_EQ(list.criteriosRecebidos,
              (QStringList{QStringLiteral("Banco"), QStringLiteral("Caixa")}));
    list.Filtro1->trigger();
    EXPECT_EQ(list.criteriosRecebidos,
              (QStringList{QStringLiteral("Banco"), QStringLiteral("Caixa")}));

    // Closing and showing the window again clears the stored criteria.
    list.close();
    uitest::showActive(&list);
    list.Filtro1->trigger();
    EXPECT_TRUE(list.criteriosRecebidos.isEmpty());

    // A renewed connection closes the datasets while the window stays up: no criteria, no error.
    list.proximoFiltro = {QStringLiteral("Banco")};
    list.Filtro1->trigger();
    // Closing the criteria dataset stands for a renewed connection; the next run must pass no
    // criteria and report nothing.
    list.Q_Criterio_Filtro2->close();
    list.Filtro1->trigger();
    EXPECT_TRUE(list.criteriosRecebidos.isEmpty());
    EXPECT_EQ(hooks_.messages, QStringList());
}

}  // namespace
}  // namespace fwtest

namespace fwtest {
namespace {

TEST_F(ListScreenTest, EnterInTheGridAdvancesItsColumn) {
    TF_EspecieLista& list = showList();
    list.cxGrdEspecie->setFocus();
    // Starting on column 1 of two, Return wraps to column 0 and then moves to column 1, and the
    // grid keeps the focus.
    list.cxGrdEspecie->setSelectedIndex(1);
    uitest::keyClick(list.cxGrdEspecie, Qt::Key_Return);
    EXPECT_EQ(list.cxGrdEspecie->selectedIndex(), 0);
    uitest::keyClick(list.cxGrdEspecie, Qt::Key_Return);
    EXPECT_EQ(list.cxGrdEspecie->selectedIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), list.cxGrdEspecie);
}

}  // namespace
}  // namespace fwtest

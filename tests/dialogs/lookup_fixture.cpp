/*
 * Helpers for the lookup dialog tests. `abre` calls the dialog's blocking `Open` while a 5 ms
 * timer waits for the dialog to become the active modal widget. It then runs the test's steps once
 * inside the dialog's own event loop. The other helpers set the search widgets, move the focus,
 * click column titles and read grid columns. `SetUp` must run first, so the library database uses
 * the fixture's session.
 */
#include "lookup_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTimer>

#include "platform/ui/dbgrid.h"
#include "platform/ui/edit.h"
#include "suite/login.h"
#include "suite/suite.h"
#include "support/input.h"

namespace lookuptest {

void LookupTest::SetUp() {
    suite::prepareDatabase(database_);
    // The library's database adopts the fixture's session, so rows inserted with `exec` and the
    // dialog's queries see the same data.
    database_.setHandle(session_->handle());
}

QVariant LookupTest::abre(const Chamada& chamada, const std::function<void()>& enquantoAberta) {
    // Cleared on every call, so after the call it tells whether this particular call showed the
    // dialog.
    mostrou_ = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The timer keeps firing; nothing runs until `Open` has made the dialog modal and visible,
        // and the body runs only once.
        if (mostrou_ || QApplication::activeModalWidget() != &dialog_ || !dialog_.isVisible()) {
            return;
        }
        mostrou_ = true;
        uitest::showActive(&dialog_);
        enquantoAberta();
        // A dialog still up would keep `Open` from returning, so the test fails and the dialog is
        // rejected instead of hanging.
        if (dialog_.isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog_.reject();
        }
    });
    poll.start();
    // The "not set" value shows whether `Open` wrote a result at all.
    QVariant retorno(QStringLiteral("not set"));
    // `Open` blocks until the dialog closes; the timer's body runs inside its event loop.
    dialog_.Open(chamada.sql, chamada.campoRetorno, chamada.colunaInicial, chamada.operadorInicial,
                 chamada.pesquisa, chamada.ordenarPor, retorno);
    return retorno;
}

void LookupTest::exec(const std::string& sql) {
    const std::string error = testsupport::executeError(*session_, sql);
    ASSERT_EQ(error, "") << sql;
}

void LookupTest::foca(QWidget* control) {
    control->setFocus();
    // Focus arrives through events, so the helper waits for it rather than checking right away.
    EXPECT_TRUE(uitest::processUntil([control] { return control->hasFocus(); }))
        << control->objectName().toStdString();
}

void LookupTest::prepara(int coluna, int operador, const QString& palavra) {
    dialog_.ComboBox1->setCurrentIndex(coluna);
    dialog_.ComboBox2->setCurrentIndex(operador);
    dialog_.Word_Search->setText(palavra);
}

void LookupTest::buscaComEnter() {
    foca(dialog_.Word_Search);
    uitest::keyClick(dialog_.Word_Search, Qt::Key_Return);
}

void LookupTest::cliqueTitulo(const QString& campo) {
    QHeaderView* titulos = dialog_.DBGrid1->horizontalHeader();
    const int c = dialog_.DBGrid1->dataModel()->columnOf(campo);
    ASSERT_GE(c, 0) << campo.toStdString();
    // The middle of the column's header section, in viewport coordinates, where a click reaches
    // that title.
    const QPoint meio(titulos->sectionViewportPosition(c) + titulos->sectionSize(c) / 2,
                      titulos->height() / 2);
    uitest::mouseClick(titulos->viewport(), meio);
}

QStringList LookupTest::coluna(const QString& campo) const {
    const ui::DataSetModel* model = dialog_.DBGrid1->dataModel();
    const int c = model->columnOf(campo);
    QStringList textos;
    // A field that is not in the grid gives an empty list rather than reading column -1.
    for (int r = 0; c >= 0 && r < model->rowCount(); ++r) {
        textos << model->data(model->index(r, c)).toString();
    }
    return textos;
}

}  // namespace lookuptest

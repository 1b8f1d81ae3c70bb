/*
 * Harness for the filter dialog tests. Lista is a list screen whose grid shows MainTable and whose
 * Filter command creates the real TF_FiltroGlobal2. It keeps that dialog in a QPointer that clears
 * itself when the dialog is destroyed. FiltroTest shows a Lista with mostra; that call must come
 * first, because filtra presses Ctrl+F on it. filtra lets a ModalAnswerer catch the modal dialog,
 * record its starting criteria, run the given steps and check the dialog was closed. filtraCom and
 * filtraSemCriterios turn criteria into navigator clicks, combo choices and typed text. criterios,
 * coluna and mensagens read back the opening criteria, the list's rows and the message boxes.
 */
#include "filtro_fixture.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbcombobox.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/speedbutton.h"
#include "suite/login.h"
#include "suite/suite.h"
#include "support/input.h"

namespace filtrotest {

Lista::Lista(const QStringList& sql) {
    setObjectName(QStringLiteral("F_Lista"));
    // MainTable and DS_MainTable come from the base screen. The grid is placed in the client area
    // and shows the query through that data source.
    MainTable->setSql(sql);
    grid = new ui::DBGrid(clientArea());
    grid->setObjectName(QStringLiteral("grid"));
    grid->setDataSource(DS_MainTable);
    auto* layout = new QVBoxLayout(clientArea());
    layout->addWidget(grid);
    ligaCliqueTitulo(grid);
}

// The returned unique_ptr owns the dialog. The QPointer only observes it and becomes null once the
// command destroys the dialog, which filtra checks.
std::unique_ptr<framework::FiltroDialogo> Lista::criaFiltro() {
    auto novo = std::make_unique<TF_FiltroGlobal2>(this);
    dialogo = novo.get();
    return novo;
}

// The members have already connected the session and built the database by this point; SetUp only
// prepares the database and binds the session to it.
void FiltroTest::SetUp() {
    suite::prepareDatabase(database_);
    database_.setHandle(session_->handle());
}

void FiltroTest::exec(const std::string& sql) {
    // executeError returns an empty string on success. A failed ASSERT here ends only this helper,
    // not the calling test.
    ASSERT_EQ(testsupport::executeError(*session_, sql), "") << sql;
}

Lista& FiltroTest::mostra(const QStringList& sql) {
    // Replacing lista_ destroys any list shown earlier.
    lista_ = std::make_unique<Lista>(sql);
    uitest::showActive(lista_.get());
    return *lista_;
}

void FiltroTest::filtra(const std::function<void(TF_FiltroGlobal2&)>& passos) {
    // A fresh answerer for each filter means mensagens and the recorded boxes belong to this
    // filter only.
    respostas_ = std::make_unique<uitest::ModalAnswerer>();
    bool mostrou = false;
    respostas_->handle([&](QWidget* janela) {
        // Any other window that pops up is reported and closed, so Ctrl+F cannot block on it.
        auto* dialogo = qobject_cast<TF_FiltroGlobal2*>(janela);
        if (dialogo == nullptr) {
            ADD_FAILURE() << "not the filter dialog: " << janela->objectName().toStdString();
            janela->close();
            return;
        }
        mostrou = true;
        uitest::showActive(dialogo);
        // Records the criteria before the steps change them.
        abertos_ = criterios(dialogo->Q_Criterio());
        passos(*dialogo);
        // A dialog still visible after the steps is rejected, so the modal loop ends and the test
        // can go on.
        if (dialogo->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialogo->reject();
        }
    });
    // A box the filter shows after the dialog closed.
    respostas_->answer(QMessageBox::Ok);
    // A dialog that just closed over the list may have left it inactive.
    uitest::showActive(lista_.get());
    uitest::keyClick(lista_.get(), Qt::Key_F, Qt::ControlModifier);
    // If mostrou is still false, the answerer never saw a window from Ctrl+F.
    EXPECT_TRUE(mostrou);
    EXPECT_EQ(lista_->dialogo, nullptr) << "the dialog outlived the command";
}

namespace {

void clicaNavegador(TF_FiltroGlobal2& d, ui::DBNavigator::Button botao) {
    // Clicks the centre of the given navigator button on the dialog.
    QToolButton* b = d.DBNavigator1->button(botao);
    uitest::mouseClick(b, b->rect().center());
}

void digita(ui::DBEdit* edit, const char* texto) {
    // Selecting all after focusing makes the typed text replace whatever the editor held.
    uitest::clickFocused(edit);
    edit->selectAll();
    uitest::keyClicks(edit, QString::fromUtf8(texto));
}

void entra(TF_FiltroGlobal2& d, const Linha& linha) {
    // Editors are filled in the order connector, field, operator, first value, second value. An
    // empty text skips that editor.
    if (*linha.conector != '\0') {
        uitest::chooseItem(d.DBComboBox3, QString::fromUtf8(linha.conector));
    }
    if (*linha.campo != '\0') {
        uitest::chooseItem(d.DBComboBox1, QString::fromUtf8(linha.campo));
    }
    if (*linha.operador != '\0') {
        uitest::chooseItem(d.DBComboBox2, QString::fromUtf8(linha.operador));
    }
    if (*linha.valor1 != '\0') {
        digita(d.DBEdit1, linha.valor1);
    }
    if (*linha.valor2 != '\0') {
        digita(d.DBEdit2, linha.valor2);
    }
}

void apagaTodos(TF_FiltroGlobal2& d) {
    // The count is taken once at the start and Delete is clicked that many times. The check after
    // the loop confirms the table ended empty.
    for (int i = d.Q_Criterio().recordCount(); i > 0; --i) {
        clicaNavegador(d, ui::DBNavigator::Button::Delete);
    }
    EXPECT_TRUE(d.Q_Criterio().isEmpty());
}

void clicaOk(TF_FiltroGlobal2& d) {
    uitest::mouseClick(d.B_OK, d.B_OK->rect().center());
}

}  // namespace

void FiltroTest::filtraCom(const std::vector<Linha>& linhas) {
    filtra([&](TF_FiltroGlobal2& d) {
        apagaTodos(d);
        for (size_t i = 0; i < linhas.size(); ++i) {
            // The first criterion is added with the navigator's Insert. Each later one comes from
            // pressing Down in the first value editor.
            if (i == 0) {
                clicaNavegador(d, ui::DBNavigator::Button::Insert);
            } else {
                uitest::clickFocused(d.DBEdit1);
                uitest::keyClick(d.DBEdit1, Qt::Key_Down);
            }
            entra(d, linhas[i]);
        }
        clicaOk(d);
    });
}

void FiltroTest::filtraSemCriterios() {
    filtra([](TF_FiltroGlobal2& d) {
        apagaTodos(d);
        clicaOk(d);
    });
}

QStringList FiltroTest::criterios(data::Query& tabela) {
    QStringList linhas;
    // An inactive table gives no rows. Otherwise each row's fields are trimmed and joined with
    // '|', and the cursor is left on the first record.
    if (!tabela.active()) {
        return linhas;
    }
    for (tabela.first(); !tabela.eof(); tabela.next()) {
        QStringList campos;
        for (int i = 0; i < tabela.fieldCount(); ++i) {
            campos << tabela.field(i).asString().trimmed();
        }
        linhas << campos.join(QLatin1Char('|'));
    }
    tabela.first();
    return linhas;
}

QStringList FiltroTest::coluna(const char* campo) {
    // Walks MainTable from the first row, then moves back to the first row when done.
    data::Query& q = *lista_->MainTable;
    QStringList valores;
    for (q.first(); !q.eof(); q.next()) {
        valores << q.fieldByName(QString::fromLatin1(campo)).asString();
    }
    q.first();
    return valores;
}

// Needs a filtra call first, since that is where respostas_ is created.
QStringList FiltroTest::mensagens() const {
    QStringList textos;
    for (const uitest::ModalAnswerer::Box& box : respostas_->boxes()) {
        textos << box.text;
    }
    return textos;
}

}  // namespace filtrotest

/*
 * Drives the payment-method detail screen through a conflicting save. A separate process, the
 * suite's SUITEDB tool, updates ticket 7 while the screen holds it in edit. The test then checks
 * three things: the save raises exactly one box in the active language, the screen reloads the
 * stored record, and the change goes through when redone. The steps and the answer are queued on a
 * ModalAnswerer first and played while AlteraRegistro holds the screen open. The loop runs once
 * per language, so the same record is conflicted twice.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "formapagamento_fixture.h"
#include "pdv/U_FormaPagamentoPDVDetalhe.h"
#include "platform/data/query.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/languagedispatcher.h"
#include "support/input.h"
#include "support/modal_answerer.h"
#include "support/program_runner.h"

namespace fptest {
namespace {

using uitest::ModalAnswerer;

// The other workstation: the suite's own tool, in a process of its own.
void outraEstacao(const testsupport::TempSuite& suite, const QString& sql) {
    // Runs the update in a process of its own with its own session, so the row changes outside the
    // screen's connection; the admin password reaches the tool through FORMASPDV_PASSWORD.
    const testsupport::ProgramResult run = testsupport::runProgram(
        testsupport::programPath("SUITEDB", SUITEDB_PATH),
        {QStringLiteral("sql"), QString::fromStdString(suite.dir().string()), sql},
        {{QStringLiteral("FORMASPDV_PASSWORD"), QString::fromLatin1(testsupport::kAdminPassword)}});
    // An ASSERT here leaves only this helper; the failure is still recorded for the test.
    ASSERT_EQ(run.exitCode, 0) << run.err;
}

// Types as a user would: focus by tab, then selectAll so the keystrokes replace the current
// description instead of adding to it.
void digita(ui::DBEdit* edit, const QString& text) {
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    uitest::keyClicks(edit, text);
}

void salva(TF_FormaPagamentoPDVDetalhe& tela) {
    // Falls back to the screen itself when no child has focus, so the Ctrl+S shortcut always
    // reaches the screen.
    QWidget* alvo = tela.focusWidget() != nullptr ? tela.focusWidget() : &tela;
    uitest::keyClick(alvo, Qt::Key_S, Qt::ControlModifier);
}

// A language number with the caption and text its conflict box must show.
struct Idioma {
    int numero;
    QString caption;
    QString texto;
};

// Another workstation alters the ticket while this one has it open on the detail screen: this
// one's save is refused in the user's language, the record shows what the other saved, and the
// change redone on it goes through.
TEST_F(FormaPagamentoTest, ASaveOverAnotherWorkstationsChangeIsRefusedInTheUsersLanguage) {
    const Idioma idiomas[] = {
        {1, QStringLiteral(" Atenção "),
         QStringLiteral("Este registro foi alterado por outro usuário depois que você o abriu.\n"
                        "Suas alterações não foram gravadas. A tela mostra agora o registro como "
                        "está gravado: se necessário, altere-o novamente.")},
        {3, QStringLiteral(" Attention "),
         QStringLiteral("This record was changed by another user after you opened it.\n"
                        "Your changes were not saved. The screen now shows the record as it is "
                        "saved: change it again if needed.")},
    };
    TF_FormaPagamentoPDVDetalhe& tela = *F_FormaPagamentoPDVDetalhe;
    // The screen starts hidden; each pass has AlteraRegistro show it, and after the accepted save
    // it must be hidden again.
    tela.hide();
    for (const Idioma& idioma : idiomas) {
        SCOPED_TRACE(idioma.numero);
        // Loads the translations and makes the numbered language active for this pass only.
        ui::LanguageDispatcher linguas(QStringLiteral(":/i18n/formaspdv"));
        linguas.setActiveLanguage(idioma.numero);
        // Both descriptions carry the language number, so the second pass writes values that
        // differ from those the first pass left stored.
        const QString outra = QStringLiteral("TICKET MATRIZ %1").arg(idioma.numero);
        const QString minha = QStringLiteral("TICKET LOJA %1").arg(idioma.numero);
        ModalAnswerer driver(ModalAnswerer::Unexpected::Fail);
        driver.step([&] {
            digita(tela.dbedtDescricao, minha);
            // The other workstation commits between the typing and the save, so the record the
            // screen read is stale when it saves.
            outraEstacao(suite_, QStringLiteral("UPDATE NORVA_PDV.FORMA_PAGAMENTO SET DESCRICAO = "
                                                "'%1' WHERE CODIGO_FORMA_PAGAMENTO = 7")
                                     .arg(outra));
            salva(tela);
        });
        // The refusal box is answered with OK; it is the only box expected, as the count after the
        // run confirms.
        driver.answer(QMessageBox::Ok);
        driver.step([&] {
            uitest::showActive(&tela);  // the offscreen platform does not reactivate it
            EXPECT_TRUE(tela.isVisible());
            // After the refusal the dataset is still in Edit, now holding the stored description
            // in place of the typed one.
            EXPECT_EQ(table().state(), data::Query::State::Edit);
            EXPECT_EQ(tela.dbedtDescricao->text(), outra);
            EXPECT_EQ(value("SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"
                            " WHERE CODIGO_FORMA_PAGAMENTO = 7"),
                      outra.toStdString());
            // The change is redone on the refreshed record; this save must pass without any box.
            digita(tela.dbedtDescricao, minha);
            salva(tela);
        });
        // Positions the table on code 7 so AlteraRegistro opens the record the other workstation
        // changes.
        ASSERT_TRUE(table().locate(QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 7));
        tela.AlteraRegistro(table());

        ASSERT_EQ(driver.boxes().size(), 1);
        EXPECT_EQ(driver.boxes().front().objectName, QStringLiteral("AtencaoBox"));
        EXPECT_EQ(driver.boxes().front().caption, idioma.caption);
        EXPECT_EQ(driver.boxes().front().text, idioma.texto);
        EXPECT_FALSE(tela.isVisible());
        EXPECT_EQ(value("SELECT DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO"
                        " WHERE CODIGO_FORMA_PAGAMENTO = 7"),
                  minha.toStdString());
    }
}

}  // namespace
}  // namespace fptest

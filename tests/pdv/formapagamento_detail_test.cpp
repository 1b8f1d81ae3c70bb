// The payment-method detail screen: what the record lets the user change, the code checks on
// leaving an edit, and the three lookups, on a real suite database.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "dialogs/C_PesquisaGlobal5.h"
#include "formapagamento_fixture.h"
#include "pdv/U_FormaPagamentoPDV.h"
#include "pdv/U_FormaPagamentoPDVDetalhe.h"
#include "platform/data/query.h"
#include "platform/ui/dbcheckbox.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombobox.h"
#include "platform/ui/dbradiogroup.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"
#include "support/modal_answerer.h"

namespace fptest {
namespace {

const QString kSemEspecie = QStringLiteral("<Descrição Espécie Cobrança>");
const QString kSemTipoBaixa = QStringLiteral("<Descrição Tipo Baixa>");
const QString kSemHistorico = QStringLiteral("<Descrição Histórico Bancário>");
const QString kEspecieNaoLocalizada = QStringLiteral(
    "Espécie de Cobrança não localizada!\rVerifique se o código foi digitado corretamente.");
const QString kTipoBancoCancelamento = QStringLiteral(
    "Tipo Baixa Inválido!\rO Tipo de Baixa informado deve ser do Tipo \"Banco\" ou "
    "\"Cancelamento\" e Operação igual a \"Contas a Receber\".");
const QString kTipoCheque =
    QStringLiteral("Tipo Baixa Inválido!\rO Tipo de Baixa informado deve ser do Tipo Cheque.");
const QString kHistoricoInvalido = QStringLiteral(
    "Histórico Bancário inválido!\rO Histórico informado deve ser da Espécie do Tipo Crédito e "
    "que não esteja configurado para gerar Crédito Indefinido.");

// What the lookup dialog offered: its preset column and operator, and the codes it listed.
struct Pesquisa {
    QString coluna;
    QString operador;
    QStringList codigos;
    bool operator==(const Pesquisa&) const = default;
};

// Lets gtest print a Pesquisa as {coluna, operador, [codes]} when a comparison fails, instead of
// raw bytes.
void PrintTo(const Pesquisa& p, std::ostream* out) {
    *out << "{" << p.coluna.toStdString() << ", " << p.operador.toStdString() << ", ["
         << p.codigos.join(QLatin1Char(',')).toStdString() << "]}";
}

QAbstractItemView* grade(QWidget* dialogo) {
    return dialogo->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
}

// Reads the dialog's state as it was offered. A combo or grid that is not found leaves its field
// empty, so the comparison fails instead of crashing. Codes come from column 0 of every model row,
// in the grid's order.
Pesquisa oferecida(QWidget* dialogo) {
    Pesquisa p;
    if (auto* coluna = dialogo->findChild<QComboBox*>(QStringLiteral("ComboBox1"))) {
        p.coluna = coluna->currentText();
    }
    if (auto* operador = dialogo->findChild<QComboBox*>(QStringLiteral("ComboBox2"))) {
        p.operador = operador->currentText();
    }
    if (QAbstractItemView* view = grade(dialogo)) {
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            p.codigos << view->model()->index(row, 0).data().toString();
        }
    }
    return p;
}

// A missing button fails the test; the ASSERT only returns from this helper.
void clica(QWidget* dialogo, const char* botao) {
    auto* b = dialogo->findChild<QAbstractButton*>(QString::fromLatin1(botao));
    ASSERT_NE(b, nullptr) << botao;
    b->click();
}

// Makes the row of that code the current one and accepts it.
void aceita(QWidget* dialogo, const QString& codigo) {
    // Only column 0 is compared, so the code must be the first column of the grid.
    QAbstractItemView* view = grade(dialogo);
    ASSERT_NE(view, nullptr);
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        if (view->model()->index(row, 0).data().toString() == codigo) {
            view->setCurrentIndex(view->model()->index(row, 0));
            clica(dialogo, "B_OK");
            return;
        }
    }
    // The dialog is cancelled after the failure so its modal loop ends and the test cannot hang.
    ADD_FAILURE() << "no row " << codigo.toStdString();
    clica(dialogo, "B_Cancela");
}

// Copies the recorded boxes so they can be compared with a vector built by atencao and the other
// message builders.
std::vector<Message> mostradas(const uitest::ModalAnswerer& answerer) {
    return {answerer.boxes().begin(), answerer.boxes().end()};
}

class DetalheTest : public FormaPagamentoTest {
protected:
    void SetUp() override {
        FormaPagamentoTest::SetUp();
        // A failed insert in the base SetUp only returns from exec, so the check here keeps these
        // inserts off a half-seeded suite.
        if (HasFatalFailure()) {
            return;
        }
        exec(
            "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO) "
            "VALUES (2, 'Boleto bancario')");
        // Beside the fixture's bank type 3: a cheque, a cancellation, a payables bank type and
        // a cash one.
        exec(
            "INSERT INTO NORVA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO, TIPO, RECEBER) "
            "SELECT 4, 'Cheque pre', 'C', 1 FROM DUAL UNION ALL "
            "SELECT 5, 'Estorno', 'N', 1 FROM DUAL UNION ALL "
            "SELECT 6, 'Banco a pagar', 'B', 0 FROM DUAL UNION ALL "
            "SELECT 7, 'A vista', 'D', 1 FROM DUAL");
        // Beside the fixture's credit histories 10 to 30: a debit one, one that generates
        // undefined credit, and a good one.
        exec(
            "INSERT INTO NORVA_FIN.ESPECIE_MOVIMENTO (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) "
            "VALUES (2, 'Debito', 'D')");
        exec(
            "INSERT INTO NORVA_FIN.HISTORICO_BANCARIO (CODIGO_HISTORICO_BANCARIO, DESCRICAO, "
            "CODIGO_ESPECIE_MOVIMENTO, GERA_CREDITO_INDEFINIDO) "
            "SELECT 40, 'Tarifa', 2, 0 FROM DUAL UNION ALL "
            "SELECT 50, 'Credito a identificar', 1, 1 FROM DUAL UNION ALL "
            "SELECT 60, 'Recebimento cartao', 1, 0 FROM DUAL");
        // A method without any code, and one whose codes are all good.
        exec(
            "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
            "DESCRICAO, TIPO_PAGAMENTO, CODIGO_FORMA_PGTO_SEFAZ, ID_ESPECIE_COBRANCA, "
            "CODIGO_TIPO_BAIXA, CODIGO_HISTORICO_BANCARIO) "
            "SELECT 20, 20, 'SEM CODIGOS', 4, '01', NULL, NULL, NULL FROM DUAL UNION ALL "
            "SELECT 21, 21, 'COMPLETA', 4, '01', 2, 3, 60 FROM DUAL");
        // Closing and reopening makes the list query fetch the rows inserted above through the
        // session.
        table().close();
        table().open();
        // The lookups reach their dialog through the global F_PesquisaGlobal5, so it points at an
        // instance the fixture owns. TearDown clears the global before freeing that instance.
        pesquisa_ = std::make_unique<TF_PesquisaGlobal5>();
        F_PesquisaGlobal5 = pesquisa_.get();
    }

    void TearDown() override {
        F_PesquisaGlobal5 = nullptr;
        pesquisa_.reset();
        FormaPagamentoTest::TearDown();
    }

    TF_FormaPagamentoPDVDetalhe& tela() { return *F_FormaPagamentoPDVDetalhe; }

    // Leaves the cursor on the matching row for AlteraRegistro. FAIL returns only from here, with
    // the cursor at eof.
    void vaiPara(int codigo) {
        for (table().first(); !table().eof(); table().next()) {
            if (table().fieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).asInteger() ==
                codigo) {
                return;
            }
        }
        FAIL() << "no row of code " << codigo;
    }

    /// Shows the screen as a protocol call does, on a new record (code 0) or on the row of that
    /// code in edit state, without the modal loop so the test can act on it.
    void abre(int codigo) {
        // Hiding first ends any earlier showing, and cancelling drops edits left by the last case,
        // so each case starts from the stored row.
        tela().hide();
        if (table().editing()) {
            table().cancel();
        }
        if (codigo == 0) {
            novo();
        } else {
            altera(codigo);
        }
        // Points the screen at the list query, as a protocol call does before showing it.
        tela().DataSetRegistro = &table();
        uitest::showActive(&tela());
    }

    // The edit's old text is selected first, so the typed text replaces it instead of being added
    // to it.
    void digita(QLineEdit* edit, const QString& text) {
        focusOn(edit);
        edit->selectAll();
        uitest::keyClicks(edit, text);
    }

    void focusOn(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        // Focus changes arrive through events, so the loop waits until the widget really has it
        // before typing.
        ASSERT_TRUE(uitest::processUntil([widget] { return widget->hasFocus(); }))
            << widget->objectName().toStdString();
    }

    QString campo(const char* nome) {
        return table().fieldByName(QString::fromLatin1(nome)).asString();
    }

    // Finds a kind by its caption. A missing caption records a failure and returns null, which the
    // callers check or pass on.
    QRadioButton* tipo(const QString& caption) {
        for (QRadioButton* b : tela().dbrgTipoPgto->buttons()) {
            if (b->text() == caption) {
                return b;
            }
        }
        ADD_FAILURE() << "no kind " << caption.toStdString();
        return nullptr;
    }

    std::unique_ptr<TF_PesquisaGlobal5> pesquisa_;
};

struct Habilitacao {
    const char* name;
    int codigo;  // 0: a new record
    bool descricaoEditavel;
    // Captions of the enabled kind buttons, in the order the radio group lists them.
    QStringList tiposLivres;
};

TEST_F(DetalheTest, TheRecordDecidesWhichKindAndDescriptionMayChange) {
    const std::vector<Habilitacao> cases = {
        {"a new record: any kind but the system's own",
         0,
         true,
         {"Outros", "Voucher", "PIX", "Ticket", "Boleto", "Cartão", "A Prazo"}},
        {"the ticket of code 7 keeps its kind", 7, true, {}},
        {"the system's cheque keeps kind and description", 2, false, {}},
    };
    for (const Habilitacao& c : cases) {
        SCOPED_TRACE(c.name);
        tela().hide();
        bool editavel = false;
        QStringList livres;
        uitest::ModalAnswerer answerer;
        // NovoRegistro and AlteraRegistro run their own modal loop, so the screen is read from
        // inside the handler while it is up.
        answerer.handle([&](QWidget* window) {
            editavel = !tela().dbedtDescricao->isReadOnly();
            for (QRadioButton* b : tela().dbrgTipoPgto->buttons()) {
                if (b->isEnabled()) {
                    livres << b->text();
                }
            }
            // Cancelling before closing leaves no pending change, so closing raises no question
            // that would be recorded.
            table().cancel();  // nothing to save or ask about
            // The close is posted so it runs after the handler returns, from inside the modal
            // loop, which then ends.
            QTimer::singleShot(0, window, [window] { window->close(); });
        });
        if (c.codigo == 0) {
            tela().NovoRegistro(table());
        } else {
            vaiPara(c.codigo);
            tela().AlteraRegistro(table());
        }
        // Zero pending means the handler ran, so the two values read inside it are real.
        EXPECT_EQ(answerer.pending(), 0);
        EXPECT_EQ(mostradas(answerer), std::vector<Message>{});
        EXPECT_EQ(editavel, c.descricaoEditavel);
        EXPECT_EQ(livres, c.tiposLivres);
    }
}

// A kind that cannot be chosen reads as disabled, in the style's own colour.
TEST_F(DetalheTest, KindsThatCannotBeChosenLookDisabled) {
    abre(0);
    QRadioButton* dinheiro = tipo(QStringLiteral("Dinheiro"));
    ASSERT_NE(dinheiro, nullptr);
    EXPECT_FALSE(dinheiro->isEnabled());
    const QPalette& cores = dinheiro->palette();
    // The disabled text colour must differ from the active one, or a locked kind would look
    // choosable.
    EXPECT_NE(cores.color(QPalette::Disabled, QPalette::WindowText),
              cores.color(QPalette::Active, QPalette::WindowText));
}

TEST_F(DetalheTest, CardHidesSettledOnIssueWhichKeepsItsValue) {
    abre(0);
    // isVisibleTo asks whether the panel would show inside the screen, regardless of whether the
    // screen itself is shown.
    const auto visivel = [this] { return tela().Pn_LiquidaTitulo->isVisibleTo(&tela()); };
    EXPECT_FALSE(visivel()) << "no kind chosen yet";

    // The point {5, 5} lies inside the button, so the click selects that kind; the field then
    // holds its number, 9 for PIX.
    uitest::mouseClick(tipo(QStringLiteral("PIX")), {5, 5});
    EXPECT_EQ(campo("TIPO_PAGAMENTO"), "9");
    EXPECT_TRUE(visivel());
    uitest::mouseClick(tela().dbChkLiquidaTituloNaDataEmissao, {5, 5});
    EXPECT_EQ(campo("LIQUIDA_TITULO_DATA_EMISSAO"), "1");

    uitest::mouseClick(tipo(QStringLiteral("Cartão")), {5, 5});
    EXPECT_EQ(campo("TIPO_PAGAMENTO"), "3");
    EXPECT_FALSE(visivel());
    // Hiding the panel for the card kind (3) leaves the column at 1, as set under PIX.
    EXPECT_EQ(campo("LIQUIDA_TITULO_DATA_EMISSAO"), "1");

    uitest::mouseClick(tipo(QStringLiteral("A Prazo")), {5, 5});
    EXPECT_TRUE(visivel());
}

TEST_F(DetalheTest, PaymentMeansDescriptionIsTypedOnlyUnderSefazCode99) {
    abre(0);  // a new record starts with 99
    ui::DBEdit* descricao = tela().dbeDescricaoMeioPagamento;
    ui::DBLookupComboBox* codigo = tela().edtCODIGO_PAGAMENTO_SEFAZ;
    EXPECT_EQ(codigo->currentText(), QStringLiteral("99 - Outros"));
    EXPECT_FALSE(descricao->isReadOnly());
    digita(descricao, QStringLiteral("vale presente"));

    focusOn(codigo);
    // Key_Up moves the combo one item up from 99, to 91. The description typed under 99 stays in
    // the column, upper-cased, but can no longer be edited.
    uitest::keyClick(codigo, Qt::Key_Up);
    EXPECT_EQ(campo("CODIGO_FORMA_PGTO_SEFAZ"), "91");
    EXPECT_TRUE(descricao->isReadOnly());
    EXPECT_EQ(campo("DESC_MEIO_PAGAMENTO_SEFAZ"), "VALE PRESENTE");
    EXPECT_EQ(descricao->text(), QStringLiteral("VALE PRESENTE"));

    uitest::keyClick(codigo, Qt::Key_Down);
    EXPECT_EQ(campo("CODIGO_FORMA_PGTO_SEFAZ"), "99");
    EXPECT_FALSE(descricao->isReadOnly());

    // Record 1 carries SEFAZ code 01, so the description opens locked.
    abre(1);  // code 01: the activation locks it
    EXPECT_TRUE(descricao->isReadOnly());
}

struct Saida {
    const char* name;
    int codigo;        // the record
    const char* edit;  // where the code is typed
    const char* typed;
    // Empty when the code is accepted or refused without any box.
    std::optional<QString> message;
    const char* coluna;
    const char* valor;   // the column afterwards
    const char* rotulo;  // what shows the description
    QString descricao;   // and what it shows afterwards
};

// The focus leaves for a control whose own check would complain: a refused code must take the
// focus back without that check running.
TEST_F(DetalheTest, LeavingAnEditChecksItsCode) {
    const char* especie = "dbedtEspecieCobranca";
    const char* baixa = "dbedtTipoBaixa";
    const char* historico = "dbedtHistoricoBanc";
    const std::vector<Saida> cases = {
        {"a species",
         20,
         especie,
         "2",
         {},
         "ID_ESPECIE_COBRANCA",
         "2",
         "dbtxtEspecieCobranca",
         "Boleto bancario"},
        {"an unknown species", 20, especie, "9", kEspecieNaoLocalizada, "ID_ESPECIE_COBRANCA", "",
         "dbtxtEspecieCobranca", kSemEspecie},
        {"cheque: a cheque type",
         2,
         baixa,
         "4",
         {},
         "CODIGO_TIPO_BAIXA",
         "4",
         "dbtxtTipoBaixa",
         "Cheque pre"},
        {"cheque: a bank type", 2, baixa, "3", kTipoCheque, "CODIGO_TIPO_BAIXA", "",
         "dbtxtTipoBaixa", kSemTipoBaixa},
        {"card: a cancellation type",
         3,
         baixa,
         "5",
         {},
         "CODIGO_TIPO_BAIXA",
         "5",
         "dbtxtTipoBaixa",
         "Estorno"},
        {"card: a cheque type", 3, baixa, "4", kTipoBancoCancelamento, "CODIGO_TIPO_BAIXA", "",
         "dbtxtTipoBaixa", kSemTipoBaixa},
        {"other: a payables bank type", 20, baixa, "6", kTipoBancoCancelamento, "CODIGO_TIPO_BAIXA",
         "", "dbtxtTipoBaixa", kSemTipoBaixa},
        {"PIX: any receivables type",
         5,
         baixa,
         "7",
         {},
         "CODIGO_TIPO_BAIXA",
         "7",
         "dbtxtTipoBaixa",
         "A vista"},
        {"PIX: an unknown type goes without a word",
         5,
         baixa,
         "99",
         {},
         "CODIGO_TIPO_BAIXA",
         "",
         "dbtxtTipoBaixa",
         kSemTipoBaixa},
        {"a credit history",
         20,
         historico,
         "60",
         {},
         "CODIGO_HISTORICO_BANCARIO",
         "60",
         "lblHistoricoBanc",
         "Recebimento cartao"},
        {"a debit history", 20, historico, "40", kHistoricoInvalido, "CODIGO_HISTORICO_BANCARIO",
         "", "lblHistoricoBanc", kSemHistorico},
        {"a history of undefined credit", 20, historico, "50", kHistoricoInvalido,
         "CODIGO_HISTORICO_BANCARIO", "", "lblHistoricoBanc", kSemHistorico},
    };
    for (const Saida& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::ModalAnswerer answerer;
        abre(c.codigo);
        // True when the code goes into the species or write-off type edit: the focus then heads
        // for the history edit, which is made to hold the debit history 40. When the code goes
        // into the history edit, the focus heads for the species edit, which holds the unknown
        // species 9. Either way a check on the next control would show a second box.
        const bool paraHistorico = std::string_view(c.edit) != historico;
        // The next control holds a code its check refuses.
        if (paraHistorico) {
            set({{"CODIGO_HISTORICO_BANCARIO", 40}});
        } else {
            set({{"ID_ESPECIE_COBRANCA", 9}});
        }
        auto* edit = tela().findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        QWidget* proximo = paraHistorico ? static_cast<QWidget*>(tela().dbedtHistoricoBanc)
                                         : tela().dbedtEspecieCobranca;
        if (c.message) {
            // Answers the refusal with Ok and then reactivates the screen, so the focus can be put
            // back as it is on a desktop.
            answerer.handle([this](QWidget* box) {
                static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
                // As a desktop does once the box is gone: the window is active again, the
                // focus on the control it was heading for.
                QApplication::setActiveWindow(&tela());
            });
        }
        digita(edit, QString::fromLatin1(c.typed));
        // Leaving by Tab is what runs the edit's check; processEvents lets the focus change and
        // any box happen.
        proximo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();

        const std::vector<Message> expected =
            c.message ? std::vector<Message>{atencao(*c.message)} : std::vector<Message>{};
        EXPECT_EQ(mostradas(answerer), expected);
        EXPECT_EQ(campo(c.coluna), c.valor);
        EXPECT_EQ(tela().findChild<QLabel*>(QString::fromLatin1(c.rotulo))->text(), c.descricao);
        // A refusal or an empty result keeps the focus in the edit. For example, "99" under PIX
        // shows no box but clears the column, so the focus still returns to the edit. Only an
        // accepted code lets it move on.
        EXPECT_EQ(focused(), c.message || !*c.valor ? edit : proximo);
    }
}

TEST_F(DetalheTest, SavingStopsWhenTheFocusedEditsCodeIsRefused) {
    // The cheque record's empty write-off type passes, so the only box expected is the one for the
    // typed 3.
    abre(2);  // the cheque, which passes every rule as it stands
    uitest::ModalAnswerer answerer;
    answerer.answer(QMessageBox::Ok);
    digita(tela().dbedtTipoBaixa, QStringLiteral("3"));  // a bank type
    // Ctrl+S saves while the focus is still in the edit, so the check must run without the focus
    // ever leaving it.
    uitest::keyClick(tela().dbedtTipoBaixa, Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(mostradas(answerer), std::vector<Message>{atencao(kTipoCheque)});
    EXPECT_TRUE(tela().isVisible());
    EXPECT_EQ(table().state(), data::Query::State::Edit);
    EXPECT_EQ(focused(), tela().dbedtTipoBaixa);
    // The stored row still has no write-off type: the refused save wrote nothing.
    EXPECT_EQ(rows("SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM NORVA_PDV.FORMA_PAGAMENTO "
                   "WHERE CODIGO_FORMA_PAGAMENTO = 2"),
              (std::vector<testsupport::Row>{{"", "CHEQUE"}}));
}

struct Abertura {
    const char* name;
    int codigo;
    QString especie;
    QString tipoBaixa;
    QString historico;
};

TEST_F(DetalheTest, OpeningShowsTheDescriptionsOfTheRecordsCodes) {
    const std::vector<Abertura> cases = {
        {"a new record", 0, kSemEspecie, kSemTipoBaixa, kSemHistorico},
        {"a record without codes", 20, kSemEspecie, kSemTipoBaixa, kSemHistorico},
        {"a record with good codes", 21, "Boleto bancario", "Banco", "Recebimento cartao"},
    };
    for (const Abertura& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::ModalAnswerer answerer;
        // A stale text is put in the label first, so the case proves that opening rewrites it and
        // not that it was never touched.
        tela().lblHistoricoBanc->setText(QStringLiteral("left over"));
        abre(c.codigo);
        EXPECT_EQ(mostradas(answerer), std::vector<Message>{});
        EXPECT_EQ(tela().dbtxtEspecieCobranca->text(), c.especie);
        EXPECT_EQ(tela().dbtxtTipoBaixa->text(), c.tipoBaixa);
        EXPECT_EQ(tela().lblHistoricoBanc->text(), c.historico);
        // The species edit is empty exactly when the placeholder shows, and holds a code exactly
        // when its description does.
        EXPECT_TRUE(tela().dbedtEspecieCobranca->text().isEmpty() == (c.especie == kSemEspecie));
    }
}

// Looking at a record changes nothing: its descriptions' placeholders, or a description a check
// wrote again for the code the record already had, ask no question on leaving.
TEST_F(DetalheTest, LeavingAnUntouchedRecordAsksNothing) {
    // Record 20 has no codes and record 21 has valid ones, so both the placeholders and a
    // description rewritten by a check must count as no change.
    for (int codigo : {20, 21}) {
        SCOPED_TRACE(codigo);
        uitest::ModalAnswerer answerer;
        answerer.handle([this](QWidget* window) {
            // Into the species' edit and out again: its check runs for the code it has.
            uitest::showActive(window);
            tela().dbedtEspecieCobranca->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            tela().dbedtTipoBaixa->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // Leaving through B_Sair with any box would be recorded, so an empty vector below
            // means no question was asked.
            clica(window, "B_Sair");
        });
        tela().hide();
        vaiPara(codigo);
        tela().AlteraRegistro(table());
        EXPECT_EQ(answerer.pending(), 0);
        EXPECT_EQ(mostradas(answerer), std::vector<Message>{});
        EXPECT_FALSE(tela().isVisible());
    }
}

// Save and new keeps the window up, so nothing activates it: the new record's SEFAZ code 99
// still opens its payment-means description.
TEST_F(DetalheTest, SaveAndNewOpensTheDescriptionOfCode99) {
    // Record 2 carries SEFAZ code 02, which locks the description before B_Novo.
    abre(2);  // code 02: its description locked
    EXPECT_TRUE(tela().dbeDescricaoMeioPagamento->isReadOnly());
    uitest::ModalAnswerer answerer;
    // B_Novo keeps the window up and starts an insert, with no box for saving the unchanged
    // cheque.
    clica(&tela(), "B_Novo");
    EXPECT_EQ(mostradas(answerer), std::vector<Message>{});
    EXPECT_EQ(table().state(), data::Query::State::Insert);
    EXPECT_EQ(tela().edtCODIGO_PAGAMENTO_SEFAZ->currentText(), QStringLiteral("99 - Outros"));
    EXPECT_FALSE(tela().dbeDescricaoMeioPagamento->isReadOnly());
}

TEST_F(DetalheTest, F3PicksABankHistoryStartingWithItsCode) {
    abre(20);
    focusOn(tela().dbedtHistoricoBanc);
    Pesquisa vista;
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* dialogo) {
        vista = oferecida(dialogo);
        aceita(dialogo, QStringLiteral("60"));
    });
    uitest::keyClick(tela().dbedtHistoricoBanc, Qt::Key_F3);
    EXPECT_EQ(answerer.pending(), 0);
    // The grid's order is not part of the check, so the codes are sorted first. Histories 40
    // (debit) and 50 (undefined credit) are left out; only credit histories 10, 20, 30 and 60 are
    // offered.
    vista.codigos.sort();
    EXPECT_EQ(vista, (Pesquisa{"Código", "Iniciado", {"10", "20", "30", "60"}}));
    EXPECT_EQ(campo("CODIGO_HISTORICO_BANCARIO"), "60");
    EXPECT_EQ(tela().lblHistoricoBanc->text(), QStringLiteral("Recebimento cartao"));
    // After the pick the focus is back in the history edit, and the accepted code raised no box.
    EXPECT_EQ(focused(), tela().dbedtHistoricoBanc);
    EXPECT_EQ(mostradas(answerer), std::vector<Message>{});
}

struct Oferta {
    const char* name;
    int codigo;
    QStringList codigos;  // in the order of their descriptions
};

TEST_F(DetalheTest, WriteOffLookupOffersTheKindsReceivablesAndCancelChangesNothing) {
    // Codes follow their descriptions: under PIX, "A vista", "Banco", "Cheque pre" and "Estorno"
    // give 7, 3, 4, 5, while type 6 is left out because it is not a receivables type. The card
    // case keeps only the bank and cancellation types 3 and 5.
    const std::vector<Oferta> cases = {
        {"cheque: cheque types", 2, {"4"}},
        {"card: bank and cancellation types", 3, {"3", "5"}},
        {"PIX: every receivables type", 5, {"7", "3", "4", "5"}},
    };
    for (const Oferta& c : cases) {
        SCOPED_TRACE(c.name);
        abre(c.codigo);
        set({{"CODIGO_TIPO_BAIXA", 3}});
        Pesquisa vista;
        uitest::ModalAnswerer answerer;
        answerer.handle([&](QWidget* dialogo) {
            vista = oferecida(dialogo);
            clica(dialogo, "B_Cancela");
        });
        // The write-off type was set to 3 just before, so after Cancel the column must still read
        // 3.
        tela().btnTipoBaixa->click();
        EXPECT_EQ(answerer.pending(), 0);
        EXPECT_EQ(vista, (Pesquisa{"Descrição", "Contendo", c.codigos}));
        EXPECT_EQ(campo("CODIGO_TIPO_BAIXA"), "3");
        EXPECT_EQ(mostradas(answerer), std::vector<Message>{});
        EXPECT_EQ(focused(), tela().dbedtTipoBaixa);
    }
}

TEST_F(DetalheTest, TradeBillLocksWriteOffTypeAndHistoryAndF3DoesNothing) {
    // Record 4, the trade bill, locks both edits and their buttons.
    abre(4);  // a trade bill
    for (ui::DBEdit* edit : {tela().dbedtTipoBaixa, tela().dbedtHistoricoBanc}) {
        EXPECT_TRUE(edit->isReadOnly()) << edit->objectName().toStdString();
    }
    EXPECT_FALSE(tela().btnTipoBaixa->isEnabled());
    EXPECT_FALSE(tela().btnHistoricoBanc->isEnabled());

    // No handler is armed, so any box or lookup dialog that F3 opened would be recorded.
    uitest::ModalAnswerer answerer;  // any dialog would be recorded as unexpected
    focusOn(tela().dbedtHistoricoBanc);
    uitest::keyClick(tela().dbedtHistoricoBanc, Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_EQ(mostradas(answerer), std::vector<Message>{});

    // Another kind unlocks them again.
    abre(5);
    EXPECT_FALSE(tela().dbedtHistoricoBanc->isReadOnly());
    EXPECT_TRUE(tela().btnHistoricoBanc->isEnabled());
}

}  // namespace
}  // namespace fptest

// The controls of the payment-method detail screen: where each stands and what it reads.
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

#include "U_FormaPagamentoPDVDetalhe.h"
#include "common/texts.h"
#include "formapagamento/tipopagamento.h"
#include "platform/data/query.h"
#include "platform/ui/dbcheckbox.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dblookupcombobox.h"
#include "platform/ui/dbradiogroup.h"
#include "platform/ui/dbtext.h"
#include "platform/ui/editcontrol.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"

namespace {

namespace msg = texts::forma_pagamento;
using formapagamento::TipoPagamento;

// Left edge of the controls; every label stands left of it.
constexpr int kColuna = 176;

// The kinds of payment, in the order the radio group creates its buttons.
struct Tipo {
    // Untranslated source text. Its NOOP context matches the screen class, so applyTexts' tr()
    // finds its translation.
    const char* caption;
    // numero() of this kind is the value written to TIPO_PAGAMENTO when its button is chosen.
    TipoPagamento tipo;
};
// applyTexts relabels the i-th radio button with kTipos[i], so this order must stay the order in
// which setItems makes the buttons. Ten entries in 5 columns give two rows.
constexpr Tipo kTipos[] = {
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Dinheiro"), TipoPagamento::Dinheiro},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Outros"), TipoPagamento::Outros},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Cheque"), TipoPagamento::Cheque},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Voucher"), TipoPagamento::Voucher},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Duplicata"), TipoPagamento::Duplicata},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "PIX"), TipoPagamento::Pix},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Ticket"), TipoPagamento::Ticket},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Boleto"), TipoPagamento::Boleto},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "Cartão"), TipoPagamento::Cartao},
    {QT_TRANSLATE_NOOP("TF_FormaPagamentoPDVDetalhe", "A Prazo"), TipoPagamento::APrazo},
};

// Creates the label without text or size; applyTexts sets the text and then calls adjustSize so
// the label fits it.
QLabel* rotulo(QWidget* parent, int x, int y) {
    auto* label = new QLabel(parent);
    label->move(x, y);
    return label;
}

// Navy and bold, as the code descriptions show.
void destaca(QLabel* label) {
    // Works on a copy of the label's own font, so family and size stay and only the weight
    // changes.
    QFont fonte = label->font();
    fonte.setBold(true);
    label->setFont(fonte);
    QPalette cores = label->palette();
    // WindowText is the palette role a QLabel draws its text with.
    cores.setColor(QPalette::WindowText, ui::commandCaptionColor());
    label->setPalette(cores);
}

// Names the control and binds it to column coluna; onde gives x, y, width and height.
ui::DBEdit* edit(QWidget* parent, const char* nome, const char* coluna, QRect onde) {
    auto* e = new ui::DBEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataField(QString::fromLatin1(coluna));
    e->setGeometry(onde);
    return e;
}

// Same binding as edit, but as a text display in the highlighted style of destaca.
ui::DBText* textoDoCampo(QWidget* parent, const char* nome, const char* coluna, QRect onde) {
    auto* t = new ui::DBText(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setDataField(QString::fromLatin1(coluna));
    t->setGeometry(onde);
    destaca(t);
    return t;
}

ui::DBCheckBox* marca(QWidget* parent, const char* nome, const char* coluna, QRect onde) {
    auto* c = new ui::DBCheckBox(parent);
    c->setObjectName(QString::fromLatin1(nome));
    c->setDataField(QString::fromLatin1(coluna));
    // Ticked and unticked values, in that order; the save rules compare
    // LIQUIDA_TITULO_DATA_EMISSAO with 1, so they depend on "1".
    c->setValues(QStringLiteral("1"), QStringLiteral("0"));
    c->setGeometry(onde);
    return c;
}

// Icon-only 23x23 button. Beside a 67-wide edit at kColuna, x = kColuna+69 leaves 2 px, and the
// description at kColuna+96 starts 4 px after the button's end at kColuna+92.
ui::SpeedButton* botaoPesquisa(QWidget* parent, const char* nome, QPoint onde) {
    auto* b = new ui::SpeedButton(QString::fromLatin1(nome), QString(), parent);
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setFixedSize(23, 23);
    b->setGlyph(b->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->move(onde);
    return b;
}

ui::Panel* painel(QWidget* parent, const char* nome) {
    auto* p = new ui::Panel(QString::fromLatin1(nome), parent);
    // No frame, so the panel's edges do not show between the screen's sections.
    p->setFrameShape(QFrame::NoFrame);
    return p;
}

}  // namespace

// Builds the top panel, 156 px tall. Each label sits about 4 px below its 21-px edit's top so its
// text lines up with the edit's text.
void TF_FormaPagamentoPDVDetalhe::criaTopo() {
    Pn_Top = painel(clientArea(), "Pn_Top");
    Pn_Top->setFixedHeight(156);

    lblCodigo = rotulo(Pn_Top, 8, 10);
    dbtxtCodigo =
        textoDoCampo(Pn_Top, "dbtxtCodigo", "CODIGO_FORMA_PAGAMENTO", {kColuna, 10, 100, 17});

    lblDescricao = rotulo(Pn_Top, 8, 36);
    dbedtDescricao = edit(Pn_Top, "dbedtDescricao", "DESCRICAO", {kColuna, 32, 391, 21});

    lblTipoPagamento = rotulo(Pn_Top, 8, 64);
    dbrgTipoPgto = new ui::DBRadioGroup(Pn_Top);
    dbrgTipoPgto->setObjectName(QStringLiteral("dbrgTipoPgto"));
    dbrgTipoPgto->setFlat(true);
    dbrgTipoPgto->setAlignment(Qt::AlignHCenter);
    // Together with setFlat, this removes the group box's border, leaving only the buttons.
    dbrgTipoPgto->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    dbrgTipoPgto->setDataField(QStringLiteral("TIPO_PAGAMENTO"));
    // Ten kinds in 5 columns give two rows, which fit the 52 px height set below.
    dbrgTipoPgto->setColumns(5);
    QStringList captions;
    QStringList valores;
    for (const Tipo& tipo : kTipos) {
        captions << QString::fromUtf8(tipo.caption);
        // The stored value is the kind's number as text, paired by position with its caption.
        valores << QString::number(formapagamento::numero(tipo.tipo));
    }
    dbrgTipoPgto->setItems(captions, valores);
    dbrgTipoPgto->setGeometry(kColuna - 8, 56, 430, 52);

    dbcbAtiva = marca(Pn_Top, "dbcbAtiva", "ATIVO", {kColuna, 108, 150, 17});

    lblEspecieCobranca = rotulo(Pn_Top, 8, 134);
    dbedtEspecieCobranca =
        edit(Pn_Top, "dbedtEspecieCobranca", "ID_ESPECIE_COBRANCA", {kColuna, 130, 67, 21});
    // y 129 is one pixel above the edit's 130, centering the 23-px button on the 21-px edit.
    btnEspecieCobranca = botaoPesquisa(Pn_Top, "btnEspecieCobranca", {kColuna + 69, 129});
    dbtxtEspecieCobranca = textoDoCampo(Pn_Top, "dbtxtEspecieCobranca", "ESPECIE_COBRANCA",
                                        {kColuna + 96, 134, 325, 17});
}

void TF_FormaPagamentoPDVDetalhe::criaLiquidaTitulo() {
    Pn_LiquidaTitulo = painel(clientArea(), "Pn_LiquidaTitulo");
    // The 19-px strip holds only the 17-px check box, placed at y 1 to center it.
    Pn_LiquidaTitulo->setFixedHeight(19);
    dbChkLiquidaTituloNaDataEmissao = marca(Pn_LiquidaTitulo, "dbChkLiquidaTituloNaDataEmissao",
                                            "LIQUIDA_TITULO_DATA_EMISSAO", {kColuna, 1, 300, 17});
}

void TF_FormaPagamentoPDVDetalhe::criaCliente() {
    // Unlike the other two panels, this one gets no fixed height.
    Pn_Client = painel(clientArea(), "Pn_Client");

    lblTipoBaixa = rotulo(Pn_Client, 8, 12);
    dbedtTipoBaixa = edit(Pn_Client, "dbedtTipoBaixa", "CODIGO_TIPO_BAIXA", {kColuna, 8, 67, 21});
    btnTipoBaixa = botaoPesquisa(Pn_Client, "btnTipoBaixa", {kColuna + 69, 7});
    dbtxtTipoBaixa =
        textoDoCampo(Pn_Client, "dbtxtTipoBaixa", "TIPO_BAIXA", {kColuna + 96, 12, 325, 17});

    lblHistoricoBancario = rotulo(Pn_Client, 8, 40);
    dbedtHistoricoBanc =
        edit(Pn_Client, "dbedtHistoricoBanc", "CODIGO_HISTORICO_BANCARIO", {kColuna, 36, 67, 21});
    btnHistoricoBanc = botaoPesquisa(Pn_Client, "btnHistoricoBanc", {kColuna + 69, 35});
    // Unlike the other descriptions, this plain label is bound to no field, so its text stays the
    // placeholder below until code elsewhere replaces it.
    lblHistoricoBanc = new QLabel(Pn_Client);
    lblHistoricoBanc->setObjectName(QStringLiteral("lblHistoricoBanc"));
    // Plain text makes the angle-bracketed placeholder show as written instead of being taken for
    // markup.
    lblHistoricoBanc->setTextFormat(Qt::PlainText);
    lblHistoricoBanc->setGeometry(kColuna + 96, 40, 325, 17);
    lblHistoricoBanc->setText(msg::traduz(msg::kSemHistorico));
    destaca(lblHistoricoBanc);

    lblMeioPagamentoSefaz = rotulo(Pn_Client, 8, 68);
    edtCODIGO_PAGAMENTO_SEFAZ = new ui::DBLookupComboBox(Pn_Client);
    edtCODIGO_PAGAMENTO_SEFAZ->setObjectName(QStringLiteral("edtCODIGO_PAGAMENTO_SEFAZ"));
    edtCODIGO_PAGAMENTO_SEFAZ->setDataField(QStringLiteral("CODIGO_FORMA_PGTO_SEFAZ"));
    // The stored CODIGO and the shown FORMA_PAGAMENTO are column names that SqlCodigoSefaz
    // selects.
    edtCODIGO_PAGAMENTO_SEFAZ->setKeyField(QStringLiteral("CODIGO"));
    edtCODIGO_PAGAMENTO_SEFAZ->setListField(QStringLiteral("FORMA_PAGAMENTO"));
    edtCODIGO_PAGAMENTO_SEFAZ->setListSource(ds_CodigoSefaz);
    edtCODIGO_PAGAMENTO_SEFAZ->setGeometry(kColuna, 64, 287, 21);

    lblDescricaoMeioPagamento = rotulo(Pn_Client, 8, 96);
    dbeDescricaoMeioPagamento = edit(Pn_Client, "dbeDescricaoMeioPagamento",
                                     "DESC_MEIO_PAGAMENTO_SEFAZ", {kColuna, 92, 391, 21});
    // The save rule upper-cases the text again before comparing it with OUTROS, so it does not
    // rely on this setting.
    dbeDescricaoMeioPagamento->setUpperCase(true);

    dbChkIncluirNoFechamento = marca(Pn_Client, "dbChkIncluirNoFechamento", "INCLUIR_NO_FECHAMENTO",
                                     {kColuna, 120, 400, 17});
}

void TF_FormaPagamentoPDVDetalhe::applyTexts() {
    // Base-class texts first, then this screen's.
    TF_DetailGrid5::applyTexts();
    setWindowTitle(tr("Detalhes Forma de Pagamento"));
    lblCodigo->setText(tr("Código"));
    lblDescricao->setText(tr("Descrição"));
    lblTipoPagamento->setText(tr("Tipo Pagamento"));
    lblEspecieCobranca->setText(tr("Espécie Cobrança"));
    lblTipoBaixa->setText(tr("Tipo Baixa"));
    lblHistoricoBancario->setText(tr("Histórico Bancário"));
    lblMeioPagamentoSefaz->setText(tr("Meio Pagamento SEFAZ"));
    lblDescricaoMeioPagamento->setText(tr("Descrição Meio Pagamento"));
    // Run after every setText: each label grows to fit its translated text, and it must still end
    // left of kColuna at 176.
    for (QLabel* label :
         {lblCodigo, lblDescricao, lblTipoPagamento, lblEspecieCobranca, lblTipoBaixa,
          lblHistoricoBancario, lblMeioPagamentoSefaz, lblDescricaoMeioPagamento}) {
        label->adjustSize();
    }
    const QList<QRadioButton*>& botoes = dbrgTipoPgto->buttons();
    for (qsizetype i = 0; i < botoes.size(); ++i) {
        // tr() uses this class's context, the same one kTipos' NOOP markers declare.
        botoes[i]->setText(tr(kTipos[i].caption));
    }
    // These come from texts::forma_pagamento, so they are translated with traduz, not tr.
    dbtxtEspecieCobranca->setPlaceholder(msg::traduz(msg::kSemEspecie));
    dbtxtTipoBaixa->setPlaceholder(msg::traduz(msg::kSemTipoBaixa));
    dbcbAtiva->setText(tr("Ativa"));
    dbChkLiquidaTituloNaDataEmissao->setText(tr("Liquida Título na Data de Emissão"));
    dbChkIncluirNoFechamento->setText(tr("Incluir no Movimento Bancário de Fechamento"));
}

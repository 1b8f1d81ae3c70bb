/*
 * Runs the filter dialog of a list screen. An eight-row control grid edits the criteria query, one
 * row per criterion, and Filtro shows the dialog modally over a main query. On OK the criteria
 * rows are read into a list, and MontaFiltro turns them and the main statement into a body and a
 * tail. A copy of the body, made to return no rows, is opened on a test query first. Only when
 * that opens does the main query get body plus tail and its saved parameter values back by
 * position, and open again; aplicado_ tells callers whether that last step was reached.
 */
#include "C_FiltroGlobal2.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <vector>

#include "banda_ok_cancela.h"
#include "common/texts.h"
#include "filtro_sql.h"
#include "framework/criterios.h"
#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbcombobox.h"
#include "platform/ui/dbctrlgrid.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbnavigator.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/messages.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"

namespace {

namespace msg = texts::dialogs;

// The most characters either value editor takes.
constexpr int kValorMaximo = 40;

// The operator's word, picked by the enum's value used as an index into PalavrasOperador, so the
// enum's order and that list's order must match.
QString palavra(dialogs::OperadorFiltro operador) {
    return dialogs::PalavrasOperador().at(static_cast<int>(operador));
}

// Creates a data-aware control on the row panel, bound to `field` of `source`, at a fixed place.
template <class Control>
Control* editor(QWidget* panel, const char* name, const char* field, data::DataSource* source,
                QRect where) {
    auto* control = new Control(panel);
    control->setObjectName(QString::fromLatin1(name));
    control->setDataSource(source);
    control->setDataField(QString::fromLatin1(field));
    control->setGeometry(where);
    return control;
}

// A combo box the user cannot type into, so a criterion holds only one of its listed items.
ui::DBComboBox* lista(QWidget* panel, const char* name, const char* field, data::DataSource* source,
                      QRect where) {
    auto* combo = editor<ui::DBComboBox>(panel, name, field, source, where);
    combo->setTextEditable(false);
    combo->setCursor(Qt::PointingHandCursor);
    return combo;
}

// A field of the current criterion row, as text.
QString texto(data::Query& query, const char* campo) {
    return query.fieldByName(QString::fromLatin1(campo)).asString();
}

}  // namespace

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : framework::Form(parent) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Fixed size; the places below are worked from its 602-pixel width.
    setFixedSize(602, 309);

    criterio_ = new data::Query(this);
    criterio_->setObjectName(QStringLiteral("Q_Criterio"));
    // PreparaCriterios sets up the criteria query with Upd_Criterio, and each new row then gets
    // its defaults from Q_CriterioNewRecord.
    framework::PreparaCriterios(*criterio_, Upd_Criterio);
    criterio_->afterInsert = [this](data::DataSet&) { Q_CriterioNewRecord(); };
    DS_Criterio = new data::DataSource(this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    DS_Criterio->setDataSet(criterio_);
    QryTeste = new data::Query(this);
    QryTeste->setObjectName(QStringLiteral("QryTeste"));
    QryTeste->setDatabaseName(QString::fromLatin1(data::kDataBase));

    const dialogs::BandaOkCancela banda = dialogs::CriaBandaOkCancela(this);
    Panel_ToolBar = banda.banda.panel;
    Panel_TopToolBar = banda.banda.topStrip;
    ToolBar1 = banda.banda.toolBar;
    Bevel_Panel = banda.banda.bevel;
    B_OK = banda.ok;
    B_Cancela = banda.cancela;

    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("Area"));
    Label5 = new QLabel(area);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont titulo = Label5->font();
    titulo.setBold(true);
    titulo.setPointSizeF(titulo.pointSizeF() * 1.25);
    Label5->setFont(titulo);
    Label5->setGeometry(8, 0, 300, 20);

    // The columns of a row panel; the heads stand over them.
    const QRect conector(4, 4, 42, 21);
    const QRect campo(50, 4, 170, 21);
    const QRect operador(224, 4, 110, 21);
    const QRect valor1(338, 4, 112, 21);
    const QRect valor2(454, 4, 112, 21);
    const int cabecas = 22;
    Label1 = new QLabel(area);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The heads sit over the grid's columns. The grid starts at x 8, so the Campo head starts at 8
    // + 50 = 58 and takes the column's width.
    Label1->setGeometry(8 + campo.x(), cabecas, campo.width(), 16);
    Label2 = new QLabel(area);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(8 + operador.x(), cabecas, operador.width(), 16);
    Label3 = new QLabel(area);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(8 + valor1.x(), cabecas, valor1.width(), 16);

    DBNavigator1 = new ui::DBNavigator(area);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataSource(DS_Criterio);
    DBNavigator1->setVisibleButtons(
        {ui::DBNavigator::Button::Insert, ui::DBNavigator::Button::Delete});
    // Right-aligned with an 8-pixel margin: 602 - 8 - 60 = 534.
    DBNavigator1->setGeometry(602 - 8 - 60, 18, 60, 20);

    DBCtrlGrid1 = new ui::DBCtrlGrid(area);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setDataSource(DS_Criterio);
    DBCtrlGrid1->setRowCount(8);
    DBCtrlGrid1->setPanelHeight(29);
    // Eight panels of 29 pixels, 232 in all; the editors made below on its panel serve every row.
    DBCtrlGrid1->setGeometry(8, 40, 602 - 16, 8 * 29);
    QWidget* linha = DBCtrlGrid1->panel();
    DBComboBox3 = lista(linha, "DBComboBox3", "CONECTOR", DS_Criterio, conector);
    DBComboBox3->setItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = lista(linha, "DBComboBox1", "CAMPO", DS_Criterio, campo);
    DBComboBox2 = lista(linha, "DBComboBox2", "OPERADOR", DS_Criterio, operador);
    // The operator list is sorted, so its order differs from PalavrasOperador's; the handlers read
    // the operator from the text, not from the index.
    DBComboBox2->setSorted(true);
    DBComboBox2->setItems(dialogs::PalavrasOperador());
    DBEdit1 = editor<ui::DBEdit>(linha, "DBEdit1", "VALOR1", DS_Criterio, valor1);
    DBEdit1->setMaxChars(kValorMaximo);
    DBEdit1->setCursor(Qt::IBeamCursor);
    // Both value editors pass their events through eventFilter, which sets their read-only state
    // from the operator.
    DBEdit1->installEventFilter(this);
    DBEdit2 = editor<ui::DBEdit>(linha, "DBEdit2", "VALOR2", DS_Criterio, valor2);
    DBEdit2->setMaxChars(kValorMaximo);
    // Value 2 starts forbidden; only the between operator opens it.
    DBEdit2->setCursor(Qt::ForbiddenCursor);
    DBEdit2->installEventFilter(this);
    setTabOrder(DBComboBox3, DBComboBox1);
    setTabOrder(DBComboBox1, DBComboBox2);
    setTabOrder(DBComboBox2, DBEdit1);
    setTabOrder(DBEdit1, DBEdit2);

    formLayout()->addWidget(Panel_ToolBar);
    formLayout()->addWidget(area, 1);

    ui::connectGuarded(B_OK->command(), &QAction::triggered, this, [this] {
        // What the user typed last counts, as if the edit had been left.
        DBCtrlGrid1->updateRecord();
        accept();
    });
    ui::connectGuarded(B_Cancela->command(), &QAction::triggered, this, [this] { reject(); });
    ui::connectGuarded(DBComboBox2, &ui::DBComboBox::changed, this,
                       [this] { DBComboBox2Change(); });

    TF_FiltroGlobal2::applyTexts();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // The handler calls back into this window.
    criterio_->afterInsert = nullptr;
}

void TF_FiltroGlobal2::applyTexts() {
    setWindowTitle(tr("Filtro"));
    B_OK->command()->setText(tr("&OK"));
    B_Cancela->command()->setText(tr("&Cancela"));
    Label5->setText(tr("Critério de Seleção"));
    Label1->setText(tr("Campo"));
    Label2->setText(tr("Operador"));
    Label3->setText(tr("Valor"));
}

void TF_FiltroGlobal2::Filtro(data::Query& mainTable) {
    QStringList campos;
    std::vector<dialogs::CampoFiltro> classes;
    // Field names fill the field list. Names paired with field classes go to MontaFiltro, which
    // reads each value by its field's kind and refuses a date that does not read.
    for (int i = 0; i < mainTable.fieldCount(); ++i) {
        const data::Field& f = mainTable.field(i);
        campos << f.fieldName();
        classes.push_back({f.fieldName(), f.fieldClass()});
    }
    DBComboBox1->setItems(campos);
    // Empty when the main query has no fields.
    PrimeiroCampo = campos.value(0);
    // Saved by position before the dialog shows, so they can be put back once the statement is
    // replaced; the guard below clears them again on every way out of Filtro.
    ValoresParametros.clear();
    for (int i = 0; i < mainTable.paramCount(); ++i) {
        ValoresParametros << mainTable.paramValue(i);
    }
    // The window may be destroyed while the modal loop runs, so members are touched after it only
    // while `self` still points to it.
    const QPointer<TF_FiltroGlobal2> self(this);
    const auto limpa = qScopeGuard([&] {
        if (self) {
            ValoresParametros.clear();
        }
    });

    // Rewinds to the first criterion so the grid opens at the top; a closed criteria query is left
    // alone.
    if (criterio_->active()) {
        criterio_->first();
    }
    // Reset before showing, so that Cancel, a refused filter or an open that throws all leave it
    // false.
    aplicado_ = false;
    if (showModal() != QDialog::Accepted || !self) {
        return;
    }

    std::vector<dialogs::Criterio> criterios;
    if (criterio_->active()) {
        // Each criterion row becomes one Criterio, then the query goes back to its first row. An
        // inactive criteria query gives an empty list.
        for (criterio_->first(); !criterio_->eof(); criterio_->next()) {
            criterios.push_back({texto(*criterio_, "CONECTOR"), texto(*criterio_, "CAMPO"),
                                 texto(*criterio_, "OPERADOR"), texto(*criterio_, "VALOR1"),
                                 texto(*criterio_, "VALOR2")});
        }
        criterio_->first();
    }
    dialogs::SqlFiltro sql;
    try {
        sql = dialogs::MontaFiltro(mainTable.sql(), criterios, classes);
    } catch (const dialogs::FiltroRecusado& recusa) {
        // A date that does not read gets the date-format message; any other refusal gets the
        // general criterion error.
        const bool data = recusa.motivo() == dialogs::FiltroRecusado::Motivo::DataInvalida;
        ui::showErrorMessage(this,
                             QString::fromUtf8(data ? msg::kDataInvalida : msg::kErroCriterio));
        return;
    }
    // Only the body is tested, without the tail, so the false condition that CriterioValido
    // appends comes straight after the criteria and before anything the tail holds.
    QryTeste->setSql(sql.corpo);
    if (!CriterioValido(*QryTeste)) {
        ui::showErrorMessage(this, QString::fromUtf8(msg::kErroCriterio));
        return;
    }
    mainTable.setSql(sql.corpo + sql.cauda);
    // The saved values go back by position, as many as both the new statement and the saved list
    // hold; for example, 3 saved values and 2 parameters set 2.
    for (int i = 0; i < mainTable.paramCount() && i < ValoresParametros.size(); ++i) {
        mainTable.setParamValue(i, ValoresParametros[i]);
    }
    mainTable.open();
    // Reached only when the open above did not throw.
    aplicado_ = true;
}

// Appends its false condition to whatever statement `teste` holds and leaves it there; Filtro sets
// a fresh statement before each call.
bool TF_FiltroGlobal2::CriterioValido(data::Query& teste) {
    const bool semCriterios = !criterio_->active() || criterio_->isEmpty();
    // With no criterion rows the condition starts a WHERE section; otherwise it joins the criteria
    // with AND. For example, body "SELECT * FROM T" with no rows becomes "SELECT * FROM T WHERE 1
    // = 0". Either way the server checks the statement without sending rows.
    teste.addSql(semCriterios ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0"));
    for (int i = 0; i < teste.paramCount() && i < ValoresParametros.size(); ++i) {
        teste.setParamValue(i, ValoresParametros[i]);
    }
    // Any failure to open becomes false here instead of passing on.
    try {
        teste.open();
    } catch (...) {
        // Only whether the statement opens counts.
    }
    // Read before closing, so the test query is never left open.
    const bool aberta = teste.active();
    teste.close();
    return aberta;
}

// Every new criterion gets connector E and the equality operator.
void TF_FiltroGlobal2::Q_CriterioNewRecord() {
    criterio_->fieldByName(QStringLiteral("CONECTOR")).setValue(QStringLiteral("E"));
    criterio_->fieldByName(QStringLiteral("OPERADOR"))
        .setValue(palavra(dialogs::OperadorFiltro::Igual));
    // The field is set only when the field list has no current item; for example, the first row of
    // an empty list gets PrimeiroCampo.
    if (DBComboBox1->currentIndex() < 0) {
        criterio_->fieldByName(QStringLiteral("CAMPO")).setValue(PrimeiroCampo);
    }
}

void TF_FiltroGlobal2::DBComboBox2Change() {
    const std::optional<dialogs::OperadorFiltro> operador =
        dialogs::OperadorDaPalavra(DBComboBox2->currentText());
    // Between keeps both values, and outside editing the fields are not written. A text that names
    // no operator falls through and clears only value 2.
    if (operador == dialogs::OperadorFiltro::Entre || !criterio_->editing()) {
        return;
    }
    // The null test takes no value, so value 1 is cleared as well; every other operator keeps
    // value 1 and loses value 2.
    if (operador == dialogs::OperadorFiltro::Nulo) {
        criterio_->fieldByName(QStringLiteral("VALOR1")).clear();
    }
    criterio_->fieldByName(QStringLiteral("VALOR2")).clear();
}

void TF_FiltroGlobal2::DBEdit1Click() {
    const bool nulo =
        dialogs::OperadorDaPalavra(DBComboBox2->currentText()) == dialogs::OperadorFiltro::Nulo;
    // Value 1 is locked for the null test only.
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click() {
    const bool entre =
        dialogs::OperadorDaPalavra(DBComboBox2->currentText()) == dialogs::OperadorFiltro::Entre;
    // Value 2 can be edited for the between operator only.
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

// Value 1 follows the operator when clicked or entered (the editors serve every row, so a state
// left by one row must not stay for the next); value 2 also on a double-click.
bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type tipo = event->type();
    const bool segue = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
                       tipo == QEvent::FocusIn;
    if (segue && watched == DBEdit1) {
        ui::guarded(this, [this] { DBEdit1Click(); });
    } else if (segue && watched == DBEdit2) {
        ui::guarded(this, [this] { DBEdit2Click(); });
    }
    // Returns the base filter's answer, so the press or focus still reaches the editor, after its
    // read-only state has been set.
    return framework::Form::eventFilter(watched, event);
}

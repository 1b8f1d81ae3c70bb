/*
 * Builds the list screen that detail screens edit: a cached-updates query MainTable behind
 * DS_MainTable, a criteria query Q_Criterio_Filtro2 prepared with Upd_Criterio, and a toolbar
 * whose buttons share the popup menu's commands. Each show reopens the criteria, re-reads the
 * user's rights and opens MainTable if it is closed. From then on, opening, posting or deleting in
 * MainTable refreshes the buttons through AtualizaBotoes. Filtering passes the saved criteria into
 * a dialog and back. Printing builds a TF_Listagem5 from whichever report view is set, and Enter
 * navigation sees each key before the base form.
 */
#include "C_EntryGrid5.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <memory>

#include "U_Listagem5.h"
#include "criterios.h"
#include "enter_navigation.h"
#include "filtro_dialogo.h"
#include "ordenacao.h"
#include "platform/data/database.h"
#include "platform/data/datasource.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : framework::BandForm(parent) {
    setObjectName(QStringLiteral("TF_EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(635, 362);

    Template_Panel1 = new ui::Panel(QStringLiteral("Template_Panel1"), this);
    Template_Panel1->setFixedHeight(41);
    wrapBand(Template_Panel1);

    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                QKeySequence(Qt::Key_Insert));
    Altera1 = PopupMenu1->addItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"),
                                  QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu1->addItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete));
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    Filtro1 = PopupMenu1->addItem(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"),
                                  QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"),
                                   QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = PopupMenu1->addSeparatorItem(QStringLiteral("N2"));
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                QKeySequence(Qt::ALT | Qt::Key_F4));
    PopupMenu1->attachTo(this);

    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"));
    B_Novo = ToolBar1->addSpeedButton(QStringLiteral("B_Novo"), Novo1, QString(), false);
    B_Altera = ToolBar1->addSpeedButton(QStringLiteral("B_Altera"), Altera1, QString());
    B_Exclui = ToolBar1->addSpeedButton(QStringLiteral("B_Exclui"), Exclui1, QString());
    Template_Separator2 = ToolBar1->addDivider(QStringLiteral("Template_Separator2"));
    // B_Localiza is built with its own command instead of a menu item, which is why its handler is
    // connected to B_Localiza->command() below.
    B_Localiza = ToolBar1->addSpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"),
                                          QString(), false);
    B_Pesquisa_Principal = ToolBar1->addSpeedButton(QStringLiteral("B_Pesquisa_Principal"),
                                                    QStringLiteral("&Pesquisa"), QString());
    B_Pesquisa_Principal->hide();
    B_Filtro = ToolBar1->addSpeedButton(QStringLiteral("B_Filtro"), Filtro1, QString());
    B_Print = ToolBar1->addSpeedButton(QStringLiteral("B_Print"), Imprime1, QString());
    Template_Separator3 = ToolBar1->addDivider(QStringLiteral("Template_Separator3"));
    B_Sair = ToolBar1->addSpeedButton(QStringLiteral("B_Sair"), Sair1, QString());

    ui::connectGuarded(Novo1, &QAction::triggered, this, [this] { B_NovoClick(); });
    ui::connectGuarded(Altera1, &QAction::triggered, this, [this] { B_AlteraClick(); });
    ui::connectGuarded(Exclui1, &QAction::triggered, this, [this] { B_ExcluiClick(); });
    ui::connectGuarded(B_Localiza->command(), &QAction::triggered, this,
                       [this] { B_LocalizaClick(); });
    ui::connectGuarded(Filtro1, &QAction::triggered, this, [this] { B_FiltroClick(); });
    ui::connectGuarded(Imprime1, &QAction::triggered, this, [this] { B_PrintClick(); });
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });

    // With cached updates, edits made through a detail screen stay in MainTable until a save
    // applies them through UPD_MainTable.
    MainTable = new data::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->setDatabaseName(QString::fromLatin1(data::kDataBase));
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(&UPD_MainTable);
    // Every open, post or delete refreshes the buttons, so a delete that empties the list disables
    // Altera, Exclui and Print at once.
    MainTable->afterOpen = [this](data::DataSet&) { MainTableAfterOpen(); };
    MainTable->afterPost = [this](data::DataSet&) { MainTableAfterPost(); };
    MainTable->afterDelete = [this](data::DataSet&) { MainTableAfterDelete(); };
    DS_MainTable = new data::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(MainTable);

    Q_Criterio_Filtro2 = new data::Query(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    framework::PreparaCriterios(*Q_Criterio_Filtro2, Upd_Criterio);

    TF_EntryGrid5::applyTexts();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // The handlers call back into this window.
    MainTable->afterOpen = nullptr;
    MainTable->afterPost = nullptr;
    MainTable->afterDelete = nullptr;
    MainTable->close();
}

void TF_EntryGrid5::applyTexts() {
    setWindowTitle(tr("EntryGrid5"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    B_Localiza->command()->setText(tr("&Localiza"));
    B_Pesquisa_Principal->command()->setText(tr("&Pesquisa"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
    B_Novo->setHint(tr("Cria um novo registro"), false);
    B_Altera->setHint(tr("Altera o registro corrente"));
    B_Exclui->setHint(tr("Exclui o registro corrente"));
    B_Localiza->setHint(tr("Localiza um registro"), false);
    B_Pesquisa_Principal->setHint(tr("Localiza um registro"));
    B_Filtro->setHint(tr("Filtra os dados"));
    B_Print->setHint(tr("Imprime relatório de conferência"));
    B_Sair->setHint(tr("Fechar a janela"));
}

// Runs on every show. Criteria are read again (close then open, dropping the earlier result), and
// rights are re-read so a change to them shows up. MainTable is opened only if closed, so its
// position survives a reshow. AtualizaBotoes is called here because no afterOpen fires when the
// table was already open.
void TF_EntryGrid5::formShow() {
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    direitos_ = framework::LeDireitos();
    if (!MainTable->active()) {
        MainTable->open();
    }
    AtualizaBotoes();
}

// Null when there is no key field name, or the table is closed or empty. ReabreDados skips the
// locate for a null key, so the pair can save and restore the position around a reopen.
QVariant TF_EntryGrid5::ChaveAtual() const {
    if (CampoChave.isEmpty() || !MainTable->active() || MainTable->isEmpty()) {
        return {};
    }
    return MainTable->fieldByName(CampoChave).value();
}

// Opens only what is closed, so a call on an open screen merely moves to the key.
void TF_EntryGrid5::ReabreDados(const QVariant& chave) {
    if (!Q_Criterio_Filtro2->active()) {
        Q_Criterio_Filtro2->open();
    }
    if (!MainTable->active()) {
        MainTable->open();
    }
    if (!chave.isNull()) {
        MainTable->locate(CampoChave, chave);
    }
}

// Never refuses a close. Only the criteria query is closed here; MainTable stays open until the
// destructor.
bool TF_EntryGrid5::formClose() {
    Q_Criterio_Filtro2->close();
    return true;
}

// Novo depends only on rights, Altera and Print on the table having a row, and Exclui on both. For
// example, an empty table with full rights leaves Novo as the only one of the four enabled.
void TF_EntryGrid5::AtualizaBotoes() {
    B_Novo->setEnabled(!direitos_.noInsert);
    const bool vazio = MainTable->isEmpty();
    // A hidden button keeps its state, and with it its menu item and shortcut.
    if (!B_Altera->isHidden()) {
        B_Altera->setEnabled(!vazio);
    }
    if (!B_Exclui->isHidden()) {
        B_Exclui->setEnabled(!vazio && !direitos_.noDelete);
    }
    if (!B_Print->isHidden()) {
        B_Print->setEnabled(!vazio);
    }
}

void TF_EntryGrid5::MainTableAfterOpen() {
    AtualizaBotoes();
}

void TF_EntryGrid5::MainTableAfterPost() {
    AtualizaBotoes();
}

void TF_EntryGrid5::MainTableAfterDelete() {
    AtualizaBotoes();
}

void TF_EntryGrid5::CliqueTitulo(ui::DBGrid* grid, const QString& campo) {
    framework::OrdenaGrid(grid, campo, framework::MarcaWhere::SeAusente);
}

void TF_EntryGrid5::ligaCliqueTitulo(ui::DBGrid* grid) {
    ui::connectGuarded(grid, &ui::DBGrid::titleClick, this,
                       [this, grid](const QString& campo) { CliqueTitulo(grid, campo); });
}

// A null dialog means this screen has no filter, and the click does nothing. The saved criteria go
// into the dialog before it runs, and they are copied back only when FiltroAplicado reports a
// filter, so a dialog left without filtering keeps Q_Criterio_Filtro2 as it was.
void TF_EntryGrid5::B_FiltroClick() {
    const std::unique_ptr<framework::FiltroDialogo> dialogo = criaFiltro();
    if (!dialogo) {
        return;
    }
    framework::CopiaCriterios(dialogo->Q_Criterio(), *Q_Criterio_Filtro2);
    dialogo->Filtro(*MainTable);
    if (dialogo->FiltroAplicado()) {
        framework::CopiaCriterios(*Q_Criterio_Filtro2, dialogo->Q_Criterio());
    }
}

// The first report source set wins: grid, then view, then banded view. With none set, the click
// does nothing. The title is the translated "Listagem " followed by the window title.
void TF_EntryGrid5::B_PrintClick() {
    if (GridRelatorio) {
        mostraRelatorio(FonteRelatorio::Grid, GridRelatorio, tr("Listagem ") + windowTitle());
    } else if (ViewRelatorio) {
        mostraRelatorio(FonteRelatorio::View, ViewRelatorio, tr("Listagem ") + windowTitle());
    } else if (BandedViewRelatorio) {
        mostraRelatorio(FonteRelatorio::BandedView, BandedViewRelatorio,
                        tr("Listagem ") + windowTitle());
    }
}

// tipo must match the real class of fonte, because the static_casts below do not check it.
void TF_EntryGrid5::mostraRelatorio(FonteRelatorio tipo, QAbstractItemView* fonte,
                                    const QString& titulo) {
    // Freed on every way out, also when building or the preview fails.
    const std::unique_ptr<TF_Listagem5> relatorio = criaListagem();
    switch (tipo) {
        case FonteRelatorio::Grid:
            relatorio->MontaRelatorioGrid(*static_cast<ui::DBGrid*>(fonte));
            break;
        case FonteRelatorio::View:
            relatorio->MontaRelatorioView(*static_cast<QTableView*>(fonte));
            break;
        case FonteRelatorio::BandedView:
            relatorio->MontaRelatorioBandedView(*static_cast<QTableView*>(fonte));
            break;
    }
    relatorio->setTitulo(titulo);
    mostraPrevia(*relatorio);
}

std::unique_ptr<TF_Listagem5> TF_EntryGrid5::criaListagem() {
    return std::make_unique<TF_Listagem5>();
}

void TF_EntryGrid5::mostraPrevia(TF_Listagem5& relatorio) {
    relatorio.Preview(this);
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

// When navegaEnter reports the key as handled, it is accepted and stops here. Otherwise BandForm
// receives it. guardedOr is given false as its fallback result, and the final false differs from
// the true the detail screen's key preview passes.
void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    const bool swallowed = ui::guardedOr(this, false, [&] {
        return framework::navegaEnter(this, QApplication::focusWidget(), *event, false);
    });
    if (swallowed) {
        event->accept();
        return;
    }
    framework::BandForm::keyPressEvent(event);
}

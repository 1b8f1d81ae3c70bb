/*
 * Runs one record of a list screen's dataset through a modal detail window. The protocol calls
 * store the list's dataset in DataSetRegistro, put it in insert or edit state and show the window
 * modally; the toolbar commands then save through gravaRegistro. A save posts or deletes, applies
 * the cached updates and runs AposGravar inside one TransactionScope, and clears the cache only
 * after the commit. A RecordConflict becomes a message, a refreshed record and a silent abort. For
 * a user without update rights, the first activation after an AlteraRegistro disables buttons,
 * menu items and grids and records their states in estados_; the next NovoRegistro or
 * AlteraRegistro gives them back.
 */
#include "C_DetailGrid5.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <stdexcept>
#include <utility>

#include "common/shared_data_routines.h"
#include "common/texts.h"
#include "enter_navigation.h"
#include "ordenacao.h"
#include "platform/abort.h"
#include "platform/data/error.h"
#include "platform/data/query.h"
#include "platform/data/transactionscope.h"
#include "platform/ui/dbedit.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editcontrol.h"
#include "platform/ui/exact_class.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/keypreview.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/messages.h"
#include "platform/ui/panel.h"
#include "platform/ui/popupmenu.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/toolbutton.h"

namespace {

// Tags stored in EstadoSalvo::classe. poeEstado compares against the first two to pick its cast
// and treats any other tag as a grid, so every entry must carry one of these three.
QString speedButtonClass() {
    return QStringLiteral("TSpeedButton");
}
QString menuItemClass() {
    return QStringLiteral("TMenuItem");
}
QString dbGridClass() {
    return QStringLiteral("TDBGrid");
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : framework::BandForm(parent) {
    setObjectName(QStringLiteral("TF_DetailGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    resize(525, 347 + Panel_ToolBar->height());

    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"),
                                QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->addItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"),
                                 QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                                QKeySequence(Qt::Key_Escape));
    PopupMenu1->attachTo(this);
    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Adiciona1 = PopupMenu2->addItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"),
                                    QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->addItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                    QKeySequence(Qt::Key_Return));
    Exclui1 = PopupMenu2->addItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete));

    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"));
    // The buttons are built on the menu items as their commands, which is why the consultation
    // lock and ConsultaRegistro handle a button and its item together.
    B_Novo = ToolBar1->addSpeedButton(QStringLiteral("B_Novo"), Novo1, QString());
    B_Grava = ToolBar1->addSpeedButton(QStringLiteral("B_Grava"), Grava1, QString());
    Template_Separator2 = ToolBar1->addDivider(QStringLiteral("Template_Separator2"));
    B_Sair = ToolBar1->addSpeedButton(QStringLiteral("B_Sair"), Sair1, QString());

    ui::connectGuarded(Novo1, &QAction::triggered, this, [this] { B_NovoClick(); });
    ui::connectGuarded(Grava1, &QAction::triggered, this, [this] { B_GravaClick(); });
    ui::connectGuarded(Sair1, &QAction::triggered, this, [this] { B_SairClick(); });
    ui::installKeyPreview(this, [this](QWidget* focused, QKeyEvent& key) {
        return framework::navegaEnter(this, focused, key, true);
    });

    // A no-op default, so aplicaRegistro can call AosGravar without a check; a screen replaces it
    // to write related rows inside the same transaction.
    AposGravar = [](bool) {};
    // Qualified: during construction only this class's version can run, and the call states that
    // explicitly.
    TF_DetailGrid5::applyTexts();
}

void TF_DetailGrid5::applyTexts() {
    setWindowTitle(tr("F_DetailGrid5"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
    B_Novo->setHint(tr("Gravar e inserir um registro"));
    B_Grava->setHint(tr("Gravar e fechar a tela"));
    B_Sair->setHint(tr("Fechar a janela"));
}

// For example, a lock over 3 buttons, 4 menu items and 1 grid gives 1 + 8 = 9. It is 0 whenever no
// lock is in place, since desfazTravaConsulta clears both the flag and the list.
int TF_DetailGrid5::EstadosSalvosCount() const {
    return showDetached_ ? 1 + static_cast<int>(estados_.size()) : 0;
}

// Every record operation goes through here. Calling Novo, Grava or Cancela before any protocol
// call, or after the list's dataset was destroyed (the QPointer then reads null), throws
// logic_error instead of dereferencing null.
data::Query& TF_DetailGrid5::dataSet() const {
    if (!DataSetRegistro) {
        throw std::logic_error("TF_DetailGrid5: no dataset handed in");
    }
    return *DataSetRegistro;
}

void TF_DetailGrid5::NovoRegistro(data::Query& dataSet) {
    abreRegistro(dataSet, false);
}

void TF_DetailGrid5::AlteraRegistro(data::Query& dataSet) {
    abreRegistro(dataSet, true);
}

// Shared by new and change. Rights are re-read on each open, and a lock left by an earlier
// consultation is undone before the lock flag is set again. showModal blocks until the window
// closes. A record still in edit or insert state afterwards (left unsaved, or a failed save) is
// cancelled, and the QPointer check covers a dataset destroyed meanwhile.
void TF_DetailGrid5::abreRegistro(data::Query& dataSet, bool alteracao) {
    DataSetRegistro = &dataSet;
    direitos_ = framework::LeDireitos();
    desfazTravaConsulta();
    // A change the user may not make opens locked for consultation.
    ModoConsulta = alteracao && direitos_.noUpdate;
    // Save-and-new must not create records the list screen would not let the user create.
    Novo1->setEnabled(!direitos_.noInsert);
    if (alteracao) {
        Altera();
    } else {
        Novo();
    }
    showModal();
    if (DataSetRegistro && DataSetRegistro->editing()) {
        DataSetRegistro->cancel();
    }
}

// When pergunta is false, the caller's resposta decides. It is compared as an int with
// ui::ModalResult::Yes, and any other value, such as No, returns without touching the dataset.
void TF_DetailGrid5::ExcluiRegistro(data::Query& dataSet, bool pergunta, int resposta) {
    if (pergunta) {
        resposta = static_cast<int>(ui::confirmYesNo(this, tr("Deseja excluir registro?")));
    }
    if (resposta != static_cast<int>(ui::ModalResult::Yes)) {
        return;
    }
    DataSetRegistro = &dataSet;
    // A delete goes through the same transaction and conflict handling as a save, without the
    // window being shown.
    gravaRegistro(dataSet, true);
}

// Shows the record without putting it in edit state. Save and save-and-new are disabled for the
// modal run, and the scope guard restores their earlier states even if showModal throws.
void TF_DetailGrid5::ConsultaRegistro(data::Query& dataSet) {
    DataSetRegistro = &dataSet;
    const bool grava = Grava1->isEnabled();
    const bool novo = Novo1->isEnabled();
    // Button and item share one command.
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    const auto restore = qScopeGuard([&] {
        Grava1->setEnabled(grava);
        Novo1->setEnabled(novo);
    });
    showModal();
}

void TF_DetailGrid5::Novo() {
    dataSet().insert();
}

void TF_DetailGrid5::Altera() {
    dataSet().edit();
}

void TF_DetailGrid5::Grava() {
    gravaRegistro(dataSet(), false);
}

// Only RecordConflict is caught here. Any other failure leaves aplicaRegistro already rolled back
// and propagates to the caller, so B_GravaClick never reaches close() after a failed save.
void TF_DetailGrid5::gravaRegistro(data::Query& ds, bool exclusao) {
    try {
        aplicaRegistro(ds, exclusao);
    } catch (const data::RecordConflict& conflito) {
        // Its transaction is rolled back: the failure has left aplicaRegistro.
        recusaConflito(ds, conflito.reason() == data::RecordConflict::Reason::Changed, exclusao);
    }
}

void TF_DetailGrid5::aplicaRegistro(data::Query& ds, bool exclusao) {
    data::TransactionScope transaction(ds.database());
    try {
        if (exclusao) {
            ds.deleteRecord();
        } else {
            ds.post();
        }
        ds.applyUpdates();
        // Runs after applyUpdates, so whatever AposGravar reads or writes sees this record's
        // changes in the same transaction. If it throws, nothing is committed.
        AposGravar(exclusao);
        transaction.commit();
    } catch (...) {
        // The transaction rolls back as the failure leaves this function.
        if (exclusao) {
            // A failed delete discards the dataset's cached updates through Cancela, not only the
            // deletion.
            Cancela();
        } else if (!ds.editing() && !ds.isEmpty()) {
            // The user's values stay: a posted record whose write failed is editable again.
            ds.edit();
        }
        // Rethrown so gravaRegistro can tell a RecordConflict apart from every other failure.
        throw;
    }
    // Reached only after commit() returned, so the cache is cleared only once the database holds
    // the rows. A failure earlier leaves the cached updates in place.
    ds.commitUpdates();
}

void TF_DetailGrid5::recusaConflito(data::Query& ds, bool alterado, bool exclusao) {
    namespace msg = texts::gravacao;
    // What the other user wrote stays, and the user sees it: the change is redone on the record
    // as it is now rather than written over it, which a second click would otherwise do.
    const bool existe = ds.refresh();
    // If the row survives, edit state reopens on the refreshed values and the focus goes back to
    // ControleInicial. A delete reopens nothing.
    if (!exclusao && existe) {
        ds.edit();
        formShow();
    }
    // Four messages. For example, a delete refused because the row was changed shows
    // kAlteradoAoExcluir, and a save refused because the row was deleted shows kExcluidoAoGravar.
    const char* texto = exclusao ? (alterado ? msg::kAlteradoAoExcluir : msg::kExcluidoAoExcluir)
                                 : (alterado ? msg::kAlteradoAoGravar : msg::kExcluidoAoGravar);
    ui::showAtencao(this, msg::traduz(texto));
    if (!exclusao && !existe) {
        // Nothing is left to edit. Queued, since this may run inside the window's own close.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
    // Abort unwinds through Grava and the click handler, so B_GravaClick skips close() and
    // B_NovoClick skips Novo() and formShow().
    throw platform::Abort();
}

void TF_DetailGrid5::Cancela() {
    dataSet().cancelUpdates();
}

// Makes the focused control's pending text reach the record before a save, as leaving the field
// would, for controls in this window only. A DBEdit's onExit handler is detached while the focus
// is cleared and then called once by hand. The guard reattaches the handler and returns the focus
// if the control still exists and can take it, even when updateRecord or the handler throws.
void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* controle = QApplication::focusWidget();
    if (controle == nullptr || controle->window() != this) {
        return;
    }
    auto* edit = qobject_cast<ui::DBEdit*>(controle);
    ui::EditControl::Handler handler;
    if (edit != nullptr) {
        handler = std::exchange(edit->onExit, {});
    }
    const QPointer<QWidget> alvo(controle);
    const auto restore = qScopeGuard([&] {
        if (edit != nullptr && alvo) {
            edit->onExit = std::move(handler);
        }
        if (alvo && alvo->isEnabled() && alvo->isVisible() && alvo->focusPolicy() != Qt::NoFocus) {
            alvo->setFocus(Qt::OtherFocusReason);
        }
    });
    if (auto* editControl = dynamic_cast<ui::EditControl*>(controle)) {
        editControl->updateRecord();
    }
    controle->clearFocus();
    if (edit != nullptr && handler) {
        handler(edit);
    }
}

// Order matters: pending field text is flushed first, and the new record is inserted only after
// the save returned.
void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    formShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

// Returning false keeps the window open. A window with no dataset, or a user without update
// rights, closes without asking. Otherwise, pending cached updates or a changed record ask whether
// to save (Yes), discard (No) or stay (any other answer). A Yes whose save throws leaves by that
// exception.
bool TF_DetailGrid5::formClose() {
    if (!DataSetRegistro || direitos_.noUpdate) {
        return true;
    }
    data::Query& ds = *DataSetRegistro;
    if (ds.editing()) {
        ExecutaOnExit();
    }
    if (ds.cachedUpdates() && (ds.updatesPending() || DataSetAlterado(&ds))) {
        switch (ui::confirmYesNoCancel(this, tr("Dados alterados. Deseja gravar o registro?"))) {
            case ui::ModalResult::Yes:
                Grava();
                break;
            case ui::ModalResult::No:
                Cancela();
                break;
            default:
                return false;
        }
    }
    return true;
}

// While the lock is in place, the focus is left where it is. Otherwise ControleInicial receives it
// only when it is enabled, visible within this window and focusable.
void TF_DetailGrid5::formShow() {
    if (showDetached_) {
        return;
    }
    if (ControleInicial && ControleInicial->isEnabled() && ControleInicial->isVisibleTo(this) &&
        ControleInicial->focusPolicy() != Qt::NoFocus) {
        ControleInicial->setFocus(Qt::OtherFocusReason);
    }
}

void TF_DetailGrid5::formActivate() {
    if (ModoConsulta) {
        aplicaTravaConsulta();
    }
}

// Runs once per lock request, because ModoConsulta is cleared at the end. B_Sair and Sair1 stay
// out of the lock so the window can still be closed.
void TF_DetailGrid5::aplicaTravaConsulta() {
    show();
    raise();
    showDetached_ = true;
    estados_.clear();
    // Every state is taken before anything is disabled: a button and its menu item share one
    // command, so the second would otherwise record the first one's lock.
    const QList<QObject*> componentes = findChildren<QObject*>();
    for (QObject* componente : componentes) {
        if (ui::isExactly<ui::SpeedButton>(componente) && componente != B_Sair) {
            estados_.push_back({componente, speedButtonClass(),
                                static_cast<ui::SpeedButton*>(componente)->isEnabled()});
        } else if (ui::isExactly<ui::MenuItem>(componente) && componente != Sair1) {
            estados_.push_back(
                {componente, menuItemClass(), static_cast<ui::MenuItem*>(componente)->isEnabled()});
        } else if (ui::isExactly<ui::DBGrid>(componente)) {
            estados_.push_back(
                {componente, dbGridClass(), static_cast<ui::DBGrid*>(componente)->isReadOnly()});
        }
    }
    for (const EstadoSalvo& estado : estados_) {
        poeEstado(estado, true);
    }
    ModoConsulta = false;
}

void TF_DetailGrid5::desfazTravaConsulta() {
    if (!showDetached_) {
        return;
    }
    showDetached_ = false;
    // In reverse, so a command shared by a button and an item ends with the button's state.
    for (auto it = estados_.rbegin(); it != estados_.rend(); ++it) {
        poeEstado(*it, false);
    }
    estados_.clear();
}

// Locking disables buttons and items and makes grids read-only, whatever they were. Unlocking
// restores the saved value: a grid that was read-only before (trava false, estado true) stays
// read-only. A component destroyed meanwhile is skipped through its QPointer.
void TF_DetailGrid5::poeEstado(const EstadoSalvo& estado, bool trava) {
    QObject* componente = estado.componente.data();
    if (componente == nullptr) {
        return;
    }
    if (estado.classe == speedButtonClass()) {
        static_cast<ui::SpeedButton*>(componente)->setEnabled(!trava && estado.estado);
    } else if (estado.classe == menuItemClass()) {
        static_cast<ui::MenuItem*>(componente)->setEnabled(!trava && estado.estado);
    } else {
        static_cast<ui::DBGrid*>(componente)->setReadOnly(trava || estado.estado);
    }
}

void TF_DetailGrid5::CliqueTitulo(ui::DBGrid* grid, const QString& campo) {
    framework::OrdenaGrid(grid, campo, framework::MarcaWhere::SemOrderBy);
}

void TF_DetailGrid5::ligaCliqueTitulo(ui::DBGrid* grid) {
    ui::connectGuarded(grid, &ui::DBGrid::titleClick, this,
                       [this, grid](const QString& campo) { CliqueTitulo(grid, campo); });
}

// The payment-method screens as a host drives them: the built plug-in loaded with dlopen,
// bound to a demo suite, its windows reached only through Qt's own classes.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <memory>
#include <string>
#include <utility>

#include "formaspdv.h"
#include "support/input.h"
#include "support/modal_answerer.h"
#include "simulatorprocess.h"
#include "support/suite_fixture.h"

namespace abitest {

using testsupport::queryRows;
using testsupport::queryValue;

// Captions in these tests are UTF-8 literals; fromUtf8 keeps accented letters intact when they are
// compared with widget text.
inline QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Looks up a descendant by object name and records a non-fatal failure naming it when it is
// absent. The caller then gets nullptr and skips its step instead of crashing. A null window is
// reported the same way.
template <class T = QWidget>
T* child(QWidget* window, const char* name) {
    T* found = window != nullptr ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The click happens only when the button is found; a missing one is already a recorded failure
// from child.
inline void click(QWidget* window, const char* name) {
    if (auto* button = child<QAbstractButton>(window, name)) {
        button->click();
    }
}

/// Replaces an edit's text as a user does: focus, select all, type.
inline void type(QWidget* window, const char* name, const QString& value) {
    if (auto* edit = child<QLineEdit>(window, name)) {
        // A dialog that just closed over the window may have left it inactive.
        uitest::showActive(window);
        // Key events go to the focused widget, so focus must really arrive before typing.
        // processUntil spins the event loop until it does, and a time-out is a recorded failure
        // naming the edit.
        edit->setFocus();
        EXPECT_TRUE(uitest::processUntil([edit] { return edit->hasFocus(); })) << name;
        // Selecting everything first makes the typed value replace the old text instead of being
        // inserted into it.
        edit->selectAll();
        uitest::keyClicks(edit, value);
    }
}

// Each radio caption is compared after removing '&' mnemonic markers, so a caption given without
// them still matches. The first match is clicked and the search stops; no match is a recorded
// failure.
inline void chooseKind(QWidget* detail, const char* caption) {
    for (QRadioButton* radio : detail->findChildren<QRadioButton*>()) {
        if (radio->text().remove(QLatin1Char('&')) == text(caption)) {
            radio->click();
            return;
        }
    }
    ADD_FAILURE() << "no kind " << caption;
}

/// In the lookup dialog: types the word and searches with Enter; the one row found is taken.
inline void search(QWidget* lookup, const QString& word) {
    if (auto* edit = child<QLineEdit>(lookup, "Word_Search")) {
        edit->setFocus();
        edit->setText(word);
        uitest::keyClick(edit, Qt::Key_Return);
    }
    // A single row found makes the dialog close itself, so a lookup still visible after Enter
    // means zero or several rows were found.
    if (lookup->isVisible()) {
        ADD_FAILURE() << "no single row for " << word.toStdString();
        // Cancel closes the dialog so later steps are not left under a modal window.
        click(lookup, "B_Cancela");
    }
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol of the plug-in at load, so an unresolved one fails here
        // with dlerror's text. RTLD_LOCAL keeps its symbols out of the global namespace.
        library_ = dlopen(FORMASPDV_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library_, nullptr) << dlerror();
        // Each export is cast to the pointer type of its declaration in the header. dlsym gives
        // null for a missing name, and the assertion below catches that before any call.
        dbSync_ = reinterpret_cast<decltype(dbSync_)>(dlsym(library_, "DBSync"));
        open_ = reinterpret_cast<decltype(open_)>(dlsym(library_, "ex_F_FormaPagamentoPDV"));
        exit_ = reinterpret_cast<decltype(exit_)>(dlsym(library_, "LibExit"));
        lastError_ = reinterpret_cast<decltype(lastError_)>(dlsym(library_, "FormasPdvLastError"));
        ASSERT_TRUE(dbSync_ && open_ && exit_ && lastError_);
        // Language 1 is bound before every test, so each test starts with the plug-in connected to
        // the demo suite.
        bind(1);
    }

    /// DBSync with the host's connection and parameters, as the host's language menu calls it.
    void bind(int language) {
        // The parameters are NAME=value strings ended by a null pointer. params holds c_str
        // pointers into these locals, so they must outlive the dbSync_ call.
        const std::string server = "SERVER NAME=" + suite_.dir().string();
        const std::string password = std::string("PASSWORD=") + testsupport::kAdminPassword;
        const std::string languageLine = "LANGUAGE=" + std::to_string(language);
        const char* params[] = {server.c_str(), "USER NAME=NORVA$ADMIN", password.c_str(),
                                languageLine.c_str(), nullptr};
        dbSync_(0, host_->handle(), params);
        // A non-null last error fails the test and prints that error's text.
        ASSERT_EQ(lastError_(), nullptr) << lastError_();
    }
    void TearDown() override {
        // LibExit is called before dlclose, because the plug-in's code is unmapped once the
        // library is closed.
        if (library_ != nullptr) {
            exit_();
            dlclose(library_);
        }
    }

    /// Nothing operates: the demo's open cash register closed, its offline PDVs answering.
    void freeThePdvs() {
        // The simulator is kept as a member, so it lives for the rest of the test and the PDV rows
        // pointed at its URLs keep getting answers.
        simulator_ = std::make_unique<testsupport::SimulatorProcess>(
            QStringList{QStringLiteral("--terminal"), QStringLiteral("0:true")});
        // Only rows still at 'A' change, so registers already closed keep their state.
        exec("UPDATE NORVA_PDV.ABERTURA SET SITUACAO = 'F' WHERE SITUACAO = 'A'");
        // Only PDVs in OFFLINE integration mode are redirected: their WSDL host and SOAP URL take
        // the simulator's two addresses through named bind parameters.
        exec(
            "UPDATE NORVA_PDV.PDV SET WS_WSEPDV_HOST = :H, WS_WSEPDV_URL = :U "
            "WHERE MODO_INTEGRACAO = 'OFFLINE'",
            {{"H", simulator_->wsdlUrl()}, {"U", simulator_->soapUrl()}});
    }

    /// Opens the list screen modeless through the export, as the host's menu does.
    QWidget* openList() {
        // The export shows the list without a modal loop of its own, so the window is looked for
        // afterwards among the top-level widgets by object name. Hidden windows with that name are
        // ignored, and the last visible match is kept.
        open_(0, 0);
        EXPECT_EQ(lastError_(), nullptr);
        QWidget* list = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("F_FormaPagamentoPDV") &&
                window->isVisible()) {
                list = window;
            }
        }
        EXPECT_NE(list, nullptr);
        return list;
    }

    static QTableView* grid(QWidget* list) { return child<QTableView>(list, "cxGrdFormaPgto"); }

    /// "code description" of every row of the grid.
    static QStringList gridRows(QWidget* list) {
        QStringList rows;
        if (QTableView* view = grid(list)) {
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                // Columns 0 and 1 are joined with one space, so code 3 with description "Cheque"
                // reads "3 Cheque".
                rows << view->model()->index(row, 0).data().toString() + QLatin1Char(' ') +
                            view->model()->index(row, 1).data().toString();
            }
        }
        return rows;
    }

    static void select(QWidget* list, int code) {
        QTableView* view = grid(list);
        for (int row = 0; view != nullptr && row < view->model()->rowCount(); ++row) {
            if (view->model()->index(row, 0).data().toInt() == code) {
                // Selection is made by setting the view's current index at column 0 of the first
                // row whose code matches.
                view->setCurrentIndex(view->model()->index(row, 0));
                return;
            }
        }
        ADD_FAILURE() << "no row of code " << code;
    }

    static void command(QWidget* list, const char* action) {
        if (auto* item = child<QAction>(list, action)) {
            // QAction::trigger does nothing on a disabled action, so a command that is not
            // available leaves the screen unchanged.
            item->trigger();
        }
    }

    // Returns true while a visible top-level window named F_FormaPagamentoPDVDetalhe exists. Tests
    // use it to check that a command opened or closed the detail screen.
    static bool detailShown() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("F_FormaPagamentoPDVDetalhe") &&
                window->isVisible()) {
                return true;
            }
        }
        return false;
    }

    void exec(const std::string& sql, const testsupport::Params& params = {}) {
        // executeError returns the error text, which is empty on success. ASSERT here only returns
        // from this helper, so the calling test goes on unless it checks for a fatal failure.
        ASSERT_EQ(testsupport::executeError(*host_, sql, params), "") << sql;
    }
    // The where text is appended as it is, so it must be a complete SQL condition. Row values come
    // back in the order of the select list.
    std::vector<testsupport::Row> methods(const std::string& where) {
        return queryRows(*host_,
                         "SELECT CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO, "
                         "ID_ESPECIE_COBRANCA, CODIGO_TIPO_BAIXA, CODIGO_HISTORICO_BANCARIO, "
                         "CODIGO_FORMA_PGTO_SEFAZ, DESC_MEIO_PAGAMENTO_SEFAZ "
                         "FROM NORVA_PDV.FORMA_PAGAMENTO WHERE " +
                             where);
    }

    // Members are initialised in declaration order, so the suite exists before host_ connects to
    // it; bind needs both the suite's directory and the connection's handle.
    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> host_ = suite_.connect();
    // This stays null until freeThePdvs starts the simulator.
    std::unique_ptr<testsupport::SimulatorProcess> simulator_;
    void* library_ = nullptr;
    decltype(&::DBSync) dbSync_ = nullptr;
    decltype(&::ex_F_FormaPagamentoPDV) open_ = nullptr;
    decltype(&::LibExit) exit_ = nullptr;
    decltype(&::FormasPdvLastError) lastError_ = nullptr;
};

}  // namespace abitest

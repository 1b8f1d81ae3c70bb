// The error dialog as users meet it: an exception escapes a handler of a window and the hook
// DBSync installed shows it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "common/U_Erro.h"
#include "common/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/data/temporaryquery.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/memo.h"
#include "platform/ui/menuitem.h"
#include "platform/ui/speedbutton.h"
#include "plugin_fixture.h"
#include "support/input.h"
#include "support/modal_answerer.h"
#include "support/pdf_words.h"

namespace plugintest {
namespace {

using testsupport::queryValue;

// Running this update fails with the accounting error and records three inconsistency rows, the
// count the 1,234 test relies on; the newest row's description carries 905.
constexpr char kCtbUpdate[] =
    "UPDATE NORVA_PDV.FORMA_PAGAMENTO SET CODIGO_HISTORICO_BANCARIO = 905"
    " WHERE CODIGO_FORMA_PAGAMENTO = 7";

/// What one error dialog showed.
struct Shown {
    // The memo text as the dialog showed it.
    QString memo;
    // The clipboard after the copy-technical-information action, holding both the shown text and
    // the raw text.
    QString clipboard;
};

/// A window of the library's kind whose button runs `work` inside the guard, as every handler.
class FailingWindow final {
public:
    // The button's clicked signal runs the current work_ inside the guard with the window as
    // sender, so an exception reaches the hook that DBSync installed.
    FailingWindow()
        : button_(
              new ui::SpeedButton(QStringLiteral("B_Falha"), QStringLiteral("&Falha"), &window_)) {
        ui::connectGuarded(button_, &QToolButton::clicked, &window_, [this] { work_(); });
    }
    // Replaces the work before each click; click emits at once, so any dialog the work raises is
    // handled before click returns.
    void click(std::function<void()> work) {
        work_ = std::move(work);
        button_->click();
    }

private:
    QWidget window_;
    ui::SpeedButton* button_;
    std::function<void()> work_;
};

// Runs one statement through the library's temporary query; a database failure comes out as the
// exception the tests catch.
void runStatement(const char* sql) {
    data::TemporaryQuery query({QString::fromUtf8(sql)});
    query.execSql();
}

class ErrorDialog : public PluginFixture {
protected:
    // Syncs with the host handle first, so the module is connected and the error hook is in place
    // before any test clicks.
    void SetUp() override {
        PluginFixture::SetUp();
        dbSync(hostLines());
    }

    /// Clicks the window's button; every error dialog that comes up is read, its technical text
    /// copied, and closed with OK.
    QList<Shown> fail(const std::function<void()>& work) {
        QList<Shown> shown;
        uitest::ModalAnswerer answerer;
        // One handler is queued per dialog, up to three, so a second or third dialog from one
        // failure is still read and shows up in the returned size.
        for (int i = 0; i < 3; ++i) {
            answerer.handle([&](QWidget* modal) {
                // Any modal other than F_Erro is a failure; it is closed so the modal loop ends
                // and the test does not hang.
                if (modal != F_Erro) {
                    ADD_FAILURE() << "not the error dialog: " << modal->objectName().toStdString();
                    modal->close();
                    return;
                }
                // Triggering the copy action fills the clipboard, which is read right after
                // together with the memo.
                F_Erro->Copiarinformaestcnicas1->trigger();
                shown.push_back(
                    {F_Erro->Memo1->toPlainText(), QGuiApplication::clipboard()->text()});
                F_Erro->SpeedButton1->click();
            });
        }
        window_.click(work);
        // Every dialog that came up found a handler waiting.
        EXPECT_EQ(answerer.unexpected(), 0);
        return shown;
    }

    /// Rows recorded by an earlier failure, dated yesterday.
    void addOldInconsistencies(int count) {
        // A recursive CTE numbers 1 to count and inserts one row per number, each dated a day back
        // with the same species and description.
        const std::string sql =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(count) +
            ") INSERT INTO NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO"
            " (CODIGO_EMPRESA, DATA, ESPECIE, DESCRICAO_ERRO)"
            " SELECT 1, datetime('now', 'localtime', '-1 day'), 'ANTIGA', 'velha' FROM n";
        ASSERT_EQ(sqlite3_exec(host_->handle(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

    std::string inconsistencies() {
        return queryValue(*host_, "SELECT COUNT(*) FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO");
    }

    FailingWindow window_;
};

// Builds the expected clipboard text: the shown-message header, each memo line ending in CRLF, two
// blank CRLF lines, the technical header, and the raw text with a CRLF. For lines {A, B} and raw
// text R this gives header, A, B, two empty lines, header, R.
QString copied(const QStringList& memoLines, const QString& technical) {
    QString text = QString::fromUtf8("****** Mensagem Exibida ******\r\n");
    for (const QString& line : memoLines) {
        text += line + QStringLiteral("\r\n");
    }
    return text + QString::fromUtf8("\r\n\r\n****** Mensagem Técnica ******\r\n") + technical +
           QStringLiteral("\r\n");
}

TEST_F(ErrorDialog, ADatabaseErrorShowsThePackagesTextAndCopiesBoth) {
    QString raw;
    // The catch keeps the raw database text before rethrowing, so the dialog gets it unchanged and
    // the technical part can be compared.
    const QList<Shown> shown = fail([&] {
        try {
            runStatement(
                "insert into NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO,"
                " CODIGO_FORMA_PAGAMENTO, DESCRICAO, TIPO_PAGAMENTO) values (99, 1, 'X', 4)");
        } catch (const std::exception& e) {
            raw = QString::fromUtf8(e.what());
            throw;
        }
    });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(raw.contains(QLatin1String("ORA-00001"))) << raw.toStdString();
    // The translation that replaces the raw ORA-00001 text, shown as two memo lines.
    const QStringList lines{QString::fromUtf8("Já existe uma Forma de Pagamento com este código."),
                            QString::fromUtf8("Informe outro código e grave novamente.")};
    EXPECT_EQ(shown[0].memo, lines.join(QLatin1Char('\n')));
    EXPECT_EQ(shown[0].clipboard, copied(lines, raw));

    // The next error replaces both texts.
    const QList<Shown> next = fail([] { throw std::runtime_error("Falha inesperada 42"); });
    ASSERT_EQ(next.size(), 1);
    EXPECT_EQ(next[0].memo, QStringLiteral("Falha inesperada 42")) << "the raw text comes back";
    EXPECT_EQ(next[0].clipboard, copied({QStringLiteral("Falha inesperada 42")},
                                        QStringLiteral("Falha inesperada 42")));
}

TEST_F(ErrorDialog, AnEmptyTranslationCopiesTwoEmptyLinesBeforeTheTechnicalText) {
    // Adds a message row whose pattern matches the text thrown below and whose translation is
    // empty.
    ASSERT_EQ(sqlite3_exec(host_->handle(),
                           "INSERT INTO NORVA.MENSAGEM_ERRO (ID_MENSAGEM_ERRO, PADRAO, MENSAGEM)"
                           " VALUES (0, '*VAZIA*', '')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const QList<Shown> shown = fail([] { throw std::runtime_error("mensagem VAZIA"); });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].memo, QString());
    // Compared as UTF-8 bytes: the shown-message header and its CRLF, nothing for the empty memo,
    // the two blank-line CRLFs, then the technical header and the raw text.
    EXPECT_EQ(shown[0].clipboard.toUtf8(), QByteArray("****** Mensagem Exibida ******\r\n\r\n\r\n"
                                                      "****** Mensagem T\xC3\xA9"
                                                      "cnica ******\r\nmensagem VAZIA\r\n"));
}

TEST_F(ErrorDialog, EnterClosesItAndEscapeDoesNothing) {
    bool stayedOpen = false;
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* modal) {
        uitest::showActive(modal);  // shortcuts work in the active window only
        // Escape must leave the dialog open; visibility is read before Enter is tried.
        uitest::keyClick(F_Erro->Memo1, Qt::Key_Escape);
        stayedOpen = modal->isVisible();
        uitest::keyClick(F_Erro->Memo1, Qt::Key_Return);
        if (modal->isVisible()) {
            ADD_FAILURE() << "Enter did not close the dialog";
            // Closes it anyway so the modal loop ends and the test goes on.
            F_Erro->SpeedButton1->click();
        }
    });
    window_.click([] { throw std::runtime_error("qualquer"); });
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_FALSE(F_Erro->isVisible());
}

TEST_F(ErrorDialog, TheMarkerInLowerCaseTakesTheOrdinaryRoad) {
    // An ORA-20100 text whose marker is in lower case is not sent to the accounting list; F_Erro
    // shows it raw.
    const QList<Shown> shown =
        fail([] { throw std::runtime_error("ORA-20100: ctb_online - contabilizou mal"); });
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].memo, QStringLiteral("ORA-20100: ctb_online - contabilizou mal"));
}

// Every statement the connection runs, to see the clearing block that changes nothing visible.
int traceStatement(unsigned, void* context, void* statement, void*) {
    // Appends the text of each statement as SQLite starts it; the context is the QStringList the
    // test passes in.
    static_cast<QStringList*>(context)->push_back(
        QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement))));
    return 0;
}

TEST_F(ErrorDialog, AccountingFailureWithoutInconsistenciesShowsNothingAndStillClears) {
    QStringList statements;
    // Tracing is on only while the failure runs and is turned off right after, so the list holds
    // that failure's statements alone.
    sqlite3_trace_v2(host_->handle(), SQLITE_TRACE_STMT, traceStatement, &statements);
    uitest::ModalAnswerer answerer;
    // Would close any box that came up; a pending count of 1 below means it was never used.
    answerer.handle([](QWidget* modal) { modal->close(); });
    window_.click([] { throw std::runtime_error("ORA-20100: falha CTB_ONLINE no meio"); });
    sqlite3_trace_v2(host_->handle(), 0, nullptr, nullptr);
    EXPECT_EQ(answerer.pending(), 1) << "nothing came up";
    EXPECT_FALSE(F_Erro->isVisible());
    const QString all = statements.join(QLatin1Char('\n'));
    // The clearing block's statements must appear even though nothing was shown.
    EXPECT_TRUE(all.contains(QLatin1String("GRAVA_INCONSISTENCIA"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("ZERA_INCONSISTENCIA"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("DELETE FROM NORVA_FIS.INCONSISTENCIA_CONTABILIZACAO")))
        << all.toStdString();
}

TEST_F(ErrorDialog, AccountingFailureListsTheInconsistenciesAndClearsThem) {
    // Rows left over from before make 1,234 together with the three of this failure.
    addOldInconsistencies(1231);
    // Everything read from the list window while it is open; rows stays -1 if the grid is not
    // found.
    struct {
        QString objectName, caption, footer;
        int rows = -1;
        QStringList headers;
        QList<int> widths;
        QString lastDescription;
    } seen;
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* modal) {
        seen.objectName = modal->objectName();
        seen.caption = modal->windowTitle();
        if (auto* grid = modal->findChild<QTableView*>(QStringLiteral("cxGrid1"))) {
            seen.rows = grid->model()->rowCount();
            for (int c = 0; c < grid->model()->columnCount(); ++c) {
                seen.headers << grid->model()->headerData(c, Qt::Horizontal).toString();
                seen.widths << grid->horizontalHeader()->sectionSize(c);
            }
            // Column 5 holds the description; with the rows in date order, the last row is this
            // failure's newest.
            seen.lastDescription = grid->model()->index(seen.rows - 1, 5).data().toString();
        }
        if (auto* footer = modal->findChild<QLabel*>(QStringLiteral("cxGrid1Footer"))) {
            seen.footer = footer->text();
        }
        if (auto* sair = modal->findChild<QAbstractButton*>(QStringLiteral("B_Sair"))) {
            sair->click();
        }
    });
    // The update fails with the accounting error, so the inconsistency list opens instead of
    // F_Erro.
    window_.click([] { runStatement(kCtbUpdate); });
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(answerer.unexpected(), 0) << "the error dialog is not shown";
    EXPECT_EQ(seen.objectName, QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    EXPECT_EQ(seen.caption, QString::fromUtf8("Inconsistências Contábeis"));
    EXPECT_EQ(seen.rows, 1234);
    // 1234 with a dot as the thousands separator, in the default language, 1.
    EXPECT_EQ(seen.footer, QStringLiteral("Total:1.234"));
    EXPECT_EQ(seen.headers,
              QString::fromUtf8("Empresa Data Chave Espécie Documento Descrição").split(' '));
    // Only the first five widths are fixed; the description column's width is not checked.
    EXPECT_EQ(seen.widths.mid(0, 5), (QList<int>{76, 74, 69, 126, 146}));
    EXPECT_TRUE(seen.lastDescription.contains(QLatin1String("905"))) << "ordered by date";
    EXPECT_EQ(inconsistencies(), "0") << "cleared after the list";
    // Flushes pending deferred deletes first, so a window released with deleteLater no longer
    // counts as a top-level window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) {
        return w->objectName() == QLatin1String("F_ProcessarContabilizacaoInconsistencia");
    })) << "released after use";
}

// The window in each language: its caption and the count with the language's separator.
TEST_F(ErrorDialog, TheListFollowsTheLanguage) {
    // Rows exist so the footer has a count to show.
    addOldInconsistencies(1234);
    const struct {
        const char* language;
        const char* caption;
        const char* footer;
    } cases[] = {
        {"LANGUAGE=1", "Inconsistências Contábeis", "Total:1.234"},
        {"LANGUAGE=2", "Inconsistencias Contables", "Total:1.234"},
        {"LANGUAGE=3", "Accounting Inconsistencies", "Total:1,234"},
    };
    for (const auto& c : cases) {
        dbSync(hostLines({QString::fromLatin1(c.language)}));
        // Built after each sync, so it takes the active language; LANGUAGE=3 groups thousands with
        // a comma, the others with a dot.
        TF_ProcessarContabilizacaoInconsistencia window;
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption)) << c.language;
        EXPECT_EQ(window.cxGrid1Footer->text(), QString::fromUtf8(c.footer)) << c.language;
    }
}

// Imprime asks the print dialog first; accepted with a file, the list is printed there.
TEST_F(ErrorDialog, ThePrintCommandOpensThePrintDialogFirst) {
    addOldInconsistencies(2);
    TF_ProcessarContabilizacaoInconsistencia window;
    QTemporaryDir dir;
    // The output path lies in a temporary folder that is removed when dir goes out of scope.
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    uitest::ModalAnswerer answerer;
    bool printDialog = false;
    answerer.handle([&](QWidget* modal) {
        // Any modal other than the print dialog is closed and leaves printDialog false.
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        printDialog = dialog != nullptr;
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        // As a user prints to a file: the dialog's own file name field.
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
            file->setText(pdf);
        }
        // Accepting with the file name set prints the list to that PDF.
        dialog->accept();
    });
    window.B_Imprime->click();
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_TRUE(printDialog);
    // Reads the words of the PDF: a description from the old rows and a second expected word must
    // both be found.
    const auto words = testsupport::pdfWords(pdf);
    EXPECT_NE(testsupport::findWord(words, QStringLiteral("velha")), nullptr);
    EXPECT_NE(testsupport::findWord(words, QString::fromUtf8("Contabilização")), nullptr);
}

// SQLite authorizer that denies reading the inconsistency table, matched case-blind by name, and
// allows every other action.
int denyReadingInconsistencies(void*, int action, const char* table, const char*, const char*,
                               const char*) {
    return action == SQLITE_READ && table != nullptr &&
                   strcasecmp(table, "INCONSISTENCIA_CONTABILIZACAO") == 0
               ? SQLITE_DENY
               : SQLITE_OK;
}

// The report window cannot be made: the clearing block runs all the same and the window's
// failure reaches the user once, on the ordinary road.
TEST_F(ErrorDialog, AReportWindowThatCannotBeMadeStillClearsAndShowsItsFailureOnce) {
    // With reads denied the report window cannot be built, yet the clearing block must still leave
    // the table empty.
    sqlite3_set_authorizer(host_->handle(), denyReadingInconsistencies, nullptr);
    const QList<Shown> shown = fail([] { runStatement(kCtbUpdate); });
    sqlite3_set_authorizer(host_->handle(), nullptr, nullptr);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_FALSE(shown[0].memo.isEmpty());
    EXPECT_FALSE(shown[0].memo.contains(QLatin1String("CTB_ONLINE"))) << "the window's own failure";
    // Counted after the authorizer is removed, so this read is allowed.
    EXPECT_EQ(inconsistencies(), "0");
}

// No database behind the dialog: the raw text, once, and no password anywhere.
TEST_F(ErrorDialog, ABrokenConnectionShowsTheRawTextOnce) {
    // A server name that is not a suite, so nothing can be opened; the password is known only from
    // these parameters.
    dbSync({QStringLiteral("SERVER NAME=/nenhuma/suite"), QStringLiteral("USER NAME=NORVA$ADMIN"),
            QStringLiteral("PASSWORD=segredo-123")},
           false);
    const QList<Shown> shown =
        fail([] { throw std::runtime_error("login de NORVA$ADMIN/segredo-123 recusado"); });
    ASSERT_EQ(shown.size(), 1);
    // The password from the parameters is replaced by six asterisks in the shown text.
    EXPECT_EQ(shown[0].memo, QStringLiteral("login de NORVA$ADMIN/****** recusado"));
    // With nothing to translate, the memo and the technical part are the same masked text.
    EXPECT_EQ(shown[0].clipboard, copied({shown[0].memo}, shown[0].memo));

    const QList<Shown> accounting =
        fail([] { throw std::runtime_error("ORA-20100: CTB_ONLINE - segredo-123"); });
    ASSERT_EQ(accounting.size(), 1) << "the accounting road shows the raw text too";
    EXPECT_EQ(accounting[0].memo, QStringLiteral("ORA-20100: CTB_ONLINE - ******"));
}

}  // namespace
}  // namespace plugintest

// The payment-method list screen over a store's installation: the guard before every record
// command, with its progress window, and what the screen hides.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <memory>

#include "guard/guard_fixture.h"
#include "pdv/U_FormaPagamentoPDV.h"
#include "pdv/U_FormaPagamentoPDVDetalhe.h"
#include "pdv/guardprogress.h"
#include "platform/data/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/speedbutton.h"
#include "support/input.h"
#include "support/modal_answerer.h"

namespace pdvtest {
namespace {

/// A shown list screen on an installation of one company with three online PDVs that sold.
class ListScreen : public ::testing::Test {
protected:
    void SetUp() override {
        shop_.company(1);
        for (int pdv : {1, 2, 3}) {
            shop_.pdv(pdv, 1, pdv, "ONLINE");
            shop_.coupon(pdv, "2024-03-14 10:00:00", QVariant());
        }
        shop_.exec(
            "INSERT INTO NORVA_PDV.FORMA_PAGAMENTO (ID_FORMA_PAGAMENTO, CODIGO_FORMA_PAGAMENTO, "
            "DESCRICAO, TIPO_PAGAMENTO, CODIGO_FORMA_PGTO_SEFAZ) VALUES (1, 1, 'DINHEIRO', 1, "
            "'01')");
        screen_ = std::make_unique<TF_FormaPagamentoPDV>();
        uitest::showActive(screen_.get());
        ASSERT_EQ(screen_->MainTable->recordCount(), 1);
    }
    void TearDown() override {
        screen_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QAction* command(const char* name) const {
        return screen_->findChild<QAction*>(QString::fromLatin1(name));
    }

    Installation shop_;
    std::unique_ptr<TF_FormaPagamentoPDV> screen_;
};

// Whichever way the user asks, an open cash register refuses it with the guard's message, and
// the detail screen does not come up.
TEST_F(ListScreen, AnOpenCashRegisterRefusesEveryRecordCommand) {
    shop_.opening(2, "A");
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"New", [&] { command("Novo1")->trigger(); }},
        {"Alter", [&] { command("Altera1")->trigger(); }},
        {"Delete", [&] { command("Exclui1")->trigger(); }},
        {"double-click",
         [&] { uitest::mouseDoubleClick(screen_->cxGrdFormaPgto->viewport(), QPoint(5, 5)); }},
    };
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        uitest::ModalAnswerer answerer;
        answerer.answer(QMessageBox::Ok);
        run();
        ASSERT_EQ(answerer.boxes().size(), 1u);
        EXPECT_EQ(answerer.boxes()[0].text, onlineMessage("2", "1").replace('\r', '\n'));
        EXPECT_EQ(answerer.pending(), 0);
        EXPECT_FALSE(F_FormaPagamentoPDVDetalhe->isVisible());
        EXPECT_EQ(screen_->MainTable->state(), data::Query::State::Browse);
    }
}

// Cancelling the progress window stops the walk: nothing is shown, nothing changes.
TEST_F(ListScreen, CancellingTheGuardsProgressRefusesSilently) {
    screen_->guardProgressDelayMs = 0;
    QString label;
    int others = 0;
    // Clicks Cancel as soon as the progress window shows; anything else modal is a fault.
    const auto cancel = [&](QWidget* modal) {
        if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
            label = progress->labelText();
            progress->findChild<QPushButton*>()->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            ++others;
            dialog->reject();
        }
    };
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = screen_->findChild<QProgressDialog*>();
        if (progress != nullptr && progress->isVisible() && label.isEmpty()) {
            cancel(progress);
        }
    });
    watch.start(0);
    uitest::ModalAnswerer answerer;
    answerer.handle(cancel);
    command("Novo1")->trigger();
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_TRUE(label.contains(QStringLiteral("da empresa 1"))) << label.toStdString();
    EXPECT_FALSE(F_FormaPagamentoPDVDetalhe->isVisible());
    EXPECT_EQ(screen_->MainTable->state(), data::Query::State::Browse);
    EXPECT_EQ(screen_->MainTable->recordCount(), 1);
}

// While the guard waits for a PDV whose service never answers, a click on Cancel that comes as
// the window system brings it ends the wait: the walk used to hold such input back until the
// call timed out and then showed its refusal anyway.
TEST_F(ListScreen, CancelWhileAPdvHangsGivesUpWithNothingShown) {
    QTcpServer silent;  // takes the requests and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Of a company before the fixture's, so the walk waits for it first.
    shop_.company(0);
    shop_.pdv(4, 0, 4, "OFFLINE", 1, endpointAt(silent.serverPort()));
    shop_.coupon(4, "2024-03-14 10:00:00");
    screen_->guardProgressDelayMs = 0;
    bool clicked = false;
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* modal) {
        auto* progress = qobject_cast<QProgressDialog*>(modal);
        ASSERT_NE(progress, nullptr) << "the first window up is not the progress window";
        // Only once the PDV's request is in, so the guard is waiting for it.
        uitest::processUntil([&] { return silent.hasPendingConnections(); });
        QPushButton* cancel = progress->findChild<QPushButton*>();
        uitest::windowSystemClick(cancel, cancel->rect().center());
        clicked = true;
    });
    command("Altera1")->trigger();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(answerer.boxes().empty()) << answerer.boxes().front().text.toStdString();
    EXPECT_FALSE(F_FormaPagamentoPDVDetalhe->isVisible());
    EXPECT_EQ(screen_->MainTable->state(), data::Query::State::Browse);
    EXPECT_EQ(screen_->findChild<QProgressDialog*>(), nullptr);
}

// A refusal that comes before the progress window was due: the window's show timer used to fire
// while the message was up and put the progress window over it.
TEST_F(ListScreen, QuickRefusalShowsNoProgressWindow) {
    shop_.opening(1, "A");
    screen_->guardProgressDelayMs = 1;
    bool progressShown = false;
    uitest::ModalAnswerer answerer;
    answerer.handle([&](QWidget* modal) {
        // Long enough for the progress window's show timer, started before, to fire first.
        QEventLoop later;
        QTimer::singleShot(20, &later, &QEventLoop::quit);
        later.exec();
        for (auto* progress : QApplication::topLevelWidgets()) {
            progressShown = progressShown ||
                            (qobject_cast<QProgressDialog*>(progress) && progress->isVisible());
        }
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), onlineMessage("1", "1").replace('\r', '\n'));
        box->accept();
    });
    command("Novo1")->trigger();
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_FALSE(progressShown);
    EXPECT_FALSE(F_FormaPagamentoPDVDetalhe->isVisible());
}

TEST(GuardProgress, NamesThePdvAndHowManyRemainOverTheWindow) {
    QWidget window;
    uitest::showActive(&window);
    pdv::GuardProgress progress(&window, 0);
    progress.progress(QStringLiteral("7"), QStringLiteral("3"), 2, 5);
    ASSERT_NE(progress.dialog(), nullptr);
    EXPECT_TRUE(progress.dialog()->isVisible());
    EXPECT_EQ(progress.dialog()->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(progress.dialog()->parentWidget(), &window);
    EXPECT_EQ(progress.dialog()->labelText(),
              QString::fromUtf8("Verificando o PDV 7 da empresa 3.\nFaltam 4 de 5 PDVs."));
    EXPECT_FALSE(progress.cancelled());
    progress.dialog()->cancel();
    EXPECT_TRUE(progress.cancelled());
}

// The title bar keeps room for the whole title beside its buttons.
TEST(GuardProgress, IsWideEnoughForItsTitle) {
    QWidget window;
    uitest::showActive(&window);
    pdv::GuardProgress progress(&window, 0);
    progress.progress(QStringLiteral("7"), QStringLiteral("3"), 2, 5);
    ASSERT_NE(progress.dialog(), nullptr);
    const QFontMetrics metrics(progress.dialog()->font());
    EXPECT_GT(progress.dialog()->width(),
              metrics.horizontalAdvance(progress.dialog()->windowTitle()) + 100);
}

TEST_F(ListScreen, HidesFindAndPrintAndPrintsNothing) {
    EXPECT_TRUE(screen_->B_Localiza->isHidden());
    EXPECT_TRUE(screen_->B_Print->isHidden());
    for (const char* visible : {"B_Novo", "B_Altera", "B_Exclui", "B_Filtro", "B_Sair"}) {
        auto* button = screen_->findChild<ui::SpeedButton*>(QString::fromLatin1(visible));
        ASSERT_NE(button, nullptr) << visible;
        EXPECT_FALSE(button->isHidden()) << visible;
    }
    uitest::ModalAnswerer answerer;
    uitest::keyClick(screen_->cxGrdFormaPgto, Qt::Key_P, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ListScreen, TheGridShowsCodeAndDescriptionInReadOnlyColumns) {
    ui::DBGrid* grid = screen_->cxGrdFormaPgto;
    ASSERT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Código"));
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf8("Descrição"));
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 1)).toString(), "DINHEIRO");
    EXPECT_FALSE(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable);
}

TEST(ListScreenLifetime, DestroyingTheListDisposesOfItsDetailScreen) {
    Installation shop;
    auto screen = std::make_unique<TF_FormaPagamentoPDV>();
    QPointer<TF_FormaPagamentoPDVDetalhe> detail = screen->detalhe();
    ASSERT_FALSE(detail.isNull());
    EXPECT_EQ(F_FormaPagamentoPDVDetalhe, detail.data());
    screen.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(detail.isNull());
    EXPECT_EQ(F_FormaPagamentoPDVDetalhe, nullptr);
}

}  // namespace
}  // namespace pdvtest

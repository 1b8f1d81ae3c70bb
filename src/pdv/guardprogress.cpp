#include "guardprogress.h"

#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <memory>

#include "platform/soap/soapcall.h"
#include "platform/ui/messages.h"

namespace pdv {
namespace {

constexpr int kTitleBarButtons = 160;

}  // namespace

namespace {

/// Ends a wait's event loop when the progress window comes up, so the next loop lets input in.
class QuitOnShow final : public QObject {
public:
    QuitOnShow(QWidget* window, QEventLoop& loop) : loop_(loop) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            loop_.quit();
        }
        return false;
    }

private:
    QEventLoop& loop_;
};

}  // namespace

GuardProgress::GuardProgress(QWidget* window, int delayMs) : window_(window), delayMs_(delayMs) {}

GuardProgress::~GuardProgress() {
    delete dialog_;
}

void GuardProgress::progress(const QString& codigoPdv, const QString& codigoEmpresa, int index,
                             int total) {
    if (!dialog_) {
        dialog_ = new QProgressDialog(window_);
        dialog_->setObjectName(QStringLiteral("GuardProgress"));
        dialog_->setWindowTitle(tr("Verificando os PDVs"));
        // Wide enough for its title beside the title bar's buttons.
        dialog_->setMinimumWidth(dialog_->fontMetrics().horizontalAdvance(dialog_->windowTitle()) +
                                 kTitleBarButtons);
        dialog_->setCancelButtonText(tr("Cancelar"));
        // Over every window: while the walk waits it alone takes input.
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumDuration(delayMs_);
        dialog_->setRange(0, total);
    }
    dialog_->setLabelText(tr("Verificando o PDV %1 da empresa %2.\nFaltam %3 de %4 PDVs.")
                              .arg(codigoPdv, codigoEmpresa)
                              .arg(total - index + 1)
                              .arg(total));
    // Shows the window once the delay passed, and lets its Cancel be clicked.
    dialog_->setValue(index - 1);
}

void GuardProgress::message(const QString& text) {
    // Gone with its show timer, which would otherwise put it over the message.
    delete dialog_;
    ui::showWarning(window_, text);
}

bool GuardProgress::cancelled() {
    return dialog_ && dialog_->wasCanceled();
}

// Until the progress window shows, input waits in the queue; once it shows it takes input, and
// being modal over every window it is the only one that can.
void GuardProgress::waitFor(soap::SoapCall& call) {
    QPointer<soap::SoapCall> running(&call);
    while (running && !running->isFinished() && !cancelled()) {
        const bool shown = dialog_ && dialog_->isVisible();
        QEventLoop loop;
        QObject::connect(running, &soap::SoapCall::finished, &loop, &QEventLoop::quit);
        QObject::connect(running, &QObject::destroyed, &loop, &QEventLoop::quit);
        std::unique_ptr<QuitOnShow> onShow;
        if (dialog_) {
            QObject::connect(dialog_, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
            QObject::connect(dialog_, &QObject::destroyed, &loop, &QEventLoop::quit);
            if (!shown) {
                onShow = std::make_unique<QuitOnShow>(dialog_, loop);
            }
        }
        loop.exec(shown ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace pdv

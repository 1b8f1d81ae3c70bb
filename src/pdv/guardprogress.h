#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>

#include "guard/guardobserver.h"

class QWidget;

namespace pdv {

/// The guard as a screen runs it: after a moment a progress window, modal over the application,
/// names the PDV being checked and how many remain and offers Cancel, which it alone takes input
/// for while the guard waits for a terminal; the refusal shows in the warning dialog, never
/// under a progress window.
class GuardProgress final : public GuardObserver {
    Q_DECLARE_TR_FUNCTIONS(GuardProgress)
public:
    /// `delayMs`: how long the walk runs before the progress window shows.
    explicit GuardProgress(QWidget* window, int delayMs = 400);
    ~GuardProgress() override;
    GuardProgress(const GuardProgress&) = delete;
    GuardProgress& operator=(const GuardProgress&) = delete;

    void progress(const QString& codigoPdv, const QString& codigoEmpresa, int index,
                  int total) override;
    void message(const QString& text) override;
    bool cancelled() override;
    void waitFor(soap::SoapCall& call) override;

    /// The progress window, for a look at it; null until the first terminal.
    QProgressDialog* dialog() const { return dialog_; }

private:
    QPointer<QWidget> window_;
    int delayMs_;
    QPointer<QProgressDialog> dialog_;
};

}  // namespace pdv

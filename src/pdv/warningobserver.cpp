/*
 * Shows the guard's message in a warning dialog with no parent window, and runs the one-argument
 * guard with such an observer.
 */
#include "warningobserver.h"

#include "guard/pdv_change_guard.h"
#include "platform/ui/messages.h"

namespace pdv {

void WarningObserver::message(const QString& text) {
    ui::showWarning(nullptr, text);
}

}  // namespace pdv

bool ExisteCaixaAbertoPDV(double codigoEmpresa) {
    pdv::WarningObserver warning;
    return ExisteCaixaAbertoPDV(codigoEmpresa, warning);
}

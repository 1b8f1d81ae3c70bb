#pragma once

#include "guard/guardobserver.h"

namespace pdv {

/// The change guard's message in the warning dialog with a single OK; no progress.
class WarningObserver final : public GuardObserver {
public:
    void message(const QString& text) override;
};

}  // namespace pdv

/// The change guard as the system names it: walks the terminals of company `codigoEmpresa`
/// (0: all) and, when one is in operation, shows its message in the warning dialog and returns
/// true: the change must not happen. While it waits for a terminal's web service, the event
/// loop runs without user input.
bool ExisteCaixaAbertoPDV(double codigoEmpresa);

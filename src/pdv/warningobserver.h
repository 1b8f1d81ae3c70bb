#pragma once

#include "guardobserver.h"

namespace pdv {

/// The guard's default: the message in the warning dialog with a single OK; no progress.
class WarningObserver final : public GuardObserver {
public:
    void message(const QString& text) override;
};

}  // namespace pdv

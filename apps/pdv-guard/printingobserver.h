#pragma once

#include <cstdio>

#include "guard/guardobserver.h"

/// Prints the guard's message to a stream, one line per line of the message; no progress.
class PrintingObserver final : public pdv::GuardObserver {
public:
    explicit PrintingObserver(std::FILE* out) : out_(out) {}

    void message(const QString& text) override;

private:
    std::FILE* out_;
};

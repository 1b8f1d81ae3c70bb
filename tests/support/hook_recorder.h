#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>

#include "platform/ui/exception_guard.h"

namespace uitest {

/// Takes every exception the guard reports, for as long as it lives. Header only: it needs the
/// ui layer, which the support library does not link.
class HookRecorder final {
public:
    HookRecorder() {
        ui::setExceptionHook([this](QObject* sender, const std::exception& error) {
            messages << QString::fromUtf8(error.what());
            senders << sender;
        });
    }
    ~HookRecorder() { ui::setExceptionHook({}); }
    HookRecorder(const HookRecorder&) = delete;
    HookRecorder& operator=(const HookRecorder&) = delete;

    QStringList messages;
    QList<QObject*> senders;
};

}  // namespace uitest

#include "exception_guard.h"

#include <QString>
#include <QtGlobal>
#include <stdexcept>

#include "messages.h"
#include "platform/abort.h"

namespace ui {
namespace {

ExceptionHook& hook() {
    static ExceptionHook installed;
    return installed;
}

void report(QObject* sender, const std::exception& error) noexcept {
    try {
        if (hook()) {
            hook()(sender, error);
        } else {
            showExceptionBox(sender, error);
        }
    } catch (...) {
        // The handler itself failed: there is nobody left to tell, and Qt must not see it.
        qWarning("Exception handler failed while reporting: %s", error.what());
    }
}

}  // namespace

void setExceptionHook(ExceptionHook installed) {
    hook() = std::move(installed);
}

void showExceptionBox(QObject*, const std::exception& error) {
    showExceptionMessage(nullptr, QString::fromUtf8(error.what()));
}

void handleException(QObject* sender, std::exception_ptr error) noexcept {
    if (!error) {
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (...) {
        handleCurrentException(sender);
    }
}

void handleCurrentException(QObject* sender) noexcept {
    try {
        throw;
    } catch (const platform::Abort&) {
        // The rule that aborted has already told the user.
    } catch (const std::exception& error) {
        report(sender, error);
    } catch (...) {
        report(sender, std::runtime_error("Unknown exception"));
    }
}

}  // namespace ui

#include "warningobserver.h"

#include "platform/ui/messages.h"

namespace pdv {

void WarningObserver::message(const QString& text) {
    ui::showWarning(nullptr, text);
}

}  // namespace pdv

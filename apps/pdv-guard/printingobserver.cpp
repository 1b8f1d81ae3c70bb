#include "printingobserver.h"

#include "platform/ui/messages.h"

void PrintingObserver::message(const QString& text) {
    std::fprintf(out_, "%s\n", ui::messageText(text).toUtf8().constData());
    std::fflush(out_);
}

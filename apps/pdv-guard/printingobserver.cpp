/*
 * Writes each guard message as UTF-8 lines and flushes at once.
 */
#include "printingobserver.h"

#include "platform/message_text.h"

void PrintingObserver::message(const QString& text) {
    std::fprintf(out_, "%s\n", platform::messageText(text).toUtf8().constData());
    std::fflush(out_);
}

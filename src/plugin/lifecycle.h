#pragma once

#include <QDateTime>

struct sqlite3;

// The plug-in's lifecycle, behind the C exports.
namespace plugin {

/// At load: the application object (the host's QApplication, or one of our own), then the
/// shared windows and the data module, in their order.
void load();
/// At unload: whatever the library still owns goes, modeless screens included.
void unload();

void dbSync(sqlite3* handle, const char* const* params);
void openScreen(bool modal);
void libExit();

/// True when the server's clock and the local one differ by more than three hours (0.125 day),
/// compared to the second.
bool clocksDisagree(const QDateTime& server, const QDateTime& local);

}  // namespace plugin

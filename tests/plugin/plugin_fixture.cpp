/*
 * Each plug-in test connects a host session to the suite and loads the plug-in; TearDown runs
 * libExit before unload. dbSync turns QString "NAME=VALUE" lines into the null-terminated C-string
 * array that plugin::dbSync reads, and connectionParameters reads back what the data module's
 * database was given.
 */
#include "plugin_fixture.h"

#include "platform/data/database.h"
#include "plugin/U_Datamodule_Library.h"
#include "plugin/lifecycle.h"

namespace plugintest {

void PluginFixture::SetUp() {
    host_ = suite_.connect();
    plugin::load();
}

void PluginFixture::TearDown() {
    plugin::libExit();
    plugin::unload();
}

QStringList PluginFixture::hostLines(const QStringList& extra) const {
    QStringList lines{
        QStringLiteral("SERVER NAME=") + QString::fromStdString(suite_.dir().string()),
        QStringLiteral("USER NAME=NORVA$ADMIN"),
        QStringLiteral("PASSWORD=") + QString::fromLatin1(testsupport::kAdminPassword)};
    return lines + extra;
}

void PluginFixture::dbSync(const QStringList& lines, bool withHandle) {
    std::vector<QByteArray> bytes;
    for (const QString& line : lines) {
        bytes.push_back(line.toUtf8());
    }
    // The QByteArrays in bytes must outlive the call, because params only points into their
    // buffers; the trailing nullptr marks the end of the list.
    std::vector<const char*> params;
    for (const QByteArray& b : bytes) {
        params.push_back(b.constData());
    }
    params.push_back(nullptr);
    plugin::dbSync(withHandle ? host_->handle() : nullptr, params.data());
}

QStringList PluginFixture::connectionParameters() const {
    return DataModule_Library->Database1->params().lines();
}

}  // namespace plugintest

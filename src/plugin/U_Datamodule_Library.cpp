/*
 * Owns the library's language dispatcher and database connection. It sets the connection up from
 * the settings file when constructed, and later rebinds it to the host's handle and parameters.
 */
#include "U_Datamodule_Library.h"

#include "platform/data/database.h"
#include "platform/oracle/connection.h"
#include "platform/ui/languagedispatcher.h"
#include "plugin_settings.h"
#include "suite/login.h"

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent),
      siLangDispatcher_Main(new ui::LanguageDispatcher(QStringLiteral(":/i18n/formaspdv"), this)),
      Database1(new data::Database(QString::fromLatin1(data::kDataBase), this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->params() = plugin::loadedParameters();
    // Without a handle from the host, the first dataset that opens logs in with the parameters.
    suite::prepareDatabase(*Database1);
}

TDataModule_Library::~TDataModule_Library() {
    // The global is cleared only if it still names this instance, so deleting any other instance
    // leaves it untouched.
    if (DataModule_Library == this) {
        DataModule_Library = nullptr;
    }
}

void TDataModule_Library::Sincroniza(sqlite3* handle, const data::ParameterList& host) {
    // Datasets close before the connection does, and the handle is adopted only after the
    // parameters have been copied.
    Database1->closeDataSets();
    Database1->close();
    for (const QString& name : plugin::copiedParameterNames()) {
        Database1->params().setValue(name, host.value(name));
    }
    Database1->setHandle(handle);
    bool isNumber = false;
    // For example, " 2 " gives 2, a non-numeric value such as "pt" falls back to 1, and "0" is
    // kept as 0.
    const int language = host.value(QStringLiteral("LANGUAGE")).trimmed().toInt(&isNumber);
    siLangDispatcher_Main->setActiveLanguage(isNumber ? language : 1);
}

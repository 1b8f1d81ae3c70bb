#pragma once

#include <QObject>

struct sqlite3;

namespace data {
class Database;
class ParameterList;
}  // namespace data
namespace ui {
class LanguageDispatcher;
}

/// The library's one connection and one language.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    ui::LanguageDispatcher* siLangDispatcher_Main;
    data::Database* Database1;

    /// DBSync's work on the connection and language: closes every dataset and the connection,
    /// copies the 21 parameters the host gives, adopts the handle (null: log in later by
    /// itself) and sets the language from "LANGUAGE" (default 1).
    void Sincroniza(sqlite3* handle, const data::ParameterList& host);
};

/// The shared instance, from load to LibExit.
extern TDataModule_Library* DataModule_Library;

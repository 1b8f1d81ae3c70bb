#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <memory>
#include <vector>

#include "pluginlibrary.h"

class QAction;
class QMenu;

namespace oracle {
class Connection;
}

/// The back office's main window: its menu opens the plug-in's screen and switches language.
class HostWindow final : public QMainWindow {
    Q_OBJECT
public:
    struct Session {
        QString suiteDir;
        QString user;
        QString password;
        int language = 1;
        bool passHandle = true;
    };

    HostWindow(Session session, std::unique_ptr<oracle::Connection> connection,
               std::unique_ptr<PluginLibrary> plugin);
    ~HostWindow() override;

    /// Hands the plug-in the connection, the parameters and the language (DBSync).
    void synchronize();
    void openScreen(bool modal);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyTexts();
    void exitPlugin();
    void setLanguage(int language);
    void report(const std::exception& error);

    Session session_;
    std::unique_ptr<oracle::Connection> connection_;
    std::unique_ptr<PluginLibrary> plugin_;
    QMenu* cadastros_ = nullptr;
    QAction* modal_ = nullptr;
    QAction* modeless_ = nullptr;
    QAction* sair_ = nullptr;
    QMenu* idioma_ = nullptr;
};

/// The host's own texts in language 1 Portuguese (as written), 2 Spanish or 3 English.
void installHostLanguage(int language);

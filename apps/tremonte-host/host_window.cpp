#include "host_window.h"

#include <QActionGroup>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "platform/oracle/connection.h"

HostWindow::HostWindow(Session session, std::unique_ptr<oracle::Connection> connection,
                       std::unique_ptr<PluginLibrary> plugin)
    : session_(std::move(session)), connection_(std::move(connection)), plugin_(std::move(plugin)) {
    setObjectName(QStringLiteral("HostWindow"));
    setWindowTitle(QStringLiteral("Tremonte Retaguarda"));
    resize(720, 420);

    QMenu* cadastros = menuBar()->addMenu(QStringLiteral("&Cadastros"));
    QAction* modal = cadastros->addAction(QStringLiteral("Formas de Pagamento PDV"));
    modal->setObjectName(QStringLiteral("OpenModal"));
    connect(modal, &QAction::triggered, this, [this] { openScreen(true); });
    QAction* modeless = cadastros->addAction(QStringLiteral("Formas de Pagamento PDV (não modal)"));
    modeless->setObjectName(QStringLiteral("OpenModeless"));
    connect(modeless, &QAction::triggered, this, [this] { openScreen(false); });
    cadastros->addSeparator();
    cadastros->addAction(QStringLiteral("Sai&r"), this, &QWidget::close);

    QMenu* idioma = menuBar()->addMenu(QStringLiteral("&Idioma"));
    auto* languages = new QActionGroup(this);
    const char* names[] = {"Português", "Español", "English"};
    for (int number = 1; number <= 3; ++number) {
        QAction* action = idioma->addAction(QString::fromUtf8(names[number - 1]));
        action->setCheckable(true);
        action->setChecked(number == session_.language);
        action->setObjectName(QStringLiteral("Language%1").arg(number));
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, number] { setLanguage(number); });
    }
    statusBar()->showMessage(QStringLiteral("%1 — %2").arg(session_.suiteDir, session_.user));
}

HostWindow::~HostWindow() {
    try {
        plugin_->libExit();
    } catch (const std::exception& error) {
        qWarning("LibExit: %s", error.what());
    }
    plugin_.reset();  // unloads the plug-in before the connection it may still hold goes
    connection_.reset();
}

void HostWindow::synchronize() {
    plugin_->dbSync(session_.passHandle ? connection_->handle() : nullptr,
                    {session_.suiteDir, session_.user, session_.password, session_.language});
}

void HostWindow::openScreen(bool modal) {
    try {
        plugin_->openScreen(modal);
    } catch (const std::exception& error) {
        report(error);
    }
}

void HostWindow::setLanguage(int language) {
    session_.language = language;
    try {
        synchronize();
    } catch (const std::exception& error) {
        report(error);
    }
}

void HostWindow::report(const std::exception& error) {
    QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
}

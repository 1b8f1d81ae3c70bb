/*
 * Builds the back office main window, which owns a session, an open connection and a loaded
 * plug-in. The Cadastros menu opens the plug-in's screen modally or not. The Idioma menu calls
 * setLanguage, which stores the number, reinstalls the host's translator and resends the session
 * to the plug-in through synchronize. The translator swap makes Qt deliver LanguageChange, which
 * changeEvent turns into applyTexts. Closing the window runs libExit and quits the application.
 * Destruction runs it again, then unloads the plug-in before dropping the connection.
 */
#include "host_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTranslator>

#include "platform/oracle/connection.h"

HostWindow::HostWindow(Session session, std::unique_ptr<oracle::Connection> connection,
                       std::unique_ptr<PluginLibrary> plugin)
    : session_(std::move(session)), connection_(std::move(connection)), plugin_(std::move(plugin)) {
    setObjectName(QStringLiteral("HostWindow"));
    resize(720, 420);

    // Menus and actions start with empty texts; applyTexts fills them, so a language change can
    // retitle them in place.
    cadastros_ = menuBar()->addMenu(QString());
    modal_ = cadastros_->addAction(QString());
    modal_->setObjectName(QStringLiteral("OpenModal"));
    connect(modal_, &QAction::triggered, this, [this] { openScreen(true); });
    modeless_ = cadastros_->addAction(QString());
    modeless_->setObjectName(QStringLiteral("OpenModeless"));
    connect(modeless_, &QAction::triggered, this, [this] { openScreen(false); });
    cadastros_->addSeparator();
    sair_ = cadastros_->addAction(QString(), this, &QWidget::close);

    // Each language under its own name, whatever the language chosen.
    idioma_ = menuBar()->addMenu(QString());
    // The group makes the three checkable actions exclusive, so choosing one unchecks the others.
    auto* languages = new QActionGroup(this);
    const char* names[] = {"Português", "Español", "English"};
    // number runs 1 to 3, the session's language numbers, so the checked entry is
    // session_.language and object names run Language1 to Language3.
    for (int number = 1; number <= 3; ++number) {
        QAction* action = idioma_->addAction(QString::fromUtf8(names[number - 1]));
        action->setCheckable(true);
        action->setChecked(number == session_.language);
        action->setObjectName(QStringLiteral("Language%1").arg(number));
        languages->addAction(action);
        connect(action, &QAction::triggered, this, [this, number] { setLanguage(number); });
    }
    statusBar()->showMessage(QStringLiteral("%1 — %2").arg(session_.suiteDir, session_.user));
    // Needed once here because the texts above were left empty; later calls come from changeEvent.
    applyTexts();
}

HostWindow::~HostWindow() {
    // libExit runs here even if closeEvent already ran it; exitPlugin only logs, so nothing
    // escapes the destructor.
    exitPlugin();
    plugin_.reset();  // unloads the plug-in before the connection it may still hold goes
    connection_.reset();
}

void HostWindow::applyTexts() {
    setWindowTitle(tr("Tremonte Retaguarda"));
    cadastros_->setTitle(tr("&Cadastros"));
    modal_->setText(tr("Formas de Pagamento PDV"));
    modeless_->setText(tr("Formas de Pagamento PDV (não modal)"));
    sair_->setText(tr("Sai&r"));
    idioma_->setTitle(tr("&Idioma"));
}

void HostWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        applyTexts();
    }
}

// The plug-in's screens go with the back office: LibExit closes them, and the process ends even
// when one of them was the last window showing.
void HostWindow::closeEvent(QCloseEvent* event) {
    // The base handler runs first; then the plug-in's screens close and quit makes main's exec
    // return.
    QMainWindow::closeEvent(event);
    exitPlugin();
    QCoreApplication::quit();
}

void HostWindow::exitPlugin() {
    try {
        // A failure only logs a warning, so closing or destroying the window goes on regardless.
        plugin_->libExit();
    } catch (const std::exception& error) {
        qWarning("LibExit: %s", error.what());
    }
}

void HostWindow::synchronize() {
    // With passHandle set the plug-in receives the host's connection handle; otherwise nullptr,
    // and it logs in by itself from the parameters passed alongside.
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
    // Set before synchronize, so the plug-in receives the new language number.
    session_.language = language;
    installHostLanguage(language);
    // A plug-in error is shown in a box; the host's texts have already switched.
    try {
        synchronize();
    } catch (const std::exception& error) {
        report(error);
    }
}

void HostWindow::report(const std::exception& error) {
    // windowTitle is the translated title, so the box follows the current language.
    QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
}

void installHostLanguage(int language) {
    // The host's own texts; the plug-in brings its own and Qt's.
    static QTranslator* installed = nullptr;
    if (installed != nullptr) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // Language 1 installs nothing, leaving the Portuguese texts as written. 2 loads Spanish and 3
    // English from the resources. A file that fails to load is logged and dropped, so the texts
    // stay Portuguese.
    if (language == 2 || language == 3) {
        auto* next = new QTranslator(QCoreApplication::instance());
        const QString file = language == 2 ? QStringLiteral(":/i18n/tremonte-host_es.qm")
                                           : QStringLiteral(":/i18n/tremonte-host_en.qm");
        if (next->load(file)) {
            QCoreApplication::installTranslator(next);
            installed = next;
        } else {
            qWarning("translation %s not found", qPrintable(file));
            delete next;
        }
    }
}

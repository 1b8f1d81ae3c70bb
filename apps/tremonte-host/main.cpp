// tremonte-host --suite DIR [--user U] [--password P | --password-file FILE] [--modal|--modeless]
//               [--language 1|2|3] [--no-handle]
// A password not given comes from FORMASPDV_PASSWORD, else is asked for in a dialog.
#include <QApplication>
#include <QCommandLineParser>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "host_window.h"
#include "platform/oracle/connection.h"
#include "suite/password_input.h"
#include "suite/suite.h"

namespace {

// Shows a text dialog prefilled with value and writes the entered text back. It returns false when
// the user cancels; secret masks the input.
bool ask(QString& value, const QString& label, bool secret) {
    bool ok = false;
    value = QInputDialog::getText(nullptr, HostWindow::tr("Tremonte Retaguarda"), label,
                                  secret ? QLineEdit::Password : QLineEdit::Normal, value, &ok);
    return ok;
}

// An option not given becomes nullopt, so givenPassword can tell it apart from an empty value.
std::optional<std::string> optionValue(const QCommandLineParser& parser,
                                       const QCommandLineOption& option) {
    if (!parser.isSet(option)) {
        return std::nullopt;
    }
    return parser.value(option).toStdString();
}

// Qt's previous message handler, saved by main so exitOnFatal forwards every message to it first.
QtMessageHandler qtOwnHandler = nullptr;

// Qt ends the process with abort() when it cannot open the display: an X server not up yet, or
// one that refuses this client. That is a failed start like any other: its message, exit 1.
void exitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    qtOwnHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tremonte-host: cannot open the display \"%s\"\n",
                     qgetenv("DISPLAY").constData());
        // _Exit ends the process before control returns to Qt's abort, skipping destructors and
        // atexit handlers.
        std::_Exit(1);
    }
}

// Prints the message to stderr and returns 1 as the exit code. Only with a QApplication and a
// platform other than offscreen is it also shown in a dialog.
int fail(const QString& message) {
    std::fprintf(stderr, "tremonte-host: %s\n", message.toLocal8Bit().constData());
    // Before QApplication exists, or on the offscreen platform where nothing is shown, stderr
    // alone carries the message.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
        qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen")) {
        QMessageBox::critical(nullptr, HostWindow::tr("Tremonte Retaguarda"), message);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The handler covers only QApplication's construction, where the display is opened; after it,
    // Qt's own handling is back.
    qtOwnHandler = qInstallMessageHandler(exitOnFatal);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtOwnHandler);
    QApplication::setApplicationName(QStringLiteral("tremonte-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("The back office host of the payment-method plug-in."));
    parser.addHelpOption();
    const QCommandLineOption suiteOption(QStringLiteral("suite"),
                                         QStringLiteral("Suite directory."), QStringLiteral("DIR"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("User name."),
                                        QStringLiteral("U"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Password."),
                                            QStringLiteral("P"));
    const QCommandLineOption passwordFileOption(
        QStringLiteral("password-file"), QStringLiteral("File whose first line is the password."),
        QStringLiteral("FILE"));
    const QCommandLineOption modalOption(QStringLiteral("modal"),
                                         QStringLiteral("Open the screen modally at start."));
    const QCommandLineOption modelessOption(QStringLiteral("modeless"),
                                            QStringLiteral("Open the screen modelessly at start."));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                            QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption noHandleOption(QStringLiteral("no-handle"),
                                            QStringLiteral("Let the plug-in log in by itself."));
    parser.addOptions({suiteOption, userOption, passwordOption, passwordFileOption, modalOption,
                       modelessOption, languageOption, noHandleOption});
    // process prints help, or an error for an unknown option, and ends the program itself.
    parser.process(app);
    if (!parser.isSet(suiteOption)) {
        std::fprintf(stderr, "tremonte-host: --suite DIR is required\n");
        // Usage errors exit with 2; failures to start exit with 1.
        return 2;
    }
    bool numeric = false;
    // The option defaults to 1, so it always has a value; numeric is false for text that is not a
    // number.
    const int language = parser.value(languageOption).toInt(&numeric);
    if (!numeric || language < 1 || language > 3) {
        std::fprintf(stderr, "tremonte-host: --language takes 1, 2 or 3\n");
        return 2;
    }

    std::optional<std::string> password;
    try {
        // An exception from givenPassword ends the start through fail; a nullopt result leaves the
        // password to the dialog below.
        password = suite::givenPassword(optionValue(parser, passwordOption),
                                        optionValue(parser, passwordFileOption));
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    // Installed before any dialog, so the user and password prompts already follow --language.
    installHostLanguage(language);
    HostWindow::Session session{parser.value(suiteOption), parser.value(userOption),
                                QString::fromStdString(password.value_or(std::string())), language,
                                !parser.isSet(noHandleOption)};
    if (session.user.isEmpty()) {
        // A missing or empty --user prefills the dialog with the administrator's name; cancelling
        // exits with 1.
        session.user = QString::fromLatin1(suite::kAdministrator);
        if (!ask(session.user, HostWindow::tr("Usuário:"), false)) {
            return 1;
        }
    }
    // The dialog appears only when givenPassword returned nothing; an empty password that was
    // given is kept as is.
    if (!password &&
        !ask(session.password, HostWindow::tr("Senha de %1:").arg(session.user), true)) {
        return 1;
    }

    std::unique_ptr<HostWindow> window;
    try {
        // The connection, the plug-in, the window and the first synchronize share one try block.
        // Any of them failing goes through fail and exits 1 before the window shows.
        auto connection = suite::open(session.suiteDir.toStdString(), session.user.toStdString(),
                                      session.password.toStdString());
        auto plugin = std::make_unique<PluginLibrary>(PluginLibrary::installedPath());
        window = std::make_unique<HostWindow>(session, std::move(connection), std::move(plugin));
        window->synchronize();
    } catch (const std::exception& error) {
        return fail(QString::fromUtf8(error.what()));
    }
    window->show();
    if (parser.isSet(modalOption) || parser.isSet(modelessOption)) {
        const bool modal = parser.isSet(modalOption);
        // The timer fires once exec runs the event loop, so the screen opens over a shown window.
        // window is captured by reference and outlives exec. --modal wins when both flags are set.
        QTimer::singleShot(0, window.get(), [&window, modal] { window->openScreen(modal); });
    }
    const int code = app.exec();
    // The window, and with it the plug-in and connection, is destroyed while QApplication still
    // exists.
    window.reset();
    return code;
}

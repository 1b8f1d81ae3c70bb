#include "error_pictures.h"

#include <sqlite3.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

#include "common/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/report/painting.h"
#include "suite_session.h"

namespace {

constexpr int kSettleMs = 400;
constexpr int kPollMs = 100;

bool save(QWidget* window, const QDir& out, const char* file) {
    const bool saved =
        window != nullptr && window->grab().save(out.filePath(QString::fromLatin1(file)));
    std::fprintf(stderr, "screenshots: %s %s\n", file, saved ? "saved" : "NOT saved");
    return saved;
}

void click(QWidget* window, const char* name) {
    if (auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
        button->click();
    }
}

// Typed key by key, as a user does: the data-aware edit takes only what is typed.
void type(QWidget* window, const char* name, const QString& text) {
    if (auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name))) {
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }
}

/// Calls `then` once the modal window of that name is up and has painted.
void whenModal(const char* name, std::function<void(QWidget*)> then) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->objectName() == QLatin1String(name)) {
        QTimer::singleShot(kSettleMs, [modal, then] { then(modal); });
        return;
    }
    QTimer::singleShot(kPollMs, [name, then] { whenModal(name, then); });
}

/// The printed list as the report window prints it, from a session of our own on the suite.
void writeReport(const QString& suite, const QString& password, const QString& pdf) {
    try {
        const SuiteSession session(suite, password);
        TF_ProcessarContabilizacaoInconsistencia window;
        report::writePdf(window.paginas(), pdf);
        std::fprintf(stderr, "screenshots: %s written\n", qPrintable(pdf));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots: the printed list: %s\n", error.what());
    }
}

}  // namespace

void takeErrorPictures(QWidget* detail, const QString& suite, const QString& password,
                       const QDir& out, const QString& pdf, std::function<void(int)> done) {
    auto saved = std::make_shared<int>(0);
    // Another session writing to the payment methods: the save waits, then fails as busy.
    sqlite3* other = nullptr;
    sqlite3_open((suite + QStringLiteral("/NORVA_PDV.db")).toUtf8().constData(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);

    whenModal("F_Erro", [=](QWidget* dialog) {
        *saved += save(dialog, out, "erro.png");
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        click(dialog, "SpeedButton1");
        whenModal("F_ProcessarContabilizacaoInconsistencia", [=](QWidget* list) {
            *saved += save(list, out, "inconsistencias.png");
            writeReport(suite, password, pdf);
            click(list, "B_Sair");
            // Closing the detail screen asks whether to keep the refused change: no.
            QTimer::singleShot(kSettleMs, [=] {
                whenModal("ConfirmBox", [](QWidget* box) {
                    if (auto* message = qobject_cast<QMessageBox*>(box)) {
                        message->button(QMessageBox::No)->click();
                    }
                });
                click(detail, "B_Sair");
                done(*saved);
            });
        });
        QTimer::singleShot(kSettleMs, [=] {
            type(detail, "dbedtHistoricoBanc", QStringLiteral("905"));
            click(detail, "B_Grava");
        });
    });
    type(detail, "dbedtDescricao", QStringLiteral("Boleto Registrado"));
    click(detail, "B_Grava");
}

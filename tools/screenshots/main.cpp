// screenshots --suite DIR [--password P | --password-file FILE] --out DIR [--pdf FILE]
//             [--listing FILE]
// A password not given comes from FORMASPDV_PASSWORD.
// Opens the payment-method screen of the built plug-in on the suite, alters the method of code
// 8 and, on its detail screen, opens the write-off type lookup, then makes two saves fail (the
// error dialog, the accounting inconsistencies); saves each window as a PNG and the printed list
// of inconsistencies as a PDF file; first writes the listing of a sample list screen as a PDF.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "error_pictures.h"
#include "listing_picture.h"
#include "pluginlibrary.h"
#include "suite/password_input.h"
#include "suite/suite.h"

namespace {

constexpr int kSettleMs = 400;  // lets a window lay out and paint before it is taken

QWidget* topLevel(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

bool save(QWidget* window, const QDir& out, const char* file) {
    if (window == nullptr) {
        std::fprintf(stderr, "screenshots: no window for %s\n", file);
        return false;
    }
    const bool saved = window->grab().save(out.filePath(QString::fromLatin1(file)));
    std::fprintf(stderr, "screenshots: %s %s\n", file, saved ? "saved" : "NOT saved");
    return saved;
}

void selectCode(QTableView* grid, const QString& code) {
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        if (grid->model()->index(row, 0).data().toString() == code) {
            grid->setCurrentIndex(grid->model()->index(row, 0));
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QString suite;
    std::optional<std::string> passwordOption;
    std::optional<std::string> passwordFile;
    QString out = QStringLiteral(".");
    QString pdf = QStringLiteral("inconsistencias.pdf");
    QString listing = QStringLiteral("listagem.pdf");
    const QStringList args = QApplication::arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--suite")) {
            suite = args[i + 1];
        } else if (args[i] == QLatin1String("--password")) {
            passwordOption = args[i + 1].toStdString();
        } else if (args[i] == QLatin1String("--password-file")) {
            passwordFile = args[i + 1].toStdString();
        } else if (args[i] == QLatin1String("--out")) {
            out = args[i + 1];
        } else if (args[i] == QLatin1String("--pdf")) {
            pdf = args[i + 1];
        } else if (args[i] == QLatin1String("--listing")) {
            listing = args[i + 1];
        }
    }
    std::optional<std::string> given;
    try {
        given = suite::givenPassword(passwordOption, passwordFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots: %s\n", error.what());
        return 2;
    }
    if (suite.isEmpty() || !given) {
        std::fprintf(stderr,
                     "usage: screenshots --suite DIR [--password P | --password-file FILE]"
                     " [--out DIR] [--pdf FILE] [--listing FILE]\n");
        return 2;
    }
    const QString password = QString::fromStdString(*given);
    QDir().mkpath(out);
    const QDir outDir(out);

    const bool listed = writeListing(suite, password, listing);

    std::unique_ptr<PluginLibrary> plugin;
    try {
        plugin = std::make_unique<PluginLibrary>(PluginLibrary::installedPath());
        plugin->dbSync(nullptr, {suite, QString::fromLatin1(suite::kAdministrator), password});
        plugin->openScreen(false);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots: %s\n", error.what());
        return 1;
    }

    int saved = 0;
    QWidget* list = topLevel("F_FormaPagamentoPDV");
    auto* grid = list ? list->findChild<QTableView*>(QStringLiteral("cxGrdFormaPgto")) : nullptr;
    if (grid == nullptr) {
        std::fprintf(stderr, "screenshots: the list screen did not open\n");
        return 1;
    }
    selectCode(grid, QStringLiteral("8"));
    QTimer::singleShot(kSettleMs, [&] {
        saved += save(list, outDir, "lista.png");
        // The detail screen runs modally; the lookup runs modally over it.
        QTimer::singleShot(kSettleMs, [&] {
            QWidget* detail = QApplication::activeModalWidget();
            saved += save(detail, outDir, "detalhe.png");
            QTimer::singleShot(kSettleMs, [&] {
                QWidget* lookup = QApplication::activeModalWidget();
                if (auto* word = lookup->findChild<QLineEdit*>(QStringLiteral("Word_Search"))) {
                    word->setText(QStringLiteral("b"));
                }
                saved += save(lookup, outDir, "pesquisa.png");
                static_cast<QDialog*>(lookup)->reject();
                QTimer::singleShot(kSettleMs, [&] {
                    // The detail screen is the modal window again.
                    takeErrorPictures(QApplication::activeModalWidget(), suite, password, outDir,
                                      pdf, [&](int pictures) {
                                          saved += pictures;
                                          QApplication::quit();
                                      });
                });
            });
            if (auto* button =
                    detail ? detail->findChild<QAbstractButton*>(QStringLiteral("btnTipoBaixa"))
                           : nullptr) {
                button->click();
            }
        });
        if (auto* alter = list->findChild<QAction*>(QStringLiteral("Altera1"))) {
            alter->trigger();
        }
    });
    QApplication::exec();
    plugin.reset();
    return saved == 5 && listed ? 0 : 1;
}

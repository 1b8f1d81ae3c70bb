#include "lifecycle.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "U_Datamodule_Library.h"
#include "boleto/U_MapeamentoDadosPlugBoleto.h"
#include "common/U_Erro.h"
#include "common/shared_data_routines.h"
#include "common/texts.h"
#include "dialogs/C_PesquisaGlobal.h"
#include "dialogs/C_PesquisaGlobal2.h"
#include "dialogs/C_PesquisaGlobal5.h"
#include "framework/C_EntryGrid5.h"
#include "guard/U_ISDM_LogsIntegracaoPDVOffline.h"
#include "pdv/U_FormaPagamentoPDV.h"
#include "platform/data/database.h"
#include "platform/data/parameterlist.h"
#include "platform/ui/exception_guard.h"
#include "platform/ui/messages.h"
#include "qt_module_pinning.h"

namespace plugin {
namespace {

// The library's application object: the QApplication it runs on, and what it owns.
struct Application {
    QApplication* ownApplication = nullptr;  // created by us when the host had none
    QPointer<QWidget> window;                // hidden top-level window of the library
    std::vector<QPointer<QObject>> owned;    // freed at unload if still alive
};

// Made at load and freed at unload, so nothing of ours outlives the library's code.
Application* theApplication = nullptr;

Application& application() {
    if (theApplication == nullptr) {
        theApplication = new Application();
    }
    return *theApplication;
}

template <class T>
T* own(T* object) {
    application().owned.emplace_back(object);
    return object;
}

// A list screen that is showing, and the record it was on.
struct ShownScreen {
    QPointer<TF_EntryGrid5> screen;
    QVariant record;
};

std::vector<ShownScreen> shownScreens() {
    std::vector<ShownScreen> shown;
    for (const QPointer<QObject>& object : application().owned) {
        auto* screen = qobject_cast<TF_EntryGrid5*>(object.data());
        if (screen != nullptr && screen->isVisible()) {
            shown.push_back({screen, screen->ChaveAtual()});
        }
    }
    return shown;
}

template <class T>
void freeShared(T*& reference) {
    T* object = reference;
    reference = nullptr;
    delete object;
}

}  // namespace

void load() {
    // The units' own start-up first: the web-service interface the guard calls, the boleto
    // field lists.
    RegistraIsDM();
    boleto::CriaMapeamentos();
    Application& app = application();
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "formaspdv";
        static char* argv[] = {name, nullptr};
        app.ownApplication = new QApplication(argc, argv);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw std::runtime_error("the host's application object cannot show windows");
    }
    keepQtModulesLoaded();
    F_PesquisaGlobal = own(new TF_PesquisaGlobal());
    F_PesquisaGlobal2 = own(new TF_PesquisaGlobal2());
    F_PesquisaGlobal5 = own(new TF_PesquisaGlobal5());
    F_Erro = own(new TF_Erro());
    DataModule_Library = own(new TDataModule_Library());
}

void unload() {
    boleto::LiberaMapeamentos();
    std::unique_ptr<Application> app(std::exchange(theApplication, nullptr));
    // When the process is ending and Qt is gone, its objects went with it.
    if (app == nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    ui::setExceptionHook({});
    for (auto it = app->owned.rbegin(); it != app->owned.rend(); ++it) {
        delete it->data();
    }
    delete app->window.data();
    // Windows released for later (the detail screen) must go while their code is still loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete app->ownApplication;
}

void dbSync(sqlite3* handle, const char* const* params) {
    if (DataModule_Library == nullptr) {
        throw std::runtime_error("DBSync after LibExit");
    }
    Application& app = application();
    if (!app.window) {
        app.window = new QWidget();
        app.window->setObjectName(QStringLiteral("Application"));
    }
    ui::setExceptionHook([](QObject* sender, const std::exception& error) {
        if (F_Erro != nullptr) {
            F_Erro->Translate(sender, error);
        } else {
            ui::showExceptionBox(sender, error);
        }
    });
    QStringList lines;
    for (const char* const* p = params; p != nullptr && *p != nullptr; ++p) {
        lines << QString::fromUtf8(*p);
    }
    // Binding closes every dataset; the screens in use read theirs again on the new connection.
    const std::vector<ShownScreen> shown = shownScreens();
    DataModule_Library->Sincroniza(handle, data::ParameterList(lines));
    for (const ShownScreen& entry : shown) {
        if (entry.screen) {
            entry.screen->ReabreDados(entry.record);
        }
    }
}

bool clocksDisagree(const QDateTime& server, const QDateTime& local) {
    constexpr qint64 kThreeHours = qint64{3} * 60 * 60;
    QDateTime localSecond = local;
    localSecond.setTime(QTime(local.time().hour(), local.time().minute(), local.time().second()));
    const qint64 difference = server.secsTo(localSecond);
    return difference > kThreeHours || difference < -kThreeHours;
}

void openScreen(bool modal) {
    auto* screen = own(new TF_FormaPagamentoPDV());
    F_FormaPagamentoPDV = screen;
    const QDateTime server = DataHoraServidor();
    const QDateTime local = QDateTime::currentDateTime();
    if (!modal) {
        screen->show();
        return;
    }
    QPointer<TF_FormaPagamentoPDV> alive(screen);
    if (clocksDisagree(server, local)) {
        ui::showWarning(nullptr, texts::traduz(texts::kRelogioServidorDiferente));
    } else {
        screen->exec();
    }
    delete alive.data();
}

void libExit() {
    // Screens still open close as the user closes them, before what they use goes.
    if (theApplication != nullptr) {
        for (const QPointer<QObject>& object : theApplication->owned) {
            auto* window = qobject_cast<QWidget*>(object.data());
            if (window != nullptr && window->isVisible()) {
                window->close();
            }
        }
    }
    freeShared(F_PesquisaGlobal);
    freeShared(F_PesquisaGlobal2);
    freeShared(F_PesquisaGlobal5);
    freeShared(F_Erro);
    freeShared(DataModule_Library);
    // Nothing may point at the freed error dialog while a window of ours can still fail.
    ui::setExceptionHook({});
}

}  // namespace plugin

// The plug-in as a host uses it: the built library loaded with dlopen, the exports called in
// their order, failures read through FormasPdvLastError.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <string>
#include <utility>

#include "formaspdv.h"
#include "support/modal_answerer.h"
#include "support/suite_fixture.h"

namespace {

struct Exports {
    void* library = nullptr;
    decltype(&::DBSync) dbSync = nullptr;
    decltype(&::ex_F_FormaPagamentoPDV) open = nullptr;
    decltype(&::LibExit) exit = nullptr;
    decltype(&::FormasPdvLastError) lastError = nullptr;
};

int topLevel(const char* name) {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        count += w->objectName() == QLatin1String(name) ? 1 : 0;
    }
    return count;
}

class Abi : public ::testing::Test {
protected:
    void SetUp() override {
        x_.library = dlopen(FORMASPDV_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(x_.library, nullptr) << dlerror();
        x_.dbSync = reinterpret_cast<decltype(x_.dbSync)>(dlsym(x_.library, "DBSync"));
        x_.open = reinterpret_cast<decltype(x_.open)>(dlsym(x_.library, "ex_F_FormaPagamentoPDV"));
        x_.exit = reinterpret_cast<decltype(x_.exit)>(dlsym(x_.library, "LibExit"));
        x_.lastError =
            reinterpret_cast<decltype(x_.lastError)>(dlsym(x_.library, "FormasPdvLastError"));
        ASSERT_TRUE(x_.dbSync && x_.open && x_.exit && x_.lastError);
        host_ = suite_.connect();
        server_ = "SERVER NAME=" + suite_.dir().string();
        password_ = std::string("PASSWORD=") + testsupport::kAdminPassword;
    }
    void TearDown() override {
        if (x_.library != nullptr) {
            dlclose(x_.library);
        }
    }
    std::string error() const {
        const char* message = x_.lastError();
        return message ? message : "";
    }

    Exports x_;
    testsupport::TempSuite suite_{testsupport::TempSuite::Content::Demo};
    std::unique_ptr<oracle::Connection> host_;
    std::string server_;
    std::string password_;
};

TEST_F(Abi, TheExportsInTheirOrderWithAHandle) {
    EXPECT_EQ(topLevel("F_PesquisaGlobal5"), 1);  // created at load
    const char* params[] = {server_.c_str(), "USER NAME=NORVA$ADMIN", password_.c_str(),
                            "LANGUAGE=1", nullptr};
    x_.dbSync(0, host_->handle(), params);
    EXPECT_EQ(error(), "");
    x_.open(0, 0);
    EXPECT_EQ(error(), "");
    x_.open(0, 0);
    EXPECT_EQ(topLevel("F_FormaPagamentoPDV"), 2);

    uitest::ModalAnswerer answerer;
    answerer.handle([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    x_.open(0, 2);  // any non-zero byte is modal: returns only once the screen is closed
    EXPECT_EQ(answerer.pending(), 0);
    EXPECT_EQ(topLevel("F_FormaPagamentoPDV"), 2);  // the modal one is gone

    x_.exit();
    EXPECT_EQ(error(), "");
    EXPECT_EQ(topLevel("F_PesquisaGlobal5"), 0);
    x_.exit();  // a second LibExit does nothing
    EXPECT_EQ(error(), "");
    dlclose(x_.library);  // unloading frees the modeless screens
    x_.library = nullptr;
    EXPECT_EQ(topLevel("F_FormaPagamentoPDV"), 0);
    EXPECT_EQ(testsupport::queryValue(*host_, "SELECT 1 FROM DUAL"),
              "1");  // host's connection lives
}

TEST_F(Abi, WithoutAHandleALoginFailureIsReportedToTheHost) {
    const char* wrong[] = {server_.c_str(), "USER NAME=NORVA$ADMIN", "PASSWORD=nao-e-esta",
                           nullptr};
    x_.dbSync(0, nullptr, wrong);
    EXPECT_EQ(error(), "");
    x_.open(0, 1);
    EXPECT_NE(error().find("ORA-01017"), std::string::npos) << error();
    EXPECT_EQ(error().find("nao-e-esta"), std::string::npos);

    const char* right[] = {server_.c_str(), "USER NAME=NORVA$ADMIN", password_.c_str(), nullptr};
    x_.dbSync(0, nullptr, right);
    x_.open(0, 0);
    EXPECT_EQ(error(), "");
    x_.exit();
}

// The network module came in with the library and hooked into the host's application object,
// which outlives the library: it must stay loaded, or ending the host calls unmapped code.
TEST_F(Abi, TheQtModuleItBroughtInOutlivesTheUnload) {
    dlclose(std::exchange(x_.library, nullptr));
    void* network = dlopen("libQt6Network.so.6", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_NE(network, nullptr);
    if (network != nullptr) {
        dlclose(network);
    }
}

TEST_F(Abi, NullParametersAreAnEmptyList) {
    x_.dbSync(0, host_->handle(), nullptr);
    EXPECT_EQ(error(), "");
    x_.exit();
}

}  // namespace

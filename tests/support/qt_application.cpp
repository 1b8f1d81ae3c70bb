/*
 * Registers a gtest environment that makes the program's QApplication in SetUp and destroys it in
 * TearDown, so every test runs with one application object.
 */
#include "qt_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace testsupport {
namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        // Static because QApplication keeps references to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "formaspdv_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

}  // namespace

bool registerQtApplication() {
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return true;
}

}  // namespace testsupport

// One QApplication for every test of a program that needs Qt widgets, made before its first test
// and removed after its last. Built into those programs (formaspdv_test(... QT_APPLICATION)), not
// into the support library, so its static registration is always linked.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "formaspdv_tests";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

[[maybe_unused]] const bool kQt = [] {
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);
    return true;
}();

}  // namespace

// One QApplication for every test of this program.
#include "support/qt_application.h"

namespace {
[[maybe_unused]] const bool kQt = testsupport::registerQtApplication();
}

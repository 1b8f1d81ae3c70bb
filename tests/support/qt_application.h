#pragma once

namespace testsupport {

/// Registers the global test environment that makes the one QApplication of a test program
/// before its first test and removes it after the last. Call it once per program, from a
/// static initializer: `const bool kQt = testsupport::registerQtApplication();`.
bool registerQtApplication();

}  // namespace testsupport

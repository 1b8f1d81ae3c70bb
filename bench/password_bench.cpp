#include "figures.h"
#include "suite/password.h"

namespace bench {

// What one login spends on the password: deriving the hash a stored one is checked against.
void passwordBench() {
    if (!selected("password.hash")) {
        return;
    }
    report("password.hash",
           nanosecondsPerCall([] { (void)suite::hashPassword("senha-do-benchmark"); }, 5) / 1e6,
           "ms");
}

}  // namespace bench

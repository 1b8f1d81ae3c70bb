#pragma once

namespace framework {

/// The user's rights in the program, each true when the right is denied.
struct Direitos {
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
};

/// Reads the rights of the session's user on "Data_Base"; a right the database leaves NULL is
/// granted. Throws when the query fails.
Direitos LeDireitos();

}  // namespace framework

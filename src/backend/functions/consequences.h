#pragma once

#include "backend/tree/path.h"
#include "backend/tree/value.h"

namespace backend {

class Database;

// Makes an allowed write together with what follows from it, such as the mails for a gift. Call it
// inside a transaction, which is what makes each consequence happen exactly once. `writer` is empty
// for the operator.
void SetWithConsequences(Database& database, const std::string& writer, const Path& path,
                         const Json& stored);

}  // namespace backend

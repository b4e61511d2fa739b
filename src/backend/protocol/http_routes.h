#pragma once

#include "backend/http.h"

namespace backend {

class Accounts;
class Database;

// Answers the club list and the pages behind the mailed links. Never throws.
HttpResponse Route(Database& database, Accounts& accounts, const HttpRequest& request);

}  // namespace backend

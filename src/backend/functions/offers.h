#pragma once

namespace backend {

class Database;

// Moves the start times of the daily and weekly offers on, by whole periods, once they have run
// out.
void RenewOffers(Database& database);

}  // namespace backend

#pragma once

#include <vector>

#include "backend/options.h"

// The work that builds the trees which all players share. Each job runs in one transaction, so one
// that fails changes nothing.
namespace jobs {

// Ranks all players and clubs, worldwide and by country, and publishes the best of each ranking.
void LoadLeaderboards(backend::Backend& backend);

// Replaces all club fights by new ones between clubs of neighbouring ratings.
void PairClubs(backend::Backend& backend);

// Both, with their names and intervals.
std::vector<backend::Job> All();

}  // namespace jobs

/*
 * Ties together the parts of the database that share one connection, and passes calls on to them.
 * Listeners and synced copies both consult the write queue, so it is built before them and
 * destroyed after them.
 */
#include "services/database/database_client.h"

#include "services/connection/connection.h"
#include "services/database/listeners.h"
#include "services/database/synced_copies.h"
#include "services/database/write_queue.h"

namespace services {

DatabaseClient::DatabaseClient(Connection& connection)
    : connection(connection),
      writes(std::make_unique<WriteQueue>(connection)),
      listeners(std::make_unique<Listeners>(connection, *writes)),
      copies(std::make_unique<SyncedCopies>(connection, *writes)) {}

DatabaseClient::~DatabaseClient() = default;

void DatabaseClient::GoOffline() {
    connection.SetPaused(true);
}

void DatabaseClient::GoOnline() {
    connection.SetPaused(false);
}

const std::string& DatabaseClient::ClientName() const {
    return connection.ClientName();
}

bool DatabaseClient::HasPendingWrites() const {
    return !writes->IsEmpty();
}

engine::Task<> DatabaseClient::WaitForPendingWrites() {
    return writes->WhenAnswered();
}

void DatabaseClient::EndFrame() {
    // Ended listeners leave the map here and not in Listener::Remove(), which may run inside a
    // handler while the map is being walked.
    listeners->DropEnded();
    copies->RefreshDue();
}

}  // namespace services

#include "backend/storage/commits_apart.h"

#include "backend/error.h"

namespace backend {
namespace {

constexpr auto CAUTION_AFTER_FAILURE = std::chrono::minutes(1);

bool IsEmpty(const CommitsApart::Transaction& transaction) {
    const Changes* changes = transaction.changes.get();
    return !transaction.expiredBefore &&
           (!changes || (changes->cleared.empty() && changes->parents.empty() &&
                         changes->leaves.empty() && changes->records.empty()));
}

}  // namespace

void CommitsApart::Rollback() noexcept {
    pending = {};
    isOpen = false;
}

void CommitsApart::Commit(std::span<const std::string> changed, bool wait) {
    Settle();
    Transaction transaction = std::exchange(pending, {});
    isOpen = false;
    if (!IsEmpty(transaction)) {
        transaction.changed.assign(changed.begin(), changed.end());
        if (transaction.changes) {
            inFlight.emplace(transaction.changes);
        }
        ++handed;
        writer.Hand([this, transaction = std::move(transaction)] {
            make(transaction);
            ++made;
        });
    }
    if (wait || std::chrono::steady_clock::now() < cautiousUntil) {
        writer.Finish(std::chrono::hours(1));
        inFlight.reset();
        if (const auto failure = writer.Failure()) {
            writer.Forget();
            --handed;
            throw Error(ErrorCode::Unavailable, *failure);
        }
    }
}

bool CommitsApart::Finish(std::chrono::nanoseconds wait) {
    if (!writer.Finish(wait)) {
        return false;
    }
    inFlight.reset();
    if (writer.Failure()) {
        throw Error(ErrorCode::Unavailable, "A commit failed; what was read through it is lost.");
    }
    return true;
}

bool CommitsApart::IsIdle() noexcept {
    if (isOpen || !writer.Finish({}) || writer.Failure()) {
        return false;
    }
    inFlight.reset();
    return true;
}

void CommitsApart::Recover() {
    writer.Finish(std::chrono::hours(1));
    writer.Forget();
    inFlight.reset();
    pending = {};
    isOpen = false;
    handed = made;
    cautiousUntil = std::chrono::steady_clock::now() + CAUTION_AFTER_FAILURE;
}

}  // namespace backend

/*
 * Loads and saves one ActiveTestHolder record, either through SecuredKeyValue or as JSON text held
 * in memory.
 */
#include "config/remote/ab_test_storage.h"

#include "core/json/json_object.h"
#include "core/secure/secured_key_value.h"

namespace bw {

async::Task<std::optional<ActiveTestHolder>> EncipheredAbTestStorage::load() {
    return SecuredKeyValue::readAsync<ActiveTestHolder>(ActiveTestHolder::kRecordName);
}

void EncipheredAbTestStorage::save(const ActiveTestHolder& holder) {
    SecuredKeyValue::writeAsyncLater(ActiveTestHolder::kRecordName, holder);
}

async::Task<std::optional<ActiveTestHolder>> InMemoryAbTestStorage::load() {
    using Result = std::optional<ActiveTestHolder>;
    // Nothing saved yet gives none, in a task that is already complete.
    if (!storedText_) return async::Task<Result>::fromResult(Result());
    return async::Task<Result>::fromResult(
        Result(JSONObject::read<ActiveTestHolder>(JSONObject(std::string_view(*storedText_)))));
}

void InMemoryAbTestStorage::save(const ActiveTestHolder& holder) {
    // Keeping text and not the object makes each load parse a fresh holder; a new save replaces
    // the last.
    storedText_ = holder.toJSON().ToString();
}

}  // namespace bw

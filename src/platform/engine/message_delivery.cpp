#include "platform/engine/message_delivery.h"

#include "platform/engine/log.h"

namespace bw::engine {

MessageDelivery& MessageDelivery::instance() {
    static MessageDelivery delivery;  // Instance storage, see the class comment.
    return delivery;
}

std::string MessageDelivery::address(std::string_view objectName, std::string_view methodName) {
    std::string key;
    key.reserve(objectName.size() + 1 + methodName.size());
    key.append(objectName).append(1, '/').append(methodName);
    return key;
}

void MessageDelivery::listen(std::string_view objectName, std::string_view methodName, Receiver receiver) {
    auto shared = std::make_shared<const Receiver>(std::move(receiver));
    const std::lock_guard guard(lock_);
    receivers_[address(objectName, methodName)] = std::move(shared);
}

void MessageDelivery::stopListening(std::string_view objectName, std::string_view methodName) {
    const std::lock_guard guard(lock_);
    receivers_.erase(address(objectName, methodName));
}

bool MessageDelivery::deliver(std::string_view objectName, std::string_view methodName, const std::string& argument) {
    const std::string key = address(objectName, methodName);
    std::shared_ptr<const Receiver> receiver;
    {
        const std::lock_guard guard(lock_);
        if (auto found = receivers_.find(key); found != receivers_.end()) receiver = found->second;
    }
    if (!receiver) {
        Log::warning("[MessageDelivery] Nothing receives " + key);
        return false;
    }
    (*receiver)(argument);
    return true;
}

}  // namespace bw::engine

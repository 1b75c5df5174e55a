#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace bw::engine {

// Text messages from outside the engine (native code) to a method of a named object. The object's receiver
// listens under the object's name and a method name while it exists. A message runs its receiver on the thread
// that delivers it, which may be any thread: a receiver that touches game state hands its work to the main thread.
class MessageDelivery {
public:
    using Receiver = std::function<void(const std::string& argument)>;

    // Instance storage: one delivery for the process, as native code addresses objects by name alone.
    static MessageDelivery& instance();

    // Replaces an earlier receiver of the same object and method.
    void listen(std::string_view objectName, std::string_view methodName, Receiver receiver);
    void stopListening(std::string_view objectName, std::string_view methodName);
    // Any thread. False, with a warning logged, when nothing listens there.
    bool deliver(std::string_view objectName, std::string_view methodName, const std::string& argument);

private:
    static std::string address(std::string_view objectName, std::string_view methodName);

    std::mutex lock_;
    std::map<std::string, std::shared_ptr<const Receiver>, std::less<>> receivers_;
};

}  // namespace bw::engine

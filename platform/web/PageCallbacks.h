#pragma once

#include "platform/ExceptionBox.h"

#include <functional>
#include <map>
#include <utility>

namespace pokopon {

// What the page's script is to call back later (a tone's end, a box's answer), each under a token
// that the script hands back.
template <class... Args> class PageCallbacks {
  public:
    [[nodiscard]] int Add(std::function<void(Args...)> callback) {
        const int token = next_++;
        waiting_.emplace(token, std::move(callback));
        return token;
    }

    // Runs the callback of `token` once, if it is still waiting; what it throws goes to the error
    // box, before it could unwind into the browser's event loop.
    void Run(int token, Args... args) {
        const auto found = waiting_.find(token);
        if (found == waiting_.end()) {
            return;
        }
        const std::function<void(Args...)> callback = std::move(found->second);
        waiting_.erase(found);
        RunHandler([&] { callback(args...); });
    }

  private:
    int next_ = 0;
    std::map<int, std::function<void(Args...)>> waiting_;
};

} // namespace pokopon

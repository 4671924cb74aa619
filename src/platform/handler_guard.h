#pragma once

// The one place where errors stop: every event handler of the program runs through
// runHandler(), which shows whatever leaves the handler in the standard error box and lets the
// program go on in the state the handler left. No error ever crosses Qt's event loop.

#include <functional>
#include <utility>

namespace tarvel::platform {

// Runs the handler; an error that leaves it is reported (the silent one dropped). Returns
// false when the handler ended with an error.
bool runHandler(const std::function<void()> &handler) noexcept;

// Wraps a handler for connect(): the returned callable runs it through runHandler().
template<typename Handler> auto guarded(Handler handler)
{
    return [handler = std::move(handler)](auto &&...) { runHandler(handler); };
}

} // namespace tarvel::platform

#include "platform/handler_guard.h"

#include "platform/error_box.h"

namespace tarvel::platform {

bool runHandler(const std::function<void()> &handler) noexcept
{
    try {
        handler();
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        try {
            ShowException(error);
        } catch (...) {
            // Showing the box itself failed (out of memory): nothing more can be shown.
        }
        return false;
    }
}

} // namespace tarvel::platform

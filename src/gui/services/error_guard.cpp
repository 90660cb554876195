#include "gui/services/error_guard.h"

#include <string>

#include "platform/errors.h"

namespace horavia {

bool run_guarded(const services& sv, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const app_error& e) {
        sv.messages.show_error(std::string(e.what()) + ".");
        return false;
    }
}

} // namespace horavia

#include "gui/services/error_guard.h"

#include <string>

#include "platform/errors.h"

namespace horavia {

bool run_guarded(const services& sv, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const io_error& e) {
        // A file that could not be read is named under the error's own text.
        const std::string detail = io_error_detail(e);
        sv.messages.show_error(std::string(e.what()) + "." + (detail.empty() ? "" : "\n" + detail));
        return false;
    } catch (const app_error& e) {
        sv.messages.show_error(std::string(e.what()) + ".");
        return false;
    }
}

} // namespace horavia

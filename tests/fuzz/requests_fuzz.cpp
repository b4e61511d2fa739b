// libFuzzer's way into the request parser, the paths and the rules: ./dev fuzz. An input that it
// finds fault with belongs in requests/, all of which the backend's tests replay.
#include "backend/support/hostile_input.h"

#include <spdlog/spdlog.h>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    spdlog::set_level(spdlog::level::off);
    backend::test::SendHostileInput({data, size});
    return 0;
}

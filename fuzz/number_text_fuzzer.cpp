// numberText of any single against the slow exact method of the tests
// (tests/output/exact_number_text.h), which shares no code with it; and
// integerText of any 64-bit integer against the stream library's digits.

#include "output/exact_number_text.h"
#include "output/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace vexil;

namespace {

// A broken check names itself, then ends the run as a crash that libFuzzer saves.
#define check(holds)                                                                                                   \
    ((holds) ? void() : (std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #holds), std::abort()))

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size >= 4) {
        std::uint32_t bits;
        std::memcpy(&bits, data, 4);
        float value = std::bit_cast<float>(bits);
        // Infinities and NaNs never reach a number item: storing one is "Overflow".
        if (std::isfinite(value)) {
            std::string text = numberText(value);
            check(text.size() <= static_cast<std::size_t>(maxNumberTextLength));
            check(text == exactNumberText(value));
        }
    }
    if (size >= 8) {
        std::int64_t value;
        std::memcpy(&value, data, 8);
        std::string magnitude = value < 0 ? std::to_string(value).substr(1) : std::to_string(value);
        std::string text = integerText(value);
        check(text.size() <= static_cast<std::size_t>(maxIntegerTextLength));
        check(text == (value < 0 ? "-" : " ") + magnitude);
    }
    return 0;
}

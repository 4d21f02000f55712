#pragma once
// One output line from its items in the order they are written, so that a
// line of the file reads as one line of source:
//
//   writeLine(out, "    box { UnitBox scale <", hx, hy, r, "> }");
//
// Each text (a literal, a std::string, a std::string_view) is a string item,
// each float a number item, and so is a NumberItemText, a number item's text
// made ahead; each integer is an integer item; then the line ends.
// writeLine(out, "") is an empty line. A double, a char, a bool or an unsigned
// integer is refused when compiling: a number item is a single, a character is
// a text, and an integer item has a sign position.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "output/output_channel.h"

namespace vexil {

// A number item computed when its turn in the line comes rather than before
// the line starts: when the computation ends the run (a value too large to
// store), the items before it are in the file, as they were written.
struct ComputedNumber {
    float (*compute)(float);
    float argument;
};

template <class Item>
concept LineItem =
    std::same_as<Item, float> || std::same_as<Item, ComputedNumber> || std::same_as<Item, NumberItemText> ||
    (std::signed_integral<Item> && !std::same_as<Item, char>) ||
    std::convertible_to<const Item&, std::string_view>;

template <LineItem Item>
inline void writeLineItem(OutputChannel& channel, const Item& item)
{
    if constexpr (std::same_as<Item, float>)
        writeNumber(channel, item);
    else if constexpr (std::same_as<Item, ComputedNumber>)
        writeNumber(channel, item.compute(item.argument));
    else if constexpr (std::same_as<Item, NumberItemText>)
        writeNumberItem(channel, item);
    else if constexpr (std::signed_integral<Item>)
        writeInteger(channel, item);
    else
        writeString(channel, std::string_view(item));
}

template <LineItem... Items>
inline void writeLine(OutputChannel& channel, const Items&... items)
{
    (writeLineItem(channel, items), ...);
    endLine(channel);
}

}  // namespace vexil

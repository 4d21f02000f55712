#pragma once
// One output line from its items in the order they are written, so that a
// line of the file reads as one line of source:
//
//   writeLine(out, "    box { UnitBox scale <", hx, hy, r, "> }");
//
// Each text (a literal, a std::string, a std::string_view) is a string item,
// each float a number item, and so is a NumberItemText, a number item's text
// made ahead; each integer is an integer item; then the line ends.
//
// POV-Ray 3.7's lines take two more kinds: a PlainNumber, the number text
// without its sign position ("-.25", ".5", "1E-08"), and a vector item,
//
//   writeLine(out, "    object { S1 translate ", vectorItem(nhx, hy, "0"), " }");
//
// which writes its components as plain numbers (a text as it stands) with
// ", " between them, in angle brackets: "<-.9, .4, 0>". Version 1 separates
// numbers by blanks; 3.7 reads expressions, where "<-2.05 -.525 0>" would be
// two components, so its vectors need the commas.
// writeLine(out, "") is an empty line. A double, a char, a bool or an unsigned
// integer is refused when compiling: a number item is a single, a character is
// a text, and an integer item has a sign position.

#include <concepts>
#include <cstdint>
#include <string_view>
#include <tuple>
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

// A number written without the blank of its sign position.
struct PlainNumber {
    float value;
};

// The text of a vector component made ahead, as a grid makes each column's
// position once: the plain number and the ", " after it, so that each copy
// is of a fixed size, as a NumberItemText's is.
struct ComponentText {
    NumberItemText item;
};

inline ComponentText componentText(float value)
{
    ComponentText component;
    NumberItemText& item = component.item;
    char* end = formatNumberText(item.text, value);
    char* start = item.text;
    if (*start == ' ') {
        std::copy(start + 1, end, start);
        --end;
    }
    *end++ = ',';
    *end++ = ' ';
    item.length = static_cast<std::uint8_t>(end - item.text);
    return component;
}

// A component of a vector item: a single or a computed number (written
// plain), a component text made ahead, or a text such as "0".
template <class Component>
concept VectorComponent = std::same_as<Component, float> || std::same_as<Component, ComputedNumber> ||
                          std::same_as<Component, ComponentText> || std::same_as<Component, std::string_view>;

template <VectorComponent... Components>
struct VectorItem {
    std::tuple<Components...> components;
};

// Texts are held as views: a literal's bytes live as long as the program.
template <class Component>
using VectorComponentOf = std::conditional_t<std::convertible_to<const Component&, std::string_view> &&
                                                 !std::same_as<Component, ComponentText>,
                                             std::string_view, Component>;

template <class... Components>
VectorItem<VectorComponentOf<Components>...> vectorItem(const Components&... components)
{
    return {std::tuple<VectorComponentOf<Components>...>(components...)};
}

template <class Item>
inline constexpr bool isVectorItem = false;
template <class... Components>
inline constexpr bool isVectorItem<VectorItem<Components...>> = true;

template <class Item>
concept LineItem =
    std::same_as<Item, float> || std::same_as<Item, ComputedNumber> || std::same_as<Item, NumberItemText> ||
    std::same_as<Item, PlainNumber> || isVectorItem<Item> ||
    (std::signed_integral<Item> && !std::same_as<Item, char>) ||
    std::convertible_to<const Item&, std::string_view>;

inline void writePlainNumber(OutputChannel& channel, float value)
{
    char text[maxNumberTextLength];
    const char* end = formatNumberText(text, value);
    const char* start = text[0] == ' ' ? text + 1 : text;
    writeString(channel, std::string_view(start, static_cast<std::size_t>(end - start)));
}

// One component and, unless it is the last, the ", " after it.
template <VectorComponent Component>
inline void writeVectorComponent(OutputChannel& channel, const Component& component, bool last)
{
    if constexpr (std::same_as<Component, ComponentText>) {
        if (last)
            writeString(channel, std::string_view(component.item.text, component.item.length - 2u));
        else
            writeNumberItem(channel, component.item);
        return;
    } else if constexpr (std::same_as<Component, float>) {
        writePlainNumber(channel, component);
    } else if constexpr (std::same_as<Component, ComputedNumber>) {
        writePlainNumber(channel, component.compute(component.argument));
    } else {
        writeString(channel, component);
    }
    if (!last) writeString(channel, ", ");
}

template <class... Components>
inline void writeVectorItem(OutputChannel& channel, const VectorItem<Components...>& vector)
{
    writeString(channel, "<");
    std::apply(
        [&channel](const Components&... components) {
            std::size_t index = 0;
            (writeVectorComponent(channel, components, ++index == sizeof...(Components)), ...);
        },
        vector.components);
    writeString(channel, ">");
}

template <LineItem Item>
inline void writeLineItem(OutputChannel& channel, const Item& item)
{
    if constexpr (std::same_as<Item, float>)
        writeNumber(channel, item);
    else if constexpr (std::same_as<Item, ComputedNumber>)
        writeNumber(channel, item.compute(item.argument));
    else if constexpr (std::same_as<Item, NumberItemText>)
        writeNumberItem(channel, item);
    else if constexpr (std::same_as<Item, PlainNumber>)
        writePlainNumber(channel, item.value);
    else if constexpr (isVectorItem<Item>)
        writeVectorItem(channel, item);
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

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

#include "output/output_channel.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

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

// A literal text of a vector, such as "0", kept with its length known when
// compiling, so that its copy is a move or two.
template <std::size_t size>
struct LiteralComponent {
    const char (&text)[size];
};

template <class Component>
inline constexpr bool isLiteralComponent = false;
template <std::size_t size>
inline constexpr bool isLiteralComponent<LiteralComponent<size>> = true;

// A component of a vector item: a single or a computed number (written
// plain), a component text made ahead, or a text such as "0".
template <class Component>
concept VectorComponent = std::same_as<Component, float> || std::same_as<Component, ComputedNumber> ||
    std::same_as<Component, ComponentText> || std::same_as<Component, std::string_view> ||
    isLiteralComponent<Component>;

template <VectorComponent... Components>
struct VectorItem {
    std::tuple<Components...> components;
};

// Texts are held as views, literals by reference: their bytes live as long
// as the line is written.
template <class Component>
struct VectorComponentFor {
    using type =
        std::conditional_t<std::convertible_to<const Component&, std::string_view>, std::string_view, Component>;
};
template <std::size_t size>
struct VectorComponentFor<char[size]> {
    using type = LiteralComponent<size>;
};
template <class Component>
using VectorComponentOf = typename VectorComponentFor<Component>::type;

template <class... Components>
VectorItem<VectorComponentOf<Components>...> vectorItem(const Components&... components)
{
    return {std::tuple<VectorComponentOf<Components>...>(VectorComponentOf<Components>{components}...)};
}

template <class Item>
inline constexpr bool isVectorItem = false;
template <class... Components>
inline constexpr bool isVectorItem<VectorItem<Components...>> = true;

template <class Item>
concept LineItem = std::same_as<Item, float> || std::same_as<Item, ComputedNumber> ||
                   std::same_as<Item, NumberItemText> || std::same_as<Item, PlainNumber> || isVectorItem<Item> ||
                   (std::signed_integral<Item> && !std::same_as<Item, char>) ||
                   std::convertible_to<const Item&, std::string_view>;

// The number item's text without its sign position's blank and the blank
// after it; from the channel's recent numbers, as writeNumber takes it.
inline void writePlainNumber(OutputChannel& channel, float value)
{
    const NumberItemText& item = recentNumberItem(channel, value);
    const std::size_t blank = item.text[0] == ' ' ? 1 : 0;
    writeString(channel, std::string_view(item.text + blank, item.length - 1u - blank));
}

// The most bytes a component takes in the buffer, its ", " included: a text
// made ahead is copied whole, at its fixed size.
template <VectorComponent Component>
inline std::size_t largestComponent(const Component& component)
{
    if constexpr (std::same_as<Component, std::string_view>)
        return component.size() + 2;
    else if constexpr (isLiteralComponent<Component>)
        return sizeof component.text + 1;
    else
        return sizeof(NumberItemText::text);
}

// One component and, unless it is the last, the ", " after it, at `to`,
// where there is room for largestComponent; returns the end.
template <VectorComponent Component>
inline char* putVectorComponent(char* to, OutputChannel& channel, const Component& component, bool last)
{
    std::string_view text;
    if constexpr (std::same_as<Component, ComponentText>) {
        std::copy_n(component.item.text, sizeof component.item.text, to);
        return to + component.item.length - (last ? 2 : 0);
    } else if constexpr (std::same_as<Component, std::string_view>) {
        text = component;
    } else if constexpr (isLiteralComponent<Component>) {
        to = std::copy_n(component.text, sizeof component.text - 1, to);
        if (!last) *to++ = ',', *to++ = ' ';
        return to;
    } else {
        const float value = [&component] {
            if constexpr (std::same_as<Component, float>)
                return component;
            else
                return component.compute(component.argument);
        }();
        const NumberItemText& item = recentNumberItem(channel, value);
        const std::size_t blank = item.text[0] == ' ' ? 1 : 0;
        text = std::string_view(item.text + blank, item.length - 1u - blank);
    }
    to = std::copy(text.begin(), text.end(), to);
    if (!last) *to++ = ',', *to++ = ' ';
    return to;
}

template <class... Components>
inline void writeVectorItem(OutputChannel& channel, const VectorItem<Components...>& vector)
{
    // Nearly every line of a large 3.7 grid holds a vector, so the vector is
    // put in place in a file's buffer when it has room: as one piece, its
    // 3.7 lines cost what version 1's cost (bench/large-grids.sh). Otherwise
    // it is put together aside and written as a string item.
    const std::size_t largest = std::apply(
        [](const Components&... components) { return (2 + ... + largestComponent(components)); }, vector.components);
    const bool inPlace = channel.target == ChannelTarget::file && largest < fileBufferSize - channel.buffered;
    std::string aside;
    if (!inPlace) aside.resize(largest);
    char* const start = inPlace ? channel.buffer.data() + channel.buffered : aside.data();
    char* to = start;
    auto written = [&] {
        const auto size = static_cast<std::size_t>(to - start);
        if (inPlace)
            channel.buffered += size;
        else
            writeString(channel, std::string_view(start, size));
    };
    *to++ = '<';
    std::apply(
        [&](const Components&... components) {
            std::size_t index = 0;
            auto put = [&](const auto& component) {
                const bool last = ++index == sizeof...(Components);
                if constexpr (std::same_as<std::remove_cvref_t<decltype(component)>, ComputedNumber>) {
                    // One that ends the run leaves its line as written up to it,
                    // as writeLine leaves a computed item's.
                    try {
                        to = putVectorComponent(to, channel, component, last);
                    } catch (...) {
                        written();
                        throw;
                    }
                } else {
                    to = putVectorComponent(to, channel, component, last);
                }
            };
            (put(components), ...);
        },
        vector.components);
    *to++ = '>';
    written();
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

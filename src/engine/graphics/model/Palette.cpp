/*
 * Resolves the colour names of a model, with brightness and alpha suffixes. With lays new entries
 * over a copy of the palette, and Define settles whatever an entry names before the entry itself.
 * Fixed entries keep the colour that the including model gave them.
 */
#include "engine/graphics/model/Palette.h"

#include <charconv>

namespace engine {
namespace {

std::string NameIn(const Field& field) {
    const auto text = field.As<std::string>();
    return text.substr(0, text.find_first_of("*@"));
}

}  // namespace

Palette Palette::With(const Field& entries) const {
    Palette palette = *this;
    const auto members = entries.Members();
    Pending pending(members.begin(), members.end());
    while (!pending.empty()) palette.Define(pending.begin()->first, pending);
    return palette;
}

// Taking the entry out first ends any circle. It also lets "red": "red*0.5" darken an inherited
// red, as the second call finds nothing and Read still sees the old colour.
void Palette::Define(std::string_view name, Pending& pending) {
    const auto waiting = pending.extract(name);
    if (!waiting) return;
    // An entry may name one that stands after it.
    Define(NameIn(waiting.mapped()), pending);
    const Color color = Read(waiting.mapped());
    Entry& entry = entries_[std::string(name)];
    if (!entry.fixed) entry.color = color;
}

// Each name must already be in this palette, as the result of find is used unchecked.
Palette Palette::Fixed(const Field& entries) const {
    Palette palette;
    for (const auto& member : entries.Members()) {
        palette.entries_.emplace(member.first, Entry{entries_.find(member.first)->second.color, true});
    }
    return palette;
}

Color Palette::Read(const Field& field) const {
    const std::string text = field.As<std::string>(), name = NameIn(field);
    const auto entry = entries_.find(name);
    std::optional<Color> color = entry != entries_.end() ? entry->second.color : Color::Parse(name);
    if (!color) field.Fail("\"" + name + "\" is neither in the palette nor a colour such as \"#ffb02e\"");

    const char* const end = text.data() + text.size();
    for (const char* at = text.data() + name.size(); at != end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at + 1, end, number);
        if (error != std::errc() || (*at != '*' && *at != '@')) field.Fail("expected a number after * or @");
        if (*at == '*') color = *color * Color{number, number, number, 1};
        if (*at == '@') color->a = number;
        at = next;
    }
    return *color;
}

}  // namespace engine

/*
 * Compiles a map drawn as text into the JSON of a table of cells. Legend reads the lines above
 * "grid", which say what each character means, and may pull in a shared legend with "use". MapFile
 * then walks the grid and asks the legend for a cell per character, and ToJson numbers the cells
 * in that order. Words splits a legend line and remembers where its last word began, so errors can
 * name file, line and column.
 */
#include "data/config/MapFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

#include "engine/content/ContentFolder.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

// The '\r' makes lines with Windows endings read like the others.
constexpr std::string_view kBlanks = " \t\r";

std::string Place(const std::string& file, size_t line, size_t column) {
    return fmt::format("{}:{}:{}", file, line, column);
}

/// The words of one line above the grid.
class Words {
public:
    // Whatever follows "//" is cut off. The file name and the text are borrowed, so both must
    // outlive this object.
    Words(const std::string& file, size_t line, std::string_view text)
        : file_(file), line_(line), text_(text.substr(0, text.find("//"))) {}

    /// Empty at the end of the line.
    std::string_view Next() {
        // At the end of the line both searches give npos; min turns that into the text's length,
        // so Next can be called again and stays empty.
        start_ = std::min(text_.find_first_not_of(kBlanks, end_), text_.size());
        end_ = std::min(text_.find_first_of(kBlanks, start_), text_.size());
        return text_.substr(start_, end_ - start_);
    }

    int Number(std::string_view word) const {
        int value = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The whole word must be digits: "12x" stops early, an empty word or one beyond the int
        // range gives an error code, and "-3" parses but is refused.
        if (error != std::errc() || end != word.end() || value < 0) Fail("expected a number");
        return value;
    }

    /// Blames the last word.
    [[noreturn]] void Fail(const std::string& problem) const {
        // The offset counts from 0, columns in messages from 1.
        throw ContentError(Place(file_, line_, start_ + 1), problem);
    }

private:
    const std::string& file_;
    size_t line_;
    std::string_view text_;
    size_t start_ = 0, end_ = 0;
};

/// What each character of the grid stands for.
class Legend {
public:
    /// Reads up to the line "grid" and returns the index of the line after it, if there is one.
    std::optional<size_t> Read(const Source& source, bool shared) {
        const auto lines = Split(source.text, '\n');
        for (size_t index = 0; index < lines.size(); ++index) {
            Words words(source.file, index + 1, lines[index]);
            const std::string_view first = words.Next();
            // The index after this line equals the number of the "grid" line counted from 1, which
            // is how the MapFile constructor uses it.
            if (first == "grid" && !shared) return index + 1;
            if (first == "use" && !shared) {
                Use(*source.folder, words);
            } else if (first == "ores") {
                oreSet_ = words.Number(words.Next());
            } else if (first.size() == 1) {
                // A later entry for a character replaces an earlier one, so a map can change a
                // shared legend's entry below its "use" line. A character here is one byte.
                entries_[first[0]] = ReadEntry(words);
            } else if (!first.empty()) {
                words.Fail(shared ? "expected one character"
                                  : R"(expected one character, "use", "ores" or "grid")");
            }
            if (!words.Next().empty()) words.Fail("expected the end of the line");
        }
        return std::nullopt;
    }

    MapFile::Cell CellOf(char symbol, const std::string& file, int line, int column) const {
        const auto found = entries_.find(symbol);
        if (found == entries_.end()) {
            throw ContentError(Place(file, line, column), "the legend lacks this character");
        }
        MapFile::Cell cell = found->second.cell;
        // The set is added here and not while reading, so an "ores" line also counts for entries
        // above it and from a shared legend. With "ores 100", "ore +5" gives 105 and "ore 5" stays
        // 5.
        if (found->second.inOreSet && __builtin_add_overflow(cell.oreId, oreSet_, &cell.oreId)) {
            throw ContentError(Place(file, line, column), "the ore's id is out of range");
        }
        cell.fileLine = line;
        cell.fileColumn = column;
        return cell;
    }

private:
    struct Entry {
        MapFile::Cell cell;
        bool inOreSet = false;
    };

    void Use(const ContentFolder& folder, Words& words) {
        const std::string_view name = words.Next();
        const Source* source = folder.FindSource(TextAsset::kKind, name);
        if (!source) words.Fail(AssetSource::DescribeMissing("legend", name));
        // Fills the same entries, and errors inside name the legend's own file. As a shared legend
        // may not contain "use", this goes one level deep and cannot loop.
        Read(*source, /*shared=*/true);
    }

    static Entry ReadEntry(Words& words) {
        if (words.Next() != "=") words.Fail(R"(expected "=")");
        Entry entry;
        // An entry may combine several things, as in "a = ore +5 item 3"; for a repeated keyword
        // the last number stays.
        for (std::string_view word = words.Next(); !word.empty(); word = words.Next()) {
            if (word == "ore") {
                const std::string_view id = words.Next();
                entry.inOreSet = id.starts_with('+');
                // The plus is removed first, because from_chars does not accept one.
                entry.cell.oreId = words.Number(id.substr(entry.inOreSet ? 1 : 0));
            } else if (word == "item") {
                entry.cell.itemId = words.Number(words.Next());
            } else if (word == "monster") {
                entry.cell.monsterId = words.Number(words.Next());
            } else if (word == "start") {
                entry.cell.canBorn = true;
            } else {
                words.Fail(R"(expected "ore", "item", "monster" or "start")");
            }
        }
        return entry;
    }

    std::map<char, Entry> entries_;
    int oreSet_ = 0;
};

std::string CompileMap(const Source& source) {
    return MapFile(source).ToJson();
}

ENGINE_SOURCE("maps", ".map", TextAsset, CompileMap);
ENGINE_SOURCE("maps", ".legend", TextAsset, CompileVerbatim);

}  // namespace

MapFile::MapFile(const Source& source) : file_(source.file) {
    Legend legend;
    const std::optional<size_t> top = legend.Read(source, /*shared=*/false);
    if (!top) throw ContentError(file_, R"(there is no line "grid")");
    // Blank lines at the end are dropped, as they would shift every cell's column. The "grid" line
    // is not blank, so that loop stops there at the latest.
    auto lines = Split(source.text, '\n');
    while (lines.back().find_first_not_of(kBlanks) == std::string_view::npos) lines.pop_back();

    for (size_t line = lines.size(); line > *top; --line) {
        const std::string_view text = lines[line - 1];
        for (size_t x = 0; x < text.size(); ++x) {
            // A space leaves a gap but still counts as a place, so the cells after it keep their
            // row.
            if (text[x] == ' ' || text[x] == '\r') continue;
            Cell cell = legend.CellOf(text[x], file_, static_cast<int>(line), static_cast<int>(x) + 1);
            // Row is the place along the line, and Column is the height above the bottom line.
            cell.row = static_cast<int>(x);
            cell.column = static_cast<int>(lines.size() - line);
            cells_.push_back(cell);
        }
    }
}

std::string MapFile::PlaceOf(const Cell& cell) const {
    // Gives the character's place in the map's text, not its place in the grid.
    return Place(file_, cell.fileLine, cell.fileColumn);
}

std::string MapFile::ToJson() const {
    std::string json = "[";
    int id = 0;
    for (const Cell& cell : cells_) {
        // Puts a comma before all cells but the first and raises the id, so PositionId starts at
        // 1. Adding a cell low in the map renumbers those after it.
        if (id++ > 0) json += ',';
        json += fmt::format(
            R"({{"PositionId":{},"Column":{},"Row":{},"OreId":{},"ItemId":{},"MonsterId":{},"CanBorn":{}}})",
            id, cell.column, cell.row, cell.oreId, cell.itemId, cell.monsterId, cell.canBorn ? 1 : 0);
    }
    return json + ']';
}

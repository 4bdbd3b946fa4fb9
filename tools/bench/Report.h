#pragma once

#include <string>
#include <string_view>

/// Prints the table of figures row by row, and counts the misses.
class Report {
public:
    /// How a figure is written.
    struct Unit {
        std::string_view suffix;
        int decimals;
    };
    static constexpr Unit kTimes{"x", 2}, kCount{"", 0}, kMegabytes{" MB", 0}, kMilliseconds{" ms", 0};

    /// Prints the table's head.
    Report();

    /// A figure above its limit is a miss. `basis` says what it was worked out from.
    void Limit(std::string_view figure, double value, double limit, Unit unit, std::string_view basis);
    /// As Limit, but it only tells.
    void Aim(std::string_view figure, double value, double aim, Unit unit, std::string_view basis);
    /// A line below the table.
    void Note(std::string_view text);

    /// Prints the notes and the verdict, and returns the exit code.
    int Finish() const;

private:
    std::string notes_;
    int misses_ = 0;
};

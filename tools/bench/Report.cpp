/*
 * Writes the table to standard output, a row as soon as its figure is known. Limit counts the
 * misses that decide Finish's exit code, Aim does not, and the notes wait until Finish.
 */
#include "bench/Report.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

namespace {

void PrintRow(std::string_view figure, std::string_view value, std::string_view limit,
              std::string_view verdict, std::string_view basis) {
    fmt::print("{:<48}{:>9}{:>12}  {:<6}{}\n", figure, value, limit, verdict, basis);
    // Shows the row at once even in a pipe or file, and keeps it if a later measurement crashes.
    std::fflush(stdout);
}

std::string Measured(double value, Report::Unit unit) {
    return fmt::format("{:.{}f}{}", value, unit.decimals, unit.suffix);
}

}  // namespace

Report::Report() {
    PrintRow("Figure", "Measured", "Limit", "", "From");
}

void Report::Limit(std::string_view figure, double value, double limit, Unit unit, std::string_view basis) {
    // Compares the unrounded value: 4.004 against 4 prints as 4.00x and is a miss. So is NaN.
    const bool holds = value <= limit;
    if (!holds) ++misses_;
    PrintRow(figure, Measured(value, unit), fmt::format("{}{}", limit, unit.suffix), holds ? "ok" : "MISS",
             basis);
}

void Report::Aim(std::string_view figure, double value, double aim, Unit unit, std::string_view basis) {
    PrintRow(figure, Measured(value, unit), fmt::format("aim {}{}", aim, unit.suffix),
             value <= aim ? "ok" : "over", basis);
}

void Report::Note(std::string_view text) {
    notes_ += fmt::format("{}\n", text);
}

int Report::Finish() const {
    fmt::print("\n{}{}\n", notes_, misses_ ? fmt::format("Limits missed: {}.", misses_) : "No limit missed.");
    return misses_ ? EXIT_FAILURE : EXIT_SUCCESS;
}

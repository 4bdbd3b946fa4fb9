#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One bundle of the installed package, as the built-in text "ABMD5" lists it.
struct ABMD5 {
    /// A name listed twice keeps its first record. Throws ContentError.
    static std::vector<ABMD5> ParseList(std::string_view json);

    std::string ABName;
    float ABSize = 0;  // kilobytes
    std::string MD5;
};

/// Takes the two values from the first line of the built-in text "Version", such as
/// "Version|1.0.3;PackageName|sample.app". What the line does not give stays as it is.
void ParseVersionText(std::string_view text, std::optional<std::string>& version,
                      std::optional<std::string>& packageName);

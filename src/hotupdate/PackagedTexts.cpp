#include "hotupdate/PackagedTexts.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

void TakeValue(std::string_view field, std::optional<std::string>& value) {
    if (const size_t bar = field.find('|'); bar != field.npos) value = field.substr(bar + 1);
}

}  // namespace

std::vector<ABMD5> ABMD5::ParseList(std::string_view json) {
    const JsonDocument document("ABMD5", json);
    const FieldContext context{document};
    std::vector<ABMD5> list;
    for (const Field& element : Field(context).Elements()) {
        ABMD5 record;
        Fields fields(element);
        fields.Require("ABName", record.ABName);
        fields("ABSize", record.ABSize);
        fields("MD5", record.MD5);
        if (std::ranges::count(list, record.ABName, &ABMD5::ABName) == 0) list.push_back(std::move(record));
    }
    return list;
}

void ParseVersionText(std::string_view text, std::optional<std::string>& version,
                      std::optional<std::string>& packageName) {
    const auto fields = Split(text.substr(0, text.find('\n')), ';');
    if (fields.size() < 2) return;
    TakeValue(fields[0], version);
    TakeValue(fields[1], packageName);
}

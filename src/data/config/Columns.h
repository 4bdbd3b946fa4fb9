#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "data/config/Document.h"

namespace cfg {

/// Is shown a record's fields in order, each with its JSON key.
class Columns {
public:
    template <class T>
    void operator()(std::string_view key, T& field) {
        Visit(key, &field);
    }

protected:
    using FieldPointer = std::variant<int*, float*, std::string*>;

    ~Columns() = default;
    virtual void Visit(std::string_view key, FieldPointer field) = 0;
};

/// Fills the fields from a row. Throws ConfigFormatError at the first member that will not do.
class RowReader final : public Columns {
public:
    explicit RowReader(const Row& row) : row_(row) {}

private:
    void Visit(std::string_view key, FieldPointer field) override;

    const Row& row_;
};

/// Puts together a record's text form.
class RecordPrinter final : public Columns {
public:
    std::string Text() const { return "{ " + fields_ + "}"; }

private:
    void Visit(std::string_view key, FieldPointer field) override;

    std::string fields_;
};

}  // namespace cfg

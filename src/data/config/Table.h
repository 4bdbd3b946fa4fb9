#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/OrderedMap.h"
#include "data/config/Document.h"
#include "data/config/RecordBase.h"

namespace cfg {

/// The records of one file, in file order and by their key field.
template <class Record, auto KeyField, Record (*Deserialize)(const Row&)>
class Table {
public:
    /// Throws ConfigFormatError for a bad row and for a repeated key.
    explicit Table(const Document& document) : file_(document.File()) {
        _dataList.reserve(document.Rows().size());  // the map points into the list
        for (size_t index = 0; index < document.Rows().size(); ++index) {
            try {
                Add(document.Rows()[index]);
            } catch (const ConfigFormatError& error) {
                throw ConfigFormatError(PlaceOfRow(file_, index), error.what());
            }
        }
    }
    Table(const Table&) = delete;

    const std::string& File() const { return file_; }
    const OrderedMap<const Record*>& DataMap() const { return _dataMap; }
    const std::vector<Record>& DataList() const { return _dataList; }

    /// None for an absent key.
    const Record* GetOrDefault(int key) const {
        const auto* found = _dataMap.Find(key);
        return found ? *found : nullptr;
    }
    /// Throws std::out_of_range for an absent key.
    const Record& Get(int key) const {
        const Record* record = GetOrDefault(key);
        if (!record) throw std::out_of_range(file_ + " has no row with the key " + std::to_string(key));
        return *record;
    }
    const Record& operator[](int key) const { return Get(key); }

    void ResolveRef(const Tables& tables) const {
        for (const Record& record : _dataList) record.ResolveRef(tables);
    }

private:
    void Add(const Row& row) {
        if (!row.isObject) throw ConfigFormatError("the row is not an object");
        const Record& record = _dataList.emplace_back(Deserialize(row));
        const int key = record.*KeyField;
        if (_dataMap.contains(key)) throw ConfigFormatError("the key " + std::to_string(key) + " is taken");
        _dataMap[key] = &record;
    }

    std::string file_;
    OrderedMap<const Record*> _dataMap;
    std::vector<Record> _dataList;
};

}  // namespace cfg

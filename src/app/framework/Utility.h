#pragma once

#include <memory>

namespace Corvane {

struct DictionaryExtension {
    /// The value stored under `key`, or the value type's default.
    template <class Map>
    static typename Map::mapped_type TryGet(const Map& dict, const typename Map::key_type& key) {
        const auto found = dict.find(key);
        return found == dict.end() ? typename Map::mapped_type{} : found->second;
    }
};

namespace Utility::Assembly {

template <class T>
std::shared_ptr<T> CreateInstance() {
    return std::make_shared<T>();
}

}  // namespace Utility::Assembly
}  // namespace Corvane

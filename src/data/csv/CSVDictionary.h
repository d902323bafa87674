#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorn {

/// A table's rows in the order of the file, found by key. Adding a row may move the others.
template <class Key, class Row>
class CSVDictionary {
public:
    using value_type = Row;

    /// False when the key is taken.
    [[nodiscard]] bool Add(Key key, Row row) {
        if (!_positions.emplace(std::move(key), _rows.size()).second) return false;
        _rows.push_back(std::move(row));
        return true;
    }

    const Row* Find(const Key& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_rows[found->second];
    }

    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }
    bool empty() const { return _rows.empty(); }
    std::size_t size() const { return _rows.size(); }

private:
    std::vector<Row> _rows;
    std::unordered_map<Key, std::size_t> _positions;
};

}  // namespace Vorn

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "data/csv/CSVColumn.h"
#include "data/csv/CSVDictionary.h"
#include "data/csv/CSVHostLoader.h"
#include "data/csv/CSVHostMapper.h"
#include "data/csv/DataParserException.h"
#include "engine/core/Signal.h"

/// Reads tables of described rows. A malformed table is a DataParserException.
namespace Vorn::CSVUtility {

template <class Row>
void AddRow(std::vector<Row>& list, Row row, const CSVHostMapper&) {
    list.push_back(std::move(row));
}

template <class Key, class Row>
void AddRow(CSVDictionary<Key, Row>& dictionary, Row row, const CSVHostMapper& mapper) {
    Key key = *mapper.PrimaryKey().As<Key>(&row);
    if (!dictionary.Add(std::move(key), std::move(row))) throw DataParserException("Two rows have the same key");
}

/// Adds the rows of a text to a list or a dictionary. Those before a fault stay in it.
template <class Container>
void Fill(Container& container, std::string_view text) {
    using Row = typename Container::value_type;
    CSVHostMapper mapper(TypeOf<Row>());
    CSVParser::Load(text, [&](CSVParser::Cells cells) {
        Row row;
        if (mapper.Read(cells, &row)) AddRow(container, std::move(row), mapper);
    });
}

/// The container is complete on return, or for an asynchronous source when `loadedCallback` is called. For a missing
/// resource it stays empty and there is no call.
template <class Container>
std::shared_ptr<Container> Load(const CSVSource& source, Action loadedCallback = {}) {
    auto container = std::make_shared<Container>();
    CSVHostLoader::LoadPath(source, [container, loadedCallback](std::string_view text) {
        Fill(*container, text);
        if (loadedCallback) loadedCallback();
    });
    return container;
}

template <class Key, class Row>
std::shared_ptr<CSVDictionary<Key, Row>> LoadDictionary(const CSVSource& source, Action loadedCallback = {}) {
    return Load<CSVDictionary<Key, Row>>(source, std::move(loadedCallback));
}

template <class Row>
std::shared_ptr<std::vector<Row>> LoadList(const CSVSource& source, Action loadedCallback = {}) {
    return Load<std::vector<Row>>(source, std::move(loadedCallback));
}

template <class Key, class Row>
CSVDictionary<Key, Row> DeserializeDictionary(std::string_view data) {
    CSVDictionary<Key, Row> dictionary;
    Fill(dictionary, data);
    return dictionary;
}

template <class Row>
std::vector<Row> DeserializeList(std::string_view data) {
    std::vector<Row> list;
    Fill(list, data);
    return list;
}

}  // namespace Vorn::CSVUtility

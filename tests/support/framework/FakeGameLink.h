#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/root/GameLink.h"

namespace Vorn {

/// A game that answers what the test sets, and records what is reported to it.
class FakeGameLink final : public GameLink {
public:
    /// A key without a text stands for itself.
    std::string GetDescription(std::string_view key) const override {
        const auto text = texts.find(key);
        return text == texts.end() ? std::string(key) : text->second;
    }
    LanguageType Language() const override { return language; }
    bool AreTablesLoaded() const override { return tablesLoaded; }
    bool IsLoginDone() const override { return loginDone; }
    void ReportEvent(std::string_view name) override { events.emplace_back(name); }
    void ReportScene(std::string_view name) override { scenes.emplace_back(name); }

    std::map<std::string, std::string, std::less<>> texts;
    LanguageType language = LanguageType::English;
    bool tablesLoaded = true;
    bool loginDone = true;
    std::vector<std::string> events;
    std::vector<std::string> scenes;
};

}  // namespace Vorn

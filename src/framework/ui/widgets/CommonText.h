#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphics/Text.h"

namespace Vorn::UI {

/// A label in the font of the player's language. With a `_language` key it shows that key's text from its creation
/// on, or nothing until the tables are loaded.
class CommonText : public Text {
public:
    static void Describe(Type<CommonText>& type);

    void SetText(std::string text) override;
    /// The text as it was set, before wrapping.
    const std::string& OriginalText() const { return _originalText; }

    /// The key is read once, at creation. To show another key's text later, use SetText.
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string key) { _language = std::move(key); }

    /// What `_wrapMode` and `_ellipsisMode` make of a text; nothing when both are off.
    std::optional<std::string> TextChangedOption(std::string_view text) const;
    /// Breaks lines between any two characters, dropping a space that a break falls on.
    std::string WordWrap(std::string_view text) const;
    /// The same, and ends the last line that fits with dots when more would follow.
    std::string WordEllipsis(std::string_view text) const;

    /// These take the font of the present language. The text stays.
    void ChangeFontCallback();
    void RefreshFontData();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void InitializeWhenReady();

    std::string _language;
    bool _useCurrentFont = false;
    bool _useChangeFontCallback = false;
    bool _wrapMode = false;
    bool _ellipsisMode = false;
    std::string _originalText;
    bool _initialized = false;
};

}  // namespace Vorn::UI

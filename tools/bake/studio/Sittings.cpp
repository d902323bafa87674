/*
 * Composes portraits by laying settings over one another, the later ones winning wherever they
 * give a value. The tables and the shared thumbnail settings are read once on construction, and
 * the other methods leave them as they are and return new portraits. A portrait starts as a
 * default doll, a portrait file or a character's list of parts, and Thumbnail then adds the
 * framing.
 */
#include "bake/studio/Sittings.h"

#include <algorithm>

#include "bake/core/BakeFiles.h"
#include "engine/core/Yaml.h"

namespace Vorn {
namespace {

Value ReadYaml(const std::filesystem::path& file) { return Yaml::Parse(BakeFiles::Read(file), file.string()); }

}  // namespace

Sittings::Sittings(const BakeFolders& folders)
    : _wardrobe(folders.assets / "tables"), _settings(ReadYaml(folders.assets / "portraits/_thumbnails.yaml")) {
    _settings.AllowOnly({"dolls", "kinds", "items"});
}

Portrait Sittings::Doll(const std::string& gender) const {
    Portrait portrait;
    portrait.Apply(_settings["dolls"][gender == "Male" ? "Male" : "Female"], _wardrobe);
    return portrait;
}

Portrait Sittings::Read(const std::filesystem::path& file) const {
    const Value settings = ReadYaml(file);
    Portrait portrait;
    if (const Value* doll = settings.Find("doll")) {
        // Checked here because Doll takes any name but "Male" for the girl, so a misspelt one
        // would go unnoticed.
        if (!_settings["dolls"].Find(doll->AsText())) doll->Fail("a doll is Female or Male");
        portrait = Doll(doll->AsText());
    }
    portrait.Apply(settings, _wardrobe);
    return portrait;
}

Portrait Sittings::ReadCharacter(const Value& character) const {
    // Starts from the bare skeleton and not from a default doll, so the character wears nothing
    // but the parts in its list.
    Portrait doll;
    for (const Value& index : character["PartsList"].Items()) {
        const Wardrobe::Part* part = _wardrobe.Find(index.AsInt());
        if (!part) index.Fail("there is no such part");
        doll.Wear(*part);
    }
    const Value& index = character["AnimationIndex"];
    const auto motion = std::ranges::find(_wardrobe.Motions(), index.AsInt(), &Wardrobe::Motion::index);
    if (motion == _wardrobe.Motions().end()) index.Fail("there is no such motion");
    doll.motion = "AvatarAnimation/" + motion->clip;
    return doll;
}

std::map<std::string, Portrait> Sittings::ReadStage(const std::filesystem::path& file) const {
    const Value stage = ReadYaml(file);
    std::map<std::string, Portrait> portraits;
    for (const Value& character : stage["StageCharacterList"].Items()) {
        const std::string path = character["CharacterThumbnail"].AsText();
        portraits.emplace(path, Thumbnail(ReadCharacter(character), "StageCharacter", path));
    }
    return portraits;
}

Portrait Sittings::Thumbnail(Portrait portrait, const std::string& kind, const std::string& path) const {
    portrait.Apply(_settings["kinds"][kind], _wardrobe);
    const Value::Member* best = nullptr;
    for (const Value::Member& item : _settings["items"].Members()) {
        // The longest key that starts the path wins: for `Parts/H/Long`, `Parts/H/Lo` beats
        // `Parts/H/`. The settings of the shorter key are not applied as well, and without a match
        // those of the kind stand alone.
        if (path.starts_with(item.key) && (!best || item.key.size() > best->key.size())) best = &item;
    }
    if (best) portrait.Apply(best->value, _wardrobe);
    return portrait;
}

}  // namespace Vorn

#pragma once

#include "engine/core/Signal.h"

/// Asks whether the character in the editor is to be saved, for the save button and the back key alike.
namespace Vorn::CharacterSaveQuestion {

/// With this many characters stored, the question and its events have their other wording.
bool HasManyCharacters();

/// Reports the answer, and on a yes starts the save before it runs `confirmed`. Nothing runs once `owner` is gone.
void Ask(const Tracked* owner, Action confirmed, Action cancelled);

}  // namespace Vorn::CharacterSaveQuestion

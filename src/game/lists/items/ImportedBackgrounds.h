#pragma once

/// The two things that the background list does with the player's own pictures.
namespace Vorn::ImportedBackgrounds {

/// Lets her pick a picture, and opens the background editor on it.
void Import();
/// Asks first. A room that shows the background goes back to the default one.
void Delete(int index);

}  // namespace Vorn::ImportedBackgrounds

#pragma once

/// The scalers of the scene's canvases by camera, which a capture retunes.
namespace Vorn::CanvaseDataUtility {

/// Forgets them all, as a scene does at its end.
void ClearCanvasData();

}  // namespace Vorn::CanvaseDataUtility

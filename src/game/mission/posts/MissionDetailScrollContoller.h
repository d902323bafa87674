#pragma once

#include "framework/ui/table/TableViewController.h"

namespace Vorn {

/// The list of full-size posts; an item is a mission index. Its scene data gives it no padding and no spacing.
class MissionDetailScrollContoller final : public TableViewController<int> {
public:
    static void Describe(Type<MissionDetailScrollContoller>& type);

    /// Lists every post, scrolled to that one, or to the top when there is none such.
    void LoadData(int defaultScrollMissionIndex);
    /// Brings the row to the top of the view. Does nothing outside the list.
    void MoveScrollContentIndex(int row);
    /// From 1 at the top to 0.
    void MoveScroll(float rate) { CachedScrollRect().SetVerticalNormalizedPosition(rate); }
    /// The bottom bar stays where it is while the list is dragged.
    void SetBottomUIAction(bool /*isDrag*/) {}

private:
    float CellHeightAtIndex(int /*index*/) const override { return _baseHeight; }

    float _baseHeight = 100;
};

}  // namespace Vorn

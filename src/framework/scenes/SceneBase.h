#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/behaviour/CommonBehaviour.h"
#include "framework/popups/IPopUp.h"
#include "framework/scenes/IAppearDisappearObject.h"
#include "framework/scenes/ISceneController.h"
#include "framework/scenes/SceneType.h"
#include "framework/util/RefList.h"

namespace Vorn {

/// Base of the one component that each scene has. It keeps the scene's popups, its sliding panels and its sorting
/// orders, and answers the back key. An override of a step calls this class's first.
class SceneBase : public CommonBehaviour,
                  public ISceneControllerLoaded,
                  public ISceneControllerDestroy,
                  public ISceneControllerProgress,
                  public ISceneControllerDone {
public:
    /// The scene controller's first living scene, or null.
    static SceneBase* Current();

    /// The popup becomes the newest, unless it is listed already.
    void AddPopUp(IPopUpBase* popUp);
    void RemovePopUp(IPopUpBase* popUp);
    /// Asks every popup to close, newest first, and turns the background blur off.
    void AllClosePopUp();
    /// The type names of the open popups, newest first.
    std::vector<std::string> PopUpNames() const;

    void AddAppearDisappear(IAppearDisappearBase* object);
    void RemoveAppearDisappear(IAppearDisappearBase* object);
    float GetMaxAppearDisappearDurationTime() const;
    /// Sends every listed object off the screen, oldest first.
    virtual void AllDisappearAction();
    bool IsAllDisappear() const { return _allDisappear; }

    /// An object that is recorded on the layer already keeps its first order.
    void AddSortingLayerAndOrder(SceneObject& object, int sortingLayerID, int sortingOrder);
    void RemoveSortingLayerAndOrder(SceneObject& object, int sortingLayerID);
    /// An order clear above all that is recorded on the layer.
    int GetMaxSortingOrder(int sortingLayerID) const;

    /// The back key: it goes to the newest popup, or to EscapeInput. It is ignored during a fade, a scene change or
    /// the loading block.
    void CheckEscape();
    /// Asks whether to quit.
    virtual void EscapeInput();

    bool LoadedDone() const override { return true; }
    void SceneLoaded() override {}
    void SceneDestroy() override {}
    void NextSceneProgress(float /*progress*/) override {}
    void SceneDone() override { _sceneDone = true; }
    bool IsSceneDone() const { return _sceneDone; }

protected:
    explicit SceneBase(SceneType sceneType);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void PacketCallback(std::uint16_t /*major*/, std::uint16_t /*minor*/, std::int16_t /*result*/,
                                const std::string& /*errorMsg*/) {}
    virtual void NetworkDisconnectCallback() {}

private:
    struct SortingEntry {
        Ref<SceneObject> object;
        int layer;
        int order;
    };

    SceneType _sceneType;
    std::string _sceneName;
    RefList<IPopUp> _popUpList;                            // Newest first.
    RefList<IAppearDisappearObject> _appeardisappearList;  // Oldest first.
    std::vector<SortingEntry> _sortingLayerAndOrderInfo;
    bool _allDisappear = false;
    bool _sceneDone = false;
};

}  // namespace Vorn

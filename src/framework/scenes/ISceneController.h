#pragma once

namespace Vorn {

/// A listener to the scene controller. Whatever implements one of the four below is also a Tracked.
class ISceneControllerBase {
public:
    virtual ~ISceneControllerBase() = default;
};

class ISceneControllerLoaded : public virtual ISceneControllerBase {
public:
    virtual bool LoadedDone() const = 0;
    virtual void SceneLoaded() = 0;
};

class ISceneControllerDestroy : public virtual ISceneControllerBase {
public:
    virtual void SceneDestroy() = 0;
};

class ISceneControllerProgress : public virtual ISceneControllerBase {
public:
    /// How far the scene that replaces this one has loaded, from 0 to 1.
    virtual void NextSceneProgress(float progress) = 0;
};

class ISceneControllerDone : public virtual ISceneControllerBase {
public:
    /// The scene has become the active one.
    virtual void SceneDone() = 0;
};

}  // namespace Vorn

#pragma once

namespace Vorn {

/// A listener to the root's pause. Whatever implements one of the two below is also a Tracked.
class IPauseResumeBase {
public:
    virtual ~IPauseResumeBase() = default;
};

class IPause : public virtual IPauseResumeBase {
public:
    virtual void Pause() = 0;
};

class IUnPause : public virtual IPauseResumeBase {
public:
    virtual void UnPause() = 0;
};

}  // namespace Vorn

#pragma once

#include "engine/scene/Component.h"

namespace Vorn {

/// Opens the games service's screens the way the game does.
class ADCallTest final : public Component {
public:
    static void Describe(Type<ADCallTest>& type);

    void ShowAc();
    void ShowLeader();
    void TestNofi() {}
};

}  // namespace Vorn

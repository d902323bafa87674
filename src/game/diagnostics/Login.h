#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vorn {

/// A sign-in that keeps its state in the stored settings, where the game's own uses the user record. Persistent.
class Login final : public Component {
public:
    struct UserData {
        bool isGuest = false;
        std::string Id;
    };

    static void Describe(Type<Login>& type);

    static bool CompleteLogin();
    static const UserData& Userdata();
    static bool AuthState();
    /// Ends with the first frame at whose end the sign-in is complete.
    static Task LoginComplte();

    void Signin();
    /// A stored guest stays one, so a success leaves her sign-in incomplete.
    void LoginCallback(bool success, const std::string& error);
    void GuestMode() { SetLoginDate(true, "Guest"); }
    void SetLoginDate(bool isGuest, std::string id);

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Vorn

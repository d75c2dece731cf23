#pragma once
// The maker's addresses, shared by the Help menu and the about box.

namespace MakerAddresses {

// Where feedback and problem reports are mailed.
inline constexpr char SupportEmail[] = "support@marlet.example";
// The maker's web site (its home page).
inline constexpr char WebSite[] = "https://www.marlet.example/";

}  // namespace MakerAddresses

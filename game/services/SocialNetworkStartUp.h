#pragma once
// How the game starts the social network's SDK, from whichever component asks first.

namespace leverleap {

/// Reports the app's activation when the SDK has started already; otherwise starts it,
/// reporting the activation once it has (or logging "Couldn't initialize"), and freezing the
/// game while the SDK covers it.
void StartSocialNetwork();

}  // namespace leverleap
